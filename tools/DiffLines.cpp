/*
 * Writes a list of changes as text lines or as a JSON document. changeLines() goes by the place
 * and turns each value into text through valueText(), while changesJSON() goes by the path and
 * keeps the values as JSON.
 */
#include "Diff.h"
#include "Diff_p.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The changes as a person reads them and as a machine does.
namespace Quelvo::GSTZ::Tool {

namespace Detail {

QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return QLatin1Char('"') + escaped(out) + QLatin1Char('"');
}

} // namespace Detail

using namespace Detail;

namespace {

QByteArray valueText(const QJsonValue &v)
{
    if (v.isNull() || v.isUndefined())
        return "(none)";
    if (v.isString())
        return quoted(v.toString()).toUtf8();
    // Of the values a change holds, only a position is a number: 3 gives [3].
    if (v.isDouble())
        return '[' + QByteArray::number(v.toInt()) + ']';
    return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}

} // namespace

QByteArray changeLines(const QVector<Change> &changes)
{
    QByteArray out;
    for (const Change &c : changes) {
        out += (c.place.isEmpty() ? c.path : c.place).toUtf8() + ": ";
        // The clerk knows what a part removed held: its name says which it was.
        if (c.wholePart && c.after.isNull())
            out += "removed\n";
        else
            out += valueText(c.before) + " -> " + valueText(c.after) + '\n';
    }
    return out;
}

QByteArray changesJSON(const QVector<Change> &changes, const QStringList &notes)
{
    QJsonArray array;
    // An undefined value is made null, as a QJsonObject drops a key whose value is undefined, and
    // "old" or "new" would be missing.
    for (const Change &c : changes)
        array.append(QJsonObject {
                {QStringLiteral("path"), c.path},
                {QStringLiteral("old"), c.before.isUndefined() ? QJsonValue() : c.before},
                {QStringLiteral("new"), c.after.isUndefined() ? QJsonValue() : c.after}});
    return QJsonDocument(QJsonObject {{QStringLiteral("changes"), array},
                                      {QStringLiteral("notes"), QJsonArray::fromStringList(notes)}})
            .toJson(QJsonDocument::Indented);
}

} // namespace Quelvo::GSTZ::Tool
