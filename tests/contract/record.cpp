// Records with one deliberate mistake each, chosen by CASE; compiled by contract_test.cmake,
// which expects exactly the one line of the record contract that names the mistake.
#include "common/JaXBaseCType.h"
#include "common/TextTypes.h"
#include "record/RecordEngine.h"
#include "safearray/SafeArray.h"

namespace Contract {

using Quelvo::EXML::JaXBaseCType;
using Quelvo::EXML::String_MinL1_MaxL25_CType;

// Members m1 ... mN of one type, and their names for the list.
#define MEMBERS8(p) JaXBaseCType p##1, p##2, p##3, p##4, p##5, p##6, p##7, p##8;
#define NAMES8(p) p##1, p##2, p##3, p##4, p##5, p##6, p##7, p##8

#if CASE == 0 // sound: compiles
class Rec
{
public:
    JaXBaseCType a;
    String_MinL1_MaxL25_CType b;
    QUELVO_RECORD(Rec, a, b)
};
#elif CASE == 1 // a member of a type without the element operations
class Rec
{
public:
    JaXBaseCType a;
    int b;
    QUELVO_RECORD(Rec, a, b)
};
#elif CASE == 2 // the last member left out of the list
class Rec
{
public:
    JaXBaseCType a;
    String_MinL1_MaxL25_CType b;
    QUELVO_RECORD(Rec, a)
};
#elif CASE == 3 // members listed out of order: the first one named too early is the one
class Rec
{
public:
    JaXBaseCType a;
    String_MinL1_MaxL25_CType b;
    JaXBaseCType c;
    QUELVO_RECORD(Rec, a, c, b)
};
#elif CASE == 4 // a list whose item class is no element class
class Rec
{
public:
    Quelvo::SafeArray<QString, 5> list;
    QUELVO_RECORD(Rec, list)
};
#elif CASE == 5 // a misspelt member
class Rec
{
public:
    JaXBaseCType a;
    String_MinL1_MaxL25_CType b;
    QUELVO_RECORD(Rec, a, bb)
};
#elif CASE == 6 // a member in the middle left out of the list
class Rec
{
public:
    JaXBaseCType a;
    String_MinL1_MaxL25_CType b;
    JaXBaseCType c;
    QUELVO_RECORD(Rec, a, c)
};
#elif CASE == 7 // as many members as the macro takes: compiles
class Rec
{
public:
    // clang-format off
    MEMBERS8(a) MEMBERS8(b) MEMBERS8(c) MEMBERS8(d)
    QUELVO_RECORD(Rec, NAMES8(a), NAMES8(b), NAMES8(c), NAMES8(d))
    // clang-format on
};
#elif CASE == 8 // one member more than the macro takes
class Rec
{
public:
    // clang-format off
    MEMBERS8(a) MEMBERS8(b) MEMBERS8(c) MEMBERS8(d) JaXBaseCType e;
    QUELVO_RECORD(Rec, NAMES8(a), NAMES8(b), NAMES8(c), NAMES8(d), e)
    // clang-format on
};
#elif CASE == 9 // a member listed twice
class Rec
{
public:
    JaXBaseCType a;
    String_MinL1_MaxL25_CType b;
    QUELVO_RECORD(Rec, a, a, b)
};
#endif

QUELVO_RECORD_DEFINE(Rec)

} // namespace Contract
