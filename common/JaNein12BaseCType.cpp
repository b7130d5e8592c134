#include "JaNein12BaseCType.h"
#include "EnumElement_impl.h"

namespace Quelvo::EXML {

namespace {
// Built while the library loads.
const QMap<int, QString> codes {
        {0, QStringLiteral("None")},
        {1, QStringLiteral("1")},
        {2, QStringLiteral("2")},
};
} // namespace

QUELVO_ENUM_ELEMENT_DEFINE_XML_CODES(JaNein12BaseCType, codes)

} // namespace Quelvo::EXML
