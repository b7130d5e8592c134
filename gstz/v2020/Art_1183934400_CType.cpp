#include "Art_1183934400_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = Art_1183934400_CType;
const auto members =
        Quelvo::Record::members(QUELVO_MEMBER(R, E4100922), QUELVO_MEMBER(R, E4100907));
} // namespace

QUELVO_RECORD_DEFINE(Art_1183934400_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
