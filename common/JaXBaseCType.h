#pragma once

#include "EnumElement.h"
#include "common/quelvo_common_export.h"

#include <QObject>

namespace Quelvo::EXML {
class JaXBaseCType;
}
// Instantiated and exported by the library; the class derives from it.
extern template class QUELVO_COMMON_EXPORT ::Quelvo::EXML::EnumElement<
        ::Quelvo::EXML::JaXBaseCType>;

namespace Quelvo::EXML {

/// Code "X" for yes; no value otherwise.
class QUELVO_COMMON_EXPORT JaXBaseCType : public ::Quelvo::EXML::EnumElement<JaXBaseCType>
{
    Q_GADGET

public:
    /// The entries of the list; None (0) is no entry.
    enum class Type : int {
        None = 0,
        Ja = 1,
    };
    Q_ENUM(Type)

    QUELVO_ENUM_ELEMENT_VALUE(JaXBaseCType)
    /// The code of each enumerator, by its number.
    static const QMap<int, QString> &xmlCodes();
};

} // namespace Quelvo::EXML
