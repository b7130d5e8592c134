#include "Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType.h"
#include "common/EnumElement_impl.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
// Built while the library loads.
const QMap<int, QString> codes {
        {0, QStringLiteral("None")}, {1, QStringLiteral("1")}, {2, QStringLiteral("2")},
        {3, QStringLiteral("3")},    {4, QStringLiteral("4")}, {5, QStringLiteral("5")},
};
} // namespace

QUELVO_ENUM_ELEMENT_DEFINE_XML_CODES(Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType, codes)

} // namespace Quelvo::EXML::GSTZ::V2020
