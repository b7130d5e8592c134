/*
 * Defines the record that holds the single figure for sole traders and partnerships.
 */
#include "PersG_EU_m1774989455_CType.h"
#include "record/RecordEngine.h"

namespace Quelvo::EXML::GSTZ::V2020 {

QUELVO_RECORD_DEFINE(PersG_EU_m1774989455_CType)

} // namespace Quelvo::EXML::GSTZ::V2020
