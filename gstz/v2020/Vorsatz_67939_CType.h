#pragma once

#include "common/IDNrBaseCType.h"
#include "common/NumberTypes.h"
#include "common/TextTypes.h"
#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/Enum_Vorsatz_Vorgang_CType.h"
#include "gstz/v2020/Rueckuebermittlung_m1635471080_CType.h"
#include "gstz/v2020/String_MinL2_MaxL2_Muster1599_CType.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// The header of the declaration ("Vorsatz", last child of "E21").
class QUELVO_GSTZ_EXPORT Vorsatz_67939_CType
{
public:
    String_MinL2_MaxL2_Muster1599_CType Unterfallart;
    Enum_Vorsatz_Vorgang_CType Vorgang;
    SteuernummerBaseCType StNr;
    String_MinL13_MaxL13_CType Ordnungsbegriff;
    IDNrBaseCType ID;
    IDNrBaseCType IDEhefrau;
    String_MinL4_MaxL4_Musterm1643987249_CType Zeitraum;
    String_MinL1_MaxL45_CType AbsName;
    String_MinL1_MaxL30_CType AbsStr;
    String_MinL5_MaxL5_Muster676297287_CType AbsPlz;
    String_MinL1_MaxL29_CType AbsOrt;
    String_MinL1_MaxL50_CType Copyright;
    String_MinL3_MaxL3_Muster1991846654_CType TeleNummer;
    String_MinL1_MaxL1_Muster83_CType OrdNrArt;
    Rueckuebermittlung_m1635471080_CType Rueckuebermittlung;

    QUELVO_RECORD(Vorsatz_67939_CType, Unterfallart, Vorgang, StNr, Ordnungsbegriff, ID, IDEhefrau,
                  Zeitraum, AbsName, AbsStr, AbsPlz, AbsOrt, Copyright, TeleNummer, OrdNrArt,
                  Rueckuebermittlung)
};

} // namespace Quelvo::EXML::GSTZ::V2020
