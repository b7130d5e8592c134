#pragma once

#include "common/Ja1BaseCType.h"
#include "common/TextTypes.h"
#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// Further statements: a code and a text ("Erg_Ang" in "Allg").
class QUELVO_GSTZ_EXPORT Erg_Ang_m214851172_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Further statements follow"));
    /// Yes code ("1"): further statements follow.
    Ja1BaseCType E4100928;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Further statements (text)"));
    /// The further statements, free text of 1 to 999 characters.
    String_MinL1_MaxL999_CType E4100929;

    QUELVO_RECORD(Erg_Ang_m214851172_CType, E4100928, E4100929)
};

} // namespace Quelvo::EXML::GSTZ::V2020
