#include "XmlReader.h"
#include "gstz/RootNames_p.h"
#include "record/XmlGuard.h"
#include "record/XmlReader.h"

namespace Quelvo::EXML::GSTZ::V2020 {

using Detail::rootName;

namespace {

const Quelvo::Record::XmlRoot &rootInfo()
{
    static const Quelvo::Record::XmlRoot info {&rootName, QLatin1String(E21_CType::Namespace),
                                               QString::number(E21_CType::Version)};
    return info;
}

} // namespace

Quelvo::Findings readXML(QXmlStreamReader &reader, E21_CType &root)
{
    return Quelvo::Record::readXMLDocument(reader, root, rootInfo());
}

Quelvo::Findings readXML(const QByteArray &document, E21_CType &root)
{
    // Before Qt's reader, which spends more than the document's size on some of what it holds.
    Quelvo::Findings refused = Quelvo::Record::guardXml(document, rootName());
    if (!refused.isEmpty())
        return refused;
    QXmlStreamReader reader(document);
    // Columns in characters, as the JSON reader counts them: Qt's count UTF-16 units.
    Quelvo::Record::XmlGuardDetail::Units units(document);
    units.setUtf8(Quelvo::Record::XmlGuardDetail::declaresUtf8(document));
    return Quelvo::Record::readXMLDocument(
            reader, root, rootInfo(),
            [&units](qint64 line, qint64 column) { return units.characterColumn(line, column); });
}

bool isRefused(const Quelvo::Findings &findings)
{
    // A refusal is a single finding, so the count alone rules out an empty list or several losses.
    if (findings.size() != 1)
        return false;
    switch (findings.first().kind) {
    case Quelvo::Finding::Kind::NotWellFormed:
    case Quelvo::Finding::Kind::DocumentType:
    case Quelvo::Finding::Kind::TooDeep:
    case Quelvo::Finding::Kind::TooManyAttributes:
    case Quelvo::Finding::Kind::WrongRoot:
        return true;
    default:
        return false;
    }
}

} // namespace Quelvo::EXML::GSTZ::V2020
