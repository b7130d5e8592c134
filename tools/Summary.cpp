#include "Summary.h"

#include "EnumText.h"
#include "FieldLabels.h"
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

const QString none = QStringLiteral("-");

/// A leaf as written to XML, or "-" when it would not be written.
template<class Leaf>
QString text(const Leaf &leaf)
{
    return leaf.isEmptyXML() ? none : leaf.toXMLString();
}

/// How the summary speaks to its reader. In English: figures as "1,380,000", an enumeration as
/// its code and enumerator ("01 Veranlagung"), the parts' columns by element. A German reader
/// gets "1.380.000", the enumeration as text ("1 = § 29 Abs. 1 Nr. 1 GewStG (Regelfall)") and
/// every column by its label. No line is wider than @c width columns.
struct Style
{
    QChar group;
    bool readable = false;
    int width = 80;

    QString figure(const ExactNumber &n) const { return n.toString(group); }

    template<class Leaf>
    QString coded(const Leaf &leaf) const
    {
        if (leaf.isEmptyXML())
            return none;
        const QString name = leaf.toString();
        if (readable)
            return enumShown(leaf.toXMLString(), name);
        return name.isEmpty() || name == leaf.toXMLString()
                ? leaf.toXMLString()
                : leaf.toXMLString() + QLatin1Char(' ') + name;
    }

    /// The head of the parts' column of @p member.
    QString column(const char16_t *member) const
    {
        return readable ? fieldLabel(member) : QString::fromUtf16(member);
    }
};

/// Texts joined by @p separator, the empty ones left out; "-" when all are empty.
QString joined(const QStringList &parts, const QString &separator = QStringLiteral(", "))
{
    QStringList filled;
    for (const QString &part : parts) {
        if (!part.isEmpty() && part != none)
            filled << part;
    }
    return filled.isEmpty() ? none : filled.join(separator);
}

/// Label and value pairs, the labels padded to one width throughout the summary; a long value
/// wraps below itself.
QString fields(const QVector<QPair<QString, QString>> &pairs, const Style &style)
{
    Table table({Column {false, 0}, Column {false, 1}});
    for (const auto &pair : pairs)
        table.add({pair.first.leftJustified(10), pair.second});
    return table.render(QStringLiteral("  "), style.width);
}

// The fields' labels come from the label table; a section's heading is the summary's own text,
// with the record's name beside it.
QString header(const Vorsatz_67939_CType &v, const Style &style)
{
    return QCoreApplication::translate("gstz", "Header (Vorsatz)\n")
            + fields(
                    {
                            {fieldLabel(u"Unterfallart"), text(v.Unterfallart)},
                            {fieldLabel(u"Vorgang"), style.coded(v.Vorgang)},
                            {fieldLabel(u"StNr"), text(v.StNr)},
                            {fieldLabel(u"Zeitraum"), text(v.Zeitraum)},
                            {fieldLabel(u"AbsName"),
                             joined({text(v.AbsName), text(v.AbsStr),
                                     joined({text(v.AbsPlz), text(v.AbsOrt)},
                                            QStringLiteral(" "))})},
                    },
                    style);
}

QString company(const Allg_2116135800_CType &a, const Style &style)
{
    return QCoreApplication::translate("gstz", "Company (Allg)\n")
            + fields(
                    {
                            {fieldLabel(u"E4100301"), text(a.Untern.E4100301)},
                            {fieldLabel(u"E4100810"),
                             joined({text(a.Untern.E4100401), style.coded(a.Rechtsf.E4100810)})},
                    },
                    style);
}

QString apportionment(const Ang_Zerl_2116135800_CType &z, const FigureAnalysis &a,
                      const Style &style)
{
    const QString head = QCoreApplication::translate("gstz", "Apportionment (Ang_Zerl)\n");
    const QPair<QString, QString> kind = {fieldLabel(u"Art"), style.coded(z.Art.E4100922)};
    if (z.Abweichung.Zerl.isEmpty())
        return head + fields({kind, {fieldLabel(u"Abweichung"), none}}, style);
    Table scales({Column {false, 0}, Column {false, 1}, Column {false, 1}, Column {true, 2}});
    scales.add({fieldLabel(u"Zerlegungsmassstab"), QCoreApplication::translate("gstz", "Text"),
                fieldLabel(u"E4101602"), fieldLabel(u"E4101003")});
    int k = 0;
    for (const Zerl_m1497392813_CType &scale : z.Abweichung.Zerl) {
        const ScaleItem &item = a.settings.items.at(k++);
        scales.add({text(scale.Zerlegungsmassstab), text(scale.E4101601),
                    style.readable ? style.coded(scale.E4101602) : text(scale.E4101602),
                    item.filled ? style.figure(item.figure) : none});
    }
    return head + fields({kind}, style) + QStringLiteral("  ") + fieldLabel(u"Abweichung")
            + QLatin1Char('\n') + scales.render(QStringLiteral("    "), style.width);
}

// The column of the figures whose scale is not named: after the five indices.
constexpr int noScale = 6;

/// The row of each column's total below the parts, and where a total given in the settings
/// differs from it, the row of the difference.
void addTotals(Table &table, const QMap<int, QString> &indices, const FigureAnalysis &a,
               const Style &style)
{
    QStringList sum = {QCoreApplication::translate("gstz", "Total"), QString(), QString(),
                       QString(), QString()};
    // Where the apportionment settings give a total the parts do not add up to, the
    // difference stands below, for the index whose figures differ.
    QStringList difference = {QCoreApplication::translate("gstz", "Difference"), QString(),
                              QString(), QString(), QString()};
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

// The parts' columns: the number and the place, then one per figure column.
constexpr int numberColumn = 0;
constexpr int townColumn = 2;
constexpr int placeColumns = 5;

/// The parts' table, as narrow as @p style.width asks: whole when it fits; else the places with
/// the first figure columns that fit beside them, and the other figure columns in tables of
/// their own that repeat each part's number and town, as many beside them as fit.
QString partTables(Table all, int figureColumns, const Style &style)
{
    const QString indent = QStringLiteral("  ");
    const int indentWidth = indent.size();
    QVector<int> first {0, 1, 2, 3, 4};
    for (int f = 0; f < figureColumns; ++f)
        first << placeColumns + f;
    if (all.of(first).naturalWidth(indentWidth) <= style.width)
        return all.of(first).render(indent, style.width);
    // The German labels of the postal code and the key are twice as wide as their values:
    // where the places do not fit beside them, short heads leave the room to the town and the
    // street.
    if (style.readable && all.of({0, 1, 2, 3, 4}).naturalWidth(indentWidth) > style.width) {
        //: Short column head of the summary for the postal code, where "Postleitzahl" is too
        //: wide (German: "PLZ")
        all.setHead(1, QCoreApplication::translate("gstz", "Postcode"));
        //: Short column head of the summary for the municipality key, beside the town's
        //: column (German: "Schlüssel")
        all.setHead(4, QCoreApplication::translate("gstz", "Key"));
    }
    // The places, and beside them the figure columns that fit.
    int next = 0;
    first.resize(placeColumns);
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
        QVector<int> columns {numberColumn, townColumn, placeColumns + next++};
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
    QStringList head = {style.column(u"Gemeinde"), style.column(u"E4101009"),
                        style.column(u"E4101002"), style.column(u"E4101102"),
                        style.column(u"E4101103")};
    head += indices.values();
    // The street gives way first, then the town, then the figures where a part holds many.
    QVector<Column> columns = {{true, 0}, {false, 0}, {false, 2}, {false, 1}, {false, 0}};
    columns.insert(columns.size(), indices.size(), Column {true, 3});

    Table table(columns);
    table.add(head);
    int i = 0;
    for (const GewSt1D_BS_67939_CType &part : d.GewSt1D_BS) {
        const BS_m1777064254_CType &bs = part.BS;
        QStringList row = {text(part.Gemeinde), text(bs.E4101009), text(bs.E4101002),
                           text(bs.E4101102), text(bs.E4101103)};
        const ScaleList &scales = a.parts.at(i++).scales;
        for (auto it = indices.cbegin(); it != indices.cend(); ++it) {
            // A scale named twice in a part is sent twice: both figures shown, both counted.
            QStringList figures;
            for (const ScaleItem &item : scales.items) {
                if (item.filled && (it.key() == noScale ? item.index == 0 : item.index == it.key()))
                    figures << style.figure(item.figure);
            }
            row << (figures.isEmpty() ? none : figures.join(QStringLiteral(" + ")));
        }
        table.add(row);
    }
    if (!indices.isEmpty())
        addTotals(table, indices, a, style);
    return QCoreApplication::translate("gstz", "Municipality parts (GewSt1D_BS): %1\n")
                   .arg(d.GewSt1D_BS.count())
            + (d.GewSt1D_BS.isEmpty() ? QString() : partTables(table, int(indices.size()), style));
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
            + header(d.Vorsatz, style) + QLatin1Char('\n') + company(d.GewSt1D.Allg, style)
            + QLatin1Char('\n') + apportionment(d.GewSt1D.Ang_Zerl, figures, style)
            + QLatin1Char('\n') + parts(d, figures, style);
}

QByteArray summaryJSON(const Declaration &d)
{
    return QJsonDocument(figuresJSON(analyseFigures(d))).toJson(QJsonDocument::Indented);
}

} // namespace Quelvo::GSTZ::Tool
