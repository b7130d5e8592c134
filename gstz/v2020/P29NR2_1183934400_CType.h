#pragma once

#include "common/NumberTypes.h"
#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// Two whole numbers of up to 12 digits ("P29NR2" in "Ang_Zerl").
class QUELVO_GSTZ_EXPORT P29NR2_1183934400_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "First figure"));
    /// First figure of the apportionment by section 29 (1) no. 2 GewStG (up to 12 digits).
    GanzzahlNichtNegOhneFuehrNull_MaxVK12_CType E4100920;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Second figure"));
    /// Second figure of the apportionment by section 29 (1) no. 2 GewStG (up to 12 digits).
    GanzzahlNichtNegOhneFuehrNull_MaxVK12_CType E4100921;

    QUELVO_RECORD(P29NR2_1183934400_CType, E4100920, E4100921)
};

} // namespace Quelvo::EXML::GSTZ::V2020
