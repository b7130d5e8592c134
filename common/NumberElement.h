#pragma once

#include "ElementOperations.h"
#include "LeafCore.h"

#include <QString>
#include <QVariant>

#include <limits>
#include <type_traits>

namespace Quelvo::EXML {

/// A leaf element that holds a whole number, an alias and the print-zero flag, which makes a
/// zero count as present in XML. @p Traits gives the number type, its conversion from text, the
/// values it refuses, its XML text and, through its Facets, the facet constants.
/// What @p Traits provides is listed in LeafCore.h.
template<class Traits>
class NumberElement : public Traits::Facets, public LeafBase<NumberElement<Traits>>
{
public:
    /// The type of the value held.
    using Value = typename Traits::Value;

    // The element operations. NumberElement(): value 0, invalid alias, print-zero flag false.
    // operator==: value, alias and flag equal. clear(): value, alias and flag reset. isEmpty():
    // equal to a default-constructed element. isEmptyXML(): the flag is false and the value 0;
    // the alias does not count. writeJSON(): "alias" (valid and not empty, or writeEmpty) and
    // "value" (not 0, flag set, or writeEmpty) as JSON strings; the flag itself is not stored.
    // readJSON(): "alias" and "value" where present; "value" may be decimal text or a JSON whole
    // number in range, anything else is bad input (value 0, warning); the flag is set exactly
    // when the input denoted zero, so a stored "0" comes back printed. writeXML(): the "alias"
    // attribute and toXMLString(), into the element the caller has started.
    QUELVO_LEAF_OPERATIONS(NumberElement)

    /// The value held.
    Value getValue() const;
    /// Stores the value; alias and flag stay. A value the type refuses (for the unsigned
    /// two-digit code: the highest bit set) gives a warning, value 0 and flag false instead.
    void setValue(Value value);
    /// Stores value, alias and flag, in this order; a refused value as above, alias kept.
    void setValue(Value value, const QVariant &alias, bool druckNull);
    /// Stores a value given in another integer type, exactly when the value type holds it; a
    /// value beyond it gives value 0, flag false and the conversion warning, never a wrapped
    /// number.
    template<class I,
             std::enable_if_t<
                     std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, Value>,
                     int> = 0>
    void setValue(I value)
    {
        if (holds(value))
            setValue(Value(value));
        else
            refuseBeyond(QString::number(value));
    }
    /// Value, alias and flag, the value given in another integer type: as above, alias kept.
    template<class I,
             std::enable_if_t<
                     std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, Value>,
                     int> = 0>
    void setValue(I value, const QVariant &alias, bool druckNull)
    {
        if (holds(value)) {
            setValue(Value(value), alias, druckNull);
        } else {
            refuseBeyond(QString::number(value));
            this->setAlias(alias);
        }
    }
    /// The print-zero flag: with it, a value of 0 is written like any other.
    bool isDruckNull() const;
    /// Sets the print-zero flag; the value stays.
    void setDruckNull(bool druckNull);

    /// The value is 0.
    bool isValueDefault() const;

    /// The value in decimal, without leading zeros.
    QString toString() const;
    /// The element text that writeXML() writes.
    QString toXMLString() const;
    /// The value from decimal text: empty text gives 0 silently, text that does not convert
    /// gives 0 and the conversion warning. Alias and flag stay.
    void fromString(const QString &text);

private:
    bool convert(const QString &text);
    // Whether @p v is a value of the type. A narrower or equally wide signed argument converts
    // as the language converts it (a negative int to the unsigned code is its refused value).
    template<class I>
    static constexpr bool holds(I v)
    {
        if constexpr (sizeof(I) < sizeof(Value)
                      || (sizeof(I) == sizeof(Value) && std::is_signed_v<I>)) {
            return true;
        } else if constexpr (std::is_signed_v<I>) {
            return v >= I(std::numeric_limits<Value>::min())
                    && v <= I(std::numeric_limits<Value>::max());
        } else {
            return v <= I(std::numeric_limits<Value>::max());
        }
    }
    void refuseBeyond(const QString &text);
    void warnBadText(const QString &text);

    LeafCore<Value> m_core;
    bool m_druckNull = false;
};

} // namespace Quelvo::EXML
