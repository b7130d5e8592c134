#pragma once
// The municipality parts of a declaration as a table of CSV, one row per part, and back: the
// columns named by their elements (or German labels), the figures one column per scale index.

#include "Csv.h"

#include "Schema.h"
#include "common/Finding.h"
#include "common/Path.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QStringList>
#include <QVector>

namespace Quelvo::GSTZ::Tool {

/// The parts of @p declaration as CSV: UTF-8 with a byte order mark (as spreadsheets find it),
/// ';' between cells, CRLF after each row; the header names the elements, or with @p labels
/// their German labels as the summary and the report show them. Each leaf's cell holds its
/// value as the JSON form writes it, a text that a spreadsheet would evaluate guarded by an
/// apostrophe (guardedText()).
QByteArray partsCsv(const Declaration &declaration, bool labels);

/// What the parts of @p declaration hold that no column carries (aliases, a figure without its
/// scale index, a scale index given twice or out of order, an index without a figure): one
/// line "PATH: WHAT" each.
QStringList uncarriedByCsv(const Declaration &declaration);

/// Parts read from CSV: their cells, where each came from, and what reading adjusted.
struct CsvParts
{
    QVector<QStringList> cells; ///< per part, per column of the table, its cell ("": none)
    QVector<QVector<int>> scales; ///< per part, the table's scale columns it fills, file order
    QVector<int> rows; ///< per part, its row in the file
    QVector<QStringList> scaleColumns; ///< per part, per scale item, the header of its column
    QStringList header; ///< per column, as the file names it
    QStringList keys; ///< per column, its element ("E4101009") or scale index ("Zerl1")
    QStringList notes; ///< "ROW: column C: ..." for values read other than as written
    QHash<Quelvo::Path, QString> hints; ///< per finding's place, a text for the end of its line
};

/// The JSON form of the parts read into @p parts, as "GewSt1D_BS_Array" holds them, each cell's
/// text as read: the edit page shows the cells so, a text no leaf can take too, which the tree
/// would not keep.
QJsonArray partsJson(const CsvParts &parts);

/// Replaces the parts of @p declaration by those read into @p parts, each cell written into
/// its leaf as the JSON form's reader reads a text: a text the leaf cannot take leaves it
/// empty, with the library's warning, and cellFindings() says where.
void replacePartsOf(Declaration *declaration, const CsvParts &parts);

/// What the check of the parts' JSON form finds in the cells read into @p parts: each text its
/// leaf cannot take, at the leaf's place, part by part in schema order.
Quelvo::Findings cellFindings(const CsvParts &parts);

/// The rows @p rows (ascending) as ranges, "5, 9–12, 20"; past the first eight ranges, "…".
QString rowRanges(const QVector<int> &rows);

/// Lines of problems found row by row: of the lines of one group (one problem in one column)
/// the first few as they are, the rest counted in one line naming their rows, so that a
/// problem of a whole column does not bury the others.
class RowLines
{
public:
    explicit RowLines(int shown = 3) : m_shown(shown) { }
    /// Adds @p line, of @p group, on @p row; @p at ("5", "p.csv:5") and @p place ("column
    /// Zerl1") begin the counting line when the line is one too many to show. A line of no
    /// group (empty) is always shown.
    void add(const QString &group, const QString &at, const QString &place, int row,
             const QString &line);
    /// The lines shown, in the order added, then one "AT: PLACE: the same in N more rows: rows
    /// R" per group with more.
    QStringList lines() const;

private:
    struct Counted
    {
        int shown = 0;
        QString at, place;
        QVector<int> rows;
    };
    int m_shown;
    QStringList m_lines;
    QHash<QString, int> m_groups;
    QVector<Counted> m_counted;
};

/// What a CSV text read by readPartsCsv() stands for: a whole file of parts, or cells pasted.
enum class CsvScope { File, Cells };

/// Reads the parts from the CSV @p text. A file whose rows cannot be parts (an unknown, doubled
/// or missing column, a row of too many or too few cells, more rows than parts may be, broken
/// quoting, a control character, a row naming no municipality, a key or postal code one digit
/// short beside codes that keep their leading zero) gives false and one line "ROW: MESSAGE"
/// per problem (ROW its number) in @p errors (cleared first). Keys of seven digits in a column
/// where no key keeps its leading zero get it back, with one note.
/// With CsvScope::Cells, the cells are pasted into parts that exist: neither the columns a
/// file needs (number, key, a figure) nor a row naming its municipality are asked for.
bool readPartsCsv(const QString &text, CsvParts *parts, QStringList *errors,
                  CsvScope scope = CsvScope::File);

/// Where a finding on the parts stands in the CSV, and its line.
struct CsvFindingPlace
{
    int row = 0; ///< the file's row
    QString at; ///< "NAME:ROW"
    QString place; ///< "column C" as the file heads it, else the finding's path
    QString line; ///< "NAME:ROW: PLACE: MESSAGE"
};

/// Where @p finding on the parts read into @p parts stands in the CSV file @p name; false when
/// the finding is not on a part.
bool csvFindingPlace(const CsvParts &parts, const QString &name, const Quelvo::Finding &finding,
                     CsvFindingPlace *out);

/// @p finding on the parts read into @p parts as a line "NAME:ROW: column C: MESSAGE" (@p name
/// the CSV file's); an empty text when the finding is not on a part.
QString csvFindingLine(const CsvParts &parts, const QString &name, const Quelvo::Finding &finding);

} // namespace Quelvo::GSTZ::Tool
