#include "String_MinL7_MaxL8_Muster91555_CType.h"
#include "common/ValueElement_impl.h"

namespace Quelvo::EXML::GSTZ::V2020 {

QString String_MinL7_MaxL8_Muster91555_CType_Traits::toXMLText(const QString &v)
{
    const QString t = StringHelper::normalized(v, true);
    // Eight characters, not UTF-16 units: a character beyond the basic plane is two units, and
    // cutting between them would destroy it. The normalised text holds no unpaired surrogate.
    int units = 0;
    for (int characters = 0; characters < 8 && units < t.size(); ++characters)
        units += t.at(units).isHighSurrogate() ? 2 : 1;
    return units < t.size() ? t.left(units).simplified() : t;
}

} // namespace Quelvo::EXML::GSTZ::V2020

template class Quelvo::EXML::ValueElement<
        Quelvo::EXML::GSTZ::V2020::String_MinL7_MaxL8_Muster91555_CType_Traits>;
