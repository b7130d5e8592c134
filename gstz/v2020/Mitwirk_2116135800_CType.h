#pragma once

#include "common/DatumTTpMMpJJJJBekanntBaseCType.h"
#include "common/Ja1BaseCType.h"
#include "common/TextTypes.h"
#include "gstz/quelvo_gstz_export.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// Assistance in preparing the declaration ("Mitwirk", third child of "GewSt1D").
/// E4101901 stands ninth, between E4103510 and E4103511, as the schema orders it.
class QUELVO_GSTZ_EXPORT Mitwirk_2116135800_CType
{
public:
    String_MinL1_MaxL55_CType E4103101;
    String_MinL1_MaxL55_CType E4103201;
    String_MinL1_MaxL55_CType E4103301;
    String_MinL1_MaxL55_CType E4103401;
    String_MinL1_MaxL55_CType E4103501;
    String_MinL1_MaxL55_CType E4103502;
    String_MinL1_MaxL55_CType E4103503;
    String_MinL1_MaxL60_CType E4103510;
    Ja1BaseCType E4101901;
    String_MinL1_MaxL60_CType E4103511;
    DatumTTpMMpJJJJBekanntBaseCType E4103519;
    String_MinL1_MaxL20_CType E4103520;

    QUELVO_RECORD(Mitwirk_2116135800_CType, E4103101, E4103201, E4103301, E4103401, E4103501,
                  E4103502, E4103503, E4103510, E4101901, E4103511, E4103519, E4103520)
};

} // namespace Quelvo::EXML::GSTZ::V2020
