#pragma once

#include "common/JaXBaseCType.h"
#include "common/TextTypes.h"
#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// The enterprise ("Untern" in "Allg"): two texts (E4100301, E4100401) and a yes code (E4100013).
class QUELVO_GSTZ_EXPORT Untern_m214851172_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Name"), Summary);
    /// Name of the enterprise (1 to 103 characters).
    String_MinL1_MaxL103_CType E4100301;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Further designation"), Summary);
    /// Further designation of the enterprise, such as its legal-form suffix "GmbH" (1 to 25).
    String_MinL1_MaxL25_CType E4100401;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Company marked"));
    /// Yes code ("X") of the enterprise block.
    JaXBaseCType E4100013;

    QUELVO_RECORD(Untern_m214851172_CType, E4100301, E4100401, E4100013)
};

} // namespace Quelvo::EXML::GSTZ::V2020
