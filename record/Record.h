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
// The compiler checks the line against the class: each member's type (for a list, its item
// type) must offer the element operations of common/ElementOperations.h, and the line must name
// every data member of the class once, in declaration order. Either mistake stops the build with
// one error that says what is wrong.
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
#include <initializer_list>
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
    /// build otherwise.
    static constexpr bool walked = Element::isElement<Item>;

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

/// The listed members fill the class exactly, one after the other in declaration order, the
/// only gaps being alignment padding. A data member left out of the list leaves a gap (every
/// member takes at least one byte), a member listed out of order breaks the sequence.
constexpr bool fillsClass(std::initializer_list<Slot> places, std::size_t size, std::size_t align)
{
    std::size_t end = 0;
    for (const Slot &s : places) {
        const std::size_t expected = (end + s.align - 1) / s.align * s.align;
        if (s.offset != expected)
            return false;
        end = s.offset + s.size;
    }
    return (end + align - 1) / align * align == size;
}

} // namespace Quelvo::Record

// A preprocessor for-each over up to 32 member names: QUELVO_RECORD_EACH(F, C, a, b) gives
// F(C, a) F(C, b). Each F writes its own separator: a trailing comma ends a braced list well.
#define QUELVO_RECORD_EXPAND(x) x
#define QUELVO_RECORD_COUNT(...) \
    QUELVO_RECORD_EXPAND(QUELVO_RECORD_COUNT_(__VA_ARGS__, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, \
                                              22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, \
                                              9, 8, 7, 6, 5, 4, 3, 2, 1, 0))
#define QUELVO_RECORD_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, \
                             _16, _17, _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, \
                             _30, _31, _32, N, ...) \
    N
#define QUELVO_RECORD_CAT(a, b) QUELVO_RECORD_CAT_(a, b)
#define QUELVO_RECORD_CAT_(a, b) a##b
#define QUELVO_RECORD_EACH(F, C, ...) \
    QUELVO_RECORD_EXPAND(QUELVO_RECORD_CAT(QUELVO_RECORD_EACH_, \
                                           QUELVO_RECORD_COUNT(__VA_ARGS__))(F, C, __VA_ARGS__))
// clang-format off
#define QUELVO_RECORD_EACH_1(F, C, a) F(C, a)
#define QUELVO_RECORD_EACH_2(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_1(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_3(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_2(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_4(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_3(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_5(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_4(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_6(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_5(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_7(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_6(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_8(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_7(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_9(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_8(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_10(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_9(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_11(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_10(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_12(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_11(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_13(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_12(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_14(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_13(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_15(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_14(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_16(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_15(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_17(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_16(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_18(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_17(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_19(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_18(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_20(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_19(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_21(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_20(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_22(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_21(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_23(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_22(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_24(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_23(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_25(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_24(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_26(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_25(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_27(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_26(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_28(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_27(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_29(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_28(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_30(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_29(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_31(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_30(F, C, __VA_ARGS__))
#define QUELVO_RECORD_EACH_32(F, C, a, ...) F(C, a) QUELVO_RECORD_EXPAND(QUELVO_RECORD_EACH_31(F, C, __VA_ARGS__))
// clang-format on

#if defined(__GNUC__)
#define QUELVO_RECORD_OFFSETOF_BEGIN \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")
#define QUELVO_RECORD_OFFSETOF_END _Pragma("GCC diagnostic pop")
#else
#define QUELVO_RECORD_OFFSETOF_BEGIN
#define QUELVO_RECORD_OFFSETOF_END
#endif

// One entry of the member table.
#define QUELVO_RECORD_FIELD(C, m) \
    ::Quelvo::Record::field( \
            &C::m, +[]() -> QString { return QStringLiteral(#m); }, \
            +[]() -> QString { return QStringLiteral(#m "_Array"); }),

// The type check of one member: one error, naming the member and the first element operation
// its type (for a list: its item type) lacks.
#define QUELVO_RECORD_CHECK(C, m) QUELVO_ELEMENT_OPERATION_NAMES(QUELVO_RECORD_CHECK_OP, C, m)
#define QUELVO_RECORD_CHECK_OP(k, text, C, m) \
    static_assert( \
            ::Quelvo::Element::missingOperation<::Quelvo::Record::ElementType<decltype(C::m)>>() \
                    != k, \
            "QUELVO_RECORD(" #C "): member '" #m "' is no element: its type (for a list, " \
            "its item type) has no " text);

// Where one member lies, for the completeness check.
#define QUELVO_RECORD_SLOT(C, m) \
    ::Quelvo::Record::Slot {offsetof(C, m), sizeof(C::m), alignof(decltype(C::m))},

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
    /** True for the same object, else when every member equals that of @p other (aliases and
        print-zero flags included, list items in order). */ \
    bool operator==(const Class &other) const; \
    /** Some member differs from that of @p other: not operator==(). */ \
    bool operator!=(const Class &other) const; \
    /** Back to the state of a default-constructed record; lists lose their items. */ \
    void clear(); \
    /** Equal to a default-constructed record: an alias or a list item, even an empty one, makes
        the record non-empty. */ \
    bool isEmpty() const; \
    /** writeXML() would write nothing: every member writes no element (aliases alone do not
        count). */ \
    bool isEmptyXML() const; \
    /** Merges @p json into the record: each member whose key is present reads the object under
        it (a list under "<name>_Array" is replaced by the array's items, up to its limit);
        absent and unknown keys change nothing. Call clear() first to load a stored record. */ \
    void readJSON(const QJsonObject &json); \
    /** Stores each member under its key in @p json, replacing what was there and leaving other
        keys alone. With @p writeEmpty false, empty members are left out; with @p writeEmpty true
        every key is written (a template) and each empty list first gets one default item, so
        that this call then changes the record. */ \
    void writeJSON(QJsonObject &json, bool writeEmpty) const; \
    /** Writes one element per member that is not XML-empty (one per item of a list), in schema
        order, inside the element the caller has started; nothing for the record itself. */ \
    void writeXML(QXmlStreamWriter &writer) const;
#else
/// Declares the twelve operations of record @p Class and describes its members (all of them, in
/// declaration order); written after the members.
#define QUELVO_RECORD(Class, ...) \
    QUELVO_ELEMENT_OPERATIONS(Class) \
    /* The member table, found by argument-dependent lookup: no member of the exported class. */ \
    /* offsetof of a class without virtual bases is exact on every compiler we build with, */ \
    /* standard layout or not (a member that holds a polymorphic class is not). */ \
    QUELVO_RECORD_OFFSETOF_BEGIN \
    friend auto quelvoRecordFields(const Class *) \
    { \
        QUELVO_RECORD_EACH(QUELVO_RECORD_CHECK, Class, __VA_ARGS__) \
        static_assert(::Quelvo::Record::fillsClass( \
                              {QUELVO_RECORD_EACH(QUELVO_RECORD_SLOT, Class, __VA_ARGS__)}, \
                              sizeof(Class), alignof(Class)), \
                      "QUELVO_RECORD(" #Class "): the list must name every data member of the " \
                      "class, once and in declaration order"); \
        return std::tuple {QUELVO_RECORD_EACH(QUELVO_RECORD_FIELD, Class, __VA_ARGS__)}; \
    } \
    QUELVO_RECORD_OFFSETOF_END
#endif
