// The municipality parts as CSV: the table of columns, their labels and where their leaves sit,
// and the writer of the table.
#include "Parts.h"

#include "FieldLabels.h"
#include "Parts_p.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

using Quelvo::GSTZ::Tool::Declaration;

namespace Quelvo::GSTZ::Tool {

namespace PartsTable {

const Column columns[] = {
        {"Gemeinde", "Gemeinde", "Nummer", Kind::Number, false},
        {"E4101009", "BS.E4101009", "Postleitzahl", Kind::Code, false},
        {"E4101002", "BS.E4101002", "Gemeinde (Ort)", Kind::Text, false},
        {"E4101102", "BS.E4101102", "Straße und Hausnummer", Kind::Text, false},
        {"E4101103", "BS.E4101103", "Amtlicher Gemeindeschlüssel", Kind::Code, false},
        {"E4101301", "BS.E4101301", "Mehrgemeindliche Betriebsstätte", Kind::Code, false},
        {"E4101010", "BS.E4101010", "Zweites Kennzeichen", Kind::Code, true},
        {"Zerl1", nullptr, "Zerlegungsmaßstab 1", Kind::Scale, true},
        {"Zerl2", nullptr, "Zerlegungsmaßstab 2", Kind::Scale, true},
        {"Zerl3", nullptr, "Zerlegungsmaßstab 3", Kind::Scale, true},
        {"Zerl4", nullptr, "Zerlegungsmaßstab 4", Kind::Scale, true},
        {"Zerl5", nullptr, "Zerlegungsmaßstab 5", Kind::Scale, true},
        {"E4101008", "BS.PersG_EU.E4101008", "Einzelunternehmen und Personengesellschaften",
         Kind::Number, true},
};
static_assert(sizeof columns / sizeof columns[0] == columnCount, "columnCount counts the columns");

QString partsPath(int i)
{
    return QStringLiteral("E21.GewSt1D_BS_Array[%1]").arg(i + 1);
}

// The path of the figure in column @p c of part @p part, the scale item @p item of the part.
QString figurePath(int part, const Column &c, int item)
{
    return partsPath(part)
            + (c.kind == Kind::Scale
                       ? QStringLiteral(".BS.Zerl_MS.Zerl_Array[%1].E4101003").arg(item + 1)
                       : QLatin1Char('.') + QLatin1String(c.path));
}

// The label of a column in the one table of labels, in English as the sources write it: a
// scale's column is the label of the scale and its number.
QString labelOf(const Column &c, const QTranslator *translator)
{
    const bool scale = c.kind == Kind::Scale;
    const char *source = fieldLabelSource(QString::fromLatin1(scale ? "Zerl" : c.key));
    QString text = translator ? translator->translate("gstz labels", source) : QString();
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    return scale ? text + QLatin1Char(' ') + QLatin1Char(c.key[4]) : text;
}

QString englishLabel(const Column &c)
{
    return labelOf(c, nullptr);
}

// The German label, whatever the user's language: a sheet headed so reads back anywhere.
QString germanLabel(const Column &c)
{
    static const QTranslator *german = [] {
        static QTranslator translator;
        return translator.load(QStringLiteral(":/gstz/translations/gstz_de.qm")) ? &translator
                                                                                 : nullptr;
    }();
    return labelOf(c, german);
}

QJsonObject objectAt(const QJsonObject &part, const QString &dotted)
{
    QJsonObject o = part;
    for (const QString &key : dotted.split(QLatin1Char('.')))
        o = o.value(key).toObject();
    return o;
}

QString valueAt(const QJsonObject &part, const char *dotted)
{
    return objectAt(part, QLatin1String(dotted)).value(QStringLiteral("value")).toString();
}

QJsonArray scalesOf(const QJsonObject &part)
{
    return objectAt(part, QStringLiteral("BS.Zerl_MS"))
            .value(QStringLiteral("Zerl_Array"))
            .toArray();
}

QString indexOf(const QJsonValue &scale)
{
    return valueAt(scale.toObject(), "Zerlegungsmassstab");
}

void insertLeaf(QJsonObject *part, const QString &dotted, const QString &value)
{
    const QStringList keys = dotted.split(QLatin1Char('.'));
    QJsonObject leaf;
    leaf.insert(QStringLiteral("value"), value);
    QJsonValue inner = leaf;
    for (int depth = keys.size() - 1; depth > 0; --depth) {
        QJsonObject o = objectAt(*part, QStringList(keys.mid(0, depth)).join(QLatin1Char('.')));
        o.insert(keys.at(depth), inner);
        inner = o;
    }
    part->insert(keys.at(0), inner);
}
} // namespace PartsTable

namespace {

using namespace PartsTable;

const QChar separator = QLatin1Char(';');

// The figure of the first scale of @p index in @p part.
QString figureOf(const QJsonObject &part, const QString &index)
{
    for (const QJsonValue &scale : scalesOf(part)) {
        if (indexOf(scale) == index)
            return valueAt(scale.toObject(), "E4101003");
    }
    return QString();
}

// Each part's JSON form, one per item of the tree (an empty part too).
QJsonArray partsOf(const Declaration &declaration)
{
    QJsonArray parts;
    for (const auto &item : declaration.GewSt1D_BS) {
        QJsonObject part;
        item.writeJSON(part, false);
        parts.append(part);
    }
    return parts;
}

// The columns the declaration uses: the fixed ones, the scale indexes its settings or parts
// name, the optional leaves any part fills.
QVector<const Column *> usedColumns(const Declaration &declaration, const QJsonArray &parts)
{
    QSet<QString> used;
    QJsonObject abweichung;
    declaration.GewSt1D.Ang_Zerl.Abweichung.writeJSON(abweichung, false);
    const QJsonArray settings = abweichung.value(QStringLiteral("Zerl_Array")).toArray();
    for (const QJsonValue &scale : settings)
        used << indexOf(scale);
    for (const QJsonValue &part : parts) {
        for (const QJsonValue &scale : scalesOf(part.toObject()))
            used << indexOf(scale);
        for (const Column &c : columns) {
            if (c.path && !valueAt(part.toObject(), c.path).isEmpty())
                used << QLatin1String(c.key);
        }
    }
    QVector<const Column *> chosen;
    for (const Column &c : columns) {
        if (!c.optional || used.contains(QLatin1String(c.key)))
            chosen << &c;
    }
    return chosen;
}

QString rowOf(const QStringList &cells)
{
    QStringList fields;
    for (const QString &cell : cells)
        fields << csvField(cell, separator);
    return fields.join(separator) + QStringLiteral("\r\n");
}

} // namespace

QByteArray partsCsv(const Declaration &declaration, bool labels)
{
    const QJsonArray parts = partsOf(declaration);
    const QVector<const Column *> chosen = usedColumns(declaration, parts);
    QStringList header;
    for (const Column *c : chosen)
        header << (labels ? germanLabel(*c) : QLatin1String(c->key));
    QString text = QChar(0xfeff) + rowOf(header);
    for (int i = 0; i < parts.size(); ++i) {
        const QJsonObject part = parts.at(i).toObject();
        QStringList cells;
        for (const Column *c : chosen) {
            QString cell;
            if (qstrcmp(c->key, "E4101009") == 0) // a number of five digits, as the form shows it
                cell = declaration.GewSt1D_BS.at(i).BS.E4101009.toXMLString();
            else if (c->path)
                cell = valueAt(part, c->path);
            else
                cell = figureOf(part, QLatin1String(c->key));
            // Every column: a declaration with findings may hold any text in a key or a figure.
            cells << guardedText(cell);
        }
        text += rowOf(cells);
    }
    return text.toUtf8();
}

namespace {

// Every alias below @p value, at @p path.
void aliasesIn(const QJsonValue &value, const QString &path, QStringList *lines)
{
    if (value.isArray()) {
        const QJsonArray items = value.toArray();
        for (int i = 0; i < items.size(); ++i)
            aliasesIn(items.at(i), path + QStringLiteral("[%1]").arg(i + 1), lines);
        return;
    }
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == QLatin1String("alias"))
            *lines << path
                            + QCoreApplication::translate("gstz",
                                                          ": its alias \"%1\" has no column")
                                      .arg(it.value().toString());
        else if (it.value().isObject() || it.value().isArray())
            aliasesIn(it.value(), path + QLatin1Char('.') + it.key(), lines);
    }
}

// What the scales of one part hold that the figure columns lose or reorder.
void scalesUncarried(const QJsonObject &part, const QString &path, QStringList *lines)
{
    const QJsonArray scales = scalesOf(part);
    QStringList seen;
    bool ordered = true;
    for (int k = 0; k < scales.size(); ++k) {
        const QString at = path + QStringLiteral(".BS.Zerl_MS.Zerl_Array[%1]: ").arg(k + 1);
        const QString index = indexOf(scales.at(k));
        if (index.isEmpty())
            *lines << at
                            + QCoreApplication::translate(
                                    "gstz", "a scale without its index has no column");
        else if (seen.contains(index))
            *lines << at
                            + QCoreApplication::translate("gstz", "a second %1 has no column")
                                      .arg(index);
        else if (valueAt(scales.at(k).toObject(), "E4101003").isEmpty())
            *lines << at
                            + QCoreApplication::translate("gstz",
                                                          "%1 without a figure is an empty cell")
                                      .arg(index);
        if (!index.isEmpty() && !seen.isEmpty() && index < seen.constLast())
            ordered = false;
        if (!index.isEmpty())
            seen << index;
    }
    if (!ordered)
        *lines << path
                        + QCoreApplication::translate(
                                "gstz",
                                ".BS.Zerl_MS: the scales are not in the order of their "
                                "indexes, as the columns are");
}

} // namespace

QStringList uncarriedByCsv(const Declaration &declaration)
{
    const QJsonArray parts = partsOf(declaration);
    QStringList lines;
    for (int i = 0; i < parts.size(); ++i) {
        aliasesIn(parts.at(i), partsPath(i), &lines);
        scalesUncarried(parts.at(i).toObject(), partsPath(i), &lines);
    }
    return lines;
}
} // namespace Quelvo::GSTZ::Tool
