#include "Rueckuebermittlung_m1635471080_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = Rueckuebermittlung_m1635471080_CType;
// clang-format off
const auto members = Quelvo::Record::members(
    QUELVO_MEMBER(R, Bescheid),
    QUELVO_MEMBER(R, ArtRueckuebermittlung),
    QUELVO_MEMBER(R, SchluesselRueckuebermittlung),
    QUELVO_MEMBER(R, AdresseRueckuebermittlung));
// clang-format on
} // namespace

QUELVO_RECORD_DEFINE(Rueckuebermittlung_m1635471080_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
