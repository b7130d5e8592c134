#pragma once

#include "common/TextTypes.h"
#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// A different recipient: five lines of text ("Abw_Empf" in "Allg").
class QUELVO_GSTZ_EXPORT Abw_Empf_m214851172_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Recipient, line 1"));
    /// First line of the different recipient (1 to 25 characters).
    String_MinL1_MaxL25_CType E4100923;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Recipient, line 2"));
    /// Second line of the different recipient (1 to 25 characters).
    String_MinL1_MaxL25_CType E4100924;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Recipient, line 3"));
    /// Third line of the different recipient (1 to 25 characters).
    String_MinL1_MaxL25_CType E4100925;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Recipient, line 4"));
    /// Fourth line of the different recipient (1 to 25 characters).
    String_MinL1_MaxL25_CType E4100926;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Recipient, line 5"));
    /// Fifth line of the different recipient (1 to 25 characters).
    String_MinL1_MaxL25_CType E4100927;

    QUELVO_RECORD(Abw_Empf_m214851172_CType, E4100923, E4100924, E4100925, E4100926, E4100927)
};

} // namespace Quelvo::EXML::GSTZ::V2020
