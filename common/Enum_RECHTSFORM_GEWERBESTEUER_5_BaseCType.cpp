/*
 * Supplies the XML codes of the legal-form list and instantiates its element operations; writing
 * looks a code up by enumerator number, 3 giving "03", and reading searches the same table for the
 * text.
 */
#include "Enum_RECHTSFORM_GEWERBESTEUER_5_BaseCType.h"
#include "EnumElement_impl.h"

namespace Quelvo::EXML {

namespace {
using T = Enum_RECHTSFORM_GEWERBESTEUER_5_BaseCType::Type;
// Built while the library loads.
const QMap<int, QString> codes {
        {int(T::None), QStringLiteral("None")},
        {int(T::Einzelunternehmen), QStringLiteral("01")},
        {int(T::Personengesellschaft), QStringLiteral("02")},
        {int(T::Kapitalgesellschaft), QStringLiteral("03")},
        {int(T::Genossenschaft), QStringLiteral("04")},
        {int(T::Sonstige), QStringLiteral("05")},
};
} // namespace

const QMap<int, QString> &Enum_RECHTSFORM_GEWERBESTEUER_5_BaseCType::xmlCodes()
{
    return codes;
}

} // namespace Quelvo::EXML

// Needs the complete class, since the operations detect xmlCodes() when instantiated.
template class ::Quelvo::EXML::EnumElement<
        ::Quelvo::EXML::Enum_RECHTSFORM_GEWERBESTEUER_5_BaseCType>;
