#include "JaXBaseCType.h"
#include "EnumElement_impl.h"

namespace Quelvo::EXML {

namespace {
using T = JaXBaseCType::Type;
// Built while the library loads.
const QMap<int, QString> codes {
        {int(T::None), QStringLiteral("None")},
        {int(T::Ja), QStringLiteral("X")},
};
} // namespace

QUELVO_ENUM_ELEMENT_DEFINE_XML_CODES(JaXBaseCType, codes)

} // namespace Quelvo::EXML
