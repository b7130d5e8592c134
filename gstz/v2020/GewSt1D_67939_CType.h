#pragma once

#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/Allg_2116135800_CType.h"
#include "gstz/v2020/Ang_Zerl_2116135800_CType.h"
#include "gstz/v2020/Mitwirk_2116135800_CType.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// The main form ("GewSt1D", first child of "E21").
class QUELVO_GSTZ_EXPORT GewSt1D_67939_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "General information"), Section);
    /// General information: enterprise, a different recipient, legal form, further statements.
    Allg_2116135800_CType Allg;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Apportionment"), Section);
    /// How the trade-tax base amount is apportioned: kind, figures, scales.
    Ang_Zerl_2116135800_CType Ang_Zerl;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Assistance"), Section);
    /// Who assisted in preparing the declaration (a tax adviser, say), and how to reach them.
    Mitwirk_2116135800_CType Mitwirk;

    QUELVO_RECORD(GewSt1D_67939_CType, Allg, Ang_Zerl, Mitwirk)
};

} // namespace Quelvo::EXML::GSTZ::V2020
