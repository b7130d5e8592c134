/*
 * Defines the four-member record from its class name, with no table built here.
 */
#include "Zerl_m1497392813_CType.h"
#include "record/RecordEngine.h"

namespace Quelvo::EXML::GSTZ::V2020 {

QUELVO_RECORD_DEFINE(Zerl_m1497392813_CType)

} // namespace Quelvo::EXML::GSTZ::V2020
