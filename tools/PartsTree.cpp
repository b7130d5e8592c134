// The parts read from CSV into the tree, leaf by leaf, and what their cells' texts break; what
// a declaration's parts hold that no column carries.
#include "Parts.h"

#include "PartsCells_p.h"

#include "record/FindingBound.h"
#include "record/RecordEngine.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <utility>

using Quelvo::GSTZ::Tool::Declaration;

namespace Quelvo::GSTZ::Tool {

using namespace PartsTable;
using Schema::PartScale;

void replacePartsOf(Declaration *declaration, const CsvParts &parts)
{
    auto &list = declaration->GewSt1D_BS;
    list.clear();
    list.reserve(int(parts.cells.size()));
    const QVector<Column> &table = columns();
    for (int i = 0; i < parts.cells.size(); ++i) {
        const QStringList &cells = parts.cells.at(i);
        MunicipalityPart part;
        // In schema order, as the JSON form's reader reads a part: its warnings come so too.
        for (int c = 0; c < table.size(); ++c) {
            const Column &column = table.at(c);
            if (column.write && !cells.at(c).isEmpty()) {
                column.write(part, cells.at(c));
            } else if (column.scale == 1) {
                for (int s : parts.scales.at(i)) {
                    PartScale scale;
                    scale.Zerlegungsmassstab.setValue(
                            Schema::ScaleIndex::Value::fromInt(table.at(s).scale));
                    writeCell(scale.E4101003, cells.at(s));
                    part.BS.Zerl_MS.Zerl.append(scale);
                }
            }
        }
        list.append(part);
    }
}

Quelvo::Findings cellFindings(const CsvParts &parts)
{
    Quelvo::Findings findings;
    Record::FindingBound bound;
    // The cell's place, made only for a finding: a clean file costs none.
    std::function<Quelvo::Path()> place;
    const CellAdd add = [&](Quelvo::Finding::Kind kind, QString message) {
        const Quelvo::Path at = place();
        bound.add(findings, at.parent().text(),
                  Quelvo::Finding {at.text(), kind, std::move(message)});
    };
    const QVector<Column> &table = columns();
    for (int i = 0; i < parts.cells.size(); ++i) {
        const QStringList &cells = parts.cells.at(i);
        for (int c = 0; c < table.size(); ++c) {
            const Column &column = table.at(c);
            if (column.check && !cells.at(c).isEmpty()) {
                place = [&column, i] {
                    return column.place(i);
                };
                column.check(cells.at(c), add);
            } else if (column.scale == 1) {
                const QVector<int> &scales = parts.scales.at(i);
                for (int k = 0; k < scales.size(); ++k) {
                    place = [i, k] {
                        return figurePlace(i, k);
                    };
                    checkCell<decltype(PartScale::E4101003)>(cells.at(scales.at(k)), add);
                }
            }
        }
    }
    return findings;
}

namespace {

template<class T>
void aliasesIn(const T &node, const Quelvo::Path &at, QStringList *lines);

// The aliases below record @p r, its members in the order of their keys and a list's items
// counted without the empty ones, as the lines have always listed them (the JSON form's way).
template<class R>
void recordAliases(const R &r, const Quelvo::Path &at, QStringList *lines)
{
    QVector<std::pair<QString, std::function<void()>>> members;
    Record::forEachField<R>([&](const auto &f) {
        using F = Record::FieldOf<decltype(f)>;
        const auto &member = r.*(f.ptr);
        if constexpr (F::repeated) {
            const Quelvo::Path list = at.child(f.arrayKey());
            members.append({f.arrayKey(), [&member, list, lines] {
                                int position = 0;
                                for (const auto &item : member) {
                                    if (!item.isEmpty())
                                        aliasesIn(item, list.item(++position), lines);
                                }
                            }});
        } else {
            const Quelvo::Path place = at.child(f.name());
            members.append({f.name(), [&member, place, lines] {
                                aliasesIn(member, place, lines);
                            }});
        }
    });
    std::stable_sort(members.begin(), members.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &m : members)
        m.second();
}

template<class T>
void aliasesIn(const T &node, const Quelvo::Path &at, QStringList *lines)
{
    if constexpr (Record::IsRecord<T>::value) {
        recordAliases(node, at, lines);
    } else {
        const QString alias = node.getAlias().isValid() ? node.getAlias().toString() : QString();
        if (!alias.isEmpty())
            *lines << at.text()
                            + QCoreApplication::translate("gstz",
                                                          ": its alias \"%1\" has no column")
                                      .arg(alias);
    }
}

// What the scales of part @p i lose or reorder in the figure columns.
void scalesUncarried(const MunicipalityPart &part, int i, QStringList *lines)
{
    QStringList seen;
    bool ordered = true;
    // Counted as the JSON form lists the scales, which leaves an empty one out: the lines have
    // always named them so.
    int k = 0;
    for (const PartScale &scale : part.BS.Zerl_MS.Zerl) {
        if (scale.isEmpty())
            continue;
        const QString at = figurePlace(i, k++).parent().text() + QStringLiteral(": ");
        const QString index = indexOf(scale);
        if (index.isEmpty())
            *lines << at
                            + QCoreApplication::translate(
                                    "gstz", "a scale without its index has no column");
        else if (seen.contains(index))
            *lines << at
                            + QCoreApplication::translate("gstz", "a second %1 has no column")
                                      .arg(index);
        else if (cellText(scale.E4101003).isEmpty())
            *lines << at
                            + QCoreApplication::translate("gstz",
                                                          "%1 without a figure is an empty cell")
                                      .arg(index);
        if (!index.isEmpty() && !seen.isEmpty() && index < seen.constLast())
            ordered = false;
        if (!index.isEmpty())
            seen << index;
    }
    // The message names the place below the part itself: its text is translated so.
    if (!ordered)
        *lines << partAt(i).text()
                        + QCoreApplication::translate(
                                "gstz",
                                ".BS.Zerl_MS: the scales are not in the order of their "
                                "indexes, as the columns are");
}

} // namespace

QStringList uncarriedByCsv(const Declaration &declaration)
{
    QStringList lines;
    for (int i = 0; i < declaration.GewSt1D_BS.size(); ++i) {
        aliasesIn(declaration.GewSt1D_BS.at(i), partAt(i).path(), &lines);
        scalesUncarried(declaration.GewSt1D_BS.at(i), i, &lines);
    }
    return lines;
}
} // namespace Quelvo::GSTZ::Tool
