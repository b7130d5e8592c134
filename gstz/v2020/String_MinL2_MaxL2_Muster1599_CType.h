#pragma once

#include "common/DecimalText.h"
#include "common/Facets.h"
#include "common/NumberElement.h"
#include "gstz/quelvo_gstz_export.h"

namespace Quelvo::EXML::GSTZ::V2020 {

struct String_MinL2_MaxL2_Muster1599_CType_Traits
{
    using Value = unsigned int;
    static constexpr const char *typeName() { return "String_MinL2_MaxL2_Muster1599_CType"; }
    using Facets = LengthFacets<2, 2>;
    /// A value with the highest bit set is what a negative int becomes: refused.
    static bool accepts(unsigned int v) { return (v & 0x80000000u) == 0; }
    static void warnRefused();
    static unsigned int parse(const QString &text, bool *ok)
    {
        return parseDecimal<unsigned int>(text, ok);
    }
    static QString parseWarning() { return QStringLiteral("QString::toUInt() failed with"); }
    static QString toXMLText(unsigned int v);
};

/// A two-digit code ("Unterfallart"), held as an unsigned number: XML text with a leading zero
/// ("07"), JSON text without ("7"); three or more digits are written unchanged. setValue()
/// refuses a value of 2147483648 or more with a warning (value 0, print-zero flag false).
using String_MinL2_MaxL2_Muster1599_CType =
        NumberElement<String_MinL2_MaxL2_Muster1599_CType_Traits>;

} // namespace Quelvo::EXML::GSTZ::V2020

extern template class QUELVO_GSTZ_EXPORT Quelvo::EXML::NumberElement<
        Quelvo::EXML::GSTZ::V2020::String_MinL2_MaxL2_Muster1599_CType_Traits>;
