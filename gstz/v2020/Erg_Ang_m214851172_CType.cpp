/*
 * Builds a member table of the yes code and the free text, in that order, and defines the record
 * from it.
 */
#include "Erg_Ang_m214851172_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = Erg_Ang_m214851172_CType;
const auto members =
        Quelvo::Record::members(QUELVO_MEMBER(R, E4100928), QUELVO_MEMBER(R, E4100929));
} // namespace

QUELVO_RECORD_DEFINE(Erg_Ang_m214851172_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
