#include "Report.h"
#include "Schema.h"

#include "ReportCharts.h"
#include "ReportForm.h"
#include "ReportSections.h"

#include <QFile>

#include <algorithm>

using namespace Quelvo::GSTZ::Tool::Schema;

// The style sheet is a resource of this static library: it must be registered by name.
static void registerReportResources()
{
    Q_INIT_RESOURCE(report);
}

namespace Quelvo::GSTZ::Tool {

namespace {

using namespace Report;

/// The style sheet, as the resource holds it.
QByteArray styleSheet()
{
    static const QByteArray style = [] {
        registerReportResources();
        QFile file(QStringLiteral(":/gstz/report.css"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return style;
}

/// The id of the page's head: the declaration itself, where a finding no shown place holds
/// points.
QByteArray root()
{
    static const QByteArray id = idOf(declarationAt().path());
    return id;
}

/// Where each finding and note may point, the nearest place first: the field, else its row or
/// record, else its section.
struct Targets
{
    QSet<QByteArray> wanted {root()};
    QVector<QByteArrayList> candidates; ///< per finding, then per note

    void add(const Quelvo::Path &place)
    {
        QByteArrayList ids;
        for (const Quelvo::Path &p : place.selfAndAbove())
            ids.append(idOf(p));
        for (const QByteArray &id : ids)
            wanted.insert(id);
        candidates.append(ids);
    }
    /// Per finding and note, the id of the nearest place the page shows.
    QVector<QByteArray> resolved(const Page &page) const
    {
        QVector<QByteArray> out;
        for (const QByteArrayList &ids : candidates) {
            const auto it = std::find_if(ids.begin(), ids.end(),
                                         [&](const QByteArray &id) { return page.has(id); });
            out.append(it == ids.end() ? root() : *it);
        }
        return out;
    }
};

QString title()
{
    return translated(QT_TRANSLATE_NOOP("gstz report", "GewSt 1 D declaration"));
}

/// The page's head and the heading that names the declaration.
QByteArray headOf(const Declaration &d, const Numbers &numbers)
{
    const QString company = shown(d.GewSt1D.Allg.Untern.E4100301, numbers);
    QByteArray head = "<!DOCTYPE html>\n<html lang=\"";
    appendEscaped(head, QCoreApplication::translate("gstz report", "en"));
    head += "\">\n<head>\n<meta charset=\"utf-8\">\n"
            // Nothing is fetched and no script runs, whatever a text of the document holds.
            "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
            "style-src 'unsafe-inline'\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    appendEscaped(head, company.isEmpty() ? title() : title() + QStringLiteral(": ") + company);
    head += "</title>\n<style>\n" + styleSheet() + "</style>\n</head>\n<body>\n<header id=\""
            + root() + "\"><h1>";
    appendEscaped(head, title());
    head += "</h1>\n<p class=\"sub\">";
    const QString facts[] = {translated(QT_TRANSLATE_NOOP("gstz report", "E21, version %1"))
                                     .arg(Declaration::Version),
                             company,
                             d.Vorsatz.StNr.isEmptyXML()
                                     ? QString()
                                     : translated(QT_TRANSLATE_NOOP("gstz report", "tax number %1"))
                                               .arg(d.Vorsatz.StNr.toXMLString()),
                             d.Vorsatz.Zeitraum.isEmptyXML()
                                     ? QString()
                                     : translated(QT_TRANSLATE_NOOP("gstz report", "period %1"))
                                               .arg(d.Vorsatz.Zeitraum.toXMLString())};
    bool first = true;
    for (const QString &fact : facts) {
        if (fact.isEmpty())
            continue;
        head += first ? "<bdi>" : " \u00b7 <bdi>";
        appendEscaped(head, fact);
        head += "</bdi>";
        first = false;
    }
    head += "</p></header>\n";
    return head;
}

/// The findings, each linked to its place, and the notes; @p marks gets, per place, the
/// findings that point at it.
QByteArray findingsSection(const Quelvo::Findings &findings, const QVector<Note> &notes,
                           const QVector<QByteArray> &targets,
                           QHash<QByteArray, QVector<int>> *marks)
{
    QByteArray out = "<section id=\"findings\"><h2>";
    if (findings.isEmpty()) {
        appendEscaped(out, translated(QT_TRANSLATE_NOOP("gstz report", "Findings")));
        out += "</h2>\n<p class=\"ok\">";
        appendEscaped(out,
                      translated(QT_TRANSLATE_NOOP(
                              "gstz report", "No findings: the declaration passes every check.")));
        out += "</p>\n";
    } else {
        appendEscaped(
                out,
                translated(QT_TRANSLATE_NOOP("gstz report", "Findings: %1")).arg(findings.size()));
        out += "</h2>\n<ol>\n";
        for (int i = 0; i < int(findings.size()); ++i) {
            const QByteArray number = QByteArray::number(i + 1);
            out += "<li id=\"finding-" + number + "\"><a href=\"#" + targets.at(i) + "\"><code>";
            appendEscaped(out, findings.at(i).path);
            out += "</code></a>: <bdi>";
            appendEscaped(out, findings.at(i).message);
            out += "</bdi></li>\n";
            if (targets.at(i) != root())
                (*marks)[targets.at(i)].append(i + 1);
        }
        out += "</ol>\n";
    }
    if (!notes.isEmpty()) {
        out += "<h3>";
        appendEscaped(out, translated(QT_TRANSLATE_NOOP("gstz report", "Notes")));
        out += "</h3>\n<ul class=\"notes\">\n";
        for (int i = 0; i < int(notes.size()); ++i) {
            out += "<li><a href=\"#" + targets.at(int(findings.size()) + i) + "\"><code>";
            appendEscaped(out, notes.at(i).place.text());
            out += "</code></a>: ";
            appendEscaped(out, notes.at(i).text);
            out += "</li>\n";
        }
        out += "</ul>\n";
    }
    return out + "</section>\n";
}

/// @p body with the flags and marks put at the places the anchors kept, in one pass.
QByteArray marked(const Page &page, const QHash<QByteArray, QVector<int>> &marks)
{
    QVector<QPair<qsizetype, QByteArray>> inserts;
    for (auto it = marks.cbegin(); it != marks.cend(); ++it) {
        const Anchor anchor = page.anchor(it.key());
        QByteArray numbers;
        QByteArray links;
        for (int n : it.value()) {
            const QByteArray number = QByteArray::number(n);
            numbers += (numbers.isEmpty() ? "" : " ") + number;
            links += "<a class=\"mark\" href=\"#finding-" + number + "\">[" + number + "]</a>";
        }
        inserts.append({anchor.attributes, " data-finding=\"" + numbers + '"'});
        inserts.append({anchor.mark, links});
    }
    // Two marks may share a place (a row's and its first cell's): their order is fixed too.
    std::sort(inserts.begin(), inserts.end());
    QByteArray out;
    out.reserve(page.out.size() + 64 * inserts.size());
    qsizetype from = 0;
    for (const auto &insert : inserts) {
        out.append(page.out.constData() + from, insert.first - from);
        out += insert.second;
        from = insert.first;
    }
    out.append(page.out.constData() + from, page.out.size() - from);
    return out;
}

} // namespace

QByteArray reportOf(const Declaration &d, const Quelvo::Findings &findings)
{
    const Numbers numbers = Numbers::ofPage();
    const FigureAnalysis analysis = analyseFigures(d);
    const QVector<Note> notes = notesOf(analysis, numbers);
    Targets targets;
    // A finding's text that names no place (a host's own) points at the declaration.
    for (const Quelvo::Finding &f : findings)
        targets.add(Quelvo::Path::fromText(f.path));
    for (const Note &n : notes)
        targets.add(n.place);

    Page page(targets.wanted, numbers);
    formSections(page, d, analysis);
    chartsSection(page, d, analysis);

    QHash<QByteArray, QVector<int>> marks;
    QByteArray out = headOf(d, numbers);
    out += findingsSection(findings, notes, targets.resolved(page), &marks);
    out += marked(page, marks);
    return out + "</body>\n</html>\n";
}

} // namespace Quelvo::GSTZ::Tool
