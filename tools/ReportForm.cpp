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

/// The heading cell of a field: the label of place @p place, then its element's name.
void fieldHead(Page &page, const Quelvo::Path &place)
{
    const QString label = fieldLabel(place);
    if (!label.isEmpty()) {
        page.text(label);
        page.out += ' ';
    }
    page.out += "<code>";
    page.text(place.last().name);
    page.out += "</code>";
}

template<class L>
void leafRow(Page &page, const L &leaf, const Quelvo::Path &place, const QByteArray &id)
{
    page.open("tr", id);
    page.out += "<th>";
    fieldHead(page, place);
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

/// Rows of a two-column table: each leaf of @p r (at place @p at) that writes XML (or that a
/// finding names), in schema order, each record below as a heading row with its leaves. Lists
/// are left to the caller.
template<class R>
void fieldRows(Page &page, const R &r, const Quelvo::Path &at)
{
    Quelvo::Record::forEachField<R>([&](const auto &f) {
        using F = Quelvo::Record::FieldOf<decltype(f)>;
        if constexpr (!F::repeated) {
            const auto &m = r.*f.ptr;
            const Quelvo::Path place = at.child(f.name());
            const QByteArray id = idOf(place);
            if (m.isEmptyXML() && !page.wanted(id))
                return;
            if constexpr (Quelvo::Record::IsRecord<typename F::Type>::value) {
                page.open("tr", id, " class=\"group\"");
                page.out += "<th colspan=\"2\">";
                page.markHere(id);
                fieldHead(page, place);
                page.out += "</th></tr>\n";
                fieldRows(page, m, place);
            } else {
                leafRow(page, m, place, id);
            }
        }
    });
}

/// <h2>LABEL <code>ELEMENT</code></h2> of place @p place, marked for it.
void heading(Page &page, const char *tag, const Quelvo::Path &place)
{
    const QByteArray id = idOf(place);
    page.open(tag, id);
    page.markHere(id);
    page.text(fieldLabel(place));
    page.out += " <code>";
    page.text(place.last().name);
    page.out += "</code></";
    page.out += tag;
    page.out += ">\n";
}

/// A section of the form: a heading and the field table of @p r, at place @p place.
template<class R>
void fieldSection(Page &page, const R &r, const Quelvo::Path &place)
{
    page.open("section", idOf(place));
    page.out += "<h2>";
    page.markHere(idOf(place));
    page.text(fieldLabel(place));
    page.out += " <code>";
    page.text(place.last().name);
    page.out += "</code></h2>\n";
    const qsizetype before = page.out.size();
    page.out += "<table class=\"fields\"><tbody>\n";
    const qsizetype rows = page.out.size();
    fieldRows(page, r, place);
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

using Scale = Zerl_m1497392813_CType;

void scalesHead(Page &page)
{
    page.out += "<table class=\"scales\"><thead><tr>";
    // A column's head is the label of its member, the first scale's standing for every one.
    const auto first = settingsScaleAt(0);
    for (const Quelvo::Path &member :
         {(first / &Scale::Zerlegungsmassstab).path(), (first / &Scale::E4101601).path(),
          (first / &Scale::E4101602).path(), (first / &Scale::E4100911).path()}) {
        page.out += "<th>";
        page.text(fieldLabel(member));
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
void scaleRow(Page &page, const Scale &g, int k, const FigureAnalysis &a)
{
    const auto at = settingsScaleAt(k);
    const QByteArray id = idOf(at.path());
    const int index = a.settings.items.value(k).index;
    const ScaleFigures *s = index > 0 ? a.scale(index) : nullptr;
    // The row that gives the scale's total compares it; another row naming the index again
    // only shows what it holds.
    const bool compared = s && s->totalItem == k;
    const bool differs = compared && s->sum != s->total;
    page.open("tr", id, differs ? " class=\"differs\"" : "");
    bool first = true;
    auto cell = [&](const auto &member, const auto &leaf) {
        const QByteArray cellId = idOf((at / member).path());
        page.open("td", page.wanted(cellId) ? cellId : QByteArray());
        if (first)
            page.markHere(id);
        first = false;
        page.markHere(cellId);
        page.text(shown(leaf, page.numbers)); // a cell is a paragraph of its own
        page.out += "</td>";
    };
    cell(&Scale::Zerlegungsmassstab, g.Zerlegungsmassstab);
    cell(&Scale::E4101601, g.E4101601);
    cell(&Scale::E4101602, g.E4101602);
    cell(&Scale::E4100911, g.E4100911);
    page.out += "<td>";
    if (s && (compared || s->totalItem < 0))
        page.text(page.numbers.figure(s->sum.toString()));
    page.out += "</td><td>";
    if (compared)
        page.text(page.numbers.difference(s->difference().toString()));
    page.out += "</td></tr>\n";
}

using Settings = Ang_Zerl_2116135800_CType;

void settingsSection(Page &page, const Declaration &d, const FigureAnalysis &a)
{
    const Settings &z = d.GewSt1D.Ang_Zerl;
    const auto at = declarationAt() / &Declaration::GewSt1D / &GewSt1D_67939_CType::Ang_Zerl;
    const QByteArray id = idOf(at.path());
    page.open("section", id);
    page.out += "<h2>";
    page.markHere(id);
    page.text(fieldLabel(at.path()));
    page.out += " <code>";
    page.text(at.path().last().name);
    page.out += "</code></h2>\n<table class=\"fields\"><tbody>\n";
    fieldRows(page, z.Art, (at / &Settings::Art).path());
    fieldRows(page, z.P29NR2, (at / &Settings::P29NR2).path());
    page.out += "</tbody></table>\n";
    heading(page, "h3", (at / &Settings::Abweichung).path());
    const auto &given = z.Abweichung.Zerl.items();
    if (given.isEmpty()) {
        page.out += "<p class=\"none\">";
        page.label(QT_TRANSLATE_NOOP("gstz report", "No scales given."));
        page.out += "</p>\n";
    } else {
        scalesHead(page);
        for (int k = 0; k < int(given.size()); ++k)
            scaleRow(page, given.at(k), k, a);
        page.out += "</tbody></table>\n";
    }
    page.out += "</section>\n";
}

} // namespace

void headerSection(Page &page, const Declaration &d, const FigureAnalysis &)
{
    fieldSection(page, d.Vorsatz, (declarationAt() / &Declaration::Vorsatz).path());
}

void generalSection(Page &page, const Declaration &d, const FigureAnalysis &)
{
    fieldSection(page, d.GewSt1D.Allg,
                 (declarationAt() / &Declaration::GewSt1D / &GewSt1D_67939_CType::Allg).path());
}

void apportionmentSection(Page &page, const Declaration &d, const FigureAnalysis &a)
{
    settingsSection(page, d, a);
}

void assistanceSection(Page &page, const Declaration &d, const FigureAnalysis &)
{
    fieldSection(page, d.GewSt1D.Mitwirk,
                 (declarationAt() / &Declaration::GewSt1D / &GewSt1D_67939_CType::Mitwirk).path());
}

} // namespace Quelvo::GSTZ::Tool::Report
