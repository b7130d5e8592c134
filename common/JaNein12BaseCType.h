#pragma once

#include "EnumElement.h"
#include "common/quelvo_common_export.h"

#include <QObject>

namespace Quelvo::EXML {
class JaNein12BaseCType;
}
// Instantiated and exported by the library; the class derives from it.
extern template class QUELVO_COMMON_EXPORT ::Quelvo::EXML::EnumElement<
        ::Quelvo::EXML::JaNein12BaseCType>;

namespace Quelvo::EXML {

/// Code "1" for yes, "2" for no.
class QUELVO_COMMON_EXPORT JaNein12BaseCType : public ::Quelvo::EXML::EnumElement<JaNein12BaseCType>
{
    Q_GADGET

public:
    /// The entries of the list; None (0) is no entry.
    enum class Type : int {
        None = 0,
        Ja = 1,
        Nein = 2,
    };
    Q_ENUM(Type)

    QUELVO_ENUM_ELEMENT_VALUE(JaNein12BaseCType)
    /// The code of each enumerator, by its number.
    static const QMap<int, QString> &xmlCodes();
};

} // namespace Quelvo::EXML
