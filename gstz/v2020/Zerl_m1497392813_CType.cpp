#include "Zerl_m1497392813_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = Zerl_m1497392813_CType;
const auto members =
        Quelvo::Record::members(QUELVO_MEMBER(R, Zerlegungsmassstab), QUELVO_MEMBER(R, E4101601),
                                QUELVO_MEMBER(R, E4101602), QUELVO_MEMBER(R, E4100911));
} // namespace

QUELVO_RECORD_DEFINE(Zerl_m1497392813_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
