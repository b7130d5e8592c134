#pragma once

#include "common/Finding.h"
#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/E21_CType.h"

class QXmlStreamReader;
class QByteArray;

namespace Quelvo::EXML::GSTZ::V2020 {

/// Reads one GewSt 1 D document (root element "E21" in the declaration's namespace, attribute
/// version "2020") from @p reader, which must hold the whole document, to its end.
///
/// On success @p root is REPLACED by the tree read (unlike readJSON, nothing is merged) and the
/// findings list what the document holds that the tree does not, each at its place: unknown
/// elements and attributes, elements out of schema order (read all the same), a second element
/// of a member that occurs once, items beyond a list's limit, text a leaf cannot take, elements
/// in a foreign namespace and text between elements. One problem repeated at one place gives
/// its first 100 findings and then one that counts the rest. An element "0" of a number leaf
/// sets its print-zero flag.
///
/// A document is refused, @p root left unchanged and the one finding saying why, with line and
/// column, when it is not well-formed XML (kind NotWellFormed), holds a document type
/// declaration (DocumentType: no entity is ever declared or fetched), nests deeper than 1024
/// elements (TooDeep), or has another root element, namespace or version (WrongRoot). Columns
/// are Qt's here, in UTF-16 units.
QUELVO_GSTZ_EXPORT Quelvo::Findings readXML(QXmlStreamReader &reader, E21_CType &root);

/// The same, for a document in memory (its encoding as its XML declaration says, else UTF-8),
/// with columns in characters. Before Qt's reader sees it, the document is refused, with line
/// and column, when it holds a document type declaration (DocumentType), a start tag with more
/// than 16 attributes or more than 32 namespace declarations in scope (TooManyAttributes): no
/// element of the declaration carries as many, and Qt's reader would spend time growing with
/// their square; or, where Qt's reader is lax, an XML declaration or an element or attribute
/// name that XML's grammar does not allow (NotWellFormed).
QUELVO_GSTZ_EXPORT Quelvo::Findings readXML(const QByteArray &document, E21_CType &root);

/// True when @p findings say that readXML() refused the document and left the root unchanged.
QUELVO_GSTZ_EXPORT bool isRefused(const Quelvo::Findings &findings);

} // namespace Quelvo::EXML::GSTZ::V2020
