#pragma once
// What the report and diff tests share: running gstz, and declarations made from the example by
// a few edits.

#include "runprogram.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QVector>

namespace ReportTest {

using Result = ProgramRun;

/// gstz with @p args, as a user runs it; code -1 when it crashed or hung. With @p lang (a LANG
/// value), in that language alone, whatever the machine's.
inline Result runGstz(const QStringList &args, const QString &lang = QString())
{
    return runProgram(QStringLiteral(GSTZ_PROGRAM), args, {}, lang, {}, 120);
}

/// Why @p r is not a failure with exit code @p code and one line "gstz: …@p message…" on
/// standard error, nothing on standard output; empty when it is.
inline QString notTheError(const Result &r, int code, const QString &message)
{
    if (r.code != code)
        return QStringLiteral("exit code %1, expected %2").arg(r.code).arg(code);
    if (!r.out.isEmpty() || !r.err.startsWith("gstz: ") || !r.err.contains(message.toUtf8())
        || r.err.count('\n') != 1)
        return QStringLiteral("output: %1, errors: %2")
                .arg(QString::fromUtf8(r.out), QString::fromUtf8(r.err));
    return QString();
}

inline QJsonObject example()
{
    QFile file(QStringLiteral(QUELVO_SOURCE_DIR "/examples/declaration.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

/// @p node with @p change applied at @p path, its keys and array positions (from 0) in order;
/// an empty path is the node itself.
template<class Change>
QJsonValue edited(const QJsonValue &node, QStringList path, const Change &change)
{
    if (path.isEmpty())
        return change(node);
    const QString step = path.takeFirst();
    if (node.isArray()) {
        QJsonArray array = node.toArray();
        const int i = step.toInt();
        array[i] = edited(array.at(i), path, change);
        return array;
    }
    QJsonObject object = node.toObject();
    object[step] = edited(object.value(step), path, change);
    return object;
}

/// One edit of a document: "set PATH VALUE" (a JSON object or string, else the text), "remove PATH"
/// (a key or an array item), "swap PATH I J" (two items of the array at PATH), "append PATH JSON".
/// PATH is dotted: E21.GewSt1D_BS_Array.0.BS.E4101002.value.
inline QJsonObject apply(QJsonObject document, const QString &edit)
{
    const QStringList words = edit.split(QLatin1Char(' '));
    const QString op = words.value(0);
    QStringList path = words.value(1).split(QLatin1Char('.'));
    const QString rest = edit.section(QLatin1Char(' '), 2);
    // An object or a quoted string is JSON; anything else is the text itself.
    const auto json = [](const QString &text) {
        if (!text.startsWith(QLatin1Char('{')) && !text.startsWith(QLatin1Char('"')))
            return QJsonValue(text);
        const QJsonDocument d = QJsonDocument::fromJson("[" + text.toUtf8() + "]");
        return d.isArray() ? d.array().at(0) : QJsonValue(text);
    };
    QJsonValue root = document;
    if (op == QLatin1String("set")) {
        root = edited(root, path, [&](const QJsonValue &) { return json(rest); });
    } else if (op == QLatin1String("remove")) {
        const QString last = path.takeLast();
        root = edited(root, path, [&](const QJsonValue &v) -> QJsonValue {
            if (v.isArray()) {
                QJsonArray a = v.toArray();
                a.removeAt(last.toInt());
                return a;
            }
            QJsonObject o = v.toObject();
            o.remove(last);
            return o;
        });
    } else if (op == QLatin1String("swap")) {
        root = edited(root, path, [&](const QJsonValue &v) -> QJsonValue {
            QJsonArray a = v.toArray();
            const int i = words.value(2).toInt();
            const int j = words.value(3).toInt();
            const QJsonValue t = a.at(i);
            a[i] = a.at(j);
            a[j] = t;
            return a;
        });
    } else if (op == QLatin1String("append")) {
        root = edited(root, path, [&](const QJsonValue &v) -> QJsonValue {
            QJsonArray a = v.toArray();
            a.append(json(rest));
            return a;
        });
    }
    return root.toObject();
}

inline QJsonObject applied(QJsonObject document, const QStringList &edits)
{
    for (const QString &e : edits)
        document = apply(document, e);
    return document;
}

/// The town names of widest(): each of the 25 characters the field allows, one a single word.
inline QStringList widestTowns()
{
    return {QStringLiteral("Mönchengladbach-Rheindahl"),
            QStringLiteral("Schmedeswurtherwestermoor"),
            QStringLiteral("Bad Neustadt an der Saale")};
}

/// The widest declaration a clerk sends: @p n parts in towns of 25 characters (widestTowns(),
/// in turn) and streets of 30, each with the yes codes, the figure of partnerships and @p scales
/// scales of 11-digit figures, whose sums have 13 digits; the company's name as long as the
/// field allows; the settings give each scale, named in 25 characters, with its sum as the
/// total, but for Zerl2, whose total is 7 more. @p figures gets, per scale, the parts' figures.
inline QJsonObject widest(int n, int scales, QVector<QVector<qint64>> *figures)
{
    figures->fill(QVector<qint64>(), scales);
    const QStringList towns = widestTowns();
    QJsonArray parts;
    for (int i = 1; i <= n; ++i) {
        QJsonArray zerl;
        for (int k = 1; k <= scales; ++k) {
            const qint64 figure = 40000000000LL + 1234567LL * ((i * 37) % 61) + 1000 * i + k;
            (*figures)[k - 1].append(figure);
            zerl.append(
                    QJsonObject {{"Zerlegungsmassstab",
                                  QJsonObject {{"value", QStringLiteral("Zerl%1").arg(k)}}},
                                 {"E4101003", QJsonObject {{"value", QString::number(figure)}}}});
        }
        const auto value = [](const QString &v) {
            return QJsonObject {{"value", v}};
        };
        parts.append(QJsonObject {
                {"Gemeinde", value(QString::number(i))},
                {"BS",
                 QJsonObject {{"E4101009", value(QString::number(10000 + i))},
                              {"E4101002", value(towns.at((i - 1) % towns.size()))},
                              {"E4101102",
                               value(QStringLiteral("Industriestraße am Kanal %1")
                                             .arg(i, 5, 10, QLatin1Char('0')))},
                              {"E4101103",
                               value(QStringLiteral("0916%1").arg(i, 4, 10, QLatin1Char('0')))},
                              {"E4101301", value(QStringLiteral("1"))},
                              {"E4101010", value(QStringLiteral("1"))},
                              {"PersG_EU", QJsonObject {{"E4101008", value("99999999999")}}},
                              {"Zerl_MS", QJsonObject {{"Zerl_Array", zerl}}}}}});
    }
    QJsonArray settings;
    for (int k = 1; k <= scales; ++k) {
        qint64 total = k == 2 ? 7 : 0;
        for (qint64 f : figures->at(k - 1))
            total += f;
        settings.append(QJsonObject {
                {"Zerlegungsmassstab", QJsonObject {{"value", QStringLiteral("Zerl%1").arg(k)}}},
                {"E4101601", QJsonObject {{"value", "Arbeitslöhne und Gehälter"}}},
                {"E4101602", QJsonObject {{"value", "kwh"}}},
                {"E4100911", QJsonObject {{"value", QString::number(total)}}}});
    }
    const QString name = QStringLiteral("Muster Bau und Gebäudetechnik Gesellschaft mit "
                                        "beschränkter Haftung und Compagnie "
                                        "Kommanditgesellschaft Nordost")
                                 .left(103);
    QJsonObject document = apply(example(),
                                 QStringLiteral("set E21.GewSt1D.Allg.Untern.E4100301."
                                                "value %1")
                                         .arg(name));
    QJsonObject root = document.value("E21").toObject();
    root.insert("GewSt1D_BS_Array", parts);
    document.insert("E21", root);
    return apply(document,
                 QStringLiteral("set E21.GewSt1D.Ang_Zerl.Abweichung {\"Zerl_Array\":%1}")
                         .arg(QString::fromUtf8(
                                 QJsonDocument(settings).toJson(QJsonDocument::Compact))));
}

} // namespace ReportTest
