/*
 * Supplies the code table of the yes-or-no list and instantiates its element template.
 */
#include "JaNein12BaseCType.h"
#include "EnumElement_impl.h"

namespace Quelvo::EXML {

namespace {
using T = JaNein12BaseCType::Type;
// Built while the library loads.
const QMap<int, QString> codes {
        {int(T::None), QStringLiteral("None")},
        {int(T::Ja), QStringLiteral("1")},
        {int(T::Nein), QStringLiteral("2")},
};
} // namespace

// Key 2 gives "2", while key 0 gives the text "None", which stands for no entry.
const QMap<int, QString> &JaNein12BaseCType::xmlCodes()
{
    return codes;
}

} // namespace Quelvo::EXML

template class ::Quelvo::EXML::EnumElement<::Quelvo::EXML::JaNein12BaseCType>;
