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

namespace Quelvo::EXML {

/// The value and the alias of a leaf element, copied, compared and reset together. Each leaf
/// family (ValueElement, NumberElement, the enumeration classes) holds one as a member and adds
/// what is its own: the text forms, the print-zero flag, the code table.
template<class V>
struct LeafCore
{
    V value = V();
    QVariant alias;

    /// The same alias: both invalid (the usual case, decided without QVariant's comparison), or
    /// equal as QVariant compares them.
    static bool sameAlias(const QVariant &a, const QVariant &b)
    {
        return (!a.isValid() && !b.isValid()) || a == b;
    }

    /// Equal values and the same alias.
    bool operator==(const LeafCore &other) const
    {
        return value == other.value && sameAlias(alias, other.alias);
    }
    /// The alias equals the invalid QVariant() of a default-constructed leaf.
    bool hasDefaultAlias() const { return sameAlias(alias, QVariant()); }
    /// Value and alias; the alias only where given.
    void set(const V &v) { value = v; }
    void set(const V &v, const QVariant &a)
    {
        value = v;
        alias = a;
    }
};

} // namespace Quelvo::EXML
