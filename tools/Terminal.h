#pragma once
// What a person reads: a document's texts shown so that none of them can steer the terminal
// that shows them (change its title, clear it, turn the line right to left).

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace Quelvo::GSTZ::Tool {

/// @p text with every control a terminal acts on written as the escape JSON writes for a
/// control, \\uXXXX: the C0 controls but the line feed, DEL, the C1 controls, and the
/// bidirectional embeddings, overrides and isolates (U+202A to U+202E, U+2066 to U+2069).
QString visibleText(const QString &text);

/// The same for the UTF-8 text @p utf8; a sequence that is no UTF-8 is shown as U+FFFD.
QByteArray visibleText(const QByteArray &utf8);

/// The columns a text for a person may fill on standard output: 80; more where standard output
/// is a terminal and COLUMNS asks for more. Written to the file @p output names, or to a pipe,
/// it is 80, so that what is kept does not depend on the terminal it was made in.
int textColumns(const QString &output);

/// Writes @p line, made visible, and a line feed to @p stream (standard error or output),
/// waiting for a stream that takes nothing now.
void printLine(std::FILE *stream, const QString &line);

/// Writes the UTF-8 lines @p text, made visible, to @p stream as printLine() does.
void printText(std::FILE *stream, const QByteArray &text);

} // namespace Quelvo::GSTZ::Tool
