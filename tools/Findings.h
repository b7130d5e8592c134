#pragma once

#include "Schema.h"
#include "XmlInput.h"
#include "common/Finding.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

namespace Quelvo::GSTZ::Tool {

/// What checking a document found: the library's JSON check and, when the root could be read,
/// the tree check of what it read.
Quelvo::Findings checkDocument(const QJsonDocument &document);

/// One line "PATH: MESSAGE" per finding, each marked as a warning when @p asWarnings.
QByteArray findingLines(const Quelvo::Findings &findings, bool asWarnings = false);

/// @p text marked as a warning, "warning: TEXT", in the user's language.
QString warningLine(const QString &text);

/// {"findings": [{"path": …, "kind": …, "message": …}]}, indented.
QByteArray findingsJSON(const Quelvo::Findings &findings);

/// The shape of findingsJSON() for an input that check could not read (kind "Unreadable") or
/// parse (the reader's NotWellFormed finding for XML, else one with @p error, at no path).
QByteArray failureJSON(const QString &error, bool unreadable, const XmlSource &xml);

/// The items a list dropped beyond its limit while @p document (or the XML input @p xml) was
/// read: one finding each list, with its place and how many.
Quelvo::Findings droppedItems(const QJsonObject &document, const XmlSource &xml);

/// For summary, which does not check: when the declaration read from @p path has findings,
/// says on standard error how many, and how to see them; items dropped beyond a list's limit
/// are printed as warnings "warning: PATH: MESSAGE".
void hintFindings(const QString &path, const Declaration &declaration, const QJsonObject &document,
                  const XmlSource &xml);

/// Every field of the JSON form, one per line, or as JSON.
QByteArray fieldsText();

/// The length and digit facets @p d has (minLength, maxLength, maxDigits) into @p o, under the
/// keys `gstz fields --json` and the edit form give them.
void insertFacets(QJsonObject *o, const Schema::FieldDescription &d);
QByteArray fieldsJSON();

} // namespace Quelvo::GSTZ::Tool
