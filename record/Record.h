#pragma once
// A record element class: its members, one per child element, named like the element and in
// schema order, then one line that names them:
//
//     class QUELVO_GSTZ_EXPORT Untern_m214851172_CType
//     {
//     public:
//         String_MinL1_MaxL103_CType E4100301;
//         String_MinL1_MaxL25_CType E4100401;
//         JaXBaseCType E4100013;
//
//         QUELVO_RECORD(Untern_m214851172_CType, E4100301, E4100401, E4100013)
//     };
//
// and its source defines the twelve operations with QUELVO_RECORD_DEFINE(Class)
// (record/RecordEngine.h). The element name and the JSON key of a member are its name; a member
// of type SafeArray<T, N> is a repeated element, one element per item, its JSON array under
// "<name>_Array".
//
// The compiler checks the line against the class: each name must be a data member, each member's
// type (for a list, its item type) must offer the element operations of
// common/ElementOperations.h, the line must name every data member of the class once, in
// declaration order, and it takes at most QUELVO_RECORD_LIMIT members. Each mistake stops the
// build with one error that names the class and the member.
//
// The operations, as every record has them:
//
//   Class(), copy, assignment, destructor   member by member
//   operator==(other)       true for the same object, else every member equal (stops at the first
//                           difference); operator!= is its negation
//   clear()                 back to the state of Class()
//   isEmpty()               equal to Class(): every member empty as data, aliases and print-zero
//                           flags included
//   isEmptyXML()            writeXML() would write nothing: every member XML-empty
//   readJSON(json)          merges: each member whose key is present reads the object under it
//                           (a value that is no object reads as {}); absent and unknown keys
//                           change nothing. A repeated member present under "<name>_Array" is
//                           replaced by the items of that array. Call clear() first to load.
//   writeJSON(json, writeEmpty)  stores under each member's key the object it writes, replacing
//                           what json held there and leaving other keys alone; with writeEmpty
//                           false, empty members are left out. With writeEmpty true every key is
//                           written (a template), and a repeated member without items first gets
//                           one default item: this const call then CHANGES the record.
//   writeXML(writer)        writes one element per member that is not XML-empty (one per item of
//                           a repeated member), in schema order, inside the element the caller
//                           has started; nothing for the record itself.

#include "common/ElementOperations.h"
#include "safearray/SafeArray.h"

#include <QString>

#include <cstddef>
#include <tuple>
#include <type_traits>

namespace Quelvo::Record {

/// The element type a member's operations come from: the item type of a list, else the type.
template<class M>
struct ElementOf
{
    using type = M;
    static constexpr bool repeated = false;
};
template<class T, int N>
struct ElementOf<SafeArray<T, N>>
{
    using type = T;
    static constexpr bool repeated = true;
};
template<class M>
using ElementType = typename ElementOf<M>::type;

/// One member of a record: where it is, and its name (the element name and JSON key) as a
/// function returning a literal, so that naming an element builds no string.
template<class R, class M>
struct Field
{
    using Type = M;
    using Item = typename ElementOf<M>::type;
    /// A list: one element per item.
    static constexpr bool repeated = ElementOf<M>::repeated;
    /// Its type (a list's item type) offers the element operations; QUELVO_RECORD stops the
    /// build otherwise, and the walks skip it.
    static constexpr bool isElement = Element::isElement<Item>;

    M R::*ptr;
    QString (*name)();
    QString (*arrayKey)(); ///< "<name>_Array", the JSON key of a repeated member
};

template<class R, class M>
constexpr Field<R, M> field(M R::*ptr, QString (*name)(), QString (*arrayKey)())
{
    return {ptr, name, arrayKey};
}

/// Where a member lies: for the check that the list names every member.
struct Slot
{
    std::size_t offset;
    std::size_t size;
    std::size_t align;
};

/// The position in the list of the first member that does not lie where declaration order puts
/// it (right after the member listed before it, past alignment padding only); @p count when each
/// does. A member left out leaves a gap before the next one listed (every member takes at least
/// one byte), a member listed too early lies behind the one before it.
constexpr std::size_t firstOutOfPlace(const Slot *places, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t expected =
                (end + places[i].align - 1) / places[i].align * places[i].align;
        if (places[i].offset != expected)
            return i;
        end = places[i].offset + places[i].size;
    }
    return count;
}

/// The last listed member ends the class, up to its tail padding: nothing declared after it is
/// left out of the list.
constexpr bool endsClass(const Slot &last, std::size_t size, std::size_t align)
{
    return (last.offset + last.size + align - 1) / align * align == size;
}

/// A type as a value, so that a generic lambda sees the record as a dependent type and checks
/// each name before anything uses it.
template<class T>
struct TypeTag
{
    using type = T;
};

} // namespace Quelvo::Record

/// The most members QUELVO_RECORD takes.
#define QUELVO_RECORD_LIMIT 32

// A preprocessor for-each over up to 32 member names: QUELVO_RECORD_EACH(F, C, a, b) gives
// F(C, a, 2) F(C, b, 1), each with its position counted from the end. Each F writes its own
// separator: a trailing comma ends a braced list well.
#define QUELVO_RECORD_EXPAND(x) x
#define QUELVO_RECORD_COUNT(...) \
    QUELVO_RECORD_EXPAND(QUELVO_RECORD_PICK_( \
            __VA_ARGS__, 64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, \
            46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, \
            25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, \
            2, 1, 0))
// FITS for a list the macro takes, OVER for one of 33 to 64 names, so that the limit is one
// error of ours (a longer list is beyond what the preprocessor can count here).
#define QUELVO_RECORD_FITS(...) \
    QUELVO_RECORD_EXPAND(QUELVO_RECORD_PICK_( \
            __VA_ARGS__, OVER, OVER, OVER, OVER, OVER, OVER, OVER, OVER, OVER, OVER, OVER, OVER, \
            OVER, OVER, OVER, OVER, OVER, OVER, OVER, OVER, OVER, OVER, OVER, OVER, OVER, OVER, \
            OVER, OVER, OVER, OVER, OVER, OVER, FITS, FITS, FITS, FITS, FITS, FITS, FITS, FITS, \
            FITS, FITS, FITS, FITS, FITS, FITS, FITS, FITS, FITS, FITS, FITS, FITS, FITS, FITS, \
            FITS, FITS, FITS, FITS, FITS, FITS, FITS, FITS, FITS, FITS, FITS))
#define QUELVO_RECORD_PICK_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, \
                            _17, _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, \
                            _31, _32, _33, _34, _35, _36, _37, _38, _39, _40, _41, _42, _43, _44, \
                            _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, \
                            _59, _60, _61, _62, _63, _64, N, ...) \
    N
#define QUELVO_RECORD_CAT(a, b) QUELVO_RECORD_CAT_(a, b)
#define QUELVO_RECORD_CAT_(a, b) a##b
#define QUELVO_RECORD_EACH(F, C, ...) \
    QUELVO_RECORD_EXPAND(QUELVO_RECORD_CAT(QUELVO_RECORD_EACH_, \
                                           QUELVO_RECORD_COUNT(__VA_ARGS__))(F, C, __VA_ARGS__))
// clang-format off
#define QUELVO_RECORD_EACH_1(F, C, a) F(C, a, 1)
#define QUELVO_RECORD_EACH_2(F, C, a, ...) F(C, a, 2) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_1(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_3(F, C, a, ...) F(C, a, 3) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_2(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_4(F, C, a, ...) F(C, a, 4) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_3(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_5(F, C, a, ...) F(C, a, 5) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_4(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_6(F, C, a, ...) F(C, a, 6) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_5(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_7(F, C, a, ...) F(C, a, 7) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_6(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_8(F, C, a, ...) F(C, a, 8) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_7(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_9(F, C, a, ...) F(C, a, 9) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_8(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_10(F, C, a, ...) F(C, a, 10) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_9(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_11(F, C, a, ...) F(C, a, 11) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_10(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_12(F, C, a, ...) F(C, a, 12) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_11(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_13(F, C, a, ...) F(C, a, 13) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_12(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_14(F, C, a, ...) F(C, a, 14) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_13(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_15(F, C, a, ...) F(C, a, 15) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_14(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_16(F, C, a, ...) F(C, a, 16) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_15(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_17(F, C, a, ...) F(C, a, 17) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_16(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_18(F, C, a, ...) F(C, a, 18) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_17(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_19(F, C, a, ...) F(C, a, 19) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_18(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_20(F, C, a, ...) F(C, a, 20) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_19(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_21(F, C, a, ...) F(C, a, 21) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_20(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_22(F, C, a, ...) F(C, a, 22) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_21(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_23(F, C, a, ...) F(C, a, 23) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_22(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_24(F, C, a, ...) F(C, a, 24) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_23(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_25(F, C, a, ...) F(C, a, 25) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_24(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_26(F, C, a, ...) F(C, a, 26) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_25(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_27(F, C, a, ...) F(C, a, 27) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_26(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_28(F, C, a, ...) F(C, a, 28) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_27(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_29(F, C, a, ...) F(C, a, 29) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_28(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_30(F, C, a, ...) F(C, a, 30) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_29(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_31(F, C, a, ...) F(C, a, 31) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_30(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_32(F, C, a, ...) F(C, a, 32) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_31(F, C, __VA_ARGS__))
// clang-format on

#if defined(__GNUC__)
#define QUELVO_RECORD_OFFSETOF_BEGIN \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")
#define QUELVO_RECORD_OFFSETOF_END _Pragma("GCC diagnostic pop")
#else
#define QUELVO_RECORD_OFFSETOF_BEGIN
#define QUELVO_RECORD_OFFSETOF_END
#endif

// Each F below takes the class's name C for its messages, and names the class as QuelvoSelf,
// the dependent type of the lambda in QUELVO_RECORD.

// One entry of the member table.
#define QUELVO_RECORD_FIELD(C, m, i) \
    ::Quelvo::Record::field( \
            &QuelvoSelf::m, +[]() -> QString { return QStringLiteral(#m); }, \
            +[]() -> QString { return QStringLiteral(#m "_Array"); }),

// Whether the class has a data member of that name, asked so that a misspelt name is one error
// of ours rather than one of the compiler's for every use of it.
#define QUELVO_RECORD_HAS(C, m, i) \
    auto quelvoProbe##i = [](auto t) -> decltype(void(&decltype(t)::type::m)) { \
    }; \
    constexpr bool quelvoHas##i = \
            std::is_invocable_v<decltype(quelvoProbe##i), ::Quelvo::Record::TypeTag<QuelvoSelf>>; \
    static_assert(quelvoHas##i, \
                  "QUELVO_RECORD(" #C "): '" #m "' is no data member of the class (misspelt?)");
#define QUELVO_RECORD_HAS_ALL(C, m, i) quelvoHas##i &&

// The type check of one member: one error, naming the member and the first element operation
// its type (for a list: its item type) lacks.
#define QUELVO_RECORD_CHECK(C, m, i) QUELVO_ELEMENT_OPERATION_NAMES(QUELVO_RECORD_CHECK_OP, C, m)
#define QUELVO_RECORD_CHECK_OP(k, text, C, m) \
    static_assert(::Quelvo::Element::missingOperation< \
                          ::Quelvo::Record::ElementType<decltype(QuelvoSelf::m)>>() \
                          != k, \
                  "QUELVO_RECORD(" #C "): member '" #m "' is no element: its type (for a list, " \
                  "its item type) has no " text);

// Where one member lies, for the order check.
#define QUELVO_RECORD_SLOT(C, m, i) \
    ::Quelvo::Record::Slot {offsetof(QuelvoSelf, m), sizeof(QuelvoSelf::m), \
                            alignof(decltype(QuelvoSelf::m))},

// The order check of one member (i counts from the end): only the first member out of place
// fails, and the last one when members declared after it are left out.
#define QUELVO_RECORD_ORDER(C, m, i) \
    static_assert(quelvoOutOfPlace != quelvoCount - i, \
                  "QUELVO_RECORD(" #C "): member '" #m "' breaks declaration order: the list " \
                  "leaves out a member declared before it, or names it too early or twice"); \
    static_assert(i != 1 || quelvoOutOfPlace != quelvoCount \
                          || ::Quelvo::Record::endsClass(quelvoSlots[quelvoCount - 1], \
                                                         sizeof(QuelvoSelf), alignof(QuelvoSelf)), \
                  "QUELVO_RECORD(" #C "): the list leaves out a data member declared after '" #m \
                  "', its last member");

#ifdef QUELVO_DOXYGEN
// What the reference shows on each record class page: the operations QUELVO_RECORD declares.
#define QUELVO_RECORD(Class, ...) \
public: \
    /** An empty record: every member in its default state; isEmpty() and isEmptyXML() hold. */ \
    Class(); \
    /** A copy, member by member; lists share their items with @p other until one changes. */ \
    Class(const Class &other); \
    /** Destroys the members. */ \
    ~Class(); \
    /** Takes every member of @p other; returns this record. */ \
    Class &operator=(const Class &other); \
    /** True for the same object, else when every member equals that of @p other (aliases and \
        print-zero flags included, list items in order). */ \
    bool operator==(const Class &other) const; \
    /** Some member differs from that of @p other: not operator==(). */ \
    bool operator!=(const Class &other) const; \
    /** Back to the state of a default-constructed record; lists lose their items. */ \
    void clear(); \
    /** Equal to a default-constructed record: an alias or a list item, even an empty one, makes \
        the record non-empty. */ \
    bool isEmpty() const; \
    /** writeXML() would write nothing: every member writes no element (aliases alone do not \
        count). */ \
    bool isEmptyXML() const; \
    /** Merges @p json into the record: each member whose key is present reads the object under \
        it (a list under "<name>_Array" is replaced by the array's items, up to its limit); \
        absent and unknown keys change nothing. Call clear() first to load a stored record. */ \
    void readJSON(const QJsonObject &json); \
    /** Stores each member under its key in @p json, replacing what was there and leaving other \
        keys alone. With @p writeEmpty false, empty members are left out; with @p writeEmpty true \
        every key is written (a template) and each empty list first gets one default item, so \
        that this call then changes the record. */ \
    void writeJSON(QJsonObject &json, bool writeEmpty) const; \
    /** Writes one element per member that is not XML-empty (one per item of a list), in schema \
        order, inside the element the caller has started; nothing for the record itself. */ \
    void writeXML(QXmlStreamWriter &writer) const;
#else
/// Declares the twelve operations of record @p Class and describes its members (all of them, in
/// declaration order, at most QUELVO_RECORD_LIMIT); written after the members.
#define QUELVO_RECORD(Class, ...) \
    QUELVO_ELEMENT_OPERATIONS(Class) \
    QUELVO_RECORD_CAT(QUELVO_RECORD_TABLE_, QUELVO_RECORD_FITS(__VA_ARGS__))(Class, __VA_ARGS__)

// The member table, found by argument-dependent lookup: no member of the exported class.
// offsetof of a class without virtual bases is exact on every compiler we build with, standard
// layout or not (a member that holds a polymorphic class is not).
// The checks run in a generic lambda, where the class is a dependent type: each check guards the
// ones after it by `if constexpr`, so that one mistake gives one error.
#define QUELVO_RECORD_TABLE_FITS(Class, ...) \
    QUELVO_RECORD_OFFSETOF_BEGIN \
    friend auto quelvoRecordFields(const Class *) \
    { \
        return [](auto tag) { \
            using QuelvoSelf = typename decltype(tag)::type; \
            constexpr std::size_t quelvoCount = QUELVO_RECORD_COUNT(__VA_ARGS__); \
            QUELVO_RECORD_EACH(QUELVO_RECORD_HAS, Class, __VA_ARGS__) \
            if constexpr (!(QUELVO_RECORD_EACH(QUELVO_RECORD_HAS_ALL, Class, __VA_ARGS__) true)) { \
                return std::tuple<> {}; \
            } else { \
                QUELVO_RECORD_EACH(QUELVO_RECORD_CHECK, Class, __VA_ARGS__) \
                constexpr ::Quelvo::Record::Slot quelvoSlots[] = { \
                        QUELVO_RECORD_EACH(QUELVO_RECORD_SLOT, Class, __VA_ARGS__)}; \
                constexpr std::size_t quelvoOutOfPlace = \
                        ::Quelvo::Record::firstOutOfPlace(quelvoSlots, quelvoCount); \
                QUELVO_RECORD_EACH(QUELVO_RECORD_ORDER, Class, __VA_ARGS__) \
                return std::tuple {QUELVO_RECORD_EACH(QUELVO_RECORD_FIELD, Class, __VA_ARGS__)}; \
            } \
        }(::Quelvo::Record::TypeTag<Class> {}); \
    } \
    QUELVO_RECORD_OFFSETOF_END

// A list longer than the macro takes: its one error, and an empty table.
#define QUELVO_RECORD_TABLE_OVER(Class, ...) \
    friend auto quelvoRecordFields(const Class *) \
    { \
        static_assert(QUELVO_RECORD_COUNT(__VA_ARGS__) <= QUELVO_RECORD_LIMIT, \
                      "QUELVO_RECORD(" #Class \
                      "): more members than the macro takes, which is 32"); \
        return std::tuple<> {}; \
    }
#endif
