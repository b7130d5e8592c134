/*
 * Defines the record that pairs a yes code with the legal form.
 */
#include "Rechtsf_m214851172_CType.h"
#include "record/RecordEngine.h"

namespace Quelvo::EXML::GSTZ::V2020 {

QUELVO_RECORD_DEFINE(Rechtsf_m214851172_CType)

} // namespace Quelvo::EXML::GSTZ::V2020
