// The parts' CSV table shared by its writer (Parts.cpp), its reader (PartsRead.cpp) and the
// checks across its rows (PartsRows.cpp): the columns, their labels and the leaves they hold.
#pragma once

#include "Parts.h"

#include <QVector>

#include <functional>

namespace Quelvo::GSTZ::Tool::PartsTable {

using Schema::MunicipalityPart;

enum class Kind { Text, Code, Number, Figure, Scale };

// The columns the checks across rows name.
enum class Use { Other, Number, Postal, Town, Key };

// Reports a finding of a cell's text: its kind and message (the leaf checks' callable).
using CellAdd = std::function<void(Quelvo::Finding::Kind, QString)>;

// One column of the table: the field the catalogue marks as a part's column (or, for a scale,
// the scale index's figure), the German heading earlier versions wrote where it is not the
// label's translation (still read), what it holds, whether it is written only when a part uses
// it, and for a leaf the typed accessors of its leaf in a part.
struct Column
{
    QString key; ///< its element ("E4101009") or scale index ("Zerl1")
    const char *label = nullptr; ///< the catalogue's label, in English as the sources write it
    QString former; ///< the heading earlier versions wrote; empty where it is the German label
    Kind kind = Kind::Text;
    bool optional = false;
    Use use = Use::Other;
    int scale = 0; ///< the scale index's number for a scale's column, else 0
    // A leaf's column: its place in part @p part (from 0), its cell as partsCsv() writes it,
    // the cell written into the leaf as the JSON form's reader reads a text, and the checks
    // that reader's check makes of it.
    Quelvo::Path (*place)(int part) = nullptr;
    QString (*read)(const MunicipalityPart &) = nullptr;
    void (*write)(MunicipalityPart &, const QString &) = nullptr;
    void (*check)(const QString &, const CellAdd &) = nullptr;
};

// The table's columns in their order: the catalogue's part columns, a scale's one per index.
const QVector<Column> &columns();
// The fields the catalogue marks as part columns that no column holds: a field newly marked
// needs its accessors in the table (Parts.cpp).
QStringList unboundPartColumns();
// The position of the column of @p use in columns().
int columnOf(Use use);
// Wider headers are refused without keeping their cells.
constexpr int headerLimit = 64;
// The rows of the wrong width each named; past them, only their number.
constexpr int shownRows = 20;

// The place of part @p part (from 0).
Quelvo::Record::At<MunicipalityPart> partAt(int part);
// The place of the figure of scale item @p item (from 0) of part @p part.
Quelvo::Path figurePlace(int part, int item);
QString englishLabel(const Column &c);
// The German label, whatever the user's language: a sheet headed so reads back anywhere.
QString germanLabel(const Column &c);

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
