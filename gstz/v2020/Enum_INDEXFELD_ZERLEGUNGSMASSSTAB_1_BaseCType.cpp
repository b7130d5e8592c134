#include "Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType.h"
#include "common/EnumElement_impl.h"

// No code table: the XML text is the enumerator name.
template class ::Quelvo::EXML::EnumElement<
        ::Quelvo::EXML::GSTZ::V2020::Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType>;
