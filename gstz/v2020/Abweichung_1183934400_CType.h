#pragma once

#include "gstz/Record.h"
#include "gstz/v2020/Zerl_m1497392813_CType.h"
#include "safearray/SafeArray.h"

extern template class QUELVO_GSTZ_EXPORT
        Quelvo::SafeArray<Quelvo::EXML::GSTZ::V2020::Zerl_m1497392813_CType, 5>;

namespace Quelvo::EXML::GSTZ::V2020 {

/// Up to five apportionment scales ("Abweichung" in "Ang_Zerl").
class QUELVO_GSTZ_EXPORT Abweichung_1183934400_CType
{
    QUELVO_RECORD(Abweichung_1183934400_CType)

public:
    /// The largest number of items of Zerl.
    static const unsigned int Zerl_maxIndex = 5;

    Quelvo::SafeArray<Zerl_m1497392813_CType, Zerl_maxIndex> Zerl;
};

} // namespace Quelvo::EXML::GSTZ::V2020
