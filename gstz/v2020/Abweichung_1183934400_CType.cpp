#include "Abweichung_1183934400_CType.h"
#include "record/RecordEngine.h"

template class Quelvo::SafeArray<
        Quelvo::EXML::GSTZ::V2020::Zerl_m1497392813_CType,
        Quelvo::EXML::GSTZ::V2020::Abweichung_1183934400_CType::Zerl_maxIndex>;

namespace Quelvo::EXML::GSTZ::V2020 {

// A static const member initialised in its class is no object until defined once: defined here,
// the limit is a symbol of the library that a host may take the address of or bind a reference to.
const unsigned int Abweichung_1183934400_CType::Zerl_maxIndex;

QUELVO_RECORD_DEFINE(Abweichung_1183934400_CType)

} // namespace Quelvo::EXML::GSTZ::V2020
