#include "Rechtsf_m214851172_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = Rechtsf_m214851172_CType;
const auto members =
        Quelvo::Record::members(QUELVO_MEMBER(R, E4101203), QUELVO_MEMBER(R, E4100810));
} // namespace

QUELVO_RECORD_DEFINE(Rechtsf_m214851172_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
