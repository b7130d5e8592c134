#pragma once
// Definitions of ValueElement, for the sources that instantiate it.

#include "common/Finding.h"
#include "common/LeafSupport_impl.h"
#include "common/ValueElement.h"
#include "core/Warnings.h"

#include <QDate>

#include <type_traits>

namespace Quelvo::EXML {

template<class T>
bool ValueElement<T>::operator==(const ValueElement &other) const
{
    return this == &other || m_core == other.m_core;
}

template<class T>
auto ValueElement<T>::getValue() const -> const Value &
{
    return m_core.value;
}
template<class T>
void ValueElement<T>::setValue(const Value &value)
{
    m_core.value = value;
}

template<class T>
void ValueElement<T>::setValue(const Value &value, const QVariant &alias)
{
    m_core.set(value, alias);
}

template<class T>
void ValueElement<T>::fromString(const QString &text)
{
    m_core.value = T::fromText(text);
    // A date or an identification number the text does not give: told to a collector.
    if constexpr (!std::is_same_v<Value, QString>) {
        // Empty text is the ordinary form of no value and stays quiet. The old value is already
        // replaced here, so a failed conversion never leaves it behind.
        if (!text.isEmpty() && T::isDefault(m_core.value))
            ::Quelvo::libraryNotice(
                    int(std::is_same_v<Value, QDate> ? Finding::Kind::BadDate
                                                     : Finding::Kind::BadNumber),
                    Detail::leafTypeName<T>(),
                    Detail::quotedText(text)
                            + QStringLiteral(" is no value of this type: read as empty"));
    }
}

template<class T>
QString ValueElement<T>::toString() const
{
    return T::toText(m_core.value);
}
template<class T>
QString ValueElement<T>::toXMLString() const
{
    return T::toXMLText(m_core.value);
}
template<class T>
bool ValueElement<T>::isValueDefault() const
{
    return T::isDefault(m_core.value);
}

template<class T>
bool ValueElement<T>::isEmpty() const
{
    // An empty text with the alias "Firmenname" gives false here but true from isEmptyXML(), which
    // looks at the value alone.
    return T::isDefault(m_core.value) && m_core.hasDefaultAlias();
}

template<class T>
bool ValueElement<T>::isEmptyXML() const
{
    return T::isDefault(m_core.value);
}

template<class T>
void ValueElement<T>::writeJSON(QJsonObject &json, bool writeEmpty) const
{
    Detail::writeAliasJSON(json, m_core.alias, writeEmpty);
    if (writeEmpty || !T::isDefault(m_core.value))
        json.insert(Detail::valueKey(), T::toText(m_core.value));
}

template<class T>
void ValueElement<T>::readJSON(const QJsonObject &json)
{
    Detail::readAliasJSON(json, m_core.alias);
    const auto it = json.constFind(Detail::valueKey());
    // An absent key keeps the old value, but a present one always replaces it. A JSON value that
    // is no string, such as the number 5, arrives as empty text and so raises no notice.
    if (it != json.constEnd())
        fromString(it.value().toString());
}

template<class T>
void ValueElement<T>::writeXML(QXmlStreamWriter &writer) const
{
    Detail::writeLeafXML(writer, m_core.alias, T::toXMLText(m_core.value));
}

} // namespace Quelvo::EXML
