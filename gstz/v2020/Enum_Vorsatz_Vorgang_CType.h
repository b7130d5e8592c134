#pragma once

#include "common/EnumElement.h"
#include "gstz/quelvo_gstz_export.h"

#include <QObject>

namespace Quelvo::EXML::GSTZ::V2020 {
class Enum_Vorsatz_Vorgang_CType;
}
// Instantiated and exported by the library; the class derives from it.
extern template class QUELVO_GSTZ_EXPORT ::Quelvo::EXML::EnumElement<
        ::Quelvo::EXML::GSTZ::V2020::Enum_Vorsatz_Vorgang_CType>;

namespace Quelvo::EXML::GSTZ::V2020 {

/// The procedure ("Vorgang" in "Vorsatz"): XML codes "01" and "04"; 2 and 3 name no
/// enumerator.
class QUELVO_GSTZ_EXPORT Enum_Vorsatz_Vorgang_CType
    : public ::Quelvo::EXML::EnumElement<Enum_Vorsatz_Vorgang_CType>
{
    Q_GADGET

public:
    /// The entries of the list; None (0) is no entry.
    enum class Type : int {
        None = 0,
        Veranlagung = 1,
        Veranlagung_und_Festsetzung_von_Vorauszahlungen = 4,
    };
    Q_ENUM(Type)

    QUELVO_ENUM_ELEMENT_VALUE(Enum_Vorsatz_Vorgang_CType)
    /// The code of each enumerator, by its number.
    static const QMap<int, QString> &xmlCodes();
};

} // namespace Quelvo::EXML::GSTZ::V2020
