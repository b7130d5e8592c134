#include "Summary.h"

#include "EnumText.h"
#include "FieldLabels.h"
#include "SummaryFields.h"
#include "SummaryLayout.h"
#include "Terminal.h"
#include "gstz/Figures.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QMap>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QVector>

using namespace Quelvo::GSTZ::Tool::Schema;

namespace Quelvo::GSTZ::Tool {

namespace {

using namespace SummaryLayout;
using namespace SummaryFields;

/// Texts joined by @p separator, the empty ones left out; "-" when all are empty.
QString joined(const QStringList &parts, const QString &separator = QStringLiteral(", "))
{
    QStringList filled;
    for (const QString &part : parts) {
        if (!part.isEmpty() && part != none())
            filled << part;
    }
    return filled.isEmpty() ? none() : filled.join(separator);
}

/// Label and value pairs, the labels padded to one width throughout the summary; a long value
/// wraps below itself.
QString labelled(const QVector<QPair<QString, QString>> &pairs, const Style &style)
{
    Table table({Column {false, 0}, Column {false, 1}});
    for (const auto &pair : pairs)
        table.add({pair.first.leftJustified(10), pair.second});
    return table.render(QStringLiteral("  "), style.width);
}

/// The head of @p f's row or column: the label of its head, or the summary's own text.
QString headOf(const Field &f)
{
    return f.ownHead ? QCoreApplication::translate("gstz", f.ownHead) : fieldLabel(f.head);
}

/// The rows of the fields in @p section that stand in rows, each a label and its value: the
/// fields a row joins, the empty ones left out.
QVector<QPair<QString, QString>> rowsIn(const Quelvo::Path &section, const Declaration &d,
                                        const FigureAnalysis &a, const Style &style)
{
    struct Row
    {
        QString label;
        QVector<QStringList> groups; ///< joined by ", ", the texts within one by " "
    };
    QVector<Row> rows;
    for (const Field &f : fields()) {
        const bool inRow =
                f.stand == Stand::Row || f.stand == Stand::Joined || f.stand == Stand::Beside;
        if (!inRow || !section.contains(f.place))
            continue;
        const QString value = f.value(d, a, style, 0);
        if (f.stand == Stand::Row)
            rows.append({headOf(f), {{value}}});
        else if (f.stand == Stand::Joined && !rows.isEmpty())
            rows.last().groups.append({value});
        else if (f.stand == Stand::Beside && !rows.isEmpty() && !rows.last().groups.isEmpty())
            rows.last().groups.last().append(value);
    }
    QVector<QPair<QString, QString>> out;
    for (const Row &row : rows) {
        QStringList groups;
        for (const QStringList &words : row.groups)
            groups << joined(words, QStringLiteral(" "));
        out.append({row.label, joined(groups)});
    }
    return out;
}

// A section's heading is the summary's own text, with the record's name beside it.
QString header(const Declaration &d, const FigureAnalysis &a, const Style &style)
{
    return QCoreApplication::translate("gstz", "Header (Vorsatz)\n")
            + labelled(rowsIn((declarationAt() / &Declaration::Vorsatz).path(), d, a, style),
                       style);
}

QString company(const Declaration &d, const FigureAnalysis &a, const Style &style)
{
    return QCoreApplication::translate("gstz", "Company (Allg)\n")
            + labelled(rowsIn((declarationAt() / &Declaration::GewSt1D / &GewSt1D_67939_CType::Allg)
                                      .path(),
                              d, a, style),
                       style);
}

QString apportionment(const Declaration &d, const FigureAnalysis &a, const Style &style)
{
    const QString head = QCoreApplication::translate("gstz", "Apportionment (Ang_Zerl)\n");
    const auto settings = declarationAt() / &Declaration::GewSt1D / &GewSt1D_67939_CType::Ang_Zerl;
    QVector<QPair<QString, QString>> rows = rowsIn(settings.path(), d, a, style);
    const QVector<Field> heading = fieldsIn(settings.path(), Stand::Heading);
    const QString scalesLabel = heading.isEmpty() ? QString() : headOf(heading.first());
    const int count = int(d.GewSt1D.Ang_Zerl.Abweichung.Zerl.count());
    if (count == 0) {
        rows.append({scalesLabel, none()});
        return head + labelled(rows, style);
    }
    const QVector<Field> columns = fieldsIn(settings.path(), Stand::Column);
    QVector<Column> shapes;
    QStringList heads;
    for (const Field &f : columns) {
        shapes << f.shape;
        heads << headOf(f);
    }
    Table scales(shapes);
    scales.add(heads);
    for (int k = 0; k < count; ++k) {
        QStringList row;
        for (const Field &f : columns)
            row << f.value(d, a, style, k);
        scales.add(row);
    }
    return head + labelled(rows, style) + QStringLiteral("  ") + scalesLabel + QLatin1Char('\n')
            + scales.render(QStringLiteral("    "), style.width);
}

// The column of the figures whose scale is not named: after the five indices.
constexpr int noScale = 6;

/// The parts' place columns, as the field table gives them, and where the layout finds the ones
/// it treats apart.
struct Places
{
    QVector<Field> fields;
    int number = 0; ///< repeated beside the figures of further tables
    int postal = 0; ///< a short German head where room is short
    int town = 0; ///< repeated beside the figures of further tables
    int key = 0; ///< a short German head where room is short

    Places()
    {
        const auto part = (declarationAt() / &Declaration::GewSt1D_BS)[0];
        const auto site = part / &GewSt1D_BS_67939_CType::BS;
        fields = fieldsIn((declarationAt() / &Declaration::GewSt1D_BS).path(), Stand::Column);
        const auto at = [&](const Quelvo::Path &place) {
            for (int i = 0; i < int(fields.size()); ++i) {
                if (fields.at(i).place == place)
                    return i;
            }
            return 0;
        };
        number = at((part / &GewSt1D_BS_67939_CType::Gemeinde).path());
        postal = at((site / &BS_m1777064254_CType::E4101009).path());
        town = at((site / &BS_m1777064254_CType::E4101002).path());
        key = at((site / &BS_m1777064254_CType::E4101103).path());
    }
    int count() const { return int(fields.size()); }
};

/// The row of each column's total below the parts, and where a total given in the settings
/// differs from it, the row of the difference.
void addTotals(Table &table, const Places &places, const QMap<int, QString> &indices,
               const FigureAnalysis &a, const Style &style)
{
    QStringList sum = {QCoreApplication::translate("gstz", "Total")};
    // Where the apportionment settings give a total the parts do not add up to, the
    // difference stands below, for the index whose figures differ.
    QStringList difference = {QCoreApplication::translate("gstz", "Difference")};
    for (int k = 1; k < places.count(); ++k) {
        sum << QString();
        difference << QString();
    }
    bool differs = false;
    for (auto it = indices.cbegin(); it != indices.cend(); ++it) {
        const ScaleFigures *s = it.key() == noScale ? nullptr : a.scale(it.key());
        sum << style.figure(it.key() == noScale ? a.unscaledSum : s ? s->sum : ExactNumber());
        const bool off = s && s->totalGiven() && !s->difference().isZero();
        difference << (off ? (s->difference().sign() > 0 ? QStringLiteral("+") : QString())
                                       + style.figure(s->difference())
                           : QString());
        differs = differs || off;
    }
    table.add(sum, true);
    if (differs)
        table.add(difference, true);
}

/// The parts' table, as narrow as @p style.width asks: whole when it fits; else the places with
/// the first figure columns that fit beside them, and the other figure columns in tables of
/// their own that repeat each part's number and town, as many beside them as fit.
QString partTables(Table all, const Places &places, int figureColumns, const Style &style)
{
    const QString indent = QStringLiteral("  ");
    const int indentWidth = indent.size();
    const int placeColumns = places.count();
    QVector<int> first;
    for (int c = 0; c < placeColumns; ++c)
        first << c;
    const QVector<int> placesOnly = first;
    for (int f = 0; f < figureColumns; ++f)
        first << placeColumns + f;
    if (all.of(first).naturalWidth(indentWidth) <= style.width)
        return all.of(first).render(indent, style.width);
    // The German labels of the postal code and the key are twice as wide as their values:
    // where the places do not fit beside them, short heads leave the room to the town and the
    // street.
    if (style.readable && all.of(placesOnly).naturalWidth(indentWidth) > style.width) {
        //: Short column head of the summary for the postal code, where "Postleitzahl" is too
        //: wide (German: "PLZ")
        all.setHead(places.postal, QCoreApplication::translate("gstz", "Postcode"));
        //: Short column head of the summary for the municipality key, beside the town's
        //: column (German: "Schlüssel")
        all.setHead(places.key, QCoreApplication::translate("gstz", "Key"));
    }
    // The places, and beside them the figure columns that fit.
    int next = 0;
    first = placesOnly;
    while (next < figureColumns) {
        QVector<int> wider = first;
        wider << placeColumns + next;
        if (all.of(wider).naturalWidth(indentWidth) > style.width)
            break;
        first = wider;
        ++next;
    }
    QString out = all.of(first).render(indent, style.width);
    while (next < figureColumns) {
        QVector<int> columns {places.number, places.town, placeColumns + next++};
        while (next < figureColumns) {
            QVector<int> wider = columns;
            wider << placeColumns + next;
            if (all.of(wider).naturalWidth(indentWidth) > style.width)
                break;
            columns = wider;
            ++next;
        }
        out += QLatin1Char('\n') + all.of(columns).render(indent, style.width);
    }
    return out;
}

QString parts(const Declaration &d, const FigureAnalysis &a, const Style &style)
{
    // One column per scale index that any part uses, in index order, and one for the figures
    // without a scale, last: every figure the XML carries is shown and counted.
    QMap<int, QString> indices;
    for (const PartFigures &p : a.parts) {
        for (const ScaleItem &item : p.scales.items) {
            if (item.index > 0)
                indices.insert(item.index, item.code);
            else if (item.withoutScale())
                indices.insert(noScale, QCoreApplication::translate("gstz", "no scale"));
        }
    }
    const Places places;
    QStringList head;
    QVector<Column> columns;
    for (const Field &f : places.fields) {
        head << style.column(f.head);
        columns << f.shape;
    }
    head += indices.values();
    // The figures give way after the places, where a part holds many.
    columns.insert(columns.size(), indices.size(), Column {true, 3});

    Table table(columns);
    table.add(head);
    const int n = int(d.GewSt1D_BS.count());
    for (int i = 0; i < n; ++i) {
        QStringList row;
        for (const Field &f : places.fields)
            row << f.value(d, a, style, i);
        const ScaleList &scales = a.parts.at(i).scales;
        for (auto it = indices.cbegin(); it != indices.cend(); ++it) {
            // A scale named twice in a part is sent twice: both figures shown, both counted.
            QStringList figures;
            for (const ScaleItem &item : scales.items) {
                if (item.filled && (it.key() == noScale ? item.index == 0 : item.index == it.key()))
                    figures << style.figure(item.figure);
            }
            row << (figures.isEmpty() ? none() : figures.join(QStringLiteral(" + ")));
        }
        table.add(row);
    }
    if (!indices.isEmpty())
        addTotals(table, places, indices, a, style);
    return QCoreApplication::translate("gstz", "Municipality parts (GewSt1D_BS): %1\n")
                   .arg(d.GewSt1D_BS.count())
            + (d.GewSt1D_BS.isEmpty() ? QString()
                                      : partTables(table, places, int(indices.size()), style));
}

} // namespace

QString summaryOf(const Declaration &d, int width)
{
    // A German reader writes 1.380.000, an English one 1,380,000.
    const bool german = QLocale().language() == QLocale::German;
    const Style style {german ? QLatin1Char('.') : QLatin1Char(','), german, qMax(width, 80)};
    const FigureAnalysis figures = analyseFigures(d);
    return QCoreApplication::translate("gstz", "GewSt 1 D declaration (E21, version %1)\n\n")
                   .arg(Declaration::Version)
            + header(d, figures, style) + QLatin1Char('\n') + company(d, figures, style)
            + QLatin1Char('\n') + apportionment(d, figures, style) + QLatin1Char('\n')
            + parts(d, figures, style);
}

QByteArray summaryJSON(const Declaration &d)
{
    return QJsonDocument(figuresJSON(analyseFigures(d))).toJson(QJsonDocument::Indented);
}

} // namespace Quelvo::GSTZ::Tool
