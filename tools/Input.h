#pragma once

#include "Schema.h"
#include "XmlInput.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace Quelvo::GSTZ::Tool {

/// The largest input read, in bytes: 1000 MB. The largest lawful declaration (99 999
/// municipality parts with five scales each, five scales in the settings, every text at its
/// longest) is 280 MB as gstz json writes it and 108 MB as indented XML; the limit leaves room
/// for wider indentation and escaped characters, and stays below the 2 GiB a QByteArray holds.
constexpr qint64 inputLimit = 1000 * 1000 * 1000;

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
