#include "Allg_2116135800_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = Allg_2116135800_CType;
// clang-format off
const auto members = Quelvo::Record::members(
    QUELVO_MEMBER(R, Untern),
    QUELVO_MEMBER(R, Abw_Empf),
    QUELVO_MEMBER(R, Rechtsf),
    QUELVO_MEMBER(R, Erg_Ang));
// clang-format on
} // namespace

QUELVO_RECORD_DEFINE(Allg_2116135800_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
