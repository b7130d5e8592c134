#pragma once
// CSV as spreadsheets write it (RFC 4180, German Excel, LibreOffice): the separator found from the
// header row, quoted cells with "" inside, CRLF or LF, a byte order mark; UTF-8 or, when asked,
// Windows-1252. Reading costs time and memory linear in the input, whatever it holds.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Quelvo::GSTZ::Tool {

/// The encodings a CSV file is read in; text with a UTF-16 or UTF-32 byte order mark is read as
/// that mark says in either.
enum class CsvEncoding { Utf8, Windows1252 };

/// The encoding named on the command line ("utf-8", "windows-1252", case ignored); false for any
/// other name.
bool parseCsvEncoding(const QString &name, CsvEncoding *encoding);

/// @p data as Windows-1252: each byte one character (0x80 is €); the five bytes the code page
/// leaves undefined give the control character of their number, as browsers read them.
QString fromWindows1252(const QByteArray &data);

/// The position of the first byte of @p data that does not begin or continue a UTF-8 character
/// (overlong forms, surrogates and values past U+10FFFF included); -1 when all of it is UTF-8.
qsizetype firstNonUtf8(const QByteArray &data);

/// Reads all of the CSV file @p path ("-": standard input) into @p data: at most inputLimit
/// bytes, a standard input its parent made non-blocking waited for, an interrupted call
/// retried. False with one line in @p error (the system's reason in the user's language).
bool readCsvFile(const QString &path, QByteArray *data, QString *error);

/// Decodes the CSV file @p data (@p name in messages) in @p encoding, without a byte order mark.
/// Text that is not UTF-8 gives false and one line in @p error naming its line, the encoding a
/// Windows spreadsheet writes, and the option that reads it; so does a workbook (.xlsx, .ods,
/// .xls), saying how to save it as CSV, and UTF-8 text asked to be read as Windows-1252.
bool decodeCsv(const QByteArray &data, const QString &name, CsvEncoding encoding, QString *text,
               QString *error);

/// One row of a CSV file.
struct CsvRow
{
    int number = 0; ///< as a spreadsheet counts its rows: the first is 1
    QStringList cells; ///< its cells, at most as many as asked for
    int count = 0; ///< the number of all its cells
    bool moreFilled = false; ///< a cell past those kept is not empty
    /// True when every cell is empty, the ones past those kept too.
    bool isBlank() const;
};

/// Reads CSV text row by row. The separator is the first ';', ',' or tab in the first row
/// outside a quoted first cell (';' when it has none). A quote opens a quoted cell only at the
/// cell's start; in other places it is text, as spreadsheets read it. A control character no
/// cell carries (NUL and the other C0 controls but tab, and CR and LF outside quotes) is an
/// error at its row and column.
class CsvReader
{
public:
    explicit CsvReader(const QString &text);
    /// The separator found.
    QChar separator() const { return m_separator; }
    /// The next row, keeping at most @p maxCells of its cells; false at the end of the text or
    /// on an error, which error() then tells.
    bool next(CsvRow *row, int maxCells);
    /// Why next() stopped early, "N: ..." with N its row; empty at the end of the text.
    QString error() const { return m_error; }

private:
    bool readCell(QString *cell, bool *rowEnds);
    bool readQuoted(QString *cell);
    bool carried(qsizetype begin, qsizetype end);

    QString m_text;
    qsizetype m_pos = 0;
    int m_row = 0;
    int m_cell = 0;
    QChar m_separator;
    QString m_error;
};

/// The spreadsheet column name of the cell @p index (from 0): A … Z, AA, AB …
QString columnLetters(int index);

/// The text @p cell as a spreadsheet takes it as text, never as a formula: with a leading
/// apostrophe when it begins with '=', '+', '-', '@', a tab, a CR, or an apostrophe itself.
QString guardedText(const QString &cell);

/// @p cell without the one leading apostrophe guardedText() adds.
QString unguardedText(const QString &cell);

/// @p cell as a CSV field for @p separator: quoted, with its quotes doubled, when it holds any
/// of the separators, a quote or a line break.
QString csvField(const QString &cell, QChar separator);

} // namespace Quelvo::GSTZ::Tool
