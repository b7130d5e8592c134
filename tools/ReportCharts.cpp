/*
 * Draws one SVG bar chart per scale that the parts name, writing straight into the page's buffer.
 * chartsSection() takes the scales from partColumns() and opens a figure for each. Where the
 * scale's sum is positive, scaleBars() adds the bars and closes that figure; otherwise a sentence
 * takes their place. Bars are ranked by the exact figures, not by their shares in hundredths of a
 * percent, and chartBar() turns a share into lengths.
 */
#include "ReportCharts.h"
#include "Schema.h"

#include "ReportForm.h"

#include <algorithm>

using namespace Quelvo::GSTZ::Tool::Schema;

namespace Quelvo::GSTZ::Tool::Report {

namespace {

/// The bars drawn per chart before the rest is drawn as one.
constexpr int chartBars = 25;

/// @p hundredths as "12.34", for the drawing's own numbers.
QByteArray fixed2(qint64 hundredths)
{
    // English keeps the decimal sign a point whatever the page's language is; SVG would not read
    // "281,65" as one number.
    return Numbers(QStringLiteral("en")).share(hundredths).toLatin1();
}

void chartBar(Page &page, int row, const QString &name, int points, const QByteArray &data)
{
    const int y = row * 20;
    const qint64 width = qint64(points) * 5; // 100 % is 500 units, in hundredths
    page.out += "<g class=\"bar\"" + data + " data-share=\"" + fixed2(points)
            + "\"><text class=\"name\" x=\"195\" y=\"" + QByteArray::number(y + 14)
            + "\" text-anchor=\"end\">";
    // The name may come from the document but goes through text(), as the <bdi> of value() is an
    // HTML element and has no place inside SVG text.
    page.text(name.size() > 30 ? name.left(29) + QChar(0x2026) : name);
    page.out += "</text><rect x=\"200\" y=\"" + QByteArray::number(y + 3) + "\" width=\""
            + fixed2(width) + "\" height=\"14\"/><text x=\"" + fixed2(20500 + width) + "\" y=\""
            + QByteArray::number(y + 14) + "\">";
    page.text(page.numbers.share(points) + QStringLiteral(" %"));
    page.out += "</text></g>\n";
}

QString partName(const Declaration &d, int i, const Numbers &numbers)
{
    const GewSt1D_BS_67939_CType &part = d.GewSt1D_BS.items().at(i);
    return part.BS.E4101002.isEmptyXML() ? translated(QT_TRANSLATE_NOOP("gstz report", "No. %1"))
                                                   .arg(shown(part.Gemeinde, numbers))
                                         : shown(part.BS.E4101002, numbers);
}

/// The bars of one scale: its largest parts by figure (the earlier first among equals), then
/// the others together.
void scaleBars(Page &page, const Declaration &d, const ScaleFigures &s)
{
    // Pointers into s.parts, which must stay unchanged while they are used. Parts with a negative
    // share have none to show and are neither drawn nor counted among the others.
    QVector<const PartShare *> order;
    for (const PartShare &p : s.parts) {
        if (p.share >= 0)
            order.append(&p);
    }
    // The tie-break on the part's position makes the order total. std::partial_sort is not stable,
    // so without it equal figures could come out in a different order.
    const auto larger = [](const PartShare *x, const PartShare *y) {
        return x->figure != y->figure ? x->figure > y->figure : x->part < y->part;
    };
    const int drawn = std::min(int(order.size()), chartBars);
    std::partial_sort(order.begin(), order.begin() + drawn, order.end(), larger);
    const bool rest = order.size() > drawn;
    // With 28 parts, 25 bars and one for the other 3 are drawn: 26 * 20 + 4 = 524 units.
    const QByteArray height = QByteArray::number((drawn + (rest ? 1 : 0)) * 20 + 4);
    page.out += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 780 " + height
            + "\" width=\"780\" height=\"" + height + "\" role=\"img\">\n";
    for (int r = 0; r < drawn; ++r)
        chartBar(page, r, partName(d, order.at(r)->part, page.numbers), order.at(r)->share,
                 " data-part=\"" + QByteArray::number(order.at(r)->part + 1) + '"');
    if (rest) {
        ExactNumber others;
        // Behind the first drawn entries the order is unspecified, which does not matter to a sum.
        // The share is taken from the exact sum, so the rounding of single shares does not add up.
        for (int r = drawn; r < int(order.size()); ++r)
            others += order.at(r)->figure;
        const int count = int(order.size()) - drawn;
        chartBar(
                page, drawn,
                count == 1
                        ? translated(QT_TRANSLATE_NOOP("gstz report", "1 other part"))
                        : translated(QT_TRANSLATE_NOOP("gstz report", "%1 other parts")).arg(count),
                shareOf(others, s.sum), " data-rest=\"" + QByteArray::number(count) + '"');
    }
    page.out += "</svg></figure>\n";
}

} // namespace

void chartsSection(Page &page, const Declaration &d, const FigureAnalysis &a)
{
    const QVector<Column> columns = partColumns(a);
    if (columns.isEmpty())
        return;
    page.out += "<section id=\"charts\"><h2>";
    page.label(QT_TRANSLATE_NOOP("gstz report", "Shares per scale"));
    page.out += "</h2>\n";
    for (const Column &c : columns) {
        const ScaleFigures &s = *c.scale;
        page.out += "<figure class=\"chart\" id=\"chart-" + s.code.toUtf8().toPercentEncoding()
                + "\"><figcaption>";
        page.value(scaleTitle(s));
        // A share needs a positive total to divide by, so scaleBars() must not be reached without
        // one. This branch closes the figure itself.
        if (s.sum.sign() <= 0) {
            page.out += "</figcaption><p class=\"none\">";
            page.label(QT_TRANSLATE_NOOP(
                    "gstz report", "No shares: the parts' figures add up to no positive total."));
            page.out += "</p></figure>\n";
            continue;
        }
        page.text(QStringLiteral(": ")
                  + translated(QT_TRANSLATE_NOOP("gstz report", "shares of %1"))
                            .arg(page.numbers.figure(s.sum.toString())));
        page.out += "</figcaption>\n";
        scaleBars(page, d, s);
    }
    page.out += "</section>\n";
}

} // namespace Quelvo::GSTZ::Tool::Report
