#pragma once
// The floors: the library's work done directly with Qt's writers and readers on the plain
// structs, with no object model. Each gives exactly the library's output.

#include "PlainModel.h"

class QJsonObject;
class QXmlStreamWriter;

namespace Floor {

/// Writes the "E21" element of @p d: one loop of QXmlStreamWriter calls.
void writeXML(QXmlStreamWriter &w, const Plain::Decl &d);
/// The JSON storage form of @p d, built with QJsonObject and QJsonArray.
QJsonObject writeJSON(const Plain::Decl &d);
/// Reads the JSON storage form into @p d; false when it is not version 2020.
bool readJSON(const QJsonObject &json, Plain::Decl &d);

} // namespace Floor
