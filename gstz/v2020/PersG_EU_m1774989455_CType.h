#pragma once

#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// "PersG_EU" in "BS": one whole number.
class QUELVO_GSTZ_EXPORT PersG_EU_m1774989455_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Figure for partnerships and sole traders"),
                 PartColumn);
    /// Whole number of up to 11 digits for sole traders and partnerships (0 sent only flagged).
    GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType E4101008;

    QUELVO_RECORD(PersG_EU_m1774989455_CType, E4101008)
};

} // namespace Quelvo::EXML::GSTZ::V2020
