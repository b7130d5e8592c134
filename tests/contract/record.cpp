// Records with one deliberate mistake each, chosen by CASE; compiled by contract_test.cmake,
// which expects exactly the one line of the record contract that names the mistake.
#include "common/JaXBaseCType.h"
#include "common/TextTypes.h"
#include "record/RecordEngine.h"
#include "safearray/SafeArray.h"

namespace Contract {

#if CASE == 0 // sound: compiles
class Rec
{
public:
    Quelvo::EXML::JaXBaseCType a;
    Quelvo::EXML::String_MinL1_MaxL25_CType b;
    QUELVO_RECORD(Rec, a, b)
};
#elif CASE == 1 // a member of a type without the element operations
class Rec
{
public:
    Quelvo::EXML::JaXBaseCType a;
    int b;
    QUELVO_RECORD(Rec, a, b)
};
#elif CASE == 2 // a member left out of the list
class Rec
{
public:
    Quelvo::EXML::JaXBaseCType a;
    Quelvo::EXML::String_MinL1_MaxL25_CType b;
    QUELVO_RECORD(Rec, a)
};
#elif CASE == 3 // members listed out of order
class Rec
{
public:
    Quelvo::EXML::JaXBaseCType a;
    Quelvo::EXML::String_MinL1_MaxL25_CType b;
    QUELVO_RECORD(Rec, b, a)
};
#elif CASE == 4 // a list whose item class is no element class
class Rec
{
public:
    Quelvo::SafeArray<QString, 5> list;
    QUELVO_RECORD(Rec, list)
};
#endif

QUELVO_RECORD_DEFINE(Rec)

} // namespace Contract
