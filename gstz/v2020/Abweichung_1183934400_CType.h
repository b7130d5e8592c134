#pragma once

#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/Zerl_m1497392813_CType.h"
#include "record/Record.h"
#include "safearray/SafeArray.h"

// The list's code is exported from the library, as hosts built against it expect. Declared
// before the class, because an export declared after the class's first use is ignored; its limit
// is Zerl_maxIndex, by which name the source defines it.
extern template class QUELVO_GSTZ_EXPORT
        Quelvo::SafeArray<Quelvo::EXML::GSTZ::V2020::Zerl_m1497392813_CType, 5>;

namespace Quelvo::EXML::GSTZ::V2020 {

/// Up to five apportionment scales ("Abweichung" in "Ang_Zerl").
class QUELVO_GSTZ_EXPORT Abweichung_1183934400_CType
{
public:
    /// The largest number of items of Zerl.
    static const unsigned int Zerl_maxIndex = 5;

    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Scale"));
    /// The apportionment scales, at most five, in the order appended.
    Quelvo::SafeArray<Zerl_m1497392813_CType, Zerl_maxIndex> Zerl;

    QUELVO_RECORD(Abweichung_1183934400_CType, Zerl)
};

} // namespace Quelvo::EXML::GSTZ::V2020
