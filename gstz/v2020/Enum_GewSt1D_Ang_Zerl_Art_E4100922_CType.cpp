/*
 * Keeps the codes for the kinds of apportionment and emits the element's template code. Apart from
 * None, a code is the enumerator's number as text, not the number in the law: "3" is section 29
 * (1) no. 2 letter b.
 */
#include "Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType.h"
#include "common/EnumElement_impl.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using T = Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType::Type;
// Built while the library loads.
const QMap<int, QString> codes {
        {int(T::None), QStringLiteral("None")},
        {int(T::Par_29_Absatz_1_Nummer_1_GewStG_Regelfall), QStringLiteral("1")},
        {int(T::Par_29_Absatz_1_Nummer_2_Buchstabe_a_GewStG), QStringLiteral("2")},
        {int(T::Par_29_Absatz_1_Nummer_2_Buchstabe_b_GewStG), QStringLiteral("3")},
        {int(T::Par_33_Absatz_1_GewStG), QStringLiteral("4")},
        {int(T::Par_33_Absatz_2_GewStG), QStringLiteral("5")},
};
} // namespace

const QMap<int, QString> &Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType::xmlCodes()
{
    return codes;
}

} // namespace Quelvo::EXML::GSTZ::V2020

// The header declares this instantiation extern, so the library's copy comes from here.
template class ::Quelvo::EXML::EnumElement<
        ::Quelvo::EXML::GSTZ::V2020::Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType>;
