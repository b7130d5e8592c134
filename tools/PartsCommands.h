#pragma once
// The commands that take the municipality parts out to a spreadsheet's CSV and back.

#include "CommandLine.h"

namespace Quelvo::GSTZ::Tool {

/// parts FILE: the municipality parts as CSV, one row per part (German labels with --labels).
int partsCommand(const Invocation &call);
/// replace-parts FILE PARTS.csv: FILE's declaration with its parts replaced by the CSV's rows,
/// as the JSON storage form; refuses a result with findings unless --lenient.
int replacePartsCommand(const Invocation &call);

} // namespace Quelvo::GSTZ::Tool
