#pragma once
// The figures of a run: the table a person reads, the goals, and the same figures as JSON.

#include "Measure.h"

#include <QJsonObject>
#include <QString>
#include <QVector>

#include <vector>

namespace Report {

/// One operation at one size.
struct Row
{
    QString op;
    int n;
    Measure::Pair p;
    bool perPart; ///< the cost grows with N: reported per part
};

/// Heap bytes held per part (-1: not measured).
struct Memory
{
    int n;
    double lib, libRead, floor; ///< a tree filled by append, a tree read by readJSON, plain
};

/// What a run measured.
struct Run
{
    QVector<int> sizes;
    std::vector<Row> rows;
    std::vector<Memory> memory;
    double wallSeconds = 0;
};

/// The table, the heap bytes, the goals and a closing legend, as printed.
QString text(const Run &run);
/// The same figures and goals for tools.
QJsonObject json(const Run &run);

} // namespace Report
