#include "Summary.h"

#include "EnumText.h"
#include "FieldLabels.h"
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

/// The columns @p text takes on a terminal: one per character, none for a combining mark or
/// an invisible format character, two for a wide East Asian one.
int columnsOf(QStringView text)
{
    int n = 0;
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
            continue;
        case QChar::Other_Format:
            if (c != 0xad) // a soft hyphen is shown
                continue;
            break;
        default:
            break;
        }
        const bool wide = (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0xa4cf)
                || (c >= 0xac00 && c <= 0xd7a3) || (c >= 0xf900 && c <= 0xfaff)
                || (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xff60)
                || (c >= 0xffe0 && c <= 0xffe6) || (c >= 0x1f300 && c <= 0x1f64f)
                || (c >= 0x1f900 && c <= 0x1f9ff) || (c >= 0x20000 && c <= 0x3fffd);
        n += wide ? 2 : 1;
    }
    return n;
}

QString padded(const QString &text, int width, bool right)
{
    const QString fill(qMax(0, width - columnsOf(text)), QLatin1Char(' '));
    return right ? fill + text : text + fill;
}

/// @p word cut into pieces of at most @p width columns, never inside a character with its marks.
QStringList pieces(const QString &word, int width)
{
    QStringList out;
    QString piece;
    int used = 0;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    qsizetype from = 0;
    for (qsizetype to = graphemes.toNextBoundary(); to > 0; to = graphemes.toNextBoundary()) {
        const QString g = word.mid(from, to - from);
        const int w = columnsOf(g);
        if (used + w > width && !piece.isEmpty()) {
            out << piece;
            piece.clear();
            used = 0;
        }
        piece += g;
        used += w;
        from = to;
    }
    if (!piece.isEmpty() || out.isEmpty())
        out << piece;
    return out;
}

/// @p text in lines of at most @p width columns, broken between words; a word wider than that
/// is cut.
QStringList wrapped(const QString &text, int width)
{
    if (columnsOf(text) <= width)
        return {text};
    QStringList lines;
    QString line;
    int used = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int w = columnsOf(word);
        if (!line.isEmpty() && used + 1 + w <= width) {
            line += QLatin1Char(' ') + word;
            used += 1 + w;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line.clear();
        used = 0;
        if (w <= width) {
            line = word;
            used = w;
            continue;
        }
        QStringList cut = pieces(word, width);
        line = cut.takeLast();
        used = columnsOf(line);
        lines << cut;
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

/// The widest word of @p text, in columns.
int widestWord(const QString &text)
{
    int widest = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, columnsOf(word));
    return widest;
}

/// How a column of a table stands and gives way when the table is wider than its room.
struct Column
{
    bool right = false; ///< aligned right (a figure)
    int yields = 0; ///< 0: never wraps; else wraps, the columns of 1 before those of 2 and 3
};

/// Columns padded to their widest cell; the columns flagged in @p right align right. Rendered
/// wider than its room, the columns that may wrap give way, the widest first: broken between
/// words down to their widest word, then cut, so that no line is wider than the room.
class Table
{
public:
    explicit Table(QVector<Column> columns) : m_columns(std::move(columns)) { }
    /// A row; a @p label row's first cell may run on over the empty cells after it.
    void add(const QStringList &row, bool label = false)
    {
        QStringList shown;
        for (const QString &cell : row)
            shown << visibleText(cell); // measured as the terminal will show it
        m_rows.append({shown, label});
    }
    /// Replaces the cell @p column of the first row.
    void setHead(int column, const QString &text) { m_rows[0].cells[column] = visibleText(text); }

    /// The table of the columns @p picked, in that order; a label row whose other cells are
    /// empty there is left out.
    Table of(const QVector<int> &picked) const
    {
        QVector<Column> columns;
        for (int c : picked)
            columns << m_columns.at(c);
        Table t(columns);
        for (const Row &row : m_rows) {
            Row r {{}, row.label};
            bool beside = false; // a label row with nothing beside its label is left out
            for (int c : picked) {
                r.cells << row.cells.value(c);
                beside = beside || (r.cells.size() > 1 && !r.cells.last().isEmpty());
            }
            if (!row.label || beside)
                t.m_rows << r;
        }
        return t;
    }

    /// The columns it takes with no cell wrapped, @p indent included.
    int naturalWidth(int indent) const { return total(natural(), indent); }

    QString render(const QString &indent, int room) const
    {
        QVector<int> widths = natural();
        fit(widths, room - total(QVector<int>(widths.size(), 0), columnsOf(indent)));
        QString out;
        for (const Row &row : m_rows) {
            QVector<QStringList> lines;
            qsizetype height = 1;
            int span = 1; // the columns the first cell takes
            if (row.label) {
                int w = widths.value(0);
                while (span < row.cells.size() && w < columnsOf(row.cells.at(0))
                       && row.cells.at(span).isEmpty())
                    w += 2 + widths.at(span++);
            }
            for (int c = 0; c < row.cells.size(); ++c) {
                int w = widths.at(c);
                for (int k = 1; c == 0 && k < span; ++k)
                    w += 2 + widths.at(k);
                lines << (c > 0 && c < span ? QStringList() : wrapped(row.cells.at(c), w));
                height = qMax(height, qsizetype(lines.last().size()));
            }
            for (qsizetype l = 0; l < height; ++l) {
                QString line = indent;
                for (int c = 0; c < row.cells.size(); ++c) {
                    if (c > 0 && c < span)
                        continue;
                    int w = widths.at(c);
                    for (int k = 1; c == 0 && k < span; ++k)
                        w += 2 + widths.at(k);
                    if (c > 0)
                        line += QStringLiteral("  ");
                    const bool right = m_columns.at(c).right && !(c == 0 && span > 1);
                    line += padded(lines.at(c).value(l), w, right);
                }
                out += stripEnd(line) + QLatin1Char('\n');
            }
        }
        return out;
    }

private:
    struct Row
    {
        QStringList cells;
        bool label = false;
    };

    static QString stripEnd(QString line)
    {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        return line;
    }

    static int total(const QVector<int> &widths, int indent)
    {
        int sum = indent + 2 * qMax(0, int(widths.size()) - 1);
        for (int w : widths)
            sum += w;
        return sum;
    }

    QVector<int> natural() const
    {
        QVector<int> widths(m_columns.size(), 0);
        for (const Row &row : m_rows) {
            for (int c = row.label ? 1 : 0; c < row.cells.size(); ++c)
                widths[c] = qMax(widths[c], columnsOf(row.cells.at(c)));
        }
        // A label wider than the cells it may run on over widens the first column.
        for (const Row &row : m_rows) {
            if (!row.label || row.cells.isEmpty())
                continue;
            int w = widths.value(0);
            for (int c = 1; c < row.cells.size() && row.cells.at(c).isEmpty(); ++c)
                w += 2 + widths.at(c);
            widths[0] += qMax(0, columnsOf(row.cells.at(0)) - w);
        }
        return widths;
    }

    /// Narrows the columns that yield until their widths add up to @p room: the widest first,
    /// each down to its widest word; then, where that is not enough, below it.
    void fit(QVector<int> &widths, int room) const
    {
        QVector<int> words(widths.size(), 0);
        for (const Row &row : m_rows) {
            for (int c = 0; c < row.cells.size(); ++c) {
                if (m_columns.at(c).yields > 0)
                    words[c] = qMax(words[c], widestWord(row.cells.at(c)));
            }
        }
        int excess = -room;
        for (int w : widths)
            excess += w;
        constexpr int narrowest = 4;
        constexpr int levels = 3;
        for (int pass = 0; pass <= levels && excess > 0; ++pass) {
            // Pass N: the columns that yield at levels 1 to N + 1, down to their widest word;
            // the last pass: all of them down to a few columns, words cut.
            const auto floorOf = [&](int c) {
                const int yields = m_columns.at(c).yields;
                if (yields == 0 || (pass < levels && yields > pass + 1))
                    return widths.at(c);
                return pass < levels ? qMin(widths.at(c), qMax(words.at(c), narrowest)) : narrowest;
            };
            while (excess > 0) {
                int widest = -1;
                for (int c = 0; c < widths.size(); ++c) {
                    if (widths.at(c) > floorOf(c)
                        && (widest < 0 || widths.at(c) > widths.at(widest)))
                        widest = c;
                }
                if (widest < 0)
                    break;
                // Down to the next narrower column's width at once, so that a long text costs
                // a few steps, not one per column; columns of one width give way in turn.
                int next = floorOf(widest);
                for (int c = 0; c < widths.size(); ++c) {
                    if (c != widest && widths.at(c) <= widths.at(widest) && widths.at(c) > next
                        && floorOf(c) < widths.at(c))
                        next = widths.at(c) == widths.at(widest) ? widths.at(c) - 1 : widths.at(c);
                }
                const int step = qMax(1, qMin(excess, widths.at(widest) - next));
                widths[widest] -= step;
                excess -= step;
            }
        }
    }

    QVector<Row> m_rows;
    QVector<Column> m_columns;
};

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
