/*
 * Lists the kind, the two figures and the scales in a member table, in the header's order, and
 * defines the record from it.
 */
#include "Ang_Zerl_2116135800_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = Ang_Zerl_2116135800_CType;
// clang-format off
const auto members = Quelvo::Record::members(
    QUELVO_MEMBER(R, Art),
    QUELVO_MEMBER(R, P29NR2),
    QUELVO_MEMBER(R, Abweichung));
// clang-format on
} // namespace

QUELVO_RECORD_DEFINE(Ang_Zerl_2116135800_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
