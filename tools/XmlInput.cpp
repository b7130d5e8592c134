#include "XmlInput.h"

#include "gstz/Check.h"
#include "gstz/XmlReader.h"

namespace Quelvo::GSTZ::Tool {

bool parseInputForm(const QString &name, InputForm *form)
{
    if (name == QLatin1String("json"))
        *form = InputForm::Json;
    else if (name == QLatin1String("xml"))
        *form = InputForm::Xml;
    else
        return false;
    return true;
}

bool isXmlInput(const QByteArray &data, InputForm form)
{
    if (form != InputForm::Auto)
        return form == InputForm::Xml;
    // JSON is UTF-8 only; a UTF-16 byte order mark can start an XML document alone.
    if (data.startsWith("\xff\xfe") || data.startsWith("\xfe\xff"))
        return true;
    int i = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    while (i < data.size()
           && (data[i] == ' ' || data[i] == '\t' || data[i] == '\n' || data[i] == '\r'))
        ++i;
    return i < data.size() && data[i] == '<';
}

bool readXmlDeclaration(const QByteArray &data, const QString &name,
                        Quelvo::EXML::GSTZ::V2020::E21_CType &declaration, QString *error,
                        Quelvo::Findings *findings)
{
    const Quelvo::Findings found = Quelvo::EXML::GSTZ::V2020::readXML(data, declaration);
    if (Quelvo::EXML::GSTZ::V2020::isRefused(found)) {
        *error = findingLine(name, found.first());
        return false;
    }
    *findings += found;
    return true;
}

QString findingLine(const QString &name, const Quelvo::Finding &finding)
{
    const QString shown = name == QLatin1String("-") ? QStringLiteral("<stdin>") : name;
    return shown + QStringLiteral(": ") + finding.path + QStringLiteral(": ") + finding.message;
}

bool checkXml(XmlSource &source, Quelvo::Findings *findings, QString *error)
{
    Quelvo::EXML::GSTZ::V2020::E21_CType declaration;
    const Quelvo::Findings found = Quelvo::EXML::GSTZ::V2020::readXML(source.data, declaration);
    if (Quelvo::EXML::GSTZ::V2020::isRefused(found)) {
        // A document that does not parse cannot be checked; one that parses but is refused (a
        // document type, too deep, not an "E21" of 2020) is what the check found, as for JSON.
        if (found.first().kind == Quelvo::Finding::Kind::NotWellFormed) {
            *error = findingLine(source.name, found.first());
            return false;
        }
        source.findings = found;
        *findings = found;
        return true;
    }
    source.findings += found;
    *findings = source.findings + Quelvo::EXML::GSTZ::V2020::checkTree(declaration);
    return true;
}

} // namespace Quelvo::GSTZ::Tool
