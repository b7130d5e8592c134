// The parts' CSV table shared by its writer (Parts.cpp), its reader (PartsRead.cpp) and the
// checks across its rows (PartsRows.cpp): the columns, their labels and where their leaves sit.
#pragma once

#include "Parts.h"

#include <QJsonObject>
#include <QVector>

namespace Quelvo::GSTZ::Tool::PartsTable {

enum class Kind { Text, Code, Number, Scale };

// One column of the table: its element (or scale index), where its leaf sits in a part's JSON,
// the German label earlier versions headed it with (still read), what it holds, and whether it
// is written only when a part uses it.
struct Column
{
    const char *key;
    const char *path; ///< dotted, inside the part; nullptr for a scale
    const char *label;
    Kind kind;
    bool optional;
};

// The table's columns in their order; a new one is counted here too.
constexpr int columnCount = 13;
extern const Column columns[columnCount];
constexpr int postalColumn = 1, townColumn = 2, keyColumn = 4;
// Wider headers are refused without keeping their cells.
constexpr int headerLimit = 64;
// The rows of the wrong width each named; past them, only their number.
constexpr int shownRows = 20;

QString partsPath(int i);
// The path of the figure in column @p c of part @p part, the scale item @p item of the part.
QString figurePath(int part, const Column &c, int item);
QString englishLabel(const Column &c);
// The German label, whatever the user's language: a sheet headed so reads back anywhere.
QString germanLabel(const Column &c);
QJsonObject objectAt(const QJsonObject &part, const QString &dotted);
QString valueAt(const QJsonObject &part, const char *dotted);
void insertLeaf(QJsonObject *part, const QString &dotted, const QString &value);

// What the checks across rows need of one part: its number, key, postal code as read, and its
// figures by scale column (figureOf()).
struct RowValues
{
    int row = 0;
    QString number, key, postal;
    QVector<qint64> figures;
};

// The header cell of column @p column as the file wrote it.
QString headerOf(const CsvParts &parts, int column);
// Sets @p leaf of part @p i to @p value.
void setLeaf(CsvParts *parts, int i, const char *dotted, const QString &value);

// A column stored as numbers loses the leading zero of every code that had one; a column
// stored as text keeps them all. So a code one digit short is given its zero back only where no
// code of the column begins with one; beside codes that keep theirs, it is a typo.
void leadingZeros(const QVector<RowValues> &values, int column, CsvParts *parts, RowLines *errors);
// Every part names its municipality, by its number or its key. A row with neither whose figures
// are the sums of the rows above is the total a sheet adds below its parts.
void namedParts(const QVector<RowValues> &values, CsvParts *parts, RowLines *errors);
// A header "Gemeinde" over towns' names: the clerk meant the town, the file says the number.
void namesUnderNumber(const QVector<RowValues> &values, CsvParts *parts);

} // namespace Quelvo::GSTZ::Tool::PartsTable
