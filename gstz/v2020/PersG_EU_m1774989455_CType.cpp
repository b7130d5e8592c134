#include "PersG_EU_m1774989455_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = PersG_EU_m1774989455_CType;
// clang-format off
const auto members = Quelvo::Record::members(
    QUELVO_MEMBER(R, E4101008));
// clang-format on
} // namespace

QUELVO_RECORD_DEFINE(PersG_EU_m1774989455_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
