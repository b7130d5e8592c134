#pragma once
// The operations every element class of a declaration tree offers, record or leaf: value
// semantics, both kinds of emptiness, and its JSON and XML forms. This is the one list of them:
// QUELVO_ELEMENT_OPERATIONS(Class) declares them inside a class, and missingOperation<T>()
// tells which of them a type lacks. Each family documents their meaning.

#include <QtGlobal>

#include <type_traits>
#include <utility>

class QJsonObject;
class QXmlStreamWriter;

namespace Quelvo::EXML {
template<class Derived>
class LeafBase;
}

// The comments are what the reference shows on each leaf class page (the docs expand the macros);
// the leaf family's class comment says what each operation means for its value.
#define QUELVO_ELEMENT_OPERATIONS(Class) \
public: \
    /** An empty leaf: the default value, no alias (and for a number the print-zero flag off). */ \
    Class(); \
    /** A copy of value and alias (and print-zero flag). */ \
    Class(const Class &other); \
    /** Destroys the leaf. */ \
    ~Class(); \
    /** Takes value and alias (and print-zero flag) of @p other; returns this leaf. */ \
    Class &operator=(const Class &other); \
    /** Not operator==(). */ \
    bool operator!=(const Class &other) const; \
    /** Back to the state of a default-constructed leaf, alias included. */ \
    void clear(); \
    QUELVO_ELEMENT_OWN_OPERATIONS(Class)

// For a leaf class: the operations each family writes for itself; construction, copy and
// destruction are the compiler's, member-wise, and operator!=, clear() and the alias accessors
// come from LeafBase<Class> (LeafCore.h), which reads the class's LeafCore m_core.
#define QUELVO_LEAF_OPERATIONS(Class) \
    QUELVO_ELEMENT_OWN_OPERATIONS(Class) \
\
private: \
    friend class ::Quelvo::EXML::LeafBase<Class>; \
\
public:

// The operations whose meaning is the family's own.
#define QUELVO_ELEMENT_OWN_OPERATIONS(Class) \
public: \
    /** The same value and alias (and, for numbers, print-zero flag) as @p other. */ \
    bool operator==(const Class &other) const; \
    /** Equal to a default-constructed leaf: an alias alone makes it non-empty. */ \
    bool isEmpty() const; \
    /** writeXML() through a record would write no element: the value decides, not the alias. */ \
    bool isEmptyXML() const; \
    /** Reads "value" and "alias" from @p json where present; absent keys change nothing. */ \
    void readJSON(const QJsonObject &json); \
    /** Stores "value" and "alias" in @p json: those not empty, or both with @p writeEmpty. */ \
    void writeJSON(QJsonObject &json, bool writeEmpty) const; \
    /** Writes the "alias" attribute and the value's text into the element the caller has \
        started. */ \
    void writeXML(QXmlStreamWriter &writer) const;

// The same list, numbered as missingOperation() counts, for messages: X(number, text).
#define QUELVO_ELEMENT_OPERATION_NAMES(X, ...) \
    X(1, "default constructor", __VA_ARGS__) \
    X(2, "copy constructor", __VA_ARGS__) \
    X(3, "destructor", __VA_ARGS__) \
    X(4, "copy assignment", __VA_ARGS__) \
    X(5, "bool operator==(const T &) const", __VA_ARGS__) \
    X(6, "bool operator!=(const T &) const", __VA_ARGS__) \
    X(7, "void clear()", __VA_ARGS__) \
    X(8, "bool isEmpty() const", __VA_ARGS__) \
    X(9, "bool isEmptyXML() const", __VA_ARGS__) \
    X(10, "void readJSON(const QJsonObject &)", __VA_ARGS__) \
    X(11, "void writeJSON(QJsonObject &, bool) const", __VA_ARGS__) \
    X(12, "void writeXML(QXmlStreamWriter &) const", __VA_ARGS__)

namespace Quelvo::Element {

namespace Detect {
template<class T>
using Equal = decltype(bool(std::declval<const T &>() == std::declval<const T &>()));
template<class T>
using Unequal = decltype(bool(std::declval<const T &>() != std::declval<const T &>()));
template<class T>
using Clear = decltype(std::declval<T &>().clear());
template<class T>
using IsEmpty = decltype(bool(std::declval<const T &>().isEmpty()));
template<class T>
using IsEmptyXML = decltype(bool(std::declval<const T &>().isEmptyXML()));
template<class T>
using ReadJSON = decltype(std::declval<T &>().readJSON(std::declval<const QJsonObject &>()));
template<class T>
using WriteJSON =
        decltype(std::declval<const T &>().writeJSON(std::declval<QJsonObject &>(), true));
template<class T>
using WriteXML = decltype(std::declval<const T &>().writeXML(std::declval<QXmlStreamWriter &>()));

template<template<class> class Op, class T, class = void>
struct Has : std::false_type
{ };
template<template<class> class Op, class T>
struct Has<Op, T, std::void_t<Op<T>>> : std::true_type
{ };
} // namespace Detect

/// The number of the first element operation that @p T lacks (as QUELVO_ELEMENT_OPERATION_NAMES
/// counts them), 0 when it has them all.
template<class T>
constexpr int missingOperation()
{
    using namespace Detect;
    const bool has[] = {std::is_default_constructible_v<T>,
                        std::is_copy_constructible_v<T>,
                        std::is_destructible_v<T>,
                        std::is_copy_assignable_v<T>,
                        Has<Equal, T>::value,
                        Has<Unequal, T>::value,
                        Has<Clear, T>::value,
                        Has<IsEmpty, T>::value,
                        Has<IsEmptyXML, T>::value,
                        Has<ReadJSON, T>::value,
                        Has<WriteJSON, T>::value,
                        Has<WriteXML, T>::value};
    for (int i = 0; i < int(sizeof(has)); ++i) {
        if (!has[i])
            return i + 1;
    }
    return 0;
}

/// @p T offers every element operation.
template<class T>
inline constexpr bool isElement = missingOperation<T>() == 0;

} // namespace Quelvo::Element

// Defines what every element class does alike: member-wise construction, copy and destruction
// (assignment does not test for itself), operator!= as the negation of operator==, and clear()
// as assignment of a default-constructed object.
#define QUELVO_DEFINE_VALUE_SEMANTICS(Class) \
    Class::Class() = default; \
    Class::Class(const Class &) = default; \
    Class::~Class() = default; \
    Class &Class::operator=(const Class &) = default; \
    bool Class::operator!=(const Class &o) const \
    { \
        return !(*this == o); \
    } \
    void Class::clear() \
    { \
        *this = Class(); \
    }
