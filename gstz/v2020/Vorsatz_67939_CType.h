#pragma once

#include "common/IDNrBaseCType.h"
#include "common/NumberTypes.h"
#include "common/TextTypes.h"
#include "gstz/LabelMark.h"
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
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Sub-case"), Summary);
    /// Sub-case kind of the declaration: a two-digit code, written with its leading zero.
    String_MinL2_MaxL2_Muster1599_CType Unterfallart;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Procedure"), Summary);
    /// Procedure: assessment alone, or assessment and fixing of advance payments.
    Enum_Vorsatz_Vorgang_CType Vorgang;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Tax number"), Summary);
    /// Tax number of the enterprise at its tax office (text of at most 999 characters).
    SteuernummerBaseCType StNr;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Reference"));
    /// Reference term of the case: exactly 13 characters.
    String_MinL13_MaxL13_CType Ordnungsbegriff;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Identification number"));
    /// Identification number (eleven digits) of the person the declaration concerns.
    IDNrBaseCType ID;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Identification number of the spouse"));
    /// Identification number of the wife, where the case has one; same type as ID.
    IDNrBaseCType IDEhefrau;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Period"), Summary);
    /// Period: the year the declaration is for, four digits (2020).
    String_MinL4_MaxL4_Musterm1643987249_CType Zeitraum;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Sender"), Summary);
    /// Name of the sender of the declaration.
    String_MinL1_MaxL45_CType AbsName;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Sender's street"), Summary);
    /// Street and house number of the sender.
    String_MinL1_MaxL30_CType AbsStr;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Sender's postal code"), Summary);
    /// Postal code of the sender: five digits, written with leading zeros.
    String_MinL5_MaxL5_Muster676297287_CType AbsPlz;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Sender's town"), Summary);
    /// Town of the sender.
    String_MinL1_MaxL29_CType AbsOrt;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Software"));
    /// Maker or name of the software that produced the declaration.
    String_MinL1_MaxL50_CType Copyright;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "TeleNummer code"));
    /// A code of exactly three characters with a fixed pattern; not a telephone number.
    String_MinL3_MaxL3_Muster1991846654_CType TeleNummer;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Kind of reference number"));
    /// Kind of the reference number given: one character (the example: "S").
    String_MinL1_MaxL1_Muster83_CType OrdNrArt;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Return transmission"));
    /// Return transmission: whether the notice comes back, and its kind, key and address.
    Rueckuebermittlung_m1635471080_CType Rueckuebermittlung;

    QUELVO_RECORD(Vorsatz_67939_CType, Unterfallart, Vorgang, StNr, Ordnungsbegriff, ID, IDEhefrau,
                  Zeitraum, AbsName, AbsStr, AbsPlz, AbsOrt, Copyright, TeleNummer, OrdNrArt,
                  Rueckuebermittlung)
};

} // namespace Quelvo::EXML::GSTZ::V2020
