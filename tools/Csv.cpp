/*
 * Turns the bytes of a CSV file into text, splits text into rows and cells, and quotes cells for
 * writing. Bytes go through decodeCsv() first; a CsvReader made on the text picks the separator
 * once, and next() then hands out one row per call until it returns false. It fetches cells
 * through readCell(), which leaves quoted ones to readQuoted(); they share the position m_pos, the
 * row number m_row and m_error, which once set stops further reading.
 */
#include "Csv.h"

#include "XmlInput.h"

#include <QCoreApplication>

namespace Quelvo::GSTZ::Tool {

namespace {

// 0x80 to 0x9f of Windows-1252; the rest of its bytes are the Latin-1 characters of their number.
// A table of our own: Qt's codecs differ here between Qt 5 and Qt 6.
const char16_t windows1252High[32] = {
        0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
        0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};

const char utf8Mark[] = "\xef\xbb\xbf";

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char(';') || c == QLatin1Char(',') || c == QLatin1Char('\t');
}

// The length of the UTF-8 character that starts at p[i] and is complete and shortest; 0 if none.
int utf8Length(const unsigned char *p, qsizetype i, qsizetype size)
{
    const unsigned char b = p[i];
    if (b < 0x80)
        return 1;
    // 0x80 to 0xbf only continue a character, 0xc0 and 0xc1 could only start overlong forms, and
    // 0xf5 and up lie past U+10FFFF: none of them can start one.
    int length = b >= 0xc2 && b <= 0xdf ? 2
            : b >= 0xe0 && b <= 0xef    ? 3
            : b >= 0xf0 && b <= 0xf4    ? 4
                                        : 0;
    if (length == 0 || i + length > size)
        return 0;
    // The second byte's range excludes overlong forms, surrogates and values past U+10FFFF.
    const unsigned char second = p[i + 1];
    // For example 0xed 0xa0 would start the surrogate U+D800, but high is 0x9f after 0xed; 0xe0
    // 0x80 would be overlong, but low is 0xa0 after 0xe0.
    const unsigned char low = b == 0xe0 ? 0xa0 : b == 0xf0 ? 0x90 : 0x80;
    const unsigned char high = b == 0xed ? 0x9f : b == 0xf4 ? 0x8f : 0xbf;
    if (second < low || second > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if ((p[i + k] & 0xc0) != 0x80)
            return 0;
    }
    return length;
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
        const int length = utf8Length(p, i, size);
        if (length == 0)
            return i;
        i += length;
    }
    return -1;
}

bool decodeCsv(const QByteArray &data, const QString &name, CsvEncoding encoding, QString *text,
               QString *error)
{
    QString unicode;
    if (decodeUnicode(data, text, &unicode))
        return true;
    // Here *text holds the description of what is wrong, which goes into the message; so *text is
    // of use to a caller only after true.
    if (!unicode.isEmpty()) {
        *error = QCoreApplication::translate("gstz", "%1: %2 that is no %3 character")
                         .arg(name, *text, unicode);
        return false;
    }
    const bool marked = data.startsWith(utf8Mark);
    if (encoding == CsvEncoding::Windows1252) {
        if (marked) {
            *error = QCoreApplication::translate(
                             "gstz",
                             "%1: the file starts with the byte order mark of UTF-8; read it "
                             "without --encoding")
                             .arg(name);
            return false;
        }
        *text = fromWindows1252(data);
        return true;
    }
    const QByteArray body = marked ? data.mid(3) : data;
    const qsizetype bad = firstNonUtf8(body);
    if (bad >= 0) {
        // Counts the line feeds before the bad byte: with "ab", a line feed and then 0xe4, bad is
        // 3 and the line is 2.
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
    *text = QString::fromUtf8(body);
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

// False means the end or an error; after an error *row may be partly filled. A line break at the
// very end starts no further row.
bool CsvReader::next(CsvRow *row, int maxCells)
{
    if (m_pos >= m_text.size() || !m_error.isEmpty())
        return false;
    *row = CsvRow();
    row->number = ++m_row;
    QString cell;
    bool rowEnds = false;
    while (!rowEnds) {
        if (!readCell(&cell, &rowEnds))
            return false;
        // With maxCells 2, a;b;;x keeps a and b, count becomes 4 and x sets moreFilled.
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
        cell->append(m_text.constData() + m_pos, int(end - m_pos));
        m_pos = end;
    }
    *rowEnds = true;
    // The end of the text ends the row as a line break does. After a separator it is met only on
    // the next call, so that a; has two cells, the second empty.
    if (m_pos >= size)
        return true;
    const QChar c = m_text.at(m_pos++);
    if (c == m_separator) {
        *rowEnds = false;
    } else if (c == QLatin1Char('\r')) {
        if (m_pos < size && m_text.at(m_pos) == QLatin1Char('\n'))
            ++m_pos;
    } else if (c != QLatin1Char('\n')) {
        // Reached only after a quoted cell, as in "a"b: an unquoted one stops just at a separator,
        // a line break or the end.
        m_error = QCoreApplication::translate("gstz", "%1: text after the closing quote of a cell")
                          .arg(m_row);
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
        cell->append(m_text.constData() + m_pos, int(quote - m_pos));
        m_pos = quote + 1;
        // A quote followed by another stands for one quote in the cell; any other closes it.
        // Separators and line breaks before it were copied as they are.
        if (m_pos >= m_text.size() || m_text.at(m_pos) != QLatin1Char('"'))
            return true;
        cell->append(QLatin1Char('"'));
        ++m_pos;
    }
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
