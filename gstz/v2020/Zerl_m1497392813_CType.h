#pragma once

#include "common/NumberTypes.h"
#include "common/TextTypes.h"
#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType.h"
#include "gstz/v2020/Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType.h"
#include "record/Record.h"
#include "safearray/SafeArray.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// One apportionment scale of "Abweichung": index, text, unit and number ("Zerl").
class QUELVO_GSTZ_EXPORT Zerl_m1497392813_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Scale"), Summary);
    /// Index of this scale, Zerl1 to Zerl5, by which the municipality parts give its figure.
    Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType Zerlegungsmassstab;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Name of the scale"), Summary);
    /// Name of the scale, such as "Arbeitslöhne" (wages); at most 25 characters.
    String_MaxL25_CType E4101601;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Unit"), Summary);
    /// Unit of measure of the scale: per cent, euro, number, cubic metres, kWh, ...
    Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType E4101602;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Total given"), Summary);
    /// Total of the scale over all municipalities (the sum of the parts' figures).
    GanzzahlNichtNegOhneFuehrNull_Muster1442570484_CType E4100911;

    QUELVO_RECORD(Zerl_m1497392813_CType, Zerlegungsmassstab, E4101601, E4101602, E4100911)
};

} // namespace Quelvo::EXML::GSTZ::V2020
