/*
 * Builds a file-local table of the record's fifteen members, nested Rueckuebermittlung last, and
 * passes it to the macro that defines the record.
 */
#include "Vorsatz_67939_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = Vorsatz_67939_CType;
// clang-format off
const auto members = Quelvo::Record::members(
    QUELVO_MEMBER(R, Unterfallart),
    QUELVO_MEMBER(R, Vorgang),
    QUELVO_MEMBER(R, StNr),
    QUELVO_MEMBER(R, Ordnungsbegriff),
    QUELVO_MEMBER(R, ID),
    QUELVO_MEMBER(R, IDEhefrau),
    QUELVO_MEMBER(R, Zeitraum),
    QUELVO_MEMBER(R, AbsName),
    QUELVO_MEMBER(R, AbsStr),
    QUELVO_MEMBER(R, AbsPlz),
    QUELVO_MEMBER(R, AbsOrt),
    QUELVO_MEMBER(R, Copyright),
    QUELVO_MEMBER(R, TeleNummer),
    QUELVO_MEMBER(R, OrdNrArt),
    QUELVO_MEMBER(R, Rueckuebermittlung));
// clang-format on
} // namespace

// Takes the table by name, so it must follow it; the table repeats the class's QUELVO_RECORD list,
// member for member.
QUELVO_RECORD_DEFINE(Vorsatz_67939_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
