#pragma once

#include "gstz/Record.h"
#include "gstz/v2020/Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType.h"
#include "gstz/v2020/GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType.h"
#include "safearray/SafeArray.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// One apportionment scale of a municipality: its index and its figure ("Zerl").
class QUELVO_GSTZ_EXPORT Zerl_821636403_CType
{
    QUELVO_RECORD(Zerl_821636403_CType)

public:
    Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType Zerlegungsmassstab;
    GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType E4101003;
};

} // namespace Quelvo::EXML::GSTZ::V2020

QUELVO_DECLARE_QUALIFIED_NAME(Quelvo::EXML::GSTZ::V2020::Zerl_821636403_CType)
