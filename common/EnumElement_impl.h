/*
 * Gives the enumeration leaf classes their bodies for comparing, setting, and reading and writing
 * JSON and XML. The members of EnumElement reach the value and alias in the derived class's m_core
 * through self() and pass them to free templates in Detail, which know only the value type and the
 * code table. Text and numbers become enumerators through EnumType, which answers None for what it
 * does not find, so unknown input never fails a call.
 */
#pragma once
// Definitions of EnumElement, for the sources of the enumeration classes.

#include "common/EnumElement.h"
#include "common/Finding.h"
#include "common/LeafSupport_impl.h"
#include "core/Warnings.h"

#include <QDebug>

namespace Quelvo::Detail {

inline QString xmlCode(const QMap<int, QString> &codes, int value, const char *(*type)())
{
    // A value stored unchecked can lie outside the table, such as 7 where only 1 has a code; it is
    // reported and gives a null text, so the element is written without content.
    const auto it = codes.constFind(value);
    if (it != codes.constEnd())
        return it.value();
    ::Quelvo::libraryWarning(
            int(Finding::Kind::BadEnumeration), QLatin1String(type()),
            debugText(QStringLiteral("unsupported type.")),
            QStringLiteral("the value %1 has no XML code: written as empty text").arg(value));
    return QString();
}

// An enumerator name a setter drops as empty: told to a collector, as Qt's log never was.
template<class V>
V namedValue(const QString &text, const char *(*type)())
{
    const V v = V::fromString(text);
    // None is also the right answer for empty text, for its own name and for "0", so these three
    // pass without a notice.
    if (v == V() && !text.isEmpty() && text != V().toString() && text != QLatin1String("0"))
        ::Quelvo::libraryNotice(int(Finding::Kind::BadEnumeration), QLatin1String(type()),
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
    // Codes go before names and numbers: if the table maps 1 to "2", the text "2" gives enumerator
    // 1. The map runs in ascending key order, so of codes equal but for case the lowest number
    // wins.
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
    // Written even for None, whatever writeEmpty says, as that flag governs only the alias.
    json.insert(valueKey(), value.toString());
}

template<class V>
void readEnumJSON(const QJsonObject &json, V &value, QVariant &alias)
{
    readAliasJSON(json, alias);
    // A JSON number is no string and turns into empty text here, hence None; the string "3" is
    // looked up as number 3. Unlike setValue(), this gives no notice.
    value = V::fromString(json.value(valueKey()).toString());
}

} // namespace Quelvo::Detail

namespace Quelvo::EXML {

// The class's name without its scope, as its warnings name it; asked for only when one is given.
template<class D>
const char *enumClassName()
{
    const char *name = D::staticMetaObject.className();
    for (const char *p = name; *p; ++p) {
        // Moves past each colon, so "Quelvo::EXML::Ja1BaseCType" ends at "Ja1BaseCType", still
        // inside the meta-object's own string.
        if (*p == ':')
            name = p + 1;
    }
    return name;
}

template<class D>
bool EnumElement<D>::operator==(const D &o) const
{
    return this == &o || self().m_core == o.m_core;
}
template<class D>
bool EnumElement<D>::isEmpty() const
{
    return isValueDefault() && self().m_core.hasDefaultAlias();
}
template<class D>
bool EnumElement<D>::isValueDefault() const
{
    return self().m_core.value == typename D::Value();
}
template<class D>
bool EnumElement<D>::isEmptyXML() const
{
    return isValueDefault();
}
template<class D>
void EnumElement<D>::setValue(const QString &text)
{
    self().m_core.value = Detail::namedValue<typename D::Value>(text, &enumClassName<D>);
}
template<class D>
void EnumElement<D>::setValue(const QString &text, const QVariant &alias)
{
    setValue(text);
    self().m_core.alias = alias;
}
template<class D>
void EnumElement<D>::setValue(int value)
{
    // A number outside the list becomes None without the notice that unknown text gets.
    self().m_core.value = D::Value::fromInt(value);
}
template<class D>
void EnumElement<D>::setValue(int value, const QVariant &alias)
{
    setValue(value);
    self().m_core.alias = alias;
}
template<class D>
QString EnumElement<D>::toString() const
{
    return self().m_core.value.toString();
}
template<class D>
QString EnumElement<D>::toXMLString() const
{
    if constexpr (Detail::HasEnumCodes<D>::value)
        return Detail::xmlCode(D::xmlCodes(), self().m_core.value.toInt(), &enumClassName<D>);
    else
        return toString();
}
template<class D>
void EnumElement<D>::readXMLCode(const QString &text)
{
    // Explicit instantiation compiles this member for classes without a code table too, so the
    // call to xmlCodes() must sit in a discarded branch.
    if constexpr (Detail::HasEnumCodes<D>::value)
        self().m_core.value = Detail::fromXmlCode<typename D::Value>(D::xmlCodes(), text);
    else
        Q_UNUSED(text)
}
template<class D>
void EnumElement<D>::writeJSON(QJsonObject &json, bool writeEmpty) const
{
    Detail::writeEnumJSON(json, self().m_core.value, self().m_core.alias, writeEmpty);
}
template<class D>
void EnumElement<D>::readJSON(const QJsonObject &json)
{
    Detail::readEnumJSON(json, self().m_core.value, self().m_core.alias);
}
template<class D>
void EnumElement<D>::writeXML(QXmlStreamWriter &writer) const
{
    Detail::writeLeafXMLPlain(writer, self().m_core.alias, toXMLString());
}

} // namespace Quelvo::EXML
