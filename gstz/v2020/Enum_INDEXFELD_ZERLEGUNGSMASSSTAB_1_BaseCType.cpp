#include "Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType.h"
#include "common/EnumElement_impl.h"

namespace Quelvo::EXML::GSTZ::V2020 {

// No code table: the XML text is the enumerator name.
QUELVO_ENUM_ELEMENT_DEFINE(Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType, m_core.value.toString())

} // namespace Quelvo::EXML::GSTZ::V2020
