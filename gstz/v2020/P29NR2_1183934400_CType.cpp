/*
 * Puts the two figures into a member table, E4100920 before E4100921, and defines the record from
 * it.
 */
#include "P29NR2_1183934400_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = P29NR2_1183934400_CType;
const auto members =
        Quelvo::Record::members(QUELVO_MEMBER(R, E4100920), QUELVO_MEMBER(R, E4100921));
} // namespace

QUELVO_RECORD_DEFINE(P29NR2_1183934400_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
