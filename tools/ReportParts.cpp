#include "ReportParts.h"
#include "Schema.h"

#include "FieldLabels.h"
#include "ReportForm.h"

using namespace Quelvo::GSTZ::Tool::Schema;

namespace Quelvo::GSTZ::Tool::Report {

namespace {

// How many columns of figures each table holds. Nothing depends on the window: beside the
// place's columns, one scale fits A4's width with 11-digit figures and the German labels;
// beside the number and town alone, three do.
constexpr int figuresInFirstTable = 1;
constexpr int figuresInFurtherTables = 3;

/// The fields of a part that only some declarations fill: shown where one part does.
struct Optional
{
    bool e4101301 = false;
    bool e4101010 = false;
    bool e4101008 = false;
};

/// The columns of one table of the parts.
struct Table
{
    bool places = false; ///< the first table: postal code, street, key and the yes codes
    bool e4101008 = false; ///< the figure for partnerships and sole traders
    QVector<Column> scales;
};

Optional optionalOf(const Declaration &d)
{
    Optional o;
    for (const GewSt1D_BS_67939_CType &part : d.GewSt1D_BS) {
        o.e4101301 = o.e4101301 || !part.BS.E4101301.isEmptyXML();
        o.e4101010 = o.e4101010 || !part.BS.E4101010.isEmptyXML();
        o.e4101008 = o.e4101008 || !part.BS.PersG_EU.E4101008.isEmptyXML();
    }
    return o;
}

/// The first table with the places and the first scale; the other figures, E4101008 first, in
/// tables of their own.
QVector<Table> tablesOf(const FigureAnalysis &a, const Optional &o)
{
    const QVector<Column> columns = partColumns(a);
    QVector<Table> tables {Table {true, false, columns.mid(0, figuresInFirstTable)}};
    int from = figuresInFirstTable;
    bool e4101008 = o.e4101008;
    while (from < columns.size() || e4101008) {
        const int room = figuresInFurtherTables - (e4101008 ? 1 : 0);
        tables.append(Table {false, e4101008, columns.mid(from, room)});
        from += room;
        e4101008 = false;
    }
    return tables;
}

/// A heading cell; @p kind names its column's kind for the style sheet (a number, a code, a
/// figure, ...), none for the street.
void headCell(Page &page, const QString &text, const QString &element, const char *kind = nullptr)
{
    page.out += "<th";
    if (kind) {
        page.out += " class=\"";
        page.out += kind;
        page.out += '"';
    }
    page.out += '>';
    page.text(text);
    if (!element.isEmpty()) {
        page.out += text.isEmpty() ? "<code>" : "<br><code>";
        page.text(element);
        page.out += "</code>";
    }
    page.out += "</th>";
}

/// The heading cell of the member at @p place: its label and its element's name.
void fieldHeadCell(Page &page, const Quelvo::Path &place, const char *kind = nullptr)
{
    headCell(page, fieldLabel(place), place.last().name, kind);
}

using Part = GewSt1D_BS_67939_CType;
using Site = BS_m1777064254_CType;

void tableHead(Page &page, const Table &t, const Optional &o)
{
    page.out += t.places ? "<table class=\"parts\"><thead><tr>"
                         : "<table class=\"parts more\"><thead><tr>";
    // A column's head names the member of every part: the first part's place stands for all.
    const auto part = partAt(0);
    const auto site = part / &Part::BS;
    fieldHeadCell(page, (part / &Part::Gemeinde).path(), "number");
    if (t.places)
        fieldHeadCell(page, (site / &Site::E4101009).path(), "postal");
    fieldHeadCell(page, (site / &Site::E4101002).path(), "town");
    if (t.places) {
        fieldHeadCell(page, (site / &Site::E4101102).path());
        fieldHeadCell(page, (site / &Site::E4101103).path(), "key");
        if (o.e4101301)
            fieldHeadCell(page, (site / &Site::E4101301).path(), "yes");
        if (o.e4101010)
            fieldHeadCell(page, (site / &Site::E4101010).path(), "yes");
    }
    if (t.e4101008)
        fieldHeadCell(page, (site / &Site::PersG_EU / &PersG_EU_m1774989455_CType::E4101008).path(),
                      "figure");
    for (const Column &c : t.scales) {
        headCell(page, scaleTitle(*c.scale), QString(), "figure");
        headCell(page, translated(QT_TRANSLATE_NOOP("gstz report", "Share (%)")), QString(),
                 "share");
    }
    page.out += "</tr></thead>\n<tbody>\n";
}

/// How a cell's text stands: a figure right and whole, a code left and whole, a text left and
/// free to wrap.
enum class Kind { Figure, Code, Text };

/// The longest word a place's text may have, the street's length: the columns make room for it.
constexpr int longestWord = 30;

/// True when a word of @p text is longer than any the form allows: a text the check reports,
/// which may break inside that word rather than widen its table beyond the page.
bool overlong(const QString &text)
{
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > longestWord)
            return true;
    }
    return false;
}

/// Writes the cells of one row; the first carries the row's mark.
class RowWriter
{
public:
    RowWriter(Page &page, int part) : m_page(page), m_at(partAt(part)), m_row(idOf(m_at.path())) { }

    /// The part's place, below which its cells lie.
    const Quelvo::Record::At<Part> &at() const { return m_at; }

    /// A cell showing @p value; its id is that of @p place, where a finding points at it; none
    /// for no place.
    void cell(const Quelvo::Path &place, const QString &value, Kind kind = Kind::Figure)
    {
        const QByteArray id = place.isEmpty() ? QByteArray() : idOf(place);
        m_page.open("td", m_page.wanted(id) ? id : QByteArray(),
                    kind == Kind::Text
                            ? overlong(value) ? " class=\"text long\"" : " class=\"text\""
                            : kind == Kind::Code ? " class=\"code\""
                                                 : "");
        if (m_first)
            m_page.markHere(m_row);
        m_first = false;
        if (!id.isEmpty())
            m_page.markHere(id);
        // A cell is a paragraph of its own: its text cannot reorder its neighbours'.
        m_page.text(value);
        m_page.out += "</td>";
    }
    const QByteArray &rowId() const { return m_row; }

private:
    Page &m_page;
    Quelvo::Record::At<Part> m_at;
    QByteArray m_row;
    bool m_first = true;
};

void placeCells(RowWriter &row, const Table &t, const Optional &o, const Part &part,
                const Numbers &n)
{
    const Site &bs = part.BS;
    const auto site = row.at() / &Part::BS;
    row.cell((row.at() / &Part::Gemeinde).path(), shown(part.Gemeinde, n));
    if (t.places)
        row.cell((site / &Site::E4101009).path(), shown(bs.E4101009, n), Kind::Code);
    row.cell((site / &Site::E4101002).path(), shown(bs.E4101002, n), Kind::Text);
    if (t.places) {
        row.cell((site / &Site::E4101102).path(), shown(bs.E4101102, n), Kind::Text);
        row.cell((site / &Site::E4101103).path(), shown(bs.E4101103, n), Kind::Code);
        if (o.e4101301)
            row.cell((site / &Site::E4101301).path(), shown(bs.E4101301, n), Kind::Code);
        if (o.e4101010)
            row.cell((site / &Site::E4101010).path(), shown(bs.E4101010, n), Kind::Code);
    }
    if (t.e4101008)
        row.cell((site / &Site::PersG_EU / &PersG_EU_m1774989455_CType::E4101008).path(),
                 shown(bs.PersG_EU.E4101008, n));
}

void partRow(Page &page, const Table &t, const Optional &o, const Declaration &d,
             const FigureAnalysis &a, int i)
{
    RowWriter row(page, i);
    // The first table's row is the part's place on the page; the others repeat it.
    page.open("tr", t.places ? row.rowId() : QByteArray());
    placeCells(row, t, o, d.GewSt1D_BS.items().at(i), page.numbers);
    for (const Column &c : t.scales) {
        const ScaleCell cell = scaleCell(a, c, i, page.numbers);
        row.cell(cell.item < 0 ? Quelvo::Path() : partScaleAt(i, cell.item).path(), cell.figures);
        row.cell(Quelvo::Path(), cell.share < 0 ? QString() : page.numbers.share(cell.share));
    }
    page.out += "</tr>\n";
}

void totalsRow(Page &page, const Table &t, const Optional &o)
{
    page.out += "</tbody>\n<tfoot><tr class=\"total\"><td>";
    page.label(QT_TRANSLATE_NOOP("gstz report", "Total"));
    page.out += "</td><td></td>";
    const int empty = t.places ? 3 + int(o.e4101301) + int(o.e4101010) : 0;
    for (int k = 0; k < empty; ++k)
        page.out += "<td></td>";
    if (t.e4101008)
        page.out += "<td></td>";
    for (const Column &c : t.scales) {
        page.out += "<td>";
        page.text(page.numbers.figure(c.scale->sum.toString()));
        page.out += "</td><td>";
        if (c.scale->sum.sign() > 0)
            page.text(page.numbers.share(10000));
        page.out += "</td>";
    }
    page.out += "</tr></tfoot></table>\n";
}

} // namespace

void partsSection(Page &page, const Declaration &d, const FigureAnalysis &a)
{
    const int n = int(d.GewSt1D_BS.items().size());
    const QByteArray id = idOf((declarationAt() / &Declaration::GewSt1D_BS).path());
    page.open("section", id);
    page.out += "<h2>";
    page.markHere(id);
    page.label(QT_TRANSLATE_NOOP("gstz report", "Municipality parts"));
    page.out += " <code>";
    page.text(elementName(&Declaration::GewSt1D_BS));
    page.out += "</code>: " + QByteArray::number(n) + "</h2>\n";
    if (n == 0) {
        page.out += "<p class=\"none\">";
        page.label(QT_TRANSLATE_NOOP("gstz report", "No municipality parts."));
        page.out += "</p></section>\n";
        return;
    }
    const Optional o = optionalOf(d);
    for (const Table &t : tablesOf(a, o)) {
        tableHead(page, t, o);
        for (int i = 0; i < n; ++i)
            partRow(page, t, o, d, a, i);
        totalsRow(page, t, o);
    }
    page.out += "</section>\n";
}

} // namespace Quelvo::GSTZ::Tool::Report
