/*
 * Defines the record of the main form, which nests three blocks.
 */
#include "GewSt1D_67939_CType.h"
#include "record/RecordEngine.h"

namespace Quelvo::EXML::GSTZ::V2020 {

QUELVO_RECORD_DEFINE(GewSt1D_67939_CType)

} // namespace Quelvo::EXML::GSTZ::V2020
