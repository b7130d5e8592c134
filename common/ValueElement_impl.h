#pragma once
// Definitions of ValueElement, for the sources that instantiate it.

#include "LeafSupport_impl.h"
#include "ValueElement.h"

namespace Quelvo::EXML {

template<class T>
ValueElement<T>::ValueElement() : m_value()
{ }
template<class T>
ValueElement<T>::ValueElement(const ValueElement &) = default;
template<class T>
ValueElement<T>::~ValueElement() = default;
template<class T>
ValueElement<T> &ValueElement<T>::operator=(const ValueElement &) = default;

template<class T>
bool ValueElement<T>::operator==(const ValueElement &other) const
{
    return this == &other
            || (m_value == other.m_value && Detail::sameAlias(m_alias, other.m_alias));
}

template<class T>
bool ValueElement<T>::operator!=(const ValueElement &other) const
{
    return !(*this == other);
}

template<class T>
void ValueElement<T>::clear()
{
    *this = ValueElement();
}

template<class T>
auto ValueElement<T>::getValue() const -> const Value &
{
    return m_value;
}
template<class T>
void ValueElement<T>::setValue(const Value &value)
{
    m_value = value;
}

template<class T>
void ValueElement<T>::setValue(const Value &value, const QVariant &alias)
{
    m_value = value;
    m_alias = alias;
}

template<class T>
const QVariant &ValueElement<T>::getAlias() const
{
    return m_alias;
}
template<class T>
void ValueElement<T>::setAlias(const QVariant &alias)
{
    m_alias = alias;
}

template<class T>
void ValueElement<T>::fromString(const QString &text)
{
    m_value = T::fromText(text);
}

template<class T>
QString ValueElement<T>::toString() const
{
    return T::toText(m_value);
}
template<class T>
QString ValueElement<T>::toXMLString() const
{
    return T::toXMLText(m_value);
}
template<class T>
bool ValueElement<T>::isValueDefault() const
{
    return T::isDefault(m_value);
}

template<class T>
bool ValueElement<T>::isEmpty() const
{
    return T::isDefault(m_value) && Detail::isDefaultAlias(m_alias);
}

template<class T>
bool ValueElement<T>::isEmptyXML() const
{
    return T::isDefault(m_value);
}

template<class T>
void ValueElement<T>::writeJSON(QJsonObject &json, bool writeEmpty) const
{
    Detail::writeAliasJSON(json, m_alias, writeEmpty);
    if (writeEmpty || !T::isDefault(m_value))
        json.insert(Detail::valueKey(), T::toText(m_value));
}

template<class T>
void ValueElement<T>::readJSON(const QJsonObject &json)
{
    Detail::readAliasJSON(json, m_alias);
    const auto it = json.constFind(Detail::valueKey());
    if (it != json.constEnd())
        fromString(it.value().toString());
}

template<class T>
void ValueElement<T>::writeXML(QXmlStreamWriter &writer) const
{
    Detail::writeLeafXML(writer, m_alias, T::toXMLText(m_value));
}

} // namespace Quelvo::EXML
