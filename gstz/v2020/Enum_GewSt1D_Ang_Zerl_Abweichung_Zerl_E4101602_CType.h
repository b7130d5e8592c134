#pragma once

#include "common/EnumElement.h"
#include "gstz/quelvo_gstz_export.h"

#include <QObject>

namespace Quelvo::EXML::GSTZ::V2020 {
class Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType;
}
// Instantiated and exported by the library; the class derives from it.
extern template class QUELVO_GSTZ_EXPORT ::Quelvo::EXML::EnumElement<
        ::Quelvo::EXML::GSTZ::V2020::Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType>;

namespace Quelvo::EXML::GSTZ::V2020 {

/// The unit of measure of an apportionment scale ("E4101602"). XML codes: "%", "€" and the
/// unit names; the JSON form holds the enumerator name.
class QUELVO_GSTZ_EXPORT Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType
    : public ::Quelvo::EXML::EnumElement<Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType>
{
    Q_GADGET

public:
    /// The entries of the list; None (0) is no entry.
    enum class Type : int {
        None = 0,
        Prozent = 1,
        Euro = 2,
        Anz = 3,
        cbm = 4,
        km = 5,
        kwh = 6,
        Min = 7,
        qm = 8,
        Std = 9,
    };
    Q_ENUM(Type)

    QUELVO_ENUM_ELEMENT_VALUE(Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType)
    /// The code of each enumerator, by its number.
    static const QMap<int, QString> &xmlCodes();
};

} // namespace Quelvo::EXML::GSTZ::V2020
