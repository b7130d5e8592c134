/*
 * Turns an identification number into padded digit text and back, and instantiates the leaf built
 * on the two conversions.
 */
#include "IDNrBaseCType.h"
#include "ValueElement_impl.h"

namespace Quelvo::EXML {

QString IDNrBaseCType_Traits::toText(const SteuerIdNr &v)
{
    if (v.getValue() == 0)
        return QString();
    return QString::number(v.getValue()).rightJustified(int(SteuerIdNr::Length), QLatin1Char('0'));
}

SteuerIdNr IDNrBaseCType_Traits::fromText(const QString &t)
{
    // toULongLong() alone would also accept a sign or surrounding spaces, such as "+5", so every
    // character is checked first.
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return SteuerIdNr();
    }
    bool ok = false;
    const unsigned long long v = t.toULongLong(&ok, 10);
    return SteuerIdNr(ok ? v : 0);
}

template class ValueElement<IDNrBaseCType_Traits>;

} // namespace Quelvo::EXML
