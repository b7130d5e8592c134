#pragma once

#include "EnumElement.h"
#include "common/quelvo_common_export.h"

#include <QObject>

namespace Quelvo::EXML {

/// Code "1" for yes; no value otherwise.
class QUELVO_COMMON_EXPORT Ja1BaseCType : public ::Quelvo::EXML::LeafBase<Ja1BaseCType>
{
    Q_GADGET

public:
    /// The entries of the list; None (0) is no entry.
    enum class Type : int {
        None = 0,
        Ja = 1,
    };
    Q_ENUM(Type)

    QUELVO_ENUM_ELEMENT(Ja1BaseCType)
    QUELVO_ENUM_ELEMENT_XML_CODES()
};

} // namespace Quelvo::EXML
