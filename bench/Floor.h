#pragma once
// The floors: the library's work done directly with Qt's writers and readers on the plain
// structs, with no object model. Each gives exactly the library's output.

#include "PlainModel.h"

class QJsonObject;
class QXmlStreamWriter;

namespace Quelvo::EXML::GSTZ::V2020 {
class E21_CType;
}

namespace Floor {

/// Writes the "E21" element of @p d: one loop of QXmlStreamWriter calls.
void writeXML(QXmlStreamWriter &w, const Plain::Decl &d);
/// The same loop over the library's tree, each leaf read through its public getters: the
/// work of writeXML() without its engine, on the tree's own layout.
void writeXML(QXmlStreamWriter &w, const Quelvo::EXML::GSTZ::V2020::E21_CType &tree);
/// The JSON storage form of @p d, built with QJsonObject and QJsonArray.
QJsonObject writeJSON(const Plain::Decl &d);
/// Reads the JSON storage form into @p d; false when it is not version 2020.
bool readJSON(const QJsonObject &json, Plain::Decl &d);

} // namespace Floor
