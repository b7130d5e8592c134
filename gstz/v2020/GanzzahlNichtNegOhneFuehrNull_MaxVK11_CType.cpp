/*
 * Emits the template code of the whole number of up to 11 digits.
 */
#include "GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType.h"
#include "common/NumberElement_impl.h"

template class Quelvo::EXML::NumberElement<
        Quelvo::EXML::GSTZ::V2020::GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType_Traits>;
