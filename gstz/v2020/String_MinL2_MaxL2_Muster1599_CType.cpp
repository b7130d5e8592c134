/*
 * Gives the two-digit code its XML text and its warning for refused values, and emits the number
 * element's template code.
 */
#include "String_MinL2_MaxL2_Muster1599_CType.h"
#include "common/NumberElement_impl.h"
#include "core/Warnings.h"

namespace Quelvo::EXML::GSTZ::V2020 {

// Only reports; setting the value to 0 is left to the caller. Made unsigned, -1 becomes 4294967295
// and so lies above the limit the message names.
void String_MinL2_MaxL2_Muster1599_CType_Traits::warnRefused()
{
    Quelvo::libraryWarning(int(Quelvo::Finding::Kind::Range), QLatin1String(typeName()),
                           QStringLiteral("Negative Werte nicht erlaubt. Variabel wird auf 0 und "
                                          "drucknull ggf. auf false gesetzt."),
                           QStringLiteral("a value of 2147483648 or more (a negative number made "
                                          "unsigned) is no two-digit code: read as 0"));
}

// Pads but does not cut: 7 gives "07", 0 gives "00" and 123 stays "123".
QString String_MinL2_MaxL2_Muster1599_CType_Traits::toXMLText(unsigned int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

} // namespace Quelvo::EXML::GSTZ::V2020

template class Quelvo::EXML::NumberElement<
        Quelvo::EXML::GSTZ::V2020::String_MinL2_MaxL2_Muster1599_CType_Traits>;
