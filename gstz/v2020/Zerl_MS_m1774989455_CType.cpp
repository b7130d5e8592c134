#include "Zerl_MS_m1774989455_CType.h"
#include "gstz/RecordEngine_p.h"

template class Quelvo::SafeArray<Quelvo::EXML::GSTZ::V2020::Zerl_821636403_CType, 5>;

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = Zerl_MS_m1774989455_CType;
// clang-format off
const auto members = Quelvo::Record::members(
    QUELVO_REPEATED(R, Zerl));
// clang-format on
} // namespace

const unsigned int Zerl_MS_m1774989455_CType::Zerl_maxIndex;

QUELVO_RECORD_DEFINE(Zerl_MS_m1774989455_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
