#pragma once

#include "Facets.h"
#include "ValueElement.h"
#include "common/quelvo_common_export.h"

namespace Quelvo::EXML {

/// Text leaves of the shared vocabulary: the text is stored and written unchanged (no
/// normalisation, no cutting); only characters XML 1.0 cannot carry are left out of the XML.
struct TextTraits
{
    using Value = QString;
    static bool isDefault(const QString &v) { return v.isEmpty(); }
    static QString toText(const QString &v) { return v; }
    static QString fromText(const QString &t) { return t; }
    static QString toXMLText(const QString &v) { return v; }
};

// Declares one shared text type: its traits (with facets), its name, and the instantiation
// exported from quelvo_common.
#define QUELVO_TEXT_TYPE(Name, ...) \
    struct Name##_Traits : TextTraits \
    { \
        using Facets = __VA_ARGS__; \
    }; \
    using Name = ValueElement<Name##_Traits>; \
    extern template class QUELVO_COMMON_EXPORT ValueElement<Name##_Traits>;

QUELVO_TEXT_TYPE(String_MinL1_MaxL10_CType, LengthFacets<1, 10>)
QUELVO_TEXT_TYPE(String_MinL1_MaxL20_CType, LengthFacets<1, 20>)
QUELVO_TEXT_TYPE(String_MinL1_MaxL25_CType, LengthFacets<1, 25>)
QUELVO_TEXT_TYPE(String_MinL1_MaxL29_CType, LengthFacets<1, 29>)
QUELVO_TEXT_TYPE(String_MinL1_MaxL30_CType, LengthFacets<1, 30>)
QUELVO_TEXT_TYPE(String_MinL1_MaxL45_CType, LengthFacets<1, 45>)
QUELVO_TEXT_TYPE(String_MinL1_MaxL50_CType, LengthFacets<1, 50>)
QUELVO_TEXT_TYPE(String_MinL1_MaxL55_CType, LengthFacets<1, 55>)
QUELVO_TEXT_TYPE(String_MinL1_MaxL60_CType, LengthFacets<1, 60>)
QUELVO_TEXT_TYPE(String_MinL1_MaxL103_CType, LengthFacets<1, 103>)
QUELVO_TEXT_TYPE(String_MinL1_MaxL999_CType, LengthFacets<1, 999>)
QUELVO_TEXT_TYPE(String_MinL1_MaxL2997_CType, LengthFacets<1, 2997>)
QUELVO_TEXT_TYPE(String_MinL1_MaxL1_Muster83_CType, LengthFacets<1, 1>)
QUELVO_TEXT_TYPE(String_MinL3_MaxL3_Muster1991846654_CType, LengthFacets<3, 3>)
QUELVO_TEXT_TYPE(String_MinL13_MaxL13_CType, LengthFacets<13, 13>)
QUELVO_TEXT_TYPE(EMail_MinL1_MaxL290_CType, LengthFacets<1, 290>)
QUELVO_TEXT_TYPE(String_MaxL25_CType, MaxLengthFacet<25>)
QUELVO_TEXT_TYPE(SteuernummerBaseCType, MaxLengthFacet<999>)

} // namespace Quelvo::EXML
