#pragma once
// What every leaf writes and reads the same way, for the sources of the leaf classes (through
// the *_impl.h headers); a host does not include it.

#include "core/StringHelper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>
#include <QXmlStreamWriter>

#include <type_traits>
#include <utility>

namespace Quelvo::Detail {

template<class Traits, class = void>
struct HasTypeName : std::false_type
{ };
template<class Traits>
struct HasTypeName<Traits, std::void_t<decltype(Traits::typeName())>> : std::true_type
{ };

/// The name of the leaf type that @p Traits make, for a warning that knows no path.
template<class Traits>
QString leafTypeName()
{
    if constexpr (HasTypeName<Traits>::value)
        return QLatin1String(Traits::typeName());
    else
        return QStringLiteral("a leaf");
}

/// @p text quoted for a warning's finding, cut after 40 characters.
inline QString quotedText(const QString &text)
{
    if (text.size() <= 40)
        return QLatin1Char('"') + text + QLatin1Char('"');
    return QLatin1Char('"') + text.left(40)
            + QStringLiteral("…\" (%1 characters)").arg(text.size());
}

inline QString aliasKey()
{
    return QStringLiteral("alias");
}
inline QString valueKey()
{
    return QStringLiteral("value");
}

inline void writeAliasJSON(QJsonObject &json, const QVariant &alias, bool writeEmpty)
{
    if (writeEmpty) {
        json.insert(aliasKey(), alias.toString());
        return;
    }
    if (alias.isValid()) {
        const QString text = alias.toString();
        if (!text.isEmpty())
            json.insert(aliasKey(), text);
    }
}

inline void readAliasJSON(const QJsonObject &json, QVariant &alias)
{
    const auto it = json.constFind(aliasKey());
    if (it != json.constEnd())
        alias = QVariant(it.value().toString());
}

/// Writes element text with every carriage return as the reference "&#13;": QXmlStreamWriter
/// passes it through raw, which every XML reader turns into a line feed.
inline void writeTextWithReturns(QXmlStreamWriter &writer, const QString &text)
{
    int from = 0;
    for (int cr = text.indexOf(QLatin1Char('\r')); cr >= 0;
         cr = text.indexOf(QLatin1Char('\r'), from)) {
        writer.writeCharacters(text.mid(from, cr - from));
        writer.writeEntityReference(QStringLiteral("#13"));
        from = cr + 1;
    }
    writer.writeCharacters(from == 0 ? text : text.mid(from));
}

inline bool isXmlBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r');
}

/// Writes the white space @p blanks at a text's start or end as data that no reader takes for
/// indentation: in CDATA sections, a carriage return as "&#13;" (a CDATA section cannot keep
/// it).
inline void writeBlanksAsData(QXmlStreamWriter &writer, const QString &blanks)
{
    int from = 0;
    for (int cr = blanks.indexOf(QLatin1Char('\r')); from < blanks.size();
         cr = blanks.indexOf(QLatin1Char('\r'), from)) {
        const int end = cr < 0 ? int(blanks.size()) : cr;
        if (end > from)
            writer.writeCDATA(blanks.mid(from, end - from));
        if (cr < 0)
            break;
        writer.writeEntityReference(QStringLiteral("#13"));
        from = cr + 1;
    }
}

/// Writes element text exactly. Readers take white space holding a line break at a text's
/// start or end for a pretty-printer's indentation, so such white space goes out as data
/// (writeBlanksAsData); every other text is written as it is, a carriage return as "&#13;".
inline void writeText(QXmlStreamWriter &writer, const QString &text)
{
    const int n = int(text.size());
    int lead = 0;
    while (lead < n && isXmlBlank(text.at(lead)))
        ++lead;
    int trail = n;
    while (trail > lead && isXmlBlank(text.at(trail - 1)))
        --trail;
    const auto holdsLineFeed = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            if (text.at(i) == QLatin1Char('\n'))
                return true;
        }
        return false;
    };
    const bool leadData = holdsLineFeed(0, lead);
    const bool trailData = holdsLineFeed(trail, n);
    if (!leadData && !trailData) {
        writeTextWithReturns(writer, text);
        return;
    }
    const int begin = leadData ? lead : 0;
    const int end = trailData ? trail : n;
    if (leadData)
        writeBlanksAsData(writer, text.left(lead));
    if (end > begin)
        writeTextWithReturns(writer, text.mid(begin, end - begin));
    if (trailData)
        writeBlanksAsData(writer, text.mid(trail));
}

/// Writes the "alias" attribute when the alias is valid and its text not empty, without the
/// characters XML 1.0 cannot carry.
inline void writeAliasXML(QXmlStreamWriter &writer, const QVariant &alias)
{
    if (alias.isValid()) {
        const QString a = alias.toString();
        if (!a.isEmpty())
            writer.writeAttribute(aliasKey(), StringHelper::xmlSafe(a));
    }
}

/// The alias attribute and @p text as it is: for texts of digits and code-table entries, which
/// hold no character XML cannot carry and no carriage return.
inline void writeLeafXMLPlain(QXmlStreamWriter &writer, const QVariant &alias, const QString &text)
{
    writeAliasXML(writer, alias);
    writer.writeCharacters(text);
}

/// Writes the "alias" attribute and the element text, both without the characters XML 1.0
/// cannot carry, so that the writer never fails and never writes broken markup.
inline void writeLeafXML(QXmlStreamWriter &writer, const QVariant &alias, const QString &text)
{
    writeAliasXML(writer, alias);
    writeText(writer, StringHelper::xmlSafe(text));
}

/// A JSON value as JSON text (a string in its quotes), a number as Qt 5 reads it: Qt 6 keeps a
/// whole number beyond 2^53 exact, Qt 5 reads every JSON number as a double, so both name the
/// double ("9007199254740992" for 9007199254740993).
inline QString jsonValueText(const QJsonValue &v)
{
    const QJsonValue shown = v.isDouble() ? QJsonValue(v.toDouble()) : v;
    const QByteArray doc = QJsonDocument(QJsonArray {shown}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(doc.mid(1, doc.size() - 2));
}

/// A JSON value as text, for warnings about values that are not what a leaf expects: a string
/// as its text, anything else as its JSON text.
inline QString jsonText(const QJsonValue &v)
{
    return v.isString() ? v.toString() : jsonValueText(v);
}

} // namespace Quelvo::Detail
