#pragma once

#include "record/Finding.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

namespace Quelvo::GSTZ::Tool {

/// What checking a document found: the library's JSON check and, when the root could be read,
/// the tree check of what it read.
Quelvo::Findings checkDocument(const QJsonDocument &document);

/// One line "PATH: MESSAGE" per finding, each after @p prefix.
QByteArray findingLines(const Quelvo::Findings &findings, const char *prefix = "");

/// {"findings": [{"path": …, "kind": …, "message": …}]}, indented.
QByteArray findingsJSON(const Quelvo::Findings &findings);

/// Every field of the JSON form, one per line, or as JSON.
QByteArray fieldsText();
QByteArray fieldsJSON();

} // namespace Quelvo::GSTZ::Tool
