#include "FieldLabels.h"

#include "Schema.h"
#include "gstz/Catalogue.h"

#include <QCoreApplication>

namespace Quelvo::GSTZ::Tool {

// The labels are written beside their members, as QUELVO_LABEL marks in the record headers,
// and come from the field catalogue. lupdate takes the texts of a header only when it reads it
// inside a block, so this block, which the compiler never sees, shows it every record header.
#if 0
namespace ForLupdate {
#include "../gstz/v2020/Abw_Empf_m214851172_CType.h"
#include "../gstz/v2020/Abweichung_1183934400_CType.h"
#include "../gstz/v2020/Allg_2116135800_CType.h"
#include "../gstz/v2020/Ang_Zerl_2116135800_CType.h"
#include "../gstz/v2020/Art_1183934400_CType.h"
#include "../gstz/v2020/BS_m1777064254_CType.h"
#include "../gstz/v2020/E21_CType.h"
#include "../gstz/v2020/Erg_Ang_m214851172_CType.h"
#include "../gstz/v2020/GewSt1D_67939_CType.h"
#include "../gstz/v2020/GewSt1D_BS_67939_CType.h"
#include "../gstz/v2020/Mitwirk_2116135800_CType.h"
#include "../gstz/v2020/P29NR2_1183934400_CType.h"
#include "../gstz/v2020/PersG_EU_m1774989455_CType.h"
#include "../gstz/v2020/Rechtsf_m214851172_CType.h"
#include "../gstz/v2020/Rueckuebermittlung_m1635471080_CType.h"
#include "../gstz/v2020/Untern_m214851172_CType.h"
#include "../gstz/v2020/Vorsatz_67939_CType.h"
#include "../gstz/v2020/Zerl_821636403_CType.h"
#include "../gstz/v2020/Zerl_MS_m1774989455_CType.h"
#include "../gstz/v2020/Zerl_m1497392813_CType.h"
} // namespace ForLupdate
#endif

const char *fieldLabelSource(QStringView member)
{
    if (member.endsWith(QLatin1String("_Array")))
        member.chop(6);
    const Schema::CatalogueEntry *entry = Schema::catalogueEntry(member);
    return entry ? entry->label : nullptr;
}

QString fieldLabel(QStringView member)
{
    const char *source = fieldLabelSource(member);
    return source ? QCoreApplication::translate("gstz labels", source) : QString();
}

const char *pathLabelSource(QStringView path)
{
    if (path.endsWith(QLatin1Char(']'))) {
        const qsizetype open = path.lastIndexOf(QLatin1Char('['));
        if (open > 0)
            path.truncate(open);
    }
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return fieldLabelSource(dot < 0 ? path : path.mid(dot + 1));
}

QString pathLabel(QStringView path)
{
    const char *source = pathLabelSource(path);
    return source ? QCoreApplication::translate("gstz labels", source) : QString();
}

} // namespace Quelvo::GSTZ::Tool
