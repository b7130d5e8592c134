#pragma once
// The enumeration element classes: each holds what moc needs (Q_GADGET, its scoped enumeration
// Type, Q_ENUM(Type)), its Value and, when its XML form is a code table, xmlCodes(); every
// operation comes from EnumElement<Class>. The class's header declares EnumElement<Class> extern
// and exported before the class; its source instantiates it (EnumElement_impl.h).

#include "ElementOperations.h"
#include "EnumType.h"
#include "LeafCore.h"

#include <QMap>
#include <QVariant>

#include <type_traits>

namespace Quelvo::Detail {
template<class C, class = void>
struct HasEnumCodes : std::false_type
{ };
template<class C>
struct HasEnumCodes<C, std::void_t<decltype(C::xmlCodes())>> : std::true_type
{ };
// The value type of class @p C, named once @p C is complete: its base cannot name it earlier.
// A class, not an alias: an alias of a non-dependent C would be resolved at once.
template<class C, class>
struct EnumValueOf
{
    using type = typename C::Value;
};
} // namespace Quelvo::Detail

namespace Quelvo::EXML {

/// The operations of an enumeration element class @p Derived, which derives from it and
/// declares its scoped enumeration Type (registered with Q_ENUM), `using Value =
/// EnumType<Type>` and, for a class with an XML code table, `static const QMap<int, QString>
/// &xmlCodes()`. The value is held as the enumerator's number, as the base cannot name Type.
///
/// EnumElement(): value None, invalid alias. operator==: equal values and equal aliases
/// (QVariant equality). isEmpty(): equal to a default-constructed object. isEmptyXML(): the
/// value is None (the alias does not count). writeJSON(): "alias" (valid and not empty, or
/// writeEmpty) and "value": the name. readJSON(): "alias" when present; "value" by name or
/// number, else None. writeXML(): the "alias" attribute and toXMLString() as text.
template<class Derived>
class EnumElement : public LeafBase<Derived>
{
    template<class V>
    using ValueOf = typename ::Quelvo::Detail::EnumValueOf<Derived, V>::type;
    template<class V>
    using IfValue = std::enable_if_t<std::is_convertible_v<const V &, ValueOf<V>>, int>;

public:
    QUELVO_ELEMENT_OWN_OPERATIONS(Derived)

    /// The value is None (the alias does not count).
    bool isValueDefault() const;
    /// The value held.
    auto getValue() const { return ValueOf<Derived>(typename Derived::Type(m_core.value)); }
    /// Stores @p value (a Value or an enumerator of Type) unchecked; the alias stays.
    template<class V, IfValue<V> = 0>
    void setValue(const V &value)
    {
        m_core.value = ValueOf<V>(value).toInt();
    }
    /// Stores @p value (a Value or an enumerator of Type) unchecked and @p alias.
    template<class V, IfValue<V> = 0>
    void setValue(const V &value, const QVariant &alias)
    {
        m_core.set(ValueOf<V>(value).toInt(), alias);
    }
    /// The enumerator named @p text, else the one with that decimal number, else None.
    void setValue(const QString &text);
    /// As setValue(const QString &), and stores @p alias.
    void setValue(const QString &text, const QVariant &alias);
    /// The enumerator with number @p value, else None.
    void setValue(int value);
    /// As setValue(int), and stores @p alias.
    void setValue(int value, const QVariant &alias);
    /// The enumerator's name, as JSON stores it; null when the value names none.
    QString toString() const;
    /// The XML code writeXML() writes (the name for a class without code table).
    QString toXMLString() const;
    /// Reads an XML code: None for blank text, else the first code equal to @p text regardless
    /// of case, else by name or number; the alias stays. Only for a class with a code table.
    template<class C = Derived, std::enable_if_t<::Quelvo::Detail::HasEnumCodes<C>::value, int> = 0>
    void fromXMLString(const QString &text)
    {
        readXMLCode(text);
    }

protected:
    /// Only as the base of an enumeration element class.
    EnumElement() = default;

private:
    friend class LeafBase<Derived>;
    void readXMLCode(const QString &text);

    LeafCore<int> m_core;
};

} // namespace Quelvo::EXML
