#pragma once
// Definitions for the operations of QUELVO_ENUM_ELEMENT, for the sources of the classes.

#include "EnumElement.h"
#include "Finding.h"
#include "LeafSupport_impl.h"
#include "core/Warnings.h"

#include <QDebug>

namespace Quelvo::Detail {

inline QString xmlCode(const QMap<int, QString> &codes, int value, const char *type)
{
    const auto it = codes.constFind(value);
    if (it != codes.constEnd())
        return it.value();
    ::Quelvo::libraryWarning(
            int(Finding::Kind::BadEnumeration), QLatin1String(type),
            debugText(QStringLiteral("unsupported type.")),
            QStringLiteral("the value %1 has no XML code: written as empty text").arg(value));
    return QString();
}

// An enumerator name a setter drops as empty: told to a collector, as Qt's log never was.
template<class V>
V namedValue(const QString &text, const char *type)
{
    const V v = V::fromString(text);
    if (v == V() && !text.isEmpty() && text != V().toString() && text != QLatin1String("0"))
        ::Quelvo::libraryNotice(int(Finding::Kind::BadEnumeration), QLatin1String(type),
                                quotedText(text)
                                        + QStringLiteral(" is no name of the list: set as empty"));
    return v;
}

template<class V>
V fromXmlCode(const QMap<int, QString> &table, const QString &text)
{
    if (text.simplified().isEmpty())
        return V();
    const QString lower = text.toLower();
    const QMap<int, QString> codes = table; // a shared copy: the walk never detaches it
    for (auto it = codes.constBegin(); it != codes.constEnd(); ++it) {
        if (it.value().toLower() == lower)
            return V::fromInt(it.key());
    }
    return V::fromString(text);
}

template<class V>
void writeEnumJSON(QJsonObject &json, const V &value, const QVariant &alias, bool writeEmpty)
{
    writeAliasJSON(json, alias, writeEmpty);
    json.insert(valueKey(), value.toString());
}

template<class V>
void readEnumJSON(const QJsonObject &json, V &value, QVariant &alias)
{
    readAliasJSON(json, alias);
    value = V::fromString(json.value(valueKey()).toString());
}

} // namespace Quelvo::Detail

// XMLTEXT: an expression of m_core.value giving the element text.
#define QUELVO_ENUM_ELEMENT_DEFINE(Class, XMLTEXT) \
    bool Class::operator==(const Class &o) const \
    { \
        return this == &o || m_core == o.m_core; \
    } \
    bool Class::isEmpty() const \
    { \
        return m_core.value == Value() && m_core.hasDefaultAlias(); \
    } \
    bool Class::isValueDefault() const \
    { \
        return m_core.value == Value(); \
    } \
    bool Class::isEmptyXML() const \
    { \
        return m_core.value == Value(); \
    } \
    auto Class::getValue() const->const Value & \
    { \
        return m_core.value; \
    } \
    void Class::setValue(const Value &value) \
    { \
        m_core.value = value; \
    } \
    void Class::setValue(const Value &value, const QVariant &alias) \
    { \
        m_core.value = value; \
        m_core.alias = alias; \
    } \
    void Class::setValue(const QString &text) \
    { \
        m_core.value = ::Quelvo::Detail::namedValue<Value>(text, #Class); \
    } \
    void Class::setValue(const QString &text, const QVariant &alias) \
    { \
        m_core.value = ::Quelvo::Detail::namedValue<Value>(text, #Class); \
        m_core.alias = alias; \
    } \
    void Class::setValue(int value) \
    { \
        m_core.value = Value::fromInt(value); \
    } \
    void Class::setValue(int value, const QVariant &alias) \
    { \
        m_core.value = Value::fromInt(value); \
        m_core.alias = alias; \
    } \
    QString Class::toString() const \
    { \
        return m_core.value.toString(); \
    } \
    QString Class::toXMLString() const \
    { \
        return XMLTEXT; \
    } \
    void Class::writeJSON(QJsonObject &json, bool writeEmpty) const \
    { \
        ::Quelvo::Detail::writeEnumJSON(json, m_core.value, m_core.alias, writeEmpty); \
    } \
    void Class::readJSON(const QJsonObject &json) \
    { \
        ::Quelvo::Detail::readEnumJSON(json, m_core.value, m_core.alias); \
    } \
    void Class::writeXML(QXmlStreamWriter &writer) const \
    { \
        ::Quelvo::Detail::writeLeafXMLPlain(writer, m_core.alias, toXMLString()); \
    }

// For a class with an XML code table, held in the source as a namespace-level QMap, so that it
// is built once while the library loads.
#define QUELVO_ENUM_ELEMENT_DEFINE_XML_CODES(Class, TABLE) \
    QUELVO_ENUM_ELEMENT_DEFINE(Class, \
                               ::Quelvo::Detail::xmlCode(TABLE, m_core.value.toInt(), #Class)) \
    void Class::fromXMLString(const QString &text) \
    { \
        m_core.value = ::Quelvo::Detail::fromXmlCode<Value>(TABLE, text); \
    } \
    const QMap<int, QString> &Class::xmlCodes() \
    { \
        return TABLE; \
    }
