#pragma once

#include "common/NumberTypes.h"
#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/BS_m1777064254_CType.h"
#include "record/Record.h"
#include "safearray/SafeArray.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// One municipality part ("GewSt1D_BS", repeated in "E21").
class QUELVO_GSTZ_EXPORT GewSt1D_BS_67939_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "No."), Summary, PartColumn);
    /// Number of this municipality part, counted from 1 (a positive whole number).
    GanzzahlPos_Muster1432008049_CType Gemeinde;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Site"));
    /// The municipality: its place, its official key, its codes and its scale figures.
    BS_m1777064254_CType BS;

    QUELVO_RECORD(GewSt1D_BS_67939_CType, Gemeinde, BS)
};

} // namespace Quelvo::EXML::GSTZ::V2020
