/*
 * Turns the figures of a finished run into a text table and a JSON object. Both take growth from
 * growthOf() and verdicts from goals(), so they agree with each other. run.sizes must not be empty
 * and must be ascending: its first entry is the baseline of every growth figure and its last the
 * size the growth goals are judged at. Negative times and counts mean that there is no figure; the
 * text shows them as "-".
 */
#include "Report.h"

#include <QJsonArray>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

namespace Report {

namespace {

// The text already contains the measured value, so the outputs need only add the verdict.
struct Goal
{
    QString text;
    bool met;
};

// The first match wins, and null means that the operation has no row at this size. The pointer
// leads into run.rows and is valid only as long as that vector is unchanged.
const Row *findRow(const Run &run, const QString &op, int n)
{
    for (const Row &r : run.rows) {
        if (r.op == op && r.n == n)
            return &r;
    }
    return nullptr;
}

// Cost per part at this N over cost per part at the smallest N (constant operations: per call);
// -1 when either is missing.
double growthOf(const Run &run, const Row &r, bool floor)
{
    const Row *first = findRow(run, r.op, run.sizes.front());
    const double t = floor ? r.p.floor : r.p.lib;
    const double tFirst = first ? (floor ? first->p.floor : first->p.lib) : 0;
    // Catches the -1 of an absent floor and keeps a zero time out of the division.
    if (t <= 0 || tFirst <= 0)
        return -1;
    // 300 us at N=1000 against 20 us at N=100 is 300 ns against 200 ns per part, so 1.5. For a
    // constant operation, 60 ns against 50 ns is 1.2 whatever the sizes. The row of the smallest
    // size itself gives 1.
    return r.perPart ? (t / r.n) / (tFirst / first->n) : t / tFirst;
}

// The limits lie at ten of the next unit, so that small values keep their digits: 9000 ns stays
// "9000 ns", while 12000 ns becomes "12.0 us" and 2.5e7 ns "25.00 ms".
QString timeText(double ns)
{
    if (ns < 0)
        return QStringLiteral("-");
    if (ns < 1e4)
        return QString::number(ns, 'f', 0) + QStringLiteral(" ns");
    if (ns < 1e7)
        return QString::number(ns / 1e3, 'f', 1) + QStringLiteral(" us");
    return QString::number(ns / 1e6, 'f', 2) + QStringLiteral(" ms");
}

// Only for figures that cannot really be negative, since every negative value becomes "-".
QString fixed(double v, int decimals)
{
    return v < 0 ? QStringLiteral("-") : QString::number(v, 'f', decimals);
}

// Computed anew on each call from the run alone, with the limits written here.
std::vector<Goal> goals(const Run &run)
{
    std::vector<Goal> goals;
    // Judges the worst size, not the average: ratios of 1.02 and 1.06 miss a limit of 1.05. The
    // operation must have a floor, because the ratio divides by its time.
    auto ratioGoal = [&](const char *op, double limit) {
        double worst = 0;
        for (const Row &r : run.rows) {
            if (r.op == QLatin1String(op))
                worst = std::max(worst, r.p.lib / r.p.floor);
        }
        goals.push_back({QStringLiteral("%1 ratio <= %2 (worst %3)")
                                 .arg(QLatin1String(op))
                                 .arg(limit, 0, 'f', 2)
                                 .arg(worst, 0, 'f', 3),
                         worst <= limit});
    };
    ratioGoal("writeXML", 1.05);
    ratioGoal("writeXML (engine)", 1.03);
    ratioGoal("writeJSON+toJson", 1.10);
    ratioGoal("readJSON", 1.25);
    const int nMin = run.sizes.front(), nMax = run.sizes.back();
    // With a single size the growth would be 1 by definition, so these goals are left out.
    if (nMax != nMin) {
        // Operations whose cost grows with N: the cost per part should stay level. 230 ns at the
        // largest N against 200 ns at the smallest is 1.15 and still meets the goal. The floor's
        // growth is printed for comparison and does not affect the verdict.
        for (const char *op : {"writeXML", "writeJSON+toJson", "readJSON", "build (append)",
                               "operator== (built apart)", "clear"}) {
            const Row *r = findRow(run, QLatin1String(op), nMax);
            const double g = r ? growthOf(run, *r, false) : 0;
            const double gf = r ? growthOf(run, *r, true) : -1;
            goals.push_back({QStringLiteral("%1 per-part growth N=%2..%3 <= 1.15 (%4; floor %5)")
                                     .arg(QLatin1String(op))
                                     .arg(nMin)
                                     .arg(nMax)
                                     .arg(g, 0, 'f', 3)
                                     .arg(gf, 0, 'f', 3),
                             g <= 1.15});
        }
        // These are judged by the time of a whole call, which should not depend on N. The limit of
        // 2 is wider than the one for the growth per part.
        for (const char *op : {"copy", "operator== (copies)", "isEmpty", "isEmptyXML"}) {
            const Row *r = findRow(run, QLatin1String(op), nMax);
            const double g = r ? growthOf(run, *r, false) : 0;
            goals.push_back({QStringLiteral("%1 constant: time N=%2 / N=%3 (%4, <= 2)")
                                     .arg(QLatin1String(op))
                                     .arg(nMax)
                                     .arg(nMin)
                                     .arg(g, 0, 'f', 3),
                             g <= 2.0});
        }
    }
    double worstMem = -1; // -1: not measured
    // Appended and read trees both count, and the larger one decides; the floor's bytes are not
    // judged. If all figures are -1, the result stays -1 and the goal is not met.
    for (const Memory &m : run.memory)
        worstMem = std::max({worstMem, m.lib, m.libRead});
    goals.push_back({QStringLiteral("heap per filled part <= 512 bytes (worst %1)")
                             .arg(worstMem >= 0 ? QString::number(worstMem, 'f', 1)
                                                : QStringLiteral("not measured")),
                     worstMem >= 0 && worstMem <= 512});
    return goals;
}

} // namespace

QString text(const Run &run)
{
    QString out;
    QTextStream ts(&out);
    // One line: the first column left-aligned, the others right-aligned to their widths.
    const int widths[] = {-25, 6, 11, 11, 6, 10, 10, 7, 7, 14};
    // Takes at most as many cells as there are widths. A negative width means left-aligned.
    // Justifying does not cut, so a cell that is too long pushes the rest of its line to the
    // right.
    auto line = [&](const QStringList &cells) {
        QString l;
        for (int i = 0; i < cells.size(); ++i) {
            const int w = widths[i];
            l += (w < 0 ? cells[i].leftJustified(-w) : cells[i].rightJustified(w))
                    + QLatin1Char(' ');
        }
        // Trimming removes the padding at the end of the line; the first column starts at the left
        // edge, so its alignment is not affected.
        ts << l.trimmed() << QLatin1Char('\n');
    };
    line({QStringLiteral("operation"), QStringLiteral("N"), QStringLiteral("library"),
          QStringLiteral("floor"), QStringLiteral("ratio"), QStringLiteral("lib/part"),
          QStringLiteral("floor/part"), QStringLiteral("growth"), QStringLiteral("fl.grow"),
          QStringLiteral("mallocs l/f")});
    for (const Row &r : run.rows) {
        const bool hasFloor = r.p.floor >= 0;
        // 5000 mallocs for 1000 parts are shown as 5.0. An uncounted -1 stays negative after the
        // division, so fixed() still prints "-".
        const double div = r.perPart ? r.n : 1; // mallocs per part, or per call
        line({r.op, QString::number(r.n), timeText(r.p.lib), timeText(r.p.floor),
              hasFloor ? fixed(r.p.lib / r.p.floor, 3) : QStringLiteral("-"),
              r.perPart ? fixed(r.p.lib / r.n, 1) + QStringLiteral(" ns") : QStringLiteral("-"),
              r.perPart && hasFloor ? fixed(r.p.floor / r.n, 1) + QStringLiteral(" ns")
                                    : QStringLiteral("-"),
              fixed(growthOf(run, r, false), 3), fixed(growthOf(run, r, true), 3),
              fixed(r.p.libAllocs / div, 1) + QStringLiteral("/")
                      + (hasFloor ? fixed(r.p.floorAllocs / div, 1) : QStringLiteral("-"))});
    }
    // In arg() too, a negative field width aligns to the left, which lines up this heading with
    // the rows below.
    ts << QStringLiteral("\n%1 %2 %3 %4 %5\n")
                    .arg(QStringLiteral("heap bytes per part"), -25)
                    .arg(QStringLiteral("N"), 6)
                    .arg(QStringLiteral("appended"), 11)
                    .arg(QStringLiteral("readJSON"), 11)
                    .arg(QStringLiteral("floor"), 11);
    for (const Memory &m : run.memory) {
        ts << QStringLiteral("%1 %2 %3 %4 %5\n")
                        .arg(QStringLiteral("memory"), -25)
                        .arg(m.n, 6)
                        .arg(fixed(m.lib, 1), 11)
                        .arg(fixed(m.libRead, 1), 11)
                        .arg(fixed(m.floor, 1), 11);
    }
    ts << QStringLiteral("\ngoals\n");
    for (const Goal &g : goals(run))
        ts << (g.met ? QStringLiteral("  met     ") : QStringLiteral("  MISSED  ")) << g.text
           << QLatin1Char('\n');
    ts << QStringLiteral("\nwall time %1 s; growth (library) and fl.grow (floor): cost per part "
                         "at N / at N=%2 (constant operations: per call); mallocs: malloc calls "
                         "per part (constant operations: per call), library/floor\n")
                    .arg(run.wallSeconds, 0, 'f', 1)
                    .arg(run.sizes.front());
    // The stream buffers its output, and its destructor would run only after out has been handed
    // to the caller.
    ts.flush();
    return out;
}

// Numbers go out unrounded and times in ns, unlike in text().
QJsonObject json(const Run &run)
{
    QJsonArray rows;
    for (const Row &r : run.rows) {
        QJsonObject o;
        o.insert(QStringLiteral("operation"), r.op);
        o.insert(QStringLiteral("n"), r.n);
        o.insert(QStringLiteral("library_ns"), r.p.lib);
        // A count or floor that is absent leaves out its key, so a reader must test for the key
        // and not for -1. "growth" and the memory figures are written even when they are -1.
        if (r.p.libAllocs >= 0)
            o.insert(QStringLiteral("library_mallocs"), r.p.libAllocs);
        if (r.p.floor >= 0) {
            o.insert(QStringLiteral("floor_ns"), r.p.floor);
            if (r.p.floorAllocs >= 0)
                o.insert(QStringLiteral("floor_mallocs"), r.p.floorAllocs);
            o.insert(QStringLiteral("ratio"), r.p.lib / r.p.floor);
        }
        if (r.perPart) {
            // Only for operations that grow with N; dividing a constant cost by N would say
            // nothing.
            o.insert(QStringLiteral("library_ns_per_part"), r.p.lib / r.n);
            if (r.p.floor >= 0)
                o.insert(QStringLiteral("floor_ns_per_part"), r.p.floor / r.n);
        }
        o.insert(QStringLiteral("growth"), growthOf(run, r, false));
        rows.append(o);
    }
    QJsonArray memory;
    for (const Memory &m : run.memory) {
        QJsonObject o;
        o.insert(QStringLiteral("n"), m.n);
        o.insert(QStringLiteral("library_bytes_per_part_appended"), m.lib);
        o.insert(QStringLiteral("library_bytes_per_part_readjson"), m.libRead);
        o.insert(QStringLiteral("floor_bytes_per_part"), m.floor);
        memory.append(o);
    }
    // The same texts and verdicts as in the table, in the same order.
    QJsonArray goalList;
    for (const Goal &g : goals(run))
        goalList.append(
                QJsonObject {{QStringLiteral("goal"), g.text}, {QStringLiteral("met"), g.met}});
    return QJsonObject {{QStringLiteral("operations"), rows},
                        {QStringLiteral("memory"), memory},
                        {QStringLiteral("goals"), goalList},
                        {QStringLiteral("wall_seconds"), run.wallSeconds}};
}

} // namespace Report
