/*
 * Wraps the record engine's output and input for the root: XML goes inside one element, JSON under
 * one key together with a version, and only JSON of that version is read back.
 */
#include "E21_CType.h"
#include "gstz/RootNames_p.h"
#include "record/RecordEngine.h"

template class Quelvo::SafeArray<Quelvo::EXML::GSTZ::V2020::GewSt1D_BS_67939_CType,
                                 Quelvo::EXML::GSTZ::V2020::E21_CType::GewSt1D_BS_maxIndex>;

namespace Quelvo::EXML::GSTZ::V2020 {

using Detail::rootName;
using Detail::versionKey;

const unsigned int E21_CType::Version;
const unsigned int E21_CType::GewSt1D_BS_maxIndex;
const char E21_CType::Namespace[];

QUELVO_RECORD_DEFINE_BASE(E21_CType)

void E21_CType::writeXML(QXmlStreamWriter &writer) const
{
    writer.writeStartElement(rootName());
    // Attributes have to come before the members, because the first child closes the start tag.
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2020"));
    // An ordinary attribute: the elements below carry plain names, no namespace is declared.
    writer.writeAttribute(QStringLiteral("xmlns"), QLatin1String(Namespace));
    Quelvo::Record::writeXML(*this, writer);
    writer.writeEndElement();
}

void E21_CType::writeJSON(QJsonObject &json, bool writeEmpty) const
{
    QJsonObject content;
    content.insert(versionKey(), int(Version));
    Quelvo::Record::writeJSON(*this, content, writeEmpty);
    // Replaces an earlier entry of that name; the other keys of json stay.
    json.insert(rootName(), content);
}

void E21_CType::readJSON(const QJsonObject &json)
{
    const QJsonObject content = json.value(rootName()).toObject();
    // A missing root gives an empty object; a missing version, or "2020" held as text, gives 0.
    // Either way the members stay untouched.
    if (content.isEmpty() || content.value(versionKey()).toInt(0) != int(Version))
        return;
    Quelvo::Record::readJSON(*this, content);
}

} // namespace Quelvo::EXML::GSTZ::V2020
