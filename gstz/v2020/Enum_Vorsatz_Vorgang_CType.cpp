/*
 * Maps the procedures to XML codes whose leading zero is part of the text, 4 to "04", and emits
 * the element's template code.
 */
#include "Enum_Vorsatz_Vorgang_CType.h"
#include "common/EnumElement_impl.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using T = Enum_Vorsatz_Vorgang_CType::Type;
// Built while the library loads.
const QMap<int, QString> codes {
        {int(T::None), QStringLiteral("None")},
        {int(T::Veranlagung), QStringLiteral("01")},
        {int(T::Veranlagung_und_Festsetzung_von_Vorauszahlungen), QStringLiteral("04")},
};
} // namespace

// The numbers 2 and 3 have no key, so value(2) on this map gives an empty string.
const QMap<int, QString> &Enum_Vorsatz_Vorgang_CType::xmlCodes()
{
    return codes;
}

} // namespace Quelvo::EXML::GSTZ::V2020

template class ::Quelvo::EXML::EnumElement<::Quelvo::EXML::GSTZ::V2020::Enum_Vorsatz_Vorgang_CType>;
