/*
 * Defines the record of one municipality's figures without a separate member table.
 */
#include "BS_m1777064254_CType.h"
#include "record/RecordEngine.h"

namespace Quelvo::EXML::GSTZ::V2020 {

QUELVO_RECORD_DEFINE(BS_m1777064254_CType)

} // namespace Quelvo::EXML::GSTZ::V2020
