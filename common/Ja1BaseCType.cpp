#include "Ja1BaseCType.h"
#include "EnumElement_impl.h"

namespace Quelvo::EXML {

namespace {
// Built while the library loads.
const QMap<int, QString> codes {
        {0, QStringLiteral("None")},
        {1, QStringLiteral("1")},
};
} // namespace

QUELVO_ENUM_ELEMENT_DEFINE_XML_CODES(Ja1BaseCType, codes)

} // namespace Quelvo::EXML
