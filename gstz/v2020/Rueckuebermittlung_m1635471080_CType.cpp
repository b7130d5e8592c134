/*
 * Defines the record of the four statements on the return transmission.
 */
#include "Rueckuebermittlung_m1635471080_CType.h"
#include "record/RecordEngine.h"

namespace Quelvo::EXML::GSTZ::V2020 {

QUELVO_RECORD_DEFINE(Rueckuebermittlung_m1635471080_CType)

} // namespace Quelvo::EXML::GSTZ::V2020
