/*
 * Turns a date leaf's QDate into text and back through one shared pattern, with the null date and
 * empty text standing for each other.
 */
#include "DatumTTpMMpJJJJBekanntBaseCType.h"
#include "ValueElement_impl.h"

namespace Quelvo::EXML {

namespace {
QString format()
{
    return QStringLiteral("dd.MM.yyyy");
}
} // namespace

QString DatumTTpMMpJJJJBekanntBaseCType_Traits::toText(const QDate &v)
{
    return v.isNull() ? QString() : v.toString(format());
}

QDate DatumTTpMMpJJJJBekanntBaseCType_Traits::fromText(const QString &t)
{
    const QDate d = QDate::fromString(t, format());
    // An impossible day such as 31.02.2024 ends here as null.
    return d.isValid() ? d : QDate();
}

template class ValueElement<DatumTTpMMpJJJJBekanntBaseCType_Traits>;

} // namespace Quelvo::EXML
