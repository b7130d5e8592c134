#include "String_MinL7_MaxL8_Muster91555_CType.h"
#include "common/ValueElement_impl.h"

namespace Quelvo::EXML::GSTZ::V2020 {

QString String_MinL7_MaxL8_Muster91555_CType_Traits::toXMLText(const QString &v)
{
    const QString t = StringHelper::normalized(v, true);
    return t.size() > 8 ? t.left(8).simplified() : t;
}

} // namespace Quelvo::EXML::GSTZ::V2020

template class Quelvo::EXML::ValueElement<
        Quelvo::EXML::GSTZ::V2020::String_MinL7_MaxL8_Muster91555_CType_Traits>;
