#include "Csv.h"

#include "Input.h"
#include "XmlInput.h"

#include "record/Utf8.h"

#include <QCoreApplication>

#include <algorithm>

namespace Quelvo::GSTZ::Tool {

namespace {

// 0x80 to 0x9f of Windows-1252; the rest of its bytes are the Latin-1 characters of their number.
// A table of our own: Qt's codecs differ here between Qt 5 and Qt 6.
const char16_t windows1252High[32] = {
        0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
        0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};

// What a workbook's file starts with: a zip archive (.xlsx, .ods) or an OLE2 compound file
// (.xls).
const char zipMagic[] = "PK\x03\x04";
const char ole2Magic[] = "\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1";

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char(';') || c == QLatin1Char(',') || c == QLatin1Char('\t');
}

} // namespace

// Upper and lower case are the same; for an unknown name *encoding is left as it was.
bool parseCsvEncoding(const QString &name, CsvEncoding *encoding)
{
    const QString n = name.toLower();
    if (n == QLatin1String("utf-8") || n == QLatin1String("utf8"))
        *encoding = CsvEncoding::Utf8;
    else if (n == QLatin1String("windows-1252") || n == QLatin1String("cp1252"))
        *encoding = CsvEncoding::Windows1252;
    else
        return false;
    return true;
}

QString fromWindows1252(const QByteArray &data)
{
    QString text(data.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < data.size(); ++i) {
        // Unsigned, since a plain char may be negative from 0x80 on. Byte 0x80 then takes entry 0
        // of the table, U+20AC, while 0xe4 becomes U+00E4.
        const auto b = static_cast<unsigned char>(data.at(i));
        out[i] = b >= 0x80 && b < 0xa0 ? QChar(windows1252High[b - 0x80]) : QChar(char16_t(b));
    }
    return text;
}

qsizetype firstNonUtf8(const QByteArray &data)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData());
    const qsizetype size = data.size();
    for (qsizetype i = 0; i < size;) {
        const int length = Quelvo::Record::utf8Length(p, i, size);
        if (length == 0)
            return i;
        i += length;
    }
    return -1;
}

// The CSV comes in as every input does: bounded, retried, the system's reason in the user's
// language; only the first character is not asked to begin a declaration.
bool readCsvFile(const QString &path, QByteArray *data, QString *error)
{
    return readInput(path, data, error);
}

namespace {

// The CSV read as Windows-1252, unless it is plainly UTF-8.
bool decodeWindows1252(const QByteArray &data, const QString &name, bool marked, QString *text,
                       QString *error)
{
    if (marked) {
        *error = QCoreApplication::translate(
                         "gstz",
                         "%1: the file starts with the byte order mark of UTF-8; read it "
                         "without --encoding")
                         .arg(name);
        return false;
    }
    // Windows-1252 would read each byte of a UTF-8 character as a character of its own.
    const qsizetype high =
            std::find_if(data.cbegin(), data.cend(), [](char b) { return uchar(b) >= 0x80; })
            - data.cbegin();
    if (high < data.size() && firstNonUtf8(data) < 0) {
        const QByteArray character =
                data.mid(high,
                         Quelvo::Record::utf8Length(
                                 reinterpret_cast<const unsigned char *>(data.constData()), high,
                                 data.size()));
        *error = QCoreApplication::translate(
                         "gstz",
                         "%1:%2: the text is UTF-8 (\"%3\"), not Windows-1252; read it "
                         "without --encoding")
                         .arg(name)
                         .arg(data.left(high).count('\n') + 1)
                         .arg(QString::fromUtf8(character));
        return false;
    }
    *text = fromWindows1252(data);
    return true;
}

} // namespace

bool decodeCsv(const QByteArray &data, const QString &name, CsvEncoding encoding, QString *text,
               QString *error)
{
    const bool zip = data.startsWith(zipMagic);
    if (zip || data.startsWith(ole2Magic)) {
        *error = QCoreApplication::translate(
                         "gstz",
                         "%1: a workbook (%2), not CSV; save it as CSV: in LibreOffice with "
                         "File > Save As… > Text CSV (.csv), in Excel with File > Save As > CSV "
                         "UTF-8 (Comma delimited)")
                         .arg(name, zip ? QStringLiteral(".xlsx, .ods") : QStringLiteral(".xls"));
        return false;
    }
    UnicodeFault fault;
    switch (decodeUnicode(data, text, &fault)) {
    case Decoded::Text:
        return true;
    case Decoded::Refused:
        *error = unicodeFaultLine(name, fault);
        return false;
    case Decoded::Unmarked:
        break;
    }
    const bool marked = Quelvo::Record::utf8MarkLength(data.constData(), data.size()) > 0;
    if (encoding == CsvEncoding::Windows1252)
        return decodeWindows1252(data, name, marked, text, error);
    const QByteArray body = marked ? data.mid(3) : data;
    const qsizetype bad = firstNonUtf8(body);
    if (bad >= 0) {
        const auto line = body.left(bad).count('\n') + 1;
        *error = QCoreApplication::translate(
                         "gstz",
                         "%1:%2: byte 0x%3 is not UTF-8; the CSV of a Windows spreadsheet is "
                         "Windows-1252, read with --encoding windows-1252")
                         .arg(name)
                         .arg(line)
                         .arg(static_cast<unsigned char>(body.at(bad)), 2, 16, QLatin1Char('0'));
        return false;
    }
    // By its size: Qt 5 takes a QByteArray only up to its first NUL, and the rows after it
    // would be lost unseen.
    *text = QString::fromUtf8(body.constData(), body.size());
    return true;
}

bool CsvRow::isBlank() const
{
    if (moreFilled)
        return false;
    for (const QString &cell : cells) {
        if (!cell.isEmpty())
            return false;
    }
    return true;
}

// The first separator outside the first cell's quotes decides for the whole text: "a;b",c gives a
// comma. Without one in the first row, or with an unclosed quote, the semicolon stays; next() then
// reports the quote.
CsvReader::CsvReader(const QString &text) : m_text(text), m_separator(QLatin1Char(';'))
{
    if (m_text.startsWith(QChar(0xfeff)))
        m_pos = 1;
    // As next() reads the first row: a quote opens a quoted cell only at its start.
    qsizetype i = m_pos;
    if (i < m_text.size() && m_text.at(i) == QLatin1Char('"')) {
        // A doubled quote does not close the cell: for "a""b",c i goes from 0 to 3, finds a quote
        // there, goes on to 6 and stops at the comma.
        do {
            i = m_text.indexOf(QLatin1Char('"'), i + 1);
            if (i < 0)
                return;
            ++i;
        } while (i < m_text.size() && m_text.at(i) == QLatin1Char('"'));
    }
    for (; i < m_text.size() && !isLineBreak(m_text.at(i)); ++i) {
        if (isSeparator(m_text.at(i))) {
            m_separator = m_text.at(i);
            break;
        }
    }
}

bool CsvReader::next(CsvRow *row, int maxCells)
{
    if (m_pos >= m_text.size() || !m_error.isEmpty())
        return false;
    *row = CsvRow();
    row->number = ++m_row;
    QString cell;
    bool rowEnds = false;
    while (!rowEnds) {
        m_cell = row->count;
        if (!readCell(&cell, &rowEnds))
            return false;
        if (row->count++ < maxCells)
            row->cells << cell;
        else
            row->moreFilled = row->moreFilled || !cell.isEmpty();
    }
    return true;
}

// One cell from m_pos on, and the separator or line break after it.
bool CsvReader::readCell(QString *cell, bool *rowEnds)
{
    cell->clear();
    const qsizetype size = m_text.size();
    if (m_pos < size && m_text.at(m_pos) == QLatin1Char('"')) {
        ++m_pos;
        if (!readQuoted(cell))
            return false;
    } else {
        qsizetype end = m_pos;
        while (end < size && m_text.at(end) != m_separator && !isLineBreak(m_text.at(end)))
            ++end;
        if (!carried(m_pos, end))
            return false;
        cell->append(m_text.constData() + m_pos, int(end - m_pos));
        m_pos = end;
    }
    *rowEnds = true;
    if (m_pos >= size)
        return true;
    const QChar c = m_text.at(m_pos++);
    if (c == m_separator) {
        *rowEnds = false;
    } else if (c == QLatin1Char('\r')) {
        if (m_pos < size && m_text.at(m_pos) == QLatin1Char('\n'))
            ++m_pos;
    } else if (c != QLatin1Char('\n')) {
        m_error = QCoreApplication::translate("gstz", "%1: text after the closing quote of a cell")
                          .arg(m_row);
        return false;
    }
    return true;
}

// Whether the text from @p begin to @p end holds no control a cell cannot carry: a tab, and the
// line breaks a quoted cell holds, are text; any other C0 control (a NUL, say) is no character
// of a spreadsheet's cell, and reading on past it would take the file for something it is not.
bool CsvReader::carried(qsizetype begin, qsizetype end)
{
    const QChar *p = m_text.constData();
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = p[i].unicode();
        if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            continue;
        m_error = QCoreApplication::translate("gstz",
                                              "%1: column %2: the control character U+%3 "
                                              "cannot stand in a cell")
                          .arg(m_row)
                          .arg(columnLetters(m_cell))
                          .arg(uint(c), 4, 16, QLatin1Char('0'));
        return false;
    }
    return true;
}

// The rest of a quoted cell, after its opening quote, up to and past its closing one.
bool CsvReader::readQuoted(QString *cell)
{
    for (;;) {
        const qsizetype quote = m_text.indexOf(QLatin1Char('"'), m_pos);
        if (quote < 0) {
            m_error = QCoreApplication::translate("gstz", "%1: a quoted cell is not closed")
                              .arg(m_row);
            return false;
        }
        if (!carried(m_pos, quote))
            return false;
        cell->append(m_text.constData() + m_pos, int(quote - m_pos));
        m_pos = quote + 1;
        if (m_pos >= m_text.size() || m_text.at(m_pos) != QLatin1Char('"'))
            return true;
        cell->append(QLatin1Char('"'));
        ++m_pos;
    }
}

QString columnLetters(int index)
{
    QString letters;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(char16_t(u'A' + (n - 1) % 26)));
    return letters;
}

QString guardedText(const QString &cell)
{
    // What a spreadsheet would evaluate (OWASP's list for CSV injection), and the apostrophe
    // itself, so that reading takes off exactly one.
    static const QString evaluated = QStringLiteral("=+-@\t\r'");
    return !cell.isEmpty() && evaluated.contains(cell.at(0)) ? QLatin1Char('\'') + cell : cell;
}

QString unguardedText(const QString &cell)
{
    return cell.startsWith(QLatin1Char('\'')) ? cell.mid(1) : cell;
}

QString csvField(const QString &cell, QChar separator)
{
    // Any of the separators, so that a reader finding the separator from the first row finds
    // this one.
    bool quoted = false;
    for (const QChar c : cell) {
        if (c == separator || isSeparator(c) || c == QLatin1Char('"') || isLineBreak(c))
            quoted = true;
    }
    if (!quoted)
        return cell;
    QString field = cell;
    // Quotes are doubled before the outer ones are added, or those would be doubled too: a"b
    // becomes "a""b".
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

} // namespace Quelvo::GSTZ::Tool
