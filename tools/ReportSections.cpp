/*
 * Walks the catalogue's section places in order, finds each one's writer by comparing paths and
 * lets it append to the page. A div is opened and closed around neighbouring places that share a
 * parent record below the root.
 */
#include "ReportSections.h"

#include "ReportForm.h"
#include "ReportParts.h"

#include "gstz/Catalogue.h"

#include <algorithm>

using namespace Quelvo::GSTZ::Tool::Schema;

namespace Quelvo::GSTZ::Tool::Report {

const QVector<Section> &sectionWriters()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QVector<Section> writers = [] {
        const auto form = declarationAt() / &Declaration::GewSt1D;
        return QVector<Section> {
                {(declarationAt() / &Declaration::Vorsatz).path(), headerSection},
                {(form / &GewSt1D_67939_CType::Allg).path(), generalSection},
                {(form / &GewSt1D_67939_CType::Ang_Zerl).path(), apportionmentSection},
                {(form / &GewSt1D_67939_CType::Mitwirk).path(), assistanceSection},
                {(declarationAt() / &Declaration::GewSt1D_BS).path(), partsSection},
        };
    }();
    return writers;
}

QVector<Quelvo::Path> sectionOrder()
{
    QVector<Quelvo::Path> order;
    for (const CatalogueEntry &e : catalogueEntries(FieldRole::Section))
        order.append(Quelvo::Path::fromText(e.path));
    const Quelvo::Path header = (declarationAt() / &Declaration::Vorsatz).path();
    // Stable, because the sections behind the header must keep their schema order; formSections()
    // relies on places of one record being adjacent, or its div and id would appear twice.
    std::stable_partition(order.begin(), order.end(),
                          [&](const Quelvo::Path &p) { return p == header; });
    return order;
}

void formSections(Page &page, const Declaration &d, const FigureAnalysis &a)
{
    const Quelvo::Path root = declarationAt().path();
    Quelvo::Path block; // the record below the root whose sections are being written
    for (const Quelvo::Path &place : sectionOrder()) {
        const Quelvo::Path record = place.parent();
        // With Vorsatz, Allg, Ang_Zerl: the first has the root as parent and gets no div, the
        // second opens one, the third stays inside it.
        if (record != block && !block.isEmpty())
            page.out += "</div>\n";
        if (record != block && record != root)
            page.open("div", idOf(record));
        block = record == root ? Quelvo::Path() : record;
        const QVector<Section> &writers = sectionWriters();
        const auto it = std::find_if(writers.begin(), writers.end(),
                                     [&](const Section &s) { return s.place == place; });
        // A place without a writer adds nothing here.
        if (it != writers.end())
            it->write(page, d, a);
    }
    if (!block.isEmpty())
        page.out += "</div>\n";
}

} // namespace Quelvo::GSTZ::Tool::Report
