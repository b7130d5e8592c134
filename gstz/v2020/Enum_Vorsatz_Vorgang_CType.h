#pragma once

#include "common/EnumElement.h"
#include "gstz/quelvo_gstz_export.h"

#include <QObject>

namespace Quelvo::EXML::GSTZ::V2020 {

/// The procedure ("Vorgang" in "Vorsatz"): XML codes "01" and "04"; 2 and 3 name no
/// enumerator.
class QUELVO_GSTZ_EXPORT Enum_Vorsatz_Vorgang_CType
    : public ::Quelvo::EXML::LeafBase<Enum_Vorsatz_Vorgang_CType>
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

    QUELVO_ENUM_ELEMENT(Enum_Vorsatz_Vorgang_CType)
    QUELVO_ENUM_ELEMENT_XML_CODES()
};

} // namespace Quelvo::EXML::GSTZ::V2020
