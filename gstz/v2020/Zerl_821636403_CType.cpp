#include "Zerl_821636403_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = Zerl_821636403_CType;
const auto members =
        Quelvo::Record::members(QUELVO_MEMBER(R, Zerlegungsmassstab), QUELVO_MEMBER(R, E4101003));
} // namespace

QUELVO_RECORD_DEFINE(Zerl_821636403_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
