#pragma once

#include "common/JaNein12BaseCType.h"
#include "common/TextTypes.h"
#include "gstz/quelvo_gstz_export.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// Return transmission: notice, kind, key and address ("Rueckuebermittlung" in "Vorsatz").
class QUELVO_GSTZ_EXPORT Rueckuebermittlung_m1635471080_CType
{
public:
    JaNein12BaseCType Bescheid;
    String_MinL1_MaxL10_CType ArtRueckuebermittlung;
    String_MinL1_MaxL2997_CType SchluesselRueckuebermittlung;
    EMail_MinL1_MaxL290_CType AdresseRueckuebermittlung;

    QUELVO_RECORD(Rueckuebermittlung_m1635471080_CType, Bescheid, ArtRueckuebermittlung,
                  SchluesselRueckuebermittlung, AdresseRueckuebermittlung)
};

} // namespace Quelvo::EXML::GSTZ::V2020
