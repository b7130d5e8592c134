#pragma once
// What the form in the browser is made of and what it gets back: the field catalogue with the
// labels and the enumerations' texts, the page's own texts in the user's language, and the
// answers to a check, a paste and a save. The page holds no fact of the form itself.

#include "Schema.h"
#include "common/Finding.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace Quelvo::GSTZ::Tool::Edit {

/// The form for the page: {"lang", "group" (the thousands separator), "texts" (the page's own
/// words, translated), "fields" (every leaf of describeFields() with its "kind": text, figure,
/// number, date, code, enumeration; its label, lengths and for an enumeration its "options"
/// {"name", "text"}), "sections" (the records of the form's parts, as the report groups them),
/// "partColumns" (the parts table, in the columns of gstz parts), "names" (the members the
/// parts table reads by name: "parts", "partNumber", "partScales", "scaleIndex",
/// "scaleFigure")}. Each field, section and part column has its place as "steps" beside its
/// "path": [[name], [name, n], ...], an item of a list [name, n] from 1, or [name, 0] for any.
QJsonObject formJSON();

/// What checking the document in the JSON text @p text found, with @p declaration read from it
/// where it is an object: the library's checks of the text, the document and the tree.
Quelvo::Findings checkText(const QByteArray &text, Declaration *declaration,
                           QJsonObject *document = nullptr);

/// The answer to a check: {"findings": [{"path", "steps", "kind", "label", "message", "part",
/// "scaleItem"}], "figures": {"scales", "unscaledSum"} of figuresJSON()}: "steps" the place of
/// "path", "part" the position of the part it lies in and "scaleItem" of the part's scale
/// item (each from 1, and only where it lies in one).
QJsonObject checkJSON(const Quelvo::Findings &findings, const Declaration &declaration);

/// Rows pasted from a spreadsheet (tab-separated, quoted as spreadsheets quote) into the parts
/// table from the column @p columns names first on, read by the rules of replace-parts:
/// {"parts": [...], "notes": [...]} or {"errors": [...]}, each message naming the table's row
/// (the first pasted being @p firstRow, from 1).
QJsonObject pastedParts(const QStringList &columns, const QString &text, int firstRow);

/// The declaration's JSON storage form, as gstz json writes it.
QByteArray storageJSON(const Declaration &declaration);

/// The declaration's ELSTER XML document, as gstz xml writes it (compact).
QByteArray elsterXML(const Declaration &declaration);

} // namespace Quelvo::GSTZ::Tool::Edit
