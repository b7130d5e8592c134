#include "BS_m1777064254_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = BS_m1777064254_CType;
// clang-format off
const auto members = Quelvo::Record::members(
    QUELVO_MEMBER(R, E4101009),
    QUELVO_MEMBER(R, E4101002),
    QUELVO_MEMBER(R, E4101102),
    QUELVO_MEMBER(R, E4101103),
    QUELVO_MEMBER(R, E4101301),
    QUELVO_MEMBER(R, E4101010),
    QUELVO_MEMBER(R, Zerl_MS),
    QUELVO_MEMBER(R, PersG_EU));
// clang-format on
} // namespace

QUELVO_RECORD_DEFINE(BS_m1777064254_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
