#pragma once

#include "common/JaNein12BaseCType.h"
#include "common/TextTypes.h"
#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// Return transmission: notice, kind, key and address ("Rueckuebermittlung" in "Vorsatz").
class QUELVO_GSTZ_EXPORT Rueckuebermittlung_m1635471080_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Notice transmitted back"));
    /// Whether the notice is to be transmitted back: code 1 yes, 2 no.
    JaNein12BaseCType Bescheid;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Kind of return transmission"));
    /// Kind of the return transmission (1 to 10 characters).
    String_MinL1_MaxL10_CType ArtRueckuebermittlung;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Key of the return transmission"));
    /// Key for the return transmission (1 to 2997 characters).
    String_MinL1_MaxL2997_CType SchluesselRueckuebermittlung;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Address for the return transmission"));
    /// E-mail address the return transmission goes to.
    EMail_MinL1_MaxL290_CType AdresseRueckuebermittlung;

    QUELVO_RECORD(Rueckuebermittlung_m1635471080_CType, Bescheid, ArtRueckuebermittlung,
                  SchluesselRueckuebermittlung, AdresseRueckuebermittlung)
};

} // namespace Quelvo::EXML::GSTZ::V2020
