#pragma once

#include <QString>
#include <QVariant>

class QJsonObject;
class QXmlStreamWriter;

namespace Quelvo::EXML {

/// A leaf element that holds a whole number, an alias and the print-zero flag, which makes a
/// zero count as present in XML. @p Traits gives the number type, its conversion from text, the
/// values it refuses, its XML text and, through its Facets, the facet constants.
template<class Traits>
class NumberElement : public Traits::Facets
{
public:
    /// The type of the value held.
    using Value = typename Traits::Value;

    /// Value 0, invalid alias, print-zero flag false.
    NumberElement();
    /// A copy: value, alias and print-zero flag.
    NumberElement(const NumberElement &other);
    ~NumberElement();
    /// Takes value, alias and print-zero flag of @p other.
    NumberElement &operator=(const NumberElement &other);

    /// Equal when value, alias and print-zero flag are equal.
    bool operator==(const NumberElement &other) const;
    /// Not operator==().
    bool operator!=(const NumberElement &other) const;
    /// Back to the default state: value, alias and flag reset.
    void clear();

    /// The value held.
    Value getValue() const;
    /// Stores the value; alias and flag stay. A value the type refuses (for the unsigned
    /// two-digit code: the highest bit set) gives a warning, value 0 and flag false instead.
    void setValue(Value value);
    /// Stores value, alias and flag, in this order; a refused value as above, alias kept.
    void setValue(Value value, const QVariant &alias, bool druckNull);
    /// The alias; invalid when none was set.
    const QVariant &getAlias() const;
    /// Stores the alias; value and flag stay.
    void setAlias(const QVariant &alias);
    /// The print-zero flag: with it, a value of 0 is written like any other.
    bool isDruckNull() const;
    /// Sets the print-zero flag; the value stays.
    void setDruckNull(bool druckNull);

    /// The value is 0.
    bool isValueDefault() const;
    /// Equal to a default-constructed element (value 0, invalid alias, flag false).
    bool isEmpty() const;
    /// The flag is false and the value is 0; the alias does not count.
    bool isEmptyXML() const;

    /// The value in decimal, without leading zeros.
    QString toString() const;
    /// The element text that writeXML() writes.
    QString toXMLString() const;
    /// The value from decimal text: empty text gives 0 silently, text that does not convert
    /// gives 0 and the conversion warning. Alias and flag stay.
    void fromString(const QString &text);

    /// Adds "alias" (valid and not empty, or writeEmpty) and "value" (not 0, flag set, or
    /// writeEmpty) as JSON strings; the flag itself is not stored.
    void writeJSON(QJsonObject &json, bool writeEmpty) const;
    /// Takes "alias" and "value" where present. "value" may be decimal text or a JSON whole
    /// number in range; anything else is bad input (value 0, warning). The print-zero flag is
    /// set exactly when the input denoted zero, so a stored "0" comes back printed.
    void readJSON(const QJsonObject &json);
    /// Writes the "alias" attribute and toXMLString() into the element the caller has started.
    void writeXML(QXmlStreamWriter &writer) const;

private:
    bool convert(const QString &text);

    Value m_value;
    QVariant m_alias;
    bool m_druckNull;
};

} // namespace Quelvo::EXML
