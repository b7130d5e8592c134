#pragma once

#include "common/EnumElement.h"
#include "gstz/quelvo_gstz_export.h"

#include <QObject>

namespace Quelvo::EXML::GSTZ::V2020 {
class Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType;
}
// Instantiated and exported by the library; the class derives from it.
extern template class QUELVO_GSTZ_EXPORT ::Quelvo::EXML::EnumElement<
        ::Quelvo::EXML::GSTZ::V2020::Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType>;

namespace Quelvo::EXML::GSTZ::V2020 {

/// The kind of apportionment under paragraphs 29 and 33 GewStG ("E4100922"); XML codes "1"
/// to "5".
class QUELVO_GSTZ_EXPORT Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType
    : public ::Quelvo::EXML::EnumElement<Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType>
{
    Q_GADGET

public:
    /// The entries of the list; None (0) is no entry.
    enum class Type : int {
        None = 0,
        Par_29_Absatz_1_Nummer_1_GewStG_Regelfall = 1,
        Par_29_Absatz_1_Nummer_2_Buchstabe_a_GewStG = 2,
        Par_29_Absatz_1_Nummer_2_Buchstabe_b_GewStG = 3,
        Par_33_Absatz_1_GewStG = 4,
        Par_33_Absatz_2_GewStG = 5,
    };
    Q_ENUM(Type)

    QUELVO_ENUM_ELEMENT_VALUE(Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType)
    /// The code of each enumerator, by its number.
    static const QMap<int, QString> &xmlCodes();
};

} // namespace Quelvo::EXML::GSTZ::V2020
