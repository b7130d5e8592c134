/*
 * Lists the five text lines of the different recipient in a member table and passes that table to
 * the macro that defines the record.
 */
#include "Abw_Empf_m214851172_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = Abw_Empf_m214851172_CType;
// clang-format off
const auto members = Quelvo::Record::members(
    QUELVO_MEMBER(R, E4100923),
    QUELVO_MEMBER(R, E4100924),
    QUELVO_MEMBER(R, E4100925),
    QUELVO_MEMBER(R, E4100926),
    QUELVO_MEMBER(R, E4100927));
// clang-format on
} // namespace

QUELVO_RECORD_DEFINE(Abw_Empf_m214851172_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
