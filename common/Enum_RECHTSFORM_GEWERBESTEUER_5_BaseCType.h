#pragma once

#include "EnumElement.h"
#include "common/quelvo_common_export.h"

#include <QObject>

namespace Quelvo::EXML {
class Enum_RECHTSFORM_GEWERBESTEUER_5_BaseCType;
}
// Instantiated and exported by the library; the class derives from it.
extern template class QUELVO_COMMON_EXPORT ::Quelvo::EXML::EnumElement<
        ::Quelvo::EXML::Enum_RECHTSFORM_GEWERBESTEUER_5_BaseCType>;

namespace Quelvo::EXML {

/// The legal form for trade tax. This list is a small stand-in of this library's own,
/// to be replaced by the shared vocabulary's complete list; only its shape is relied upon.
class QUELVO_COMMON_EXPORT Enum_RECHTSFORM_GEWERBESTEUER_5_BaseCType
    : public ::Quelvo::EXML::EnumElement<Enum_RECHTSFORM_GEWERBESTEUER_5_BaseCType>
{
    Q_GADGET

public:
    /// The entries of the list; None (0) is no entry.
    enum class Type : int {
        None = 0,
        Einzelunternehmen = 1,
        Personengesellschaft = 2,
        Kapitalgesellschaft = 3,
        Genossenschaft = 4,
        Sonstige = 5,
    };
    Q_ENUM(Type)

    QUELVO_ENUM_ELEMENT_VALUE(Enum_RECHTSFORM_GEWERBESTEUER_5_BaseCType)
    /// The code of each enumerator, by its number.
    static const QMap<int, QString> &xmlCodes();
};

} // namespace Quelvo::EXML
