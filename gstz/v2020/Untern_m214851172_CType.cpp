/*
 * Builds a file-local table of the record's three members, in the order the class lists them, and
 * defines the record with it.
 */
#include "Untern_m214851172_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = Untern_m214851172_CType;
// clang-format off
const auto members = Quelvo::Record::members(
    QUELVO_MEMBER(R, E4100301),
    QUELVO_MEMBER(R, E4100401),
    QUELVO_MEMBER(R, E4100013));
// clang-format on
} // namespace

QUELVO_RECORD_DEFINE(Untern_m214851172_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
