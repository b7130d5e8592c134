#pragma once

#include "common/Ja1BaseCType.h"
#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// The kind of apportionment ("Art" in "Ang_Zerl").
class QUELVO_GSTZ_EXPORT Art_1183934400_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Kind of apportionment"), Summary);
    /// Kind of apportionment: section 29 (1) no. 1 GewStG (the rule), 29 (1) no. 2, or 33.
    Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType E4100922;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Kind marked"));
    /// Yes code ("1") beside the kind of apportionment.
    Ja1BaseCType E4100907;

    QUELVO_RECORD(Art_1183934400_CType, E4100922, E4100907)
};

} // namespace Quelvo::EXML::GSTZ::V2020
