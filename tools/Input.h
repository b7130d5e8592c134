#pragma once

#include "Schema.h"
#include "XmlInput.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace Quelvo::GSTZ::Tool {

/// The largest input read, in bytes: 400 MB. The largest lawful declaration (99 999
/// municipality parts with five scales each, five scales in the settings, every text at its
/// longest) is 280 MB as gstz json writes it and 108 MB as indented XML; the limit leaves room
/// for wider indentation and escaped characters. Reading costs up to 12 times the input, and
/// diff reads two: at this limit two commands at once still fit a machine of 24 GB
/// (docs/performance.md). Builds that cost more per byte (the sanitizers) or hold less (32
/// bits) read less; QUELVO_GSTZ_INPUT_LIMIT_MB sets it for a build.
#if defined(__SANITIZE_ADDRESS__)
#define QUELVO_GSTZ_SANITIZED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELVO_GSTZ_SANITIZED
#endif
#endif
#if defined(QUELVO_GSTZ_INPUT_LIMIT_MB)
constexpr qint64 inputLimit = qint64(QUELVO_GSTZ_INPUT_LIMIT_MB) * 1000 * 1000;
#elif defined(QUELVO_GSTZ_SANITIZED) || QT_POINTER_SIZE == 4
constexpr qint64 inputLimit = 128 * 1000 * 1000;
#else
constexpr qint64 inputLimit = 400 * 1000 * 1000;
#endif

/// Where the text of an input with the byte order mark of UTF-16 or UTF-32 holds a unit that is
/// no character, or ends inside one.
struct UnicodeFault
{
    QString encoding; ///< "UTF-16LE", "UTF-16BE", "UTF-32LE" or "UTF-32BE"
    qsizetype offset = 0; ///< the unit's first byte, from 0
    int line = 0; ///< from 1; a line ends at LF, CR LF or CR
    int column = 0; ///< from 1, in characters
    QString reason; ///< what is wrong there, translated
};

/// How decodeUnicode() read an input.
enum class Decoded {
    Unmarked, ///< no byte order mark of UTF-16 or UTF-32: the input is UTF-8 or a legacy code
    Text, ///< decoded
    Refused, ///< a unit that is no character, or a last unit cut short
};

/// The one decoder of UTF-16 and UTF-32 input, for JSON, XML and CSV alike. When @p data starts
/// with the byte order mark of either, decodes what follows the mark, of at most @p limit bytes
/// of @p data (-1: all, and then a last unit cut short is refused), into @p text: a lone
/// surrogate, a unit beyond U+10FFFF or a UTF-32 surrogate is refused at its place in @p fault,
/// never replaced. Whenever there is a mark, @p fault names its encoding. With @p xml, an XML
/// document without a mark whose "<?" (or "<") is written in UTF-16 or UTF-32 is decoded so too.
Decoded decodeUnicode(const QByteArray &data, QString *text, UnicodeFault *fault,
                      qsizetype limit = -1, bool xml = false);

/// Reads all of @p path ("-": standard input) into @p data as every input is read: at most
/// inputLimit bytes, a standard input its parent made non-blocking waited for, an interrupted
/// call retried; false with one line in @p error (the system's reason in the user's language).
/// Unlike readDocument(), whatever the first character is.
bool readInput(const QString &path, QByteArray *data, QString *error);

/// One line for a fault of decodeUnicode(): "NAME:LINE:COLUMN: not ENCODING: REASON".
QString unicodeFaultLine(const QString &name, const UnicodeFault &fault);

/// Reads the JSON storage form at @p path ("-": standard input) into @p declaration, which
/// should be empty (reading merges). On failure returns false with a one-line message in
/// @p error and leaves @p declaration unchanged.
bool readDeclaration(const QString &path, Declaration &declaration, QString *error,
                     QJsonObject *document = nullptr, XmlSource *xml = nullptr);

/// Reads and parses the JSON at @p path ("-": standard input) into @p document. On failure
/// returns false with a one-line message in @p error. An input larger than inputLimit, empty,
/// or whose first character after a byte order mark and blanks begins no declaration (JSON:
/// '{', XML: '<') is refused as soon as that is seen, without reading on.
/// With @p xml, an XML input (isXmlInput) is not parsed but kept in @p xml, and readDeclaration
/// reads it with readXmlDeclaration.
/// With @p unreadable, tells whether a failure was reading the input, not parsing it.
bool readDocument(const QString &path, QJsonDocument *document, QString *error,
                  XmlSource *xml = nullptr, bool *unreadable = nullptr);

/// Notes which of standard input, output and error were closed when the program started, and
/// puts /dev/null in their place, so that no file opened later takes their number and receives
/// what was meant for the stream. Call first thing in main().
void holdStandardStreams();

/// True when the standard stream @p fd (0, 1 or 2) was closed at the start.
bool standardStreamClosed(int fd);

} // namespace Quelvo::GSTZ::Tool
