#pragma once

#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/Abw_Empf_m214851172_CType.h"
#include "gstz/v2020/Erg_Ang_m214851172_CType.h"
#include "gstz/v2020/Rechtsf_m214851172_CType.h"
#include "gstz/v2020/Untern_m214851172_CType.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// General information ("Allg", first child of "GewSt1D").
class QUELVO_GSTZ_EXPORT Allg_2116135800_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Company"));
    /// The enterprise: its name, a further text and a yes code.
    Untern_m214851172_CType Untern;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Other recipient"));
    /// A recipient other than the enterprise: five lines of address text.
    Abw_Empf_m214851172_CType Abw_Empf;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Legal form"));
    /// The legal form of the enterprise for trade tax, with a yes code.
    Rechtsf_m214851172_CType Rechtsf;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Further statements"));
    /// Further statements: a yes code and a free text.
    Erg_Ang_m214851172_CType Erg_Ang;

    QUELVO_RECORD(Allg_2116135800_CType, Untern, Abw_Empf, Rechtsf, Erg_Ang)
};

} // namespace Quelvo::EXML::GSTZ::V2020
