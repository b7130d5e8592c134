#pragma once

#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/Abweichung_1183934400_CType.h"
#include "gstz/v2020/Art_1183934400_CType.h"
#include "gstz/v2020/P29NR2_1183934400_CType.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// The apportionment statements ("Ang_Zerl", second child of "GewSt1D").
class QUELVO_GSTZ_EXPORT Ang_Zerl_2116135800_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Kind"));
    /// Kind of apportionment: the paragraph of the Trade Tax Act it follows.
    Art_1183934400_CType Art;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Figures by § 29 (1) no. 2 GewStG"));
    /// The two figures of an apportionment by section 29 (1) no. 2 GewStG.
    P29NR2_1183934400_CType P29NR2;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Scales"), Summary);
    /// The apportionment scales used, at most five; the parts give their figures by index.
    Abweichung_1183934400_CType Abweichung;

    QUELVO_RECORD(Ang_Zerl_2116135800_CType, Art, P29NR2, Abweichung)
};

} // namespace Quelvo::EXML::GSTZ::V2020
