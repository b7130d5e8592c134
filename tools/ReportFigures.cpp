/*
 * Turns the figure analysis into what the page prints: notes on odd figures, the scales that get a
 * column, and the text of each part's cell under a scale. The place functions build the paths that
 * notes point at, and a note's link works through the id made from that path. Columns come first,
 * since a cell is computed from a column and a part's position.
 */
#include "ReportFigures.h"

#include <QCoreApplication>

namespace Quelvo::GSTZ::Tool::Report {

Quelvo::Record::At<Schema::GewSt1D_BS_67939_CType> partAt(int i)
{
    return (declarationAt() / &Declaration::GewSt1D_BS)[i];
}

Quelvo::Record::At<Schema::Zerl_m1497392813_CType> settingsScaleAt(int k)
{
    return (declarationAt() / &Declaration::GewSt1D / &Schema::GewSt1D_67939_CType::Ang_Zerl
            / &Schema::Ang_Zerl_2116135800_CType::Abweichung
            / &Schema::Abweichung_1183934400_CType::Zerl)[k];
}

Quelvo::Record::At<Schema::Zerl_821636403_CType> partScaleAt(int part, int item)
{
    return (partAt(part) / &Schema::GewSt1D_BS_67939_CType::BS
            / &Schema::BS_m1777064254_CType::Zerl_MS
            / &Schema::Zerl_MS_m1774989455_CType::Zerl)[item];
}

// The order is fixed, parts before scales: reportOf() resolves link targets in this order and
// findingsSection() looks them up by position.
QVector<Note> notesOf(const FigureAnalysis &a, const Numbers &numbers)
{
    QVector<Note> notes;
    for (const auto &part : a.parts) {
        for (const auto &item : part.scales.items) {
            // An item without a scale gets this note only; the repeat test applies to items that
            // have one.
            if (item.withoutScale())
                notes.append(
                        {partScaleAt(part.part, item.item).path(),
                         QCoreApplication::translate(
                                 "gstz report",
                                 "a figure without a scale index: not in the table's totals")});
            else if (item.firstItem >= 0)
                notes.append({partScaleAt(part.part, item.item).path(),
                              QCoreApplication::translate(
                                      "gstz report",
                                      "a second scale %1 in this part: both figures are sent, the "
                                      "table shows and counts both")
                                      .arg(item.code)});
        }
    }
    for (const ScaleFigures &s : a.scales) {
        if (!s.totalGiven() || s.sum == s.total)
            continue;
        // The four texts go into one arg() call, so a "%2" inside an inserted text is not replaced
        // in turn.
        notes.append({settingsScaleAt(s.totalItem).path(),
                      QCoreApplication::translate(
                              "gstz report",
                              "%1: the parts add up to %2, the apportionment settings give %3 "
                              "(difference %4)")
                              .arg(s.code, numbers.figure(s.sum.toString()),
                                   numbers.figure(s.total.toString()),
                                   numbers.difference(s.difference().toString()))});
    }
    return notes;
}

QVector<Column> partColumns(const FigureAnalysis &a)
{
    // Slots 0 to 5, of which 0 stays unused: an item of index 0 or below, or of 6 and above, earns
    // no column.
    QVector<bool> named(6, false);
    for (const auto &part : a.parts) {
        for (const auto &item : part.scales.items) {
            if (item.index > 0 && item.index < named.size())
                named[item.index] = true;
        }
    }
    QVector<Column> out;
    for (const ScaleFigures &s : a.scales) {
        if (s.index <= 0 || s.index >= named.size() || !named.at(s.index))
            continue;
        // The column points into a.scales, so the analysis must outlive it and stay unmodified.
        // Parts without a share here keep -1.
        Column c {&s, QVector<int>(a.parts.size(), -1)};
        for (const auto &share : s.parts)
            c.share[share.part] = share.share;
        out.append(c);
    }
    return out;
}

QString scaleTitle(const ScaleFigures &s)
{
    return s.text.isEmpty() ? s.code : s.code + QLatin1Char(' ') + s.text;
}

ScaleCell scaleCell(const FigureAnalysis &a, const Column &c, int part, const Numbers &numbers)
{
    ScaleCell cell;
    QStringList figures;
    for (const auto &item : a.parts.at(part).scales.items) {
        if (item.index != c.scale->index)
            continue;
        // The first matching item gives the place even when it holds no figure.
        if (cell.item < 0)
            cell.item = item.item;
        // Filled items 600000 and 5 give "600,000 + 5" on an English page; with none filled the
        // text stays empty.
        if (item.filled)
            figures.append(numbers.figure(item.figure));
    }
    cell.figures = figures.join(QStringLiteral(" + "));
    cell.share = c.share.at(part);
    return cell;
}

} // namespace Quelvo::GSTZ::Tool::Report
