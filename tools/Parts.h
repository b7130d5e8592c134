#pragma once
// The municipality parts of a declaration as a table of CSV, one row per part, and back: the
// columns named by their elements (or German labels), the figures one column per scale index.

#include "Csv.h"

#include "Schema.h"
#include "common/Finding.h"

#include <QByteArray>
#include <QJsonArray>
#include <QStringList>
#include <QVector>

namespace Quelvo::GSTZ::Tool {

/// The parts of @p declaration as CSV: UTF-8 with a byte order mark (as spreadsheets find it),
/// ';' between cells, CRLF after each row; the header names the elements, or their German labels
/// with @p labels. Each leaf's cell holds its value as the JSON form writes it.
QByteArray partsCsv(const Declaration &declaration, bool labels);

/// What the parts of @p declaration hold that no column carries (aliases, a figure without its
/// scale index, a scale index given twice or out of order, an index without a figure): one
/// line "PATH: WHAT" each.
QStringList uncarriedByCsv(const Declaration &declaration);

/// Parts read from CSV: their JSON array, where each came from, and what reading adjusted.
struct CsvParts
{
    QJsonArray parts; ///< as "GewSt1D_BS_Array" holds them
    QVector<int> rows; ///< per part, its row in the file
    QVector<QStringList> scaleColumns; ///< per part, per scale item, the header of its column
    QStringList header; ///< per column, as the file names it
    QStringList keys; ///< per column, its element ("E4101009") or scale index ("Zerl1")
    QStringList notes; ///< "ROW: column C: ..." for each value read other than as written
};

/// Reads the parts from the CSV @p text. A file whose rows cannot be parts (an unknown, doubled
/// or missing column, a row of too many or too few cells, more rows than parts may be, broken
/// quoting) gives false and one line "ROW: MESSAGE" per problem (ROW its number) in @p errors
/// (cleared first).
bool readPartsCsv(const QString &text, CsvParts *parts, QStringList *errors);

/// @p finding on the parts read into @p parts as a line "NAME:ROW: column C: MESSAGE" (@p name
/// the CSV file's); an empty text when the finding is not on a part.
QString csvFindingLine(const CsvParts &parts, const QString &name, const Quelvo::Finding &finding);

} // namespace Quelvo::GSTZ::Tool
