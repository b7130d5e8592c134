#pragma once
// Definitions of NumberElement, for the sources that instantiate it.

#include "common/DecimalText.h"
#include "common/Finding.h"
#include "common/LeafSupport_impl.h"
#include "common/NumberElement.h"
#include "core/Warnings.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace Quelvo::EXML {

template<class T>
bool NumberElement<T>::operator==(const NumberElement &other) const
{
    return this == &other || (m_core == other.m_core && m_druckNull == other.m_druckNull);
}

template<class T>
auto NumberElement<T>::getValue() const -> Value
{
    return m_core.value;
}

template<class T>
void NumberElement<T>::setValue(Value value)
{
    if (!T::accepts(value)) {
        T::warnRefused();
        m_core.value = 0;
        m_druckNull = false;
        return;
    }
    m_core.value = value;
}

template<class T>
void NumberElement<T>::setValue(Value value, const QVariant &alias, bool druckNull)
{
    // Not passed on to setValue(value), because the alias has to be stored even when the number is
    // refused.
    if (!T::accepts(value)) {
        T::warnRefused();
        m_core.value = 0;
        m_core.alias = alias;
        m_druckNull = false;
        return;
    }
    m_core.value = value;
    m_core.alias = alias;
    m_druckNull = druckNull;
}

template<class T>
void NumberElement<T>::warnBadText(const QString &text)
{
    ::Quelvo::libraryWarning(
            int(Finding::Kind::BadNumber), Detail::leafTypeName<T>(),
            Detail::debugText(T::parseWarning(), text),
            Detail::quotedText(text)
                    + QStringLiteral(" is no whole number this type holds: read as 0"));
}

template<class T>
void NumberElement<T>::refuseBeyond(const QString &text)
{
    // The text is the number as the caller gave it, before any narrowing: a 64-bit 3000000000 for
    // an int leaf is quoted in full.
    warnBadText(text);
    m_core.value = 0;
    m_druckNull = false;
}

template<class T>
bool NumberElement<T>::isDruckNull() const
{
    return m_druckNull;
}
template<class T>
void NumberElement<T>::setDruckNull(bool druckNull)
{
    m_druckNull = druckNull;
}
template<class T>
bool NumberElement<T>::isValueDefault() const
{
    return m_core.value == 0;
}

template<class T>
bool NumberElement<T>::isEmpty() const
{
    return m_core.value == 0 && !m_druckNull && m_core.hasDefaultAlias();
}

template<class T>
bool NumberElement<T>::isEmptyXML() const
{
    return !m_druckNull && m_core.value == 0;
}

template<class T>
QString NumberElement<T>::toString() const
{
    return QString::number(m_core.value, 10);
}
template<class T>
QString NumberElement<T>::toXMLString() const
{
    return T::toXMLText(m_core.value);
}

// Converts decimal text; false (with the warning) when non-empty text does not convert.
template<class T>
bool NumberElement<T>::convert(const QString &text)
{
    // Cleared first, so that empty text leaves 0 without reaching the parser.
    m_core.value = 0;
    if (text.isEmpty())
        return true;
    bool ok = false;
    // Stored whatever ok says, so T::parse() has to return 0 when it fails.
    m_core.value = T::parse(text, &ok);
    if (!ok)
        warnBadText(text);
    return ok;
}

template<class T>
void NumberElement<T>::fromString(const QString &text)
{
    convert(text);
}

template<class T>
void NumberElement<T>::writeJSON(QJsonObject &json, bool writeEmpty) const
{
    Detail::writeAliasJSON(json, m_core.alias, writeEmpty);
    if (writeEmpty || m_core.value != 0 || m_druckNull)
        json.insert(Detail::valueKey(), toString());
}

template<class T>
void NumberElement<T>::readJSON(const QJsonObject &json)
{
    Detail::readAliasJSON(json, m_core.alias);
    const auto it = json.constFind(Detail::valueKey());
    // Without a "value" key the old value and flag stay, although the alias may already be
    // replaced.
    if (it == json.constEnd())
        return;
    const QJsonValue v = it.value();
    if (v.isString()) {
        const QString text = v.toString();
        // Only text that really says zero prints a zero; empty or bad text leaves it out.
        m_druckNull = convert(text) && !text.isEmpty() && m_core.value == 0;
        return;
    }
    if (v.isDouble()) {
        const double d = v.toDouble();
        // Checked before the cast, since converting a double beyond the integer's range is
        // undefined behaviour.
        if (wholeIn<Value>(d)) {
            m_core.value = static_cast<Value>(d);
            m_druckNull = (m_core.value == 0);
            return;
        }
    }
    // Reached by fractions, numbers out of range and other JSON types such as true or null.
    m_core.value = 0;
    m_druckNull = false;
    warnBadText(Detail::jsonText(v));
}

template<class T>
void NumberElement<T>::writeXML(QXmlStreamWriter &writer) const
{
    // The alias goes out as an attribute, so the caller must not have written any content into the
    // started element yet.
    Detail::writeLeafXMLPlain(writer, m_core.alias, T::toXMLText(m_core.value));
}

} // namespace Quelvo::EXML
