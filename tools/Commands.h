#pragma once
// The commands of gstz, one function each; tools/main.cpp puts them into its table.

#include "CommandLine.h"

namespace Quelvo::GSTZ::Tool {

/// The ELSTER XML document of @p declaration, as xml writes it (indented with @p pretty).
QByteArray xmlOf(const Declaration &declaration, bool pretty);
/// Its JSON storage form, as json writes it.
QByteArray jsonOf(const Declaration &declaration);

/// xml FILE: the ELSTER XML document; json FILE: the JSON storage form (both refuse a declaration
/// with findings unless --lenient); json --template: the template to fill in.
int xmlCommand(const Invocation &call);
int jsonCommand(const Invocation &call);
/// summary FILE: a short account for a person to check.
int summaryCommand(const Invocation &call);
/// report FILE: an HTML page of the declaration with its findings.
int reportCommand(const Invocation &call);
/// diff A B: what changed from A to B, as lines or JSON; exit code 3 when anything did.
int diffCommand(const Invocation &call);
/// check FILE: the findings, as lines or JSON; exit code 3 when there are any.
int checkCommand(const Invocation &call);
/// fields: every field of the JSON form, as lines or JSON.
int fieldsCommand(const Invocation &call);

} // namespace Quelvo::GSTZ::Tool
