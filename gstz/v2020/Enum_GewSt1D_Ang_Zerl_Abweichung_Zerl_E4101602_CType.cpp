/*
 * Ties each unit of measure to its XML code in one table, keyed by the enumerator's number, and
 * emits the element's template code; Prozent, for one, is 1 and maps to "%".
 */
#include "Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType.h"
#include "common/EnumElement_impl.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using T = Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType::Type;
// Built while the library loads.
const QMap<int, QString> codes {
        {int(T::None), QStringLiteral("None")},   {int(T::Prozent), QStringLiteral("%")},
        {int(T::Euro), QStringLiteral("\u20AC")}, {int(T::Anz), QStringLiteral("Anz")},
        {int(T::cbm), QStringLiteral("cbm")},     {int(T::km), QStringLiteral("km")},
        {int(T::kwh), QStringLiteral("kwh")},     {int(T::Min), QStringLiteral("Min")},
        {int(T::qm), QStringLiteral("qm")},       {int(T::Std), QStringLiteral("Std")},
};
} // namespace

// Hands out the table itself, not a copy. Static initialisers in other sources must not call this,
// as the table may not be built yet.
const QMap<int, QString> &Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType::xmlCodes()
{
    return codes;
}

} // namespace Quelvo::EXML::GSTZ::V2020

template class ::Quelvo::EXML::EnumElement<
        ::Quelvo::EXML::GSTZ::V2020::Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType>;
