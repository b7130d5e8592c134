#pragma once

#include "common/TextTypes.h"
#include "gstz/quelvo_gstz_export.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// A different recipient: five lines of text ("Abw_Empf" in "Allg").
class QUELVO_GSTZ_EXPORT Abw_Empf_m214851172_CType
{
public:
    /// First line of the different recipient (1 to 25 characters).
    String_MinL1_MaxL25_CType E4100923;
    /// Second line of the different recipient (1 to 25 characters).
    String_MinL1_MaxL25_CType E4100924;
    /// Third line of the different recipient (1 to 25 characters).
    String_MinL1_MaxL25_CType E4100925;
    /// Fourth line of the different recipient (1 to 25 characters).
    String_MinL1_MaxL25_CType E4100926;
    /// Fifth line of the different recipient (1 to 25 characters).
    String_MinL1_MaxL25_CType E4100927;

    QUELVO_RECORD(Abw_Empf_m214851172_CType, E4100923, E4100924, E4100925, E4100926, E4100927)
};

} // namespace Quelvo::EXML::GSTZ::V2020
