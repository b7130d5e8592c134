/*
 * Makes control characters visible before text reaches the terminal and finds the width to lay
 * text out for. printLine() and printText() send everything through visibleText(), which the
 * summary's tables also use for their cells, so measured and printed widths agree.
 */
#include "Terminal.h"
#include "Output.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace Quelvo::GSTZ::Tool {

namespace {

// Tabs and carriage returns count too; only the line feed passes. The last two ranges are the
// marks that reorder bidirectional text.
bool steers(char16_t c)
{
    return (c < 0x20 && c != u'\n') || (c >= 0x7f && c <= 0x9f) || (c >= 0x202a && c <= 0x202e)
            || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString visibleText(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && !steers(text.at(i).unicode()))
        ++i;
    if (i == text.size())
        return text;
    QString out = text.left(i);
    out.reserve(text.size() + 16);
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (steers(c)) {
            static const char digits[] = "0123456789ABCDEF";
            out += QLatin1String("\\u");
            for (int shift = 12; shift >= 0; shift -= 4)
                out += QLatin1Char(digits[(c >> shift) & 0xf]);
        } else {
            out += text.at(i);
        }
    }
    return out;
}

QByteArray visibleText(const QByteArray &utf8)
{
    // Printable ASCII and line feeds, the most of what is printed, pass as they are.
    bool plain = true;
    for (const char c : utf8) {
        // The test of the high bit works whether char is signed or not.
        if ((c < 0x20 && c != '\n') || c == 0x7f || (c & 0x80)) {
            plain = false;
            break;
        }
    }
    // Not fromUtf8(QByteArray), which stops at a NUL under Qt 5.
    return plain ? utf8 : visibleText(QString::fromUtf8(utf8.constData(), utf8.size())).toUtf8();
}

int textColumns(const QString &output)
{
    constexpr int standard = 80;
    if (!output.isEmpty() && output != QLatin1String("-"))
        return standard;
#ifdef Q_OS_WIN
    const bool terminal = _isatty(1);
#else
    const bool terminal = ::isatty(1);
#endif
    bool ok = false;
    const int columns = qEnvironmentVariableIntValue("COLUMNS", &ok);
    // COLUMNS only widens: 120 gives 120, 60 gives 80.
    return terminal && ok && columns > standard ? columns : standard;
}

void printLine(std::FILE *stream, const QString &line)
{
    printText(stream, line.toUtf8() + '\n');
}

void printText(std::FILE *stream, const QByteArray &text)
{
    // Empties the stream's buffer first, so earlier output keeps its place.
    std::fflush(stream);
    writeStream(stream == stdout ? 1 : 2, visibleText(text));
}

} // namespace Quelvo::GSTZ::Tool
