#include "Ja1BaseCType.h"
#include "EnumElement_impl.h"

namespace Quelvo::EXML {

namespace {
using T = Ja1BaseCType::Type;
// Built while the library loads.
const QMap<int, QString> codes {
        {int(T::None), QStringLiteral("None")},
        {int(T::Ja), QStringLiteral("1")},
};
} // namespace

QUELVO_ENUM_ELEMENT_DEFINE_XML_CODES(Ja1BaseCType, codes)

} // namespace Quelvo::EXML
