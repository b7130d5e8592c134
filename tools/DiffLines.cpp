#include "Diff.h"
#include "Diff_p.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>
#include <vector>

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

QString textBelow(const Quelvo::Path &above, const Quelvo::Path &path)
{
    return path.text().mid(above.text().size());
}

QString placeText(const Quelvo::Path &path, const Quelvo::Path &named, const QString &name)
{
    if (named.isEmpty())
        return path.text();
    return named.text() + name + textBelow(named, path);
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

/// The number a change of a part's "Gemeinde" gives on side @p v, or -1.
qint64 numberOf(const QJsonValue &v)
{
    bool ok = false;
    const qint64 n = v.toString().toLongLong(&ok);
    return ok && n >= 0 ? n : -1;
}

/// A run of parts next to each other, their numbers all moved by one offset.
struct Run
{
    int first = -1; ///< the change of its first part's number
    int last = -1; ///< that of its last part
    int length = 0;
    qint64 offset = 0;
};

/// The runs of @p changes, by the change of their first part's number, and for each change
/// of a number the run it belongs to.
std::pair<std::vector<Run>, std::vector<int>> runsOf(const QVector<Change> &changes)
{
    std::vector<Run> runs;
    std::vector<int> in(size_t(changes.size()), -1);
    for (int k = 0; k < changes.size(); ++k) {
        const Change &c = changes.at(k);
        const qint64 before = numberOf(c.before);
        const qint64 after = numberOf(c.after);
        if (c.part < 0 || before < 0 || after < 0)
            continue;
        const qint64 offset = after - before;
        if (!runs.empty()) {
            Run &run = runs.back();
            const Change &last = changes.at(run.last);
            if (last.part + 1 == c.part && run.offset == offset
                && last.named.parent() == c.named.parent()) {
                run.last = k;
                ++run.length;
                in[size_t(k)] = int(runs.size()) - 1;
                continue;
            }
        }
        runs.push_back({k, k, 1, offset});
        in[size_t(k)] = int(runs.size()) - 1;
    }
    return std::make_pair(runs, in);
}

} // namespace

QByteArray changeLines(const QVector<Change> &changes)
{
    const auto [runs, in] = runsOf(changes);
    QByteArray out;
    for (int k = 0; k < changes.size(); ++k) {
        const Change &c = changes.at(k);
        const int r = in.at(size_t(k));
        if (r >= 0 && runs.at(size_t(r)).length > 1) {
            // Removing the first of many parts renumbers the rest: one line says it.
            const Run &run = runs.at(size_t(r));
            if (run.first != k)
                continue;
            const Change &last = changes.at(run.last);
            // The run is named where its first part's number stands: between the first part
            // and the number, the last part's position and name.
            const QString parts = c.name + QStringLiteral("..")
                    + textBelow(last.named.parent(), last.named) + last.name;
            out += (placeText(c.path, c.named, parts) + QStringLiteral(": ")
                    + quoted(c.before.toString()) + QStringLiteral("..")
                    + quoted(last.before.toString()) + QStringLiteral(" -> ")
                    + quoted(c.after.toString()) + QStringLiteral("..")
                    + quoted(last.after.toString()) + QStringLiteral(" (")
                    + (run.offset > 0 ? QStringLiteral("+") : QString())
                    + QString::number(run.offset) + QStringLiteral(")\n"))
                           .toUtf8();
            continue;
        }
        out += placeText(c.path, c.named, c.name).toUtf8() + ": ";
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
    for (const Change &c : changes)
        array.append(QJsonObject {
                {QStringLiteral("path"), c.path.text()},
                {QStringLiteral("old"), c.before.isUndefined() ? QJsonValue() : c.before},
                {QStringLiteral("new"), c.after.isUndefined() ? QJsonValue() : c.after}});
    return QJsonDocument(QJsonObject {{QStringLiteral("changes"), array},
                                      {QStringLiteral("notes"), QJsonArray::fromStringList(notes)}})
            .toJson(QJsonDocument::Indented);
}

} // namespace Quelvo::GSTZ::Tool
