#pragma once

#include "Facets.h"
#include "SteuerIdNr.h"
#include "ValueElement.h"
#include "common/quelvo_common_export.h"

namespace Quelvo::EXML {

/// An identification number, written as its eleven digits with leading zeros; 0 is empty.
/// Text that is not all digits, or too large a number, reads as 0.
struct IDNrBaseCType_Traits
{
    using Value = SteuerIdNr;
    static constexpr const char *typeName() { return "IDNrBaseCType"; }
    using Facets = NoFacets;
    static bool isDefault(const SteuerIdNr &v) { return v.getValue() == 0; }
    static QString toText(const SteuerIdNr &v);
    static SteuerIdNr fromText(const QString &t);
    static QString toXMLText(const SteuerIdNr &v) { return toText(v); }
};

/// An identification number leaf (the 11-digit tax identification number, SteuerIdNr); 0 is
/// empty.
using IDNrBaseCType = ValueElement<IDNrBaseCType_Traits>;
extern template class QUELVO_COMMON_EXPORT ValueElement<IDNrBaseCType_Traits>;

} // namespace Quelvo::EXML
