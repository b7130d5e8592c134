/*
 * Supplies the code table of the yes-only list and instantiates its element template.
 */
#include "Ja1BaseCType.h"
#include "EnumElement_impl.h"

namespace Quelvo::EXML {

namespace {
using T = Ja1BaseCType::Type;
// Built while the library loads.
const QMap<int, QString> codes {
        {int(T::None), QStringLiteral("None")},
        {int(T::Ja), QStringLiteral("1")},
};
} // namespace

// A static initialiser in another source may run before the table is built.
const QMap<int, QString> &Ja1BaseCType::xmlCodes()
{
    return codes;
}

} // namespace Quelvo::EXML

template class ::Quelvo::EXML::EnumElement<::Quelvo::EXML::Ja1BaseCType>;
