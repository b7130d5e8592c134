#include "Summary.h"

#include "EnumText.h"
#include "FieldLabels.h"
#include "gstz/Figures.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QMap>
#include <QStringList>
#include <QVector>

using namespace Quelvo::GSTZ::Tool::Schema;

namespace Quelvo::GSTZ::Tool {

namespace {

const QString none = QStringLiteral("-");

/// A leaf as written to XML, or "-" when it would not be written.
template<class Leaf>
QString text(const Leaf &leaf)
{
    return leaf.isEmptyXML() ? none : leaf.toXMLString();
}

/// How the summary speaks to its reader. In English as it always has: plain figures, an
/// enumeration as its code and enumerator ("01 Veranlagung"), the parts' columns by element. A
/// German reader gets "1.380.000", the enumeration as text ("1 = § 29 Abs. 1 Nr. 1 GewStG
/// (Regelfall)") and every column by its label.
struct Style
{
    QChar group;
    bool readable = false;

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

/// Columns padded to their widest cell; the columns flagged in @p right align right.
class Table
{
public:
    explicit Table(QVector<bool> right) : m_right(std::move(right)) { }
    void add(QStringList row) { m_rows << std::move(row); }

    QString render(const QString &indent) const
    {
        QVector<int> widths(m_right.size(), 0);
        for (const QStringList &row : m_rows) {
            for (int c = 0; c < row.size(); ++c)
                widths[c] = qMax(widths[c], row.at(c).size());
        }
        QString out;
        for (const QStringList &row : m_rows) {
            QString line = indent;
            for (int c = 0; c < row.size(); ++c) {
                if (c > 0)
                    line += QStringLiteral("  ");
                line += m_right.at(c) ? row.at(c).rightJustified(widths.at(c))
                                      : row.at(c).leftJustified(widths.at(c));
            }
            out += stripEnd(line) + QLatin1Char('\n');
        }
        return out;
    }

private:
    static QString stripEnd(QString line)
    {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        return line;
    }

    QVector<QStringList> m_rows;
    QVector<bool> m_right;
};

/// Label and value pairs, the labels padded to one width throughout the summary.
QString fields(const QVector<QPair<QString, QString>> &pairs)
{
    Table table({false, false});
    for (const auto &pair : pairs)
        table.add({pair.first.leftJustified(10), pair.second});
    return table.render(QStringLiteral("  "));
}

// The fields' labels come from the label table; a section's heading is the summary's own text,
// with the record's name beside it.
QString header(const Vorsatz_67939_CType &v, const Style &style)
{
    return QCoreApplication::translate("gstz", "Header (Vorsatz)\n")
            + fields({
                    {fieldLabel(u"Unterfallart"), text(v.Unterfallart)},
                    {fieldLabel(u"Vorgang"), style.coded(v.Vorgang)},
                    {fieldLabel(u"StNr"), text(v.StNr)},
                    {fieldLabel(u"Zeitraum"), text(v.Zeitraum)},
                    {fieldLabel(u"AbsName"),
                     joined({text(v.AbsName), text(v.AbsStr),
                             joined({text(v.AbsPlz), text(v.AbsOrt)}, QStringLiteral(" "))})},
            });
}

QString company(const Allg_2116135800_CType &a, const Style &style)
{
    return QCoreApplication::translate("gstz", "Company (Allg)\n")
            + fields({
                    {fieldLabel(u"E4100301"), text(a.Untern.E4100301)},
                    {fieldLabel(u"E4100810"),
                     joined({text(a.Untern.E4100401), style.coded(a.Rechtsf.E4100810)})},
            });
}

QString apportionment(const Ang_Zerl_2116135800_CType &z, const FigureAnalysis &a,
                      const Style &style)
{
    const QString head = QCoreApplication::translate("gstz", "Apportionment (Ang_Zerl)\n");
    const QPair<QString, QString> kind = {fieldLabel(u"Art"), style.coded(z.Art.E4100922)};
    if (z.Abweichung.Zerl.isEmpty())
        return head + fields({kind, {fieldLabel(u"Abweichung"), none}});
    Table scales({false, false, false, true});
    scales.add({fieldLabel(u"Zerlegungsmassstab"), QCoreApplication::translate("gstz", "Text"),
                fieldLabel(u"E4101602"), fieldLabel(u"E4101003")});
    int k = 0;
    for (const Zerl_m1497392813_CType &scale : z.Abweichung.Zerl) {
        const ScaleItem &item = a.settings.items.at(k++);
        scales.add({text(scale.Zerlegungsmassstab), text(scale.E4101601),
                    style.readable ? style.coded(scale.E4101602) : text(scale.E4101602),
                    item.filled ? style.figure(item.figure) : none});
    }
    return head + fields({kind}) + QStringLiteral("  ") + fieldLabel(u"Abweichung")
            + QLatin1Char('\n') + scales.render(QStringLiteral("    "));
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
    table.add(sum);
    if (differs)
        table.add(difference);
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
    QVector<bool> right = {true, false, false, false, false};
    right.insert(right.size(), indices.size(), true);

    Table table(right);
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
            + (d.GewSt1D_BS.isEmpty() ? QString() : table.render(QStringLiteral("  ")));
}

} // namespace

QString summaryOf(const Declaration &d)
{
    // A German reader writes 1.380.000; the English summary keeps its plain figures.
    const bool german = QLocale().language() == QLocale::German;
    const Style style {german ? QLatin1Char('.') : QChar(), german};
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
