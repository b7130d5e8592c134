/*
 * Compiles the ValueElement members for the shared text types in one place. The header declares
 * the same instantiations extern, so sources that use these types link to the code emitted here.
 */
#include "TextTypes.h"
#include "ValueElement_impl.h"

namespace Quelvo::EXML {

// Each QUELVO_TEXT_TYPE in the header needs its line here: the header promises the instantiation,
// and ValueElement.h carries no member bodies, so users of a type left out would fail to link.
template class ValueElement<String_MinL1_MaxL10_CType_Traits>;
template class ValueElement<String_MinL1_MaxL20_CType_Traits>;
template class ValueElement<String_MinL1_MaxL25_CType_Traits>;
template class ValueElement<String_MinL1_MaxL29_CType_Traits>;
template class ValueElement<String_MinL1_MaxL30_CType_Traits>;
template class ValueElement<String_MinL1_MaxL45_CType_Traits>;
template class ValueElement<String_MinL1_MaxL50_CType_Traits>;
template class ValueElement<String_MinL1_MaxL55_CType_Traits>;
template class ValueElement<String_MinL1_MaxL60_CType_Traits>;
template class ValueElement<String_MinL1_MaxL103_CType_Traits>;
template class ValueElement<String_MinL1_MaxL999_CType_Traits>;
template class ValueElement<String_MinL1_MaxL2997_CType_Traits>;
template class ValueElement<String_MinL1_MaxL1_Muster83_CType_Traits>;
template class ValueElement<String_MinL3_MaxL3_Muster1991846654_CType_Traits>;
template class ValueElement<String_MinL13_MaxL13_CType_Traits>;
template class ValueElement<EMail_MinL1_MaxL290_CType_Traits>;
template class ValueElement<String_MaxL25_CType_Traits>;
template class ValueElement<SteuernummerBaseCType_Traits>;

} // namespace Quelvo::EXML
