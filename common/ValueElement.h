#pragma once

#include <QString>
#include <QVariant>

class QJsonObject;
class QXmlStreamWriter;

namespace Quelvo::EXML {

/// A leaf element that holds one value and an alias: the texts, dates and identification
/// numbers of the ELSTER vocabulary. @p Traits gives the value type, its text forms and, through
/// its Facets, the facet constants (m_minLength, m_maxLength) that the host may read; no
/// operation checks them.
template<class Traits>
class ValueElement : public Traits::Facets
{
public:
    /// The type of the value held.
    using Value = typename Traits::Value;

    /// An empty element: default value, invalid alias.
    ValueElement();
    /// A copy: value and alias.
    ValueElement(const ValueElement &other);
    ~ValueElement();
    /// Takes value and alias of @p other.
    ValueElement &operator=(const ValueElement &other);

    /// Equal when value and alias are equal (a null and an empty text are equal).
    bool operator==(const ValueElement &other) const;
    /// Not operator==().
    bool operator!=(const ValueElement &other) const;
    /// Back to the default state, alias included.
    void clear();

    /// The value held.
    const Value &getValue() const;
    /// Stores the value unchanged; the alias stays.
    void setValue(const Value &value);
    /// Stores value and alias.
    void setValue(const Value &value, const QVariant &alias);
    /// The alias; invalid when none was set.
    const QVariant &getAlias() const;
    /// Stores the alias; the value stays.
    void setAlias(const QVariant &alias);

    /// The value from its text form; text that is no such value gives the default value.
    void fromString(const QString &text);
    /// The value's text form, as JSON stores it.
    QString toString() const;
    /// The element text that writeXML() writes (before characters XML cannot carry are removed).
    QString toXMLString() const;

    /// The value is the default one.
    bool isValueDefault() const;
    /// Equal to a default-constructed element, alias included.
    bool isEmpty() const;
    /// writeXML() through a record would write nothing: the value is default (alias ignored).
    bool isEmptyXML() const;

    /// Adds "alias" (when valid and not empty, or writeEmpty) and "value" (when not default,
    /// or writeEmpty) to @p json.
    void writeJSON(QJsonObject &json, bool writeEmpty) const;
    /// Takes "alias" and "value" from @p json where present; absent keys change nothing.
    void readJSON(const QJsonObject &json);
    /// Writes the "alias" attribute and the text into the element the caller has started.
    void writeXML(QXmlStreamWriter &writer) const;

private:
    Value m_value;
    QVariant m_alias;
};

} // namespace Quelvo::EXML
