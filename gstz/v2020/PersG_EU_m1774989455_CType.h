#pragma once

#include "gstz/Record.h"
#include "gstz/v2020/GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// "PersG_EU" in "BS": one whole number.
class QUELVO_GSTZ_EXPORT PersG_EU_m1774989455_CType
{
    QUELVO_RECORD(PersG_EU_m1774989455_CType)

public:
    GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType E4101008;
};

} // namespace Quelvo::EXML::GSTZ::V2020
