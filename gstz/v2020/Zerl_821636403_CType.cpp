/*
 * Defines the two-member record by its class name alone, passing no member table.
 */
#include "Zerl_821636403_CType.h"
#include "record/RecordEngine.h"

namespace Quelvo::EXML::GSTZ::V2020 {

QUELVO_RECORD_DEFINE(Zerl_821636403_CType)

} // namespace Quelvo::EXML::GSTZ::V2020
