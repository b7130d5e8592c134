#pragma once
// The enumeration element classes: each holds what moc needs (Q_GADGET, its scoped enumeration
// Type, Q_ENUM(Type)), then QUELVO_ENUM_ELEMENT_VALUE(Class) for its Value and storage, and, when
// its XML form is a code table, xmlCodes(); every operation comes from EnumElement<Class>. The
// class's header declares EnumElement<Class> extern and exported before the class; its source
// instantiates it (EnumElement_impl.h).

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
} // namespace Quelvo::Detail

// Inside an enumeration class, after Q_ENUM(Type): its Value and the value and alias its
// operations read. The class holds them, not its base, as the base cannot name Type.
#define QUELVO_ENUM_ELEMENT_VALUE(Class) \
    /** The value held: an enumerator of Type, None when not set. */ \
    using Value = ::Quelvo::EnumType<Type>; \
\
private: \
    friend class ::Quelvo::EXML::LeafBase<Class>; \
    friend class ::Quelvo::EXML::EnumElement<Class>; \
    ::Quelvo::EXML::LeafCore<Value> m_core; \
\
public:

namespace Quelvo::EXML {

/// The operations of an enumeration element class @p Derived, which derives from it, declares
/// its scoped enumeration Type (registered with Q_ENUM), then QUELVO_ENUM_ELEMENT_VALUE(Derived)
/// and, for a class with an XML code table, `static const QMap<int, QString> &xmlCodes()`.
///
/// EnumElement(): value None, invalid alias. operator==: equal values and equal aliases
/// (QVariant equality). isEmpty(): equal to a default-constructed object. isEmptyXML(): the
/// value is None (the alias does not count). writeJSON(): "alias" (valid and not empty, or
/// writeEmpty) and "value": the name. readJSON(): "alias" when present; "value" by name or
/// number, else None. writeXML(): the "alias" attribute and toXMLString() as text.
template<class Derived>
class EnumElement : public LeafBase<Derived>
{
public:
    QUELVO_ELEMENT_OWN_OPERATIONS(Derived)

    /// The value is None (the alias does not count).
    bool isValueDefault() const;
    /// The value held. (@p D only defers naming Derived's Value until Derived is complete.)
    template<class D = Derived>
    const typename D::Value &getValue() const
    {
        return static_cast<const D &>(*this).m_core.value;
    }
    /// Stores @p value unchecked; the alias stays.
    template<class D = Derived>
    void setValue(const typename D::Value &value)
    {
        static_cast<D &>(*this).m_core.set(value);
    }
    /// Stores @p value unchecked and @p alias.
    template<class D = Derived>
    void setValue(const typename D::Value &value, const QVariant &alias)
    {
        static_cast<D &>(*this).m_core.set(value, alias);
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
    void readXMLCode(const QString &text);
    const Derived &self() const { return static_cast<const Derived &>(*this); }
    Derived &self() { return static_cast<Derived &>(*this); }
};

} // namespace Quelvo::EXML
