/*
 * Lists the part's running number ahead of the municipality's own figures in a member table and
 * defines the record from it.
 */
#include "GewSt1D_BS_67939_CType.h"
#include "gstz/RecordEngine_p.h"

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {
using R = GewSt1D_BS_67939_CType;
// clang-format off
const auto members = Quelvo::Record::members(
    QUELVO_MEMBER(R, Gemeinde),
    QUELVO_MEMBER(R, BS));
// clang-format on
} // namespace

QUELVO_RECORD_DEFINE(GewSt1D_BS_67939_CType, members)

} // namespace Quelvo::EXML::GSTZ::V2020
