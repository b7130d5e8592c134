#pragma once

#include "common/NumberTypes.h"
#include "gstz/quelvo_gstz_export.h"

namespace Quelvo::EXML::GSTZ::V2020 {

struct GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType_Traits : IntTraits<DigitsFacet<11>, 0, qint64>
{
    static constexpr const char *typeName()
    {
        return "GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType";
    }
};

/// A whole number of up to 11 digits (m_maxDigits), written in decimal without leading zeros,
/// with an alias and the print-zero flag; held in 64 bits, so that every 11-digit figure fits.
/// Neither the sign nor the digits are checked: a negative number is stored and written as it
/// is ("E4101003", "E4101008").
using GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType =
        NumberElement<GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType_Traits>;

} // namespace Quelvo::EXML::GSTZ::V2020

extern template class QUELVO_GSTZ_EXPORT Quelvo::EXML::NumberElement<
        Quelvo::EXML::GSTZ::V2020::GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType_Traits>;
