/*
 * Instantiates the number leaves once, so that sources including the header link to these instead
 * of compiling their own.
 */
#include "NumberTypes.h"
#include "NumberElement_impl.h"

namespace Quelvo::EXML {

template class NumberElement<GanzzahlNichtNegOhneFuehrNull_MaxVK12_CType_Traits>;
template class NumberElement<GanzzahlNichtNegOhneFuehrNull_Muster1442570484_CType_Traits>;
template class NumberElement<GanzzahlPos_Muster1432008049_CType_Traits>;
// Padding affects the XML text only: 987 is written as "0987", while toString() gives "987".
template class NumberElement<String_MinL4_MaxL4_Musterm1643987249_CType_Traits>;
template class NumberElement<String_MinL5_MaxL5_Muster676297287_CType_Traits>;
template class NumberElement<String_MinL5_MaxL5_Muster91555_CType_Traits>;

} // namespace Quelvo::EXML
