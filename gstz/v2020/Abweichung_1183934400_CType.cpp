#include "Abweichung_1183934400_CType.h"
#include "gstz/RecordEngine_p.h"

template class Quelvo::SafeArray<Quelvo::EXML::GSTZ::V2020::Zerl_m1497392813_CType, 5>;

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = Abweichung_1183934400_CType;
// clang-format off
const auto members = Quelvo::Record::members(
    QUELVO_REPEATED(R, Zerl));
// clang-format on
} // namespace

const unsigned int Abweichung_1183934400_CType::Zerl_maxIndex;

QUELVO_RECORD_DEFINE(Abweichung_1183934400_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
