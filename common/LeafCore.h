#pragma once
// The part every leaf holds alike: its value and its alias; and what a leaf family asks of the
// traits that make one leaf type of it.
//
// ValueElement<Traits> (texts, dates, identification numbers):
//   Value                           the value type: default-constructible, copyable, ==
//   Facets                          an empty struct with the facet constants of the type
//                                   (Facets.h); NoFacets for none
//   static bool isDefault(v)        the value counts as empty
//   static QString toText(v)        the JSON text; fromText(toText(v)) == v
//   static Value fromText(text)     the value of a JSON text; text that is no value gives Value()
//   static QString toXMLText(v)     the element text, before characters XML cannot carry go
//
// NumberElement<Traits> (whole numbers):
//   Value                           a built-in integer type; 0 is empty
//   Facets                          as above
//   static bool accepts(v)          setValue() takes v; otherwise warnRefused(), value 0
//   static void warnRefused()       the warning for a refused value
//   static Value parse(text, &ok)   decimal text to a value, ok false when it does not convert
//   static QString parseWarning()   the warning text for text that does not convert
//   static QString toXMLText(v)     the element text: digits only, written as it is

#include <QVariant>

#include <utility>

namespace Quelvo::Detail {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
/// Qt 5's QVariant equality, the reference: Qt 6 finds differently typed values unequal (a
/// QByteArray and a QString of the same text) or compares a text with a number numerically;
/// Qt 5 compares numbers as numbers and else converts the second value to the first one's type
/// (the first to the second's when that cannot be), as done here.
inline bool qt5VariantEqual(const QVariant &a, const QVariant &b)
{
    const auto numeric = [](const QMetaType &t) {
        switch (t.id()) {
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Float:
        case QMetaType::Double:
            return true;
        default:
            return false;
        }
    };
    if (a.metaType() == b.metaType() || (numeric(a.metaType()) && numeric(b.metaType())))
        return a == b;
    QVariant v1 = a;
    QVariant v2 = b;
    if (!v2.canConvert(v1.metaType()))
        std::swap(v1, v2);
    return v2.convert(v1.metaType()) && v1 == v2;
}
#endif
} // namespace Quelvo::Detail

namespace Quelvo::EXML {

/// The value and the alias of a leaf element, copied, compared and reset together. Each leaf
/// family (ValueElement, NumberElement, the enumeration classes) holds one as a member and adds
/// what is its own: the text forms, the print-zero flag, the code table.
template<class V>
struct LeafCore
{
    V value = V(); ///< the value; V() is the empty one
    QVariant alias; ///< the host's name for the field; invalid when none was set

    /// The same alias: both invalid (the usual case, decided without QVariant's comparison), or
    /// equal as QVariant compares them in Qt 5.
    static bool sameAlias(const QVariant &a, const QVariant &b)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        return (!a.isValid() && !b.isValid()) || ::Quelvo::Detail::qt5VariantEqual(a, b);
#else
        return (!a.isValid() && !b.isValid()) || a == b;
#endif
    }

    /// Equal values and the same alias.
    bool operator==(const LeafCore &other) const
    {
        return value == other.value && sameAlias(alias, other.alias);
    }
    /// The alias equals the invalid QVariant() of a default-constructed leaf.
    bool hasDefaultAlias() const
    {
        return sameAlias(alias, QVariant());
    }
    /// Stores the value; the alias stays.
    void set(const V &v)
    {
        value = v;
    }
    /// Stores value and alias.
    void set(const V &v, const QVariant &a)
    {
        value = v;
        alias = a;
    }
};

/// What every leaf family does alike, written once for them: operator!= as the negation of
/// the family's operator==, clear() as assignment of a default-constructed leaf, and the alias
/// accessors. @p Derived is the leaf class; it holds its LeafCore as the member m_core and
/// names this base a friend. The base holds nothing, so that a leaf class may name in its
/// LeafCore a type it declares itself (an enumeration class its Type).
template<class Derived>
class LeafBase
{
public:
    /// Not operator==().
    bool operator!=(const Derived &other) const { return !(self() == other); }
    /// Back to the state of a default-constructed leaf, alias included.
    void clear() { self() = Derived(); }
    /// The alias; invalid when none was set.
    const QVariant &getAlias() const { return self().m_core.alias; }
    /// Stores the alias; the value (and a number's print-zero flag) stays.
    void setAlias(const QVariant &alias) { self().m_core.alias = alias; }

protected:
    /// Only as the base of a leaf class.
    LeafBase() = default;
    /// Copies nothing: the leaf class copies its members.
    LeafBase(const LeafBase &) = default;
    /// Assigns nothing: the leaf class assigns its members.
    LeafBase &operator=(const LeafBase &) = default;
    /// Not virtual: a leaf is never deleted through its base.
    ~LeafBase() = default;

private:
    const Derived &self() const { return static_cast<const Derived &>(*this); }
    Derived &self() { return static_cast<Derived &>(*this); }
};

} // namespace Quelvo::EXML
