#include "Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType.h"
#include "common/EnumElement_impl.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
// Built while the library loads.
const QMap<int, QString> codes {
        {0, QStringLiteral("None")},   {1, QStringLiteral("%")},
        {2, QStringLiteral("\u20AC")}, // the euro sign, whatever the source encoding
        {3, QStringLiteral("Anz")},    {4, QStringLiteral("cbm")},
        {5, QStringLiteral("km")},     {6, QStringLiteral("kwh")},
        {7, QStringLiteral("Min")},    {8, QStringLiteral("qm")},
        {9, QStringLiteral("Std")},
};
} // namespace

QUELVO_ENUM_ELEMENT_DEFINE_XML_CODES(Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType, codes)

} // namespace Quelvo::EXML::GSTZ::V2020
