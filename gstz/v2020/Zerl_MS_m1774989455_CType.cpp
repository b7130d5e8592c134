#include "Zerl_MS_m1774989455_CType.h"
#include "record/RecordEngine.h"

template class Quelvo::SafeArray<
        Quelvo::EXML::GSTZ::V2020::Zerl_821636403_CType,
        Quelvo::EXML::GSTZ::V2020::Zerl_MS_m1774989455_CType::Zerl_maxIndex>;

namespace Quelvo::EXML::GSTZ::V2020 {

// A static const member initialised in its class is no object until defined once: defined here,
// the limit is a symbol of the library that a host may take the address of or bind a reference to.
const unsigned int Zerl_MS_m1774989455_CType::Zerl_maxIndex;

QUELVO_RECORD_DEFINE(Zerl_MS_m1774989455_CType)

} // namespace Quelvo::EXML::GSTZ::V2020
