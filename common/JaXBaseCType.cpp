/*
 * Supplies the code table of the list whose yes is a letter, and instantiates its element
 * template.
 */
#include "JaXBaseCType.h"
#include "EnumElement_impl.h"

namespace Quelvo::EXML {

namespace {
using T = JaXBaseCType::Type;
// Built while the library loads.
const QMap<int, QString> codes {
        {int(T::None), QStringLiteral("None")},
        {int(T::Ja), QStringLiteral("X")},
};
} // namespace

// Key 1 gives "X", so number and code differ.
const QMap<int, QString> &JaXBaseCType::xmlCodes()
{
    return codes;
}

} // namespace Quelvo::EXML

template class ::Quelvo::EXML::EnumElement<::Quelvo::EXML::JaXBaseCType>;
