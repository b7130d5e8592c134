/*
 * Defines the general-information record without a member table of its own.
 */
#include "Allg_2116135800_CType.h"
#include "record/RecordEngine.h"

namespace Quelvo::EXML::GSTZ::V2020 {

QUELVO_RECORD_DEFINE(Allg_2116135800_CType)

} // namespace Quelvo::EXML::GSTZ::V2020
