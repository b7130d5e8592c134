// The JSON text of a declaration: its grammar and its keys given twice, as the record layer's
// scanner (record/JsonGrammar.h) reads them, in this version's terms and findings. The
// scanning itself knows no schema and stands beside the XML guard; these stay as they were for
// the hosts that link them.

#include "gstz/Check.h"
#include "gstz/RootNames_p.h"

#include "record/JsonGrammar.h"
#include "record/JsonParse.h"

#include <QCoreApplication>

namespace Quelvo::EXML::GSTZ::V2020 {

JSONRefusal checkJSONGrammar(const QByteArray &text, Quelvo::Findings *findings)
{
    Record::JsonGrammarResult result = Record::scanJsonGrammar(text);
    JSONRefusal refusal;
    if (result.fault.code != Record::JsonFault::None) {
        refusal.reason = JSONRefusal::Reason::NotJSON;
        refusal.line = result.fault.line;
        refusal.column = result.fault.column;
        refusal.message = Record::jsonFaultMessage(result.fault);
        return refusal;
    }
    if (findings)
        *findings = std::move(result.duplicates);
    if (result.root == '{')
        return refusal;
    refusal.reason = JSONRefusal::Reason::NotObject;
    refusal.message = Record::jsonRootMessage(result.root);
    return refusal;
}

QJsonDocument parseJSON(const QByteArray &text, QJsonParseError *error)
{
    return Record::parseJsonLastWins(text, error);
}

Quelvo::Findings checkJSONText(const QByteArray &text)
{
    Quelvo::Findings findings;
    const JSONRefusal refusal = checkJSONGrammar(text, &findings);
    switch (refusal.reason) {
    case JSONRefusal::Reason::None:
        break;
    case JSONRefusal::Reason::NotJSON:
        return {Finding {
                Detail::rootName(), Finding::Kind::NotWellFormed,
                QCoreApplication::translate("Quelvo::XmlReader", "not read: line %1, column %2: %3")
                        .arg(refusal.line)
                        .arg(refusal.column)
                        .arg(refusal.message)}};
    case JSONRefusal::Reason::NotObject:
        return {Finding {Detail::rootName(), Finding::Kind::WrongRoot, refusal.message}};
    }
    return findings;
}

} // namespace Quelvo::EXML::GSTZ::V2020
