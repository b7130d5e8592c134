#pragma once

#include "DecimalText.h"
#include "Facets.h"
#include "NumberElement.h"
#include "common/quelvo_common_export.h"

namespace Quelvo::EXML {

/// Whole numbers of the shared vocabulary: a signed value of type @p V, decimal text. A type
/// with a fixed length (a digit pattern such as a postal code) writes its XML text padded with
/// leading zeros to that length, so that "01067" survives as the number 1067.
template<class FacetsT, int PadTo, class V = int>
struct IntTraits
{
    using Value = V;
    using Facets = FacetsT;
    static bool accepts(V) { return true; }
    static void warnRefused() { }
    static V parse(const QString &text, bool *ok) { return parseDecimal<V>(text, ok); }
    static QString parseWarning() { return QStringLiteral("QString::toInt() failed with"); }
    static QString toXMLText(V v)
    {
        if (PadTo > 1 && v >= 0)
            return QString::number(v).rightJustified(PadTo, QLatin1Char('0'));
        return QString::number(v, 10);
    }
};

// Value: int or qint64; PadTo: the length to which the XML text is padded with leading zeros
// (0: no padding).
#define QUELVO_NUMBER_TYPE(Name, Value, PadTo, ...) \
    struct Name##_Traits : IntTraits<__VA_ARGS__, PadTo, Value> \
    { \
        static constexpr const char *typeName() { return #Name; } \
    }; \
    using Name = NumberElement<Name##_Traits>; \
    extern template class QUELVO_COMMON_EXPORT NumberElement<Name##_Traits>;

// Every type whose facets admit ten digits or more holds 64 bits, so that each figure its facets
// allow is held exactly; the fixed-length codes (a year, a postal code) stay int.
QUELVO_NUMBER_TYPE(GanzzahlNichtNegOhneFuehrNull_MaxVK12_CType, qint64, 0, DigitsFacet<12>)
QUELVO_NUMBER_TYPE(GanzzahlNichtNegOhneFuehrNull_Muster1442570484_CType, qint64, 0, NoFacets)
QUELVO_NUMBER_TYPE(GanzzahlPos_Muster1432008049_CType, qint64, 0, NoFacets)
QUELVO_NUMBER_TYPE(String_MinL4_MaxL4_Musterm1643987249_CType, int, 4, LengthFacets<4, 4>)
QUELVO_NUMBER_TYPE(String_MinL5_MaxL5_Muster676297287_CType, int, 5, LengthFacets<5, 5>)
QUELVO_NUMBER_TYPE(String_MinL5_MaxL5_Muster91555_CType, int, 5, LengthFacets<5, 5>)

} // namespace Quelvo::EXML
