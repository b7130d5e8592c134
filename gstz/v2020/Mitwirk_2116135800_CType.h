#pragma once

#include "common/DatumTTpMMpJJJJBekanntBaseCType.h"
#include "common/Ja1BaseCType.h"
#include "common/TextTypes.h"
#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// Assistance in preparing the declaration ("Mitwirk", third child of "GewSt1D").
/// E4101901 stands ninth, between E4103510 and E4103511, as the schema orders it.
class QUELVO_GSTZ_EXPORT Mitwirk_2116135800_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Name"));
    /// Name of the person or firm who assisted (1 to 55 characters).
    String_MinL1_MaxL55_CType E4103101;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Street"));
    /// Street and house number of who assisted.
    String_MinL1_MaxL55_CType E4103201;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Postal code and town"));
    /// Postal code and town of who assisted.
    String_MinL1_MaxL55_CType E4103301;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Telephone"));
    /// Telephone number of who assisted.
    String_MinL1_MaxL55_CType E4103401;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Further line 1"));
    /// First further line on the assistance (1 to 55 characters).
    String_MinL1_MaxL55_CType E4103501;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Further line 2"));
    /// Second further line on the assistance (1 to 55 characters).
    String_MinL1_MaxL55_CType E4103502;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Further line 3"));
    /// Third further line on the assistance (1 to 55 characters).
    String_MinL1_MaxL55_CType E4103503;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Kind of assistance, line 1"));
    /// First statement on the kind of assistance (1 to 60 characters).
    String_MinL1_MaxL60_CType E4103510;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Assistance marked"));
    /// Yes code ("1") of the assistance block.
    Ja1BaseCType E4101901;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Kind of assistance, line 2"));
    /// Second statement on the kind of assistance (1 to 60 characters).
    String_MinL1_MaxL60_CType E4103511;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Date"));
    /// Date of the assistance or of its statement (dd.MM.yyyy).
    DatumTTpMMpJJJJBekanntBaseCType E4103519;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Reference of the assistant"));
    /// Reference of who assisted, such as a file or client number (1 to 20 characters).
    String_MinL1_MaxL20_CType E4103520;

    QUELVO_RECORD(Mitwirk_2116135800_CType, E4103101, E4103201, E4103301, E4103401, E4103501,
                  E4103502, E4103503, E4103510, E4101901, E4103511, E4103519, E4103520)
};

} // namespace Quelvo::EXML::GSTZ::V2020
