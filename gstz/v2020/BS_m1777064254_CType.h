#pragma once

#include "common/Ja1BaseCType.h"
#include "common/NumberTypes.h"
#include "common/TextTypes.h"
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
    /// Postal code of the establishment in this municipality (five characters).
    String_MinL5_MaxL5_Muster91555_CType E4101009;
    /// Name of the municipality, such as "München" (1 to 25 characters).
    String_MinL1_MaxL25_CType E4101002;
    /// Street and house number of the establishment (1 to 30 characters).
    String_MinL1_MaxL30_CType E4101102;
    /// Official municipality key (8 digits, "09162000"); normalised and cut to 8 in XML.
    String_MinL7_MaxL8_Muster91555_CType E4101103;
    /// Yes code ("1") on the establishment in this municipality.
    Ja1BaseCType E4101301;
    /// Second yes code ("1") of this municipality part.
    Ja1BaseCType E4101010;
    /// This municipality's figure for each apportionment scale, at most five.
    Zerl_MS_m1774989455_CType Zerl_MS;
    /// Figure for sole traders and partnerships in this municipality.
    PersG_EU_m1774989455_CType PersG_EU;

    QUELVO_RECORD(BS_m1777064254_CType, E4101009, E4101002, E4101102, E4101103, E4101301, E4101010,
                  Zerl_MS, PersG_EU)
};

} // namespace Quelvo::EXML::GSTZ::V2020
