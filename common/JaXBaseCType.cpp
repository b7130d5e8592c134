#include "JaXBaseCType.h"
#include "EnumElement_impl.h"

namespace Quelvo::EXML {

namespace {
// Built while the library loads.
const QMap<int, QString> codes {
        {0, QStringLiteral("None")},
        {1, QStringLiteral("X")},
};
} // namespace

QUELVO_ENUM_ELEMENT_DEFINE_XML_CODES(JaXBaseCType, codes)

} // namespace Quelvo::EXML
