#pragma once

#include "EnumElement.h"
#include "common/quelvo_common_export.h"

#include <QObject>

namespace Quelvo::EXML {

/// Code "X" for yes; no value otherwise.
class QUELVO_COMMON_EXPORT JaXBaseCType : public ::Quelvo::EXML::LeafBase<JaXBaseCType>
{
    Q_GADGET

public:
    /// The entries of the list; None (0) is no entry.
    enum class Type : int {
        None = 0,
        Ja = 1,
    };
    Q_ENUM(Type)

    QUELVO_ENUM_ELEMENT(JaXBaseCType)
    QUELVO_ENUM_ELEMENT_XML_CODES()
};

} // namespace Quelvo::EXML
