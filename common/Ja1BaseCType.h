#pragma once

#include "EnumElement.h"
#include "common/quelvo_common_export.h"

#include <QObject>

namespace Quelvo::EXML {
class Ja1BaseCType;
}
// Instantiated and exported by the library; the class derives from it.
extern template class QUELVO_COMMON_EXPORT ::Quelvo::EXML::EnumElement<
        ::Quelvo::EXML::Ja1BaseCType>;

namespace Quelvo::EXML {

/// Code "1" for yes; no value otherwise.
class QUELVO_COMMON_EXPORT Ja1BaseCType : public ::Quelvo::EXML::EnumElement<Ja1BaseCType>
{
    Q_GADGET

public:
    /// The entries of the list; None (0) is no entry.
    enum class Type : int {
        None = 0,
        Ja = 1,
    };
    Q_ENUM(Type)

    QUELVO_ENUM_ELEMENT_VALUE(Ja1BaseCType)
    /// The code of each enumerator, by its number.
    static const QMap<int, QString> &xmlCodes();
};

} // namespace Quelvo::EXML
