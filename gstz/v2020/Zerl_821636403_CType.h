#pragma once

#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType.h"
#include "gstz/v2020/GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType.h"
#include "record/Record.h"
#include "safearray/SafeArray.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// One apportionment scale of a municipality: its index and its figure ("Zerl").
class QUELVO_GSTZ_EXPORT Zerl_821636403_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Scale"), Summary, PartColumn);
    /// Index of the scale, Zerl1 to Zerl5, as declared in Ang_Zerl.Abweichung.
    Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType Zerlegungsmassstab;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Figure"), Summary, PartColumn);
    /// This municipality's figure of that scale, such as the wages paid here (up to 11 digits).
    GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType E4101003;

    QUELVO_RECORD(Zerl_821636403_CType, Zerlegungsmassstab, E4101003)
};

} // namespace Quelvo::EXML::GSTZ::V2020
