#pragma once

#include "EnumElement.h"
#include "common/quelvo_common_export.h"

#include <QObject>

namespace Quelvo::EXML {

/// Code "1" for yes, "2" for no.
class QUELVO_COMMON_EXPORT JaNein12BaseCType : public ::Quelvo::EXML::LeafBase<JaNein12BaseCType>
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

    QUELVO_ENUM_ELEMENT(JaNein12BaseCType)
    QUELVO_ENUM_ELEMENT_XML_CODES()
};

} // namespace Quelvo::EXML
