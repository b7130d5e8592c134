#include "String_MinL2_MaxL2_Muster1599_CType.h"
#include "common/NumberElement_impl.h"

namespace Quelvo::EXML::GSTZ::V2020 {

void String_MinL2_MaxL2_Muster1599_CType_Traits::warnRefused()
{
    QMessageLogger().warning("%s",
                             "Negative Werte nicht erlaubt. Variabel wird auf 0 und drucknull ggf. "
                             "auf false gesetzt.");
}

QString String_MinL2_MaxL2_Muster1599_CType_Traits::toXMLText(unsigned int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

} // namespace Quelvo::EXML::GSTZ::V2020

template class Quelvo::EXML::NumberElement<
        Quelvo::EXML::GSTZ::V2020::String_MinL2_MaxL2_Muster1599_CType_Traits>;
