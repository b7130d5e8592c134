// Inputs of UTF-16 and UTF-32 decoded by their byte order mark, each unit that is no
// character refused at its place.
#include "ByteOrderMark.h"
#include "Input.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

namespace Quelvo::GSTZ::Tool {

namespace {

/// The character @p c, for a message: "U+D800".
QString codePoint(char32_t c)
{
    return QStringLiteral("U+")
            + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

/// Line and column of the next character; a line ends at LF, CR LF or CR.
struct Place
{
    int line = 1;
    int column = 1;
    bool afterCr = false;

    void step(char32_t c)
    {
        if (c == '\n' && afterCr) {
            afterCr = false;
        } else if (c == '\n' || c == '\r') {
            ++line;
            column = 1;
            afterCr = c == '\r';
        } else {
            ++column;
            afterCr = false;
        }
    }
};

QString highWithoutLow(char32_t c, qsizetype i)
{
    return QCoreApplication::translate("gstz",
                                       "%1 at byte %2 is the first half of a character (a high "
                                       "surrogate) without its second: no character")
            .arg(codePoint(c))
            .arg(i + 1);
}

/// Why the unit @p c at byte @p i, not the first half of a pair, is no character; empty when
/// it is one.
QString noCharacter(char32_t c, qsizetype i, int width)
{
    if (width == 2 && c >= 0xdc00 && c <= 0xdfff)
        return QCoreApplication::translate("gstz",
                                           "%1 at byte %2 is the second half of a character (a "
                                           "low surrogate) without its first: no character")
                .arg(codePoint(c))
                .arg(i + 1);
    if (c > 0x10ffff)
        return QCoreApplication::translate(
                       "gstz", "the unit 0x%1 at byte %2 is beyond U+10FFFF: no character")
                .arg(uint(c), 8, 16, QLatin1Char('0'))
                .arg(i + 1);
    if (c >= 0xd800 && c <= 0xdfff)
        return QCoreApplication::translate("gstz",
                                           "%1 at byte %2 is half of a character (a surrogate), "
                                           "which UTF-32 does not write: no character")
                .arg(codePoint(c))
                .arg(i + 1);
    return QString();
}

void appendCharacter(QString *text, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        text->append(QChar(QChar::highSurrogate(c)));
        text->append(QChar(QChar::lowSurrogate(c)));
    } else {
        text->append(QChar(char16_t(c)));
    }
}

} // namespace

Decoded decodeUnicode(const QByteArray &data, QString *text, UnicodeFault *fault, qsizetype limit,
                      bool xml)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData());
    const Mark mark = markOf(p, data.size(), xml);
    if (!mark.name)
        return fault->encoding.clear(), Decoded::Unmarked;
    fault->encoding = QLatin1String(mark.name);
    const int width = mark.width;
    const bool little = mark.little;
    const bool whole = limit < 0 || limit >= data.size();
    const qsizetype size = whole ? data.size() : limit;
    const auto unitAt = [&](qsizetype i) {
        char32_t unit = 0;
        for (int b = 0; b < width; ++b)
            unit = (unit << 8) | p[little ? i + width - 1 - b : i + b];
        return unit;
    };
    // The place of each character, counted as it is decoded, for a fault's line and column.
    Place place;
    const auto refuse = [&](qsizetype at, const QString &reason) {
        fault->offset = at;
        fault->line = place.line;
        fault->column = place.column;
        fault->reason = reason;
        return Decoded::Refused;
    };
    text->clear();
    text->reserve(int((size - mark.length) / width));
    qsizetype i = mark.length;
    for (; i + width <= size; i += width) {
        char32_t c = unitAt(i);
        if (width == 2 && c >= 0xd800 && c <= 0xdbff) {
            if (i + 2 * width > size && !whole)
                break; // its second half may follow the part looked at
            const char32_t low = i + 2 * width > size ? 0 : unitAt(i + width);
            if (low < 0xdc00 || low > 0xdfff)
                return refuse(i, highWithoutLow(c, i));
            text->append(QChar(char16_t(c)));
            text->append(QChar(char16_t(low)));
            i += width;
            c = QChar::surrogateToUcs4(char16_t(c), char16_t(low));
        } else {
            const QString reason = noCharacter(c, i, width);
            if (!reason.isEmpty())
                return refuse(i, reason);
            appendCharacter(text, c);
        }
        place.step(c);
    }
    if (whole && i < size)
        return refuse(i,
                      QCoreApplication::translate("gstz",
                                                  "the last unit has %1 of its %2 bytes: the "
                                                  "input ends inside a character")
                              .arg(size - i)
                              .arg(width));
    return Decoded::Text;
}

QString unicodeFaultLine(const QString &name, const UnicodeFault &fault)
{
    return QCoreApplication::translate("gstz", "%1:%2:%3: not %4: %5")
            .arg(name)
            .arg(fault.line)
            .arg(fault.column)
            .arg(fault.encoding, fault.reason);
}

} // namespace Quelvo::GSTZ::Tool
