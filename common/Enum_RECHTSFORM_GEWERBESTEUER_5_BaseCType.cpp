#include "Enum_RECHTSFORM_GEWERBESTEUER_5_BaseCType.h"
#include "EnumElement_impl.h"

namespace Quelvo::EXML {

namespace {
// Built while the library loads.
const QMap<int, QString> codes {
        {0, QStringLiteral("None")}, {1, QStringLiteral("01")}, {2, QStringLiteral("02")},
        {3, QStringLiteral("03")},   {4, QStringLiteral("04")}, {5, QStringLiteral("05")},
};
} // namespace

QUELVO_ENUM_ELEMENT_DEFINE_XML_CODES(Enum_RECHTSFORM_GEWERBESTEUER_5_BaseCType, codes)

} // namespace Quelvo::EXML
