/*
 * Tells XML input from JSON and takes XML through Schema::readXML(), turning a refusal into one
 * line for a person. A form given by name settles the choice; otherwise the first non-blank
 * character does, looked for in decoded text and then in the raw bytes. Reading for a conversion
 * and reading for a check differ in one point: the first fails on every refusal, the second only
 * on a document that is not well-formed.
 */
#include "XmlInput.h"
#include "Input.h"
#include "Schema.h"

#include "gstz/Check.h"
#include "gstz/XmlReader.h"

#include <QCoreApplication>

#include <algorithm>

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

bool decodeUnicode(const QByteArray &data, QString *text, QString *encoding, int limit)
{
    UnicodeFault fault;
    const Decoded decoded = decodeUnicode(data, text, &fault, limit);
    *encoding = fault.encoding;
    // On a refusal the text carries the place instead; the offset counts from 0, so offset 8 is
    // shown as byte 9.
    if (decoded == Decoded::Refused)
        *text = QCoreApplication::translate("gstz", "byte %1 (line %2, column %3)")
                        .arg(fault.offset + 1)
                        .arg(fault.line)
                        .arg(fault.column);
    return decoded == Decoded::Text;
}

bool isXmlInput(const QByteArray &data, InputForm form)
{
    if (form != InputForm::Auto)
        return form == InputForm::Xml;
    // A document of UTF-16 or UTF-32 may be either: its first character says.
    QString text;
    UnicodeFault fault;
    if (decodeUnicode(data, &text, &fault, 4096) == Decoded::Text) {
        if (text.trimmed().isEmpty())
            decodeUnicode(data, &text, &fault); // blanks only so far: look at all of it
        return text.trimmed().startsWith(QLatin1Char('<'));
    }
    // Reached without decoded text, so bytes are compared: EF BB BF, a space and '<' move i from 3
    // to 4, which is XML. Empty or blank data ends at the size and counts as not XML.
    int i = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    while (i < data.size()
           && (data[i] == ' ' || data[i] == '\t' || data[i] == '\n' || data[i] == '\r'))
        ++i;
    return i < data.size() && data[i] == '<';
}

bool readXmlDeclaration(const QByteArray &data, const QString &name, Declaration &declaration,
                        QString *error, Quelvo::Findings *findings)
{
    const Quelvo::Findings found = Schema::readXML(data, declaration);
    if (Schema::isRefused(found)) {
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
    Declaration declaration;
    const Quelvo::Findings found = Schema::readXML(source.data, declaration);
    if (Schema::isRefused(found)) {
        // A document that does not parse cannot be checked; one that parses but is refused (a
        // document type, too deep, not an "E21" of 2020) is what the check found, as for JSON.
        if (found.first().kind == Quelvo::Finding::Kind::NotWellFormed) {
            *error = findingLine(source.name, found.first());
            source.findings = found;
            return false;
        }
        source.findings = found;
        *findings = found;
        return true;
    }
    // Only the findings of reading stay in the source; those of the tree check go to the caller's
    // list alone.
    source.findings += found;
    *findings = source.findings + Schema::checkTree(declaration);
    return true;
}

} // namespace Quelvo::GSTZ::Tool
