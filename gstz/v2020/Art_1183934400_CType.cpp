/*
 * Defines the record that pairs the kind of apportionment with its yes code.
 */
#include "Art_1183934400_CType.h"
#include "record/RecordEngine.h"

namespace Quelvo::EXML::GSTZ::V2020 {

QUELVO_RECORD_DEFINE(Art_1183934400_CType)

} // namespace Quelvo::EXML::GSTZ::V2020
