#pragma once
// The fields of the declaration's JSON form as data: the catalogue that `gstz fields` prints,
// the template to fill in, and a document's text in the form's order.

#include "gstz/quelvo_gstz_export.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Quelvo::EXML::GSTZ::V2020 {

/// One field of the JSON form, as describeFields() lists it.
struct FieldDescription
{
    QString path; ///< JSON path, lists as "Zerl_Array[1..5]"
    QString element; ///< XML path, "E21/GewSt1D_BS/BS/Zerl_MS/Zerl/E4101003"
    QString type; ///< "record", "list", "text", "whole number", "enumeration", "date", ...
    int minLength = -1; ///< fewest characters; -1 where the type has no such facet
    int maxLength = -1; ///< most characters; -1 where the type has no such facet
    int maxDigits = -1; ///< most digits of a whole number; -1 where the type has no such facet
    int maxItems = -1; ///< for a list
    QStringList names; ///< for an enumeration: its names, in order
    QStringList codes; ///< and their XML codes
    QString meaning; ///< what the field holds, as the member's doc comment in its header says
};

/// Every record, list and leaf of the JSON form, in schema order.
QUELVO_GSTZ_EXPORT QVector<FieldDescription> describeFields();

/// The template of an empty declaration to fill in: writeJSON(json, true) of an empty one, with
/// the "value" of every whole-number leaf an empty text, so that a field left unfilled stays
/// out of the XML. Read back unchanged, it gives no findings and writes no XML element.
QUELVO_GSTZ_EXPORT QJsonObject fillInTemplate();

/// @p document, {"E21": ...}, as indented JSON text with the keys of every record in the form's
/// order: the order of the XML elements, "Version" first; keys the model does not know follow
/// in Qt's order. Laid out as QJsonDocument::toJson(QJsonDocument::Indented) lays it out, and it
/// reads back to @p document (a QJsonObject, which keeps its keys sorted, cannot hold the order).
QUELVO_GSTZ_EXPORT QByteArray formOrderJSON(const QJsonObject &document);

} // namespace Quelvo::EXML::GSTZ::V2020
