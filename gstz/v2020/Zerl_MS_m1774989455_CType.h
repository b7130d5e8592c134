#pragma once

#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/Zerl_821636403_CType.h"
#include "record/Record.h"
#include "safearray/SafeArray.h"

// The list's code is exported from the library, as hosts built against it expect. Declared
// before the class, because an export declared after the class's first use is ignored; its limit
// is Zerl_maxIndex, by which name the source defines it.
extern template class QUELVO_GSTZ_EXPORT
        Quelvo::SafeArray<Quelvo::EXML::GSTZ::V2020::Zerl_821636403_CType, 5>;

namespace Quelvo::EXML::GSTZ::V2020 {

/// Up to five apportionment scales of one municipality ("Zerl_MS" in "BS").
class QUELVO_GSTZ_EXPORT Zerl_MS_m1774989455_CType
{
public:
    /// The largest number of items of Zerl.
    static const unsigned int Zerl_maxIndex = 5;

    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Scale"), PartColumn);
    /// The scale figures of this municipality, at most five, one per scale index.
    Quelvo::SafeArray<Zerl_821636403_CType, Zerl_maxIndex> Zerl;

    QUELVO_RECORD(Zerl_MS_m1774989455_CType, Zerl)
};

} // namespace Quelvo::EXML::GSTZ::V2020
