#include "Enum_Vorsatz_Vorgang_CType.h"
#include "common/EnumElement_impl.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
// Built while the library loads.
const QMap<int, QString> codes {
        {0, QStringLiteral("None")},
        {1, QStringLiteral("01")},
        {4, QStringLiteral("04")},
};
} // namespace

QUELVO_ENUM_ELEMENT_DEFINE_XML_CODES(Enum_Vorsatz_Vorgang_CType, codes)

} // namespace Quelvo::EXML::GSTZ::V2020
