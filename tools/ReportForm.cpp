/*
 * Writes the form's sections as HTML tables, from the header to the assistance. fieldSection() and
 * settingsSection() open a section, and fieldRows() walks a record's fields and hands each leaf to
 * leafRow(). Lists are skipped on that walk, so the scales of the settings get a table of their
 * own through scalesHead() and scaleRow(). Element ids are derived from the path of what they
 * show, which lets findings and notes reach them. An element must be opened before markHere() is
 * called for it, because open() is what records the anchor.
 */
#include "ReportForm.h"
#include "Schema.h"

#include "FieldLabels.h"

#include "record/RecordEngine.h"

using namespace Quelvo::GSTZ::Tool::Schema;

namespace Quelvo::GSTZ::Tool::Report {

namespace {

// An invalid alias and an empty one both come out as an empty string, and leafRow() then writes no
// alias.
template<class L>
QString aliasOf(const L &leaf)
{
    return leaf.getAlias().isValid() ? leaf.getAlias().toString() : QString();
}

/// The heading cell of a field: its label, then its element's name.
void fieldHead(Page &page, const QString &name)
{
    // Fields without a label show their element name alone.
    const QString label = fieldLabel(name);
    if (!label.isEmpty()) {
        page.text(label);
        page.out += ' ';
    }
    page.out += "<code>";
    page.text(name);
    page.out += "</code>";
}

// The mark goes into the value cell, since an HTML parser moves content that stands directly in a
// <tr> out of the table. An empty leaf gets here when a finding may point at it, and shows a dash
// so that the row does not look broken off.
template<class L>
void leafRow(Page &page, const L &leaf, const QString &name, const QByteArray &id)
{
    page.open("tr", id);
    page.out += "<th>";
    fieldHead(page, name);
    page.out += "</th><td>";
    page.markHere(id);
    const QString value = shown(leaf, page.numbers);
    if (value.isEmpty())
        page.out += "<span class=\"none\">&#8211;</span>";
    else
        page.value(value);
    const QString alias = aliasOf(leaf);
    if (!alias.isEmpty()) {
        page.out += " <span class=\"alias\">";
        page.label(QT_TRANSLATE_NOOP("gstz report", "alias:"));
        page.out += ' ';
        page.value(alias);
        page.out += "</span>";
    }
    page.out += "</td></tr>\n";
}

/// Rows of a two-column table: each leaf of @p r that writes XML (or that a finding names), in
/// schema order, each record below as a heading row with its leaves. Lists are left to the
/// caller.
template<class R>
void fieldRows(Page &page, const R &r, const QString &at)
{
    // The walk is resolved at compile time from the record's type. The return below leaves the
    // lambda for one field, so the walk goes on with the next.
    Quelvo::Record::forEachField<R>([&](const auto &f) {
        using F = Quelvo::Record::FieldOf<decltype(f)>;
        if constexpr (!F::repeated) {
            const auto &m = r.*f.ptr;
            const QString name = f.name();
            const QString path = at + QLatin1Char('.') + name;
            const QByteArray id = idOf(path);
            // The id has to be known before this test: an empty field is still written when a
            // finding may point at it, as the finding would otherwise have no row to lead to.
            if (m.isEmptyXML() && !page.wanted(id))
                return;
            if constexpr (Quelvo::Record::IsRecord<typename F::Type>::value) {
                page.open("tr", id, " class=\"group\"");
                page.out += "<th colspan=\"2\">";
                page.markHere(id);
                fieldHead(page, name);
                page.out += "</th></tr>\n";
                // Nested records go on in the same table, with their own path as the prefix: a
                // field X of record R below "E21.Vorsatz" becomes "E21.Vorsatz.R.X".
                fieldRows(page, m, path);
            } else {
                leafRow(page, m, name, id);
            }
        }
    });
}

/// <h2>TITLE <code>ELEMENT</code></h2>, marked for @p id.
void heading(Page &page, const char *tag, const QByteArray &id, const QString &title,
             const char *element)
{
    // @p tag and @p element are written as they are, so they must be plain names; the title is
    // escaped.
    page.open(tag, id);
    page.markHere(id);
    page.text(title);
    page.out += " <code>";
    page.out += element;
    page.out += "</code></";
    page.out += tag;
    page.out += ">\n";
}

/// A section of the form: a heading and the field table of @p r.
template<class R>
void fieldSection(Page &page, const R &r, const QString &path, const char *element)
{
    const QByteArray id = idOf(path);
    page.open("section", id);
    page.out += "<h2>";
    page.markHere(id);
    page.text(fieldLabel(QString::fromLatin1(element)));
    page.out += " <code>";
    page.out += element;
    page.out += "</code></h2>\n";
    // Whether the record has any rows shows only after fieldRows() has run. If the buffer has not
    // grown since the table's start tag, that tag is cut off again and a sentence replaces it. No
    // anchor is lost by this, because a row that sets one also makes the buffer grow.
    const qsizetype before = page.out.size();
    page.out += "<table class=\"fields\"><tbody>\n";
    const qsizetype rows = page.out.size();
    fieldRows(page, r, path);
    if (page.out.size() == rows) {
        page.out.truncate(before);
        page.out += "<p class=\"none\">";
        page.label(QT_TRANSLATE_NOOP("gstz report", "Nothing filled in."));
        page.out += "</p>\n";
    } else {
        page.out += "</tbody></table>\n";
    }
    page.out += "</section>\n";
}

// Must equal the constant in ReportFigures.cpp, from which notesOf() builds the paths of its
// notes.
const QString settingsScales = QStringLiteral("E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array");

// Four columns for what the settings hold, then two for the comparison. scaleRow() writes its
// cells in this same order, so a change here needs one there.
void scalesHead(Page &page)
{
    page.out += "<table class=\"scales\"><thead><tr>";
    for (const char *member : {"Zerlegungsmassstab", "E4101601", "E4101602", "E4100911"}) {
        page.out += "<th>";
        page.text(fieldLabel(QString::fromLatin1(member)));
        page.out += "</th>";
    }
    for (const char *head : {QT_TRANSLATE_NOOP("gstz report", "Sum of the parts"),
                             QT_TRANSLATE_NOOP("gstz report", "Difference")}) {
        page.out += "<th>";
        page.label(head);
        page.out += "</th>";
    }
    page.out += "</tr></thead><tbody>\n";
}

/// One row of the settings' scales: what they give, and what the parts add up to.
void scaleRow(Page &page, const Zerl_m1497392813_CType &g, int k, const FigureAnalysis &a)
{
    const QString at = settingsScales + QStringLiteral("[%1]").arg(k + 1);
    const QByteArray id = idOf(at);
    // value() returns a default item when the analysis has none at this position. The scale may
    // also be null for an index, hence the tests of s below.
    const int index = a.settings.items.value(k).index;
    const ScaleFigures *s = index > 0 ? a.scale(index) : nullptr;
    // The row that gives the scale's total compares it; another row naming the index again
    // only shows what it holds.
    const bool compared = s && s->totalItem == k;
    const bool differs = compared && s->sum != s->total;
    page.open("tr", id, differs ? " class=\"differs\"" : "");
    bool first = true;
    // Writes one cell and puts the row's mark into the first, as it cannot stand between <tr> and
    // <td>. A cell gets an id only if a finding may point at it; otherwise open() receives an
    // empty id and writes none.
    auto cell = [&](const char *member, const QString &value) {
        const QByteArray cellId = idOf(at + QLatin1Char('.') + QLatin1String(member));
        page.open("td", page.wanted(cellId) ? cellId : QByteArray());
        if (first)
            page.markHere(id);
        first = false;
        page.markHere(cellId);
        page.text(value); // a cell is a paragraph of its own
        page.out += "</td>";
    };
    cell("Zerlegungsmassstab", shown(g.Zerlegungsmassstab, page.numbers));
    cell("E4101601", shown(g.E4101601, page.numbers));
    cell("E4101602", shown(g.E4101602, page.numbers));
    cell("E4100911", shown(g.E4100911, page.numbers));
    page.out += "<td>";
    // Suppose rows 0 and 2 name the same scale and row 0 gives its total: row 0 shows the sum and
    // the difference, row 2 leaves both empty. If no row gives a total (totalItem below 0), each
    // row naming the scale shows the sum, without a difference.
    if (s && (compared || s->totalItem < 0))
        page.text(page.numbers.figure(s->sum.toString()));
    page.out += "</td><td>";
    if (compared)
        page.text(page.numbers.difference(s->difference().toString()));
    page.out += "</td></tr>\n";
}

// fieldSection() does not fit here, because two records share the first table and the scales
// follow under a heading of their own.
void settingsSection(Page &page, const Declaration &d, const FigureAnalysis &a)
{
    const Ang_Zerl_2116135800_CType &z = d.GewSt1D.Ang_Zerl;
    const QString path = QStringLiteral("E21.GewSt1D.Ang_Zerl");
    page.open("section", idOf(path));
    page.out += "<h2>";
    page.markHere(idOf(path));
    page.text(fieldLabel(u"Ang_Zerl"));
    page.out += " <code>Ang_Zerl</code></h2>\n<table class=\"fields\"><tbody>\n";
    fieldRows(page, z.Art, path + QStringLiteral(".Art"));
    fieldRows(page, z.P29NR2, path + QStringLiteral(".P29NR2"));
    page.out += "</tbody></table>\n";
    heading(page, "h3", idOf(path + QStringLiteral(".Abweichung")), fieldLabel(u"Abweichung"),
            "Abweichung");
    const auto &given = z.Abweichung.Zerl.items();
    if (given.isEmpty()) {
        page.out += "<p class=\"none\">";
        page.label(QT_TRANSLATE_NOOP("gstz report", "No scales given."));
        page.out += "</p>\n";
    } else {
        scalesHead(page);
        // The position k links a row to its item in the analysis and to its path, so the list must
        // be walked in its own order without gaps.
        for (int k = 0; k < int(given.size()); ++k)
            scaleRow(page, given.at(k), k, a);
        page.out += "</tbody></table>\n";
    }
    page.out += "</section>\n";
}

} // namespace

void formSections(Page &page, const Declaration &d, const FigureAnalysis &a)
{
    fieldSection(page, d.Vorsatz, QStringLiteral("E21.Vorsatz"), "Vorsatz");
    // This element encloses the three sections below, as their paths lie under its own. It has no
    // heading, so its mark stays where open() puts it, right after the start tag.
    page.open("div", "E21.GewSt1D");
    fieldSection(page, d.GewSt1D.Allg, QStringLiteral("E21.GewSt1D.Allg"), "Allg");
    settingsSection(page, d, a);
    fieldSection(page, d.GewSt1D.Mitwirk, QStringLiteral("E21.GewSt1D.Mitwirk"), "Mitwirk");
    page.out += "</div>\n";
}

} // namespace Quelvo::GSTZ::Tool::Report
