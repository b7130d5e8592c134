#pragma once
// gstz edit: the declaration as a form in the browser, served on the loopback interface only,
// each change checked by the library, saved through the converter's write path.

#include "CommandLine.h"

namespace Quelvo::GSTZ::Tool {

/// The body a request to the form may have, in bytes: 16 MB, a declaration of about 30 000
/// parts; larger ones are edited through the CSV commands.
constexpr size_t editBodyLimit = 16 * 1000 * 1000;

/// edit FILE [--port N] [--no-browser]: serves FILE (JSON or XML; the template where it does
/// not exist) on 127.0.0.1 until SIGINT, SIGTERM or SIGHUP, then returns Ok. The first line on
/// standard output is the page's address with its secret token.
int editCommand(const Invocation &call);

} // namespace Quelvo::GSTZ::Tool
