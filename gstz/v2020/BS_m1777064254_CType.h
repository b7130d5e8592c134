#pragma once

#include "common/Ja1BaseCType.h"
#include "common/NumberTypes.h"
#include "common/TextTypes.h"
#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/PersG_EU_m1774989455_CType.h"
#include "gstz/v2020/String_MinL7_MaxL8_Muster91555_CType.h"
#include "gstz/v2020/Zerl_MS_m1774989455_CType.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// The figures of one municipality ("BS" in "GewSt1D_BS").
class QUELVO_GSTZ_EXPORT BS_m1777064254_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Postal code"), Summary, PartColumn);
    /// Postal code of the establishment in this municipality (five characters).
    String_MinL5_MaxL5_Muster91555_CType E4101009;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Town"), Summary, PartColumn);
    /// Name of the municipality, such as "München" (1 to 25 characters).
    String_MinL1_MaxL25_CType E4101002;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Street"), Summary, PartColumn);
    /// Street and house number of the establishment (1 to 30 characters).
    String_MinL1_MaxL30_CType E4101102;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Municipality key"), Summary, PartColumn);
    /// Official municipality key (8 digits, "09162000"); normalised and cut to 8 in XML.
    String_MinL7_MaxL8_Muster91555_CType E4101103;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Site marked"), PartColumn);
    /// Yes code ("1") on the establishment in this municipality.
    Ja1BaseCType E4101301;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Second mark"), PartColumn);
    /// Second yes code ("1") of this municipality part.
    Ja1BaseCType E4101010;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Scale figures"));
    /// This municipality's figure for each apportionment scale, at most five.
    Zerl_MS_m1774989455_CType Zerl_MS;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Partnerships and sole traders"));
    /// Figure for sole traders and partnerships in this municipality.
    PersG_EU_m1774989455_CType PersG_EU;

    QUELVO_RECORD(BS_m1777064254_CType, E4101009, E4101002, E4101102, E4101103, E4101301, E4101010,
                  Zerl_MS, PersG_EU)
};

} // namespace Quelvo::EXML::GSTZ::V2020
