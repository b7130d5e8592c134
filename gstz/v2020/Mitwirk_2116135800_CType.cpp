/*
 * Defines the assistance record from a member table that names the same twelve members in the same
 * order as the header; the yes code E4101901 is therefore ninth and not where its number would
 * sort it.
 */
#include "Mitwirk_2116135800_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = Mitwirk_2116135800_CType;
// clang-format off
const auto members = Quelvo::Record::members(
    QUELVO_MEMBER(R, E4103101),
    QUELVO_MEMBER(R, E4103201),
    QUELVO_MEMBER(R, E4103301),
    QUELVO_MEMBER(R, E4103401),
    QUELVO_MEMBER(R, E4103501),
    QUELVO_MEMBER(R, E4103502),
    QUELVO_MEMBER(R, E4103503),
    QUELVO_MEMBER(R, E4103510),
    QUELVO_MEMBER(R, E4101901),
    QUELVO_MEMBER(R, E4103511),
    QUELVO_MEMBER(R, E4103519),
    QUELVO_MEMBER(R, E4103520));
// clang-format on
} // namespace

QUELVO_RECORD_DEFINE(Mitwirk_2116135800_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
