#pragma once

#include "common/Facets.h"
#include "common/ValueElement.h"
#include "gstz/quelvo_gstz_export.h"

namespace Quelvo::EXML::GSTZ::V2020 {

struct String_MinL7_MaxL8_Muster91555_CType_Traits
{
    using Value = QString;
    using Facets = LengthFacets<7, 8>;
    static bool isDefault(const QString &v) { return v.isEmpty(); }
    static QString toText(const QString &v) { return v; }
    static QString fromText(const QString &t) { return t; }
    static QString toXMLText(const QString &v);
};

/// A text of seven or eight characters ("E4101103"), stored and kept in JSON unchanged. Its XML
/// text is normalised (StringHelper::normalized, strict) and, when longer than 8 characters, cut
/// to 8 and simplified; a character beyond the basic plane counts once, as it does in XML. No
/// length is checked when setting.
using String_MinL7_MaxL8_Muster91555_CType =
        ValueElement<String_MinL7_MaxL8_Muster91555_CType_Traits>;

} // namespace Quelvo::EXML::GSTZ::V2020

extern template class QUELVO_GSTZ_EXPORT Quelvo::EXML::ValueElement<
        Quelvo::EXML::GSTZ::V2020::String_MinL7_MaxL8_Muster91555_CType_Traits>;
