#pragma once

#include "common/Enum_RECHTSFORM_GEWERBESTEUER_5_BaseCType.h"
#include "common/Ja1BaseCType.h"
#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// The legal form ("Rechtsf" in "Allg").
class QUELVO_GSTZ_EXPORT Rechtsf_m214851172_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Legal form marked"));
    /// Yes code ("1") of the legal-form block.
    Ja1BaseCType E4101203;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Legal form"), Summary);
    /// Legal form for trade tax (sole trader, partnership, corporation, ...).
    Enum_RECHTSFORM_GEWERBESTEUER_5_BaseCType E4100810;

    QUELVO_RECORD(Rechtsf_m214851172_CType, E4101203, E4100810)
};

} // namespace Quelvo::EXML::GSTZ::V2020
