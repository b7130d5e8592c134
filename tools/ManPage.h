#pragma once
// The man page and the bash completion of gstz, made from the command table that makes its
// --help, so that both list whatever commands and options the table holds.

#include "CommandLine.h"

#include <QString>
#include <QStringList>

namespace Quelvo::GSTZ::Tool {

/// The man page of @p program (section 1, roff) in the language of the installed translations.
QString manPage(const CommandTable &table, const QString &program);

/// A bash completion of @p program: its commands, each command's options, the values of the
/// options that take a fixed set, and file names where a command reads files.
QString bashCompletion(const CommandTable &table, const QString &program);

/// The build's hidden options "--generate-man-page FILE" and "--generate-bash-completion FILE"
/// in @p arguments (the program first): writes the text to FILE and returns the exit code;
/// returns -1 for any other command line.
int writeGenerated(const CommandTable &table, const QStringList &arguments);

} // namespace Quelvo::GSTZ::Tool
