#pragma once

#include "common/NumberTypes.h"
#include "common/TextTypes.h"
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
    Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType Zerlegungsmassstab;
    String_MaxL25_CType E4101601;
    Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType E4101602;
    GanzzahlNichtNegOhneFuehrNull_Muster1442570484_CType E4100911;

    QUELVO_RECORD(Zerl_m1497392813_CType, Zerlegungsmassstab, E4101601, E4101602, E4100911)
};

} // namespace Quelvo::EXML::GSTZ::V2020
