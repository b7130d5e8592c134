#include "checkapi.h"

#include "gstz/Check.h"
#include "messages.h"
#include "schema.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Quelvo::GSTZ::Fuzz {

namespace {

QString firstOf(const Quelvo::Findings &findings)
{
    return findings.isEmpty()
            ? QString()
            : findings.first().path + QStringLiteral(": ") + findings.first().message;
}

} // namespace

QString checkFindings(const uint8_t *data, size_t size)
{
    using namespace Schema;
    MessageScope messages;
    const QByteArray text(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 1u << 30)));
    const QJsonDocument document = QJsonDocument::fromJson(text);
    const QJsonObject json = document.object();

    // The grammar pass: the same answer twice; what it admits, Qt's parser reads (so that no
    // text of Qt's ever reaches a user) and as the same kind of value; a refusal is one
    // finding with its place, and nothing else.
    Quelvo::Findings keys;
    const JSONRefusal refusal = checkJSONGrammar(text, &keys);
    const Quelvo::Findings textFindings = checkJSONText(text);
    if (checkJSONText(text) != textFindings)
        return QStringLiteral("checkJSONText twice gave other findings");
    if (refusal.reason == JSONRefusal::Reason::NotJSON) {
        if (refusal.line < 1 || refusal.column < 1 || refusal.message.isEmpty()
            || textFindings.size() != 1
            || textFindings.first().kind != Quelvo::Finding::Kind::NotWellFormed)
            return QStringLiteral("a grammar refusal without its place, or beside other findings: ")
                    + firstOf(textFindings);
    } else if (refusal.reason == JSONRefusal::Reason::NotObject) {
        // Qt 5 reads no lone number, text or word at all; neither major reads it as an object.
        if (document.isObject() || textFindings.size() != 1
            || textFindings.first().kind != Quelvo::Finding::Kind::WrongRoot)
            return QStringLiteral("valid JSON that is no object, not refused as such");
    } else {
        if (!document.isObject())
            return QStringLiteral("the grammar admits an object that Qt's parser refuses");
        if (textFindings != keys)
            return QStringLiteral("checkJSONText and checkJSONGrammar found other keys");
    }

    const Quelvo::Findings found = checkJSON(json);
    if (checkJSON(json) != found)
        return QStringLiteral("checkJSON twice gave other findings");
    for (const Quelvo::Finding &f : found) {
        if (f.path.isEmpty() || f.message.isEmpty())
            return QStringLiteral("a JSON finding without path or message");
    }

    Declaration tree;
    tree.readJSON(json);
    const Quelvo::Findings facets = checkTree(tree);
    if (checkTree(tree) != facets)
        return QStringLiteral("checkTree twice gave other findings");
    for (const Quelvo::Finding &f : facets) {
        if (f.path.isEmpty() || f.message.isEmpty())
            return QStringLiteral("a tree finding without path or message");
    }

    // What the library writes of a sound tree is a sound document.
    if (facets.isEmpty()) {
        QJsonObject rebuilt;
        tree.writeJSON(rebuilt, false);
        const Quelvo::Findings again = checkJSON(rebuilt);
        if (!again.isEmpty())
            return QStringLiteral("the JSON of a tree without findings has findings: ")
                    + firstOf(again);
    }
    // The library's own warnings for bad input are expected; any other message is a breach.
    return messages.firstUnexpected();
}

} // namespace Quelvo::GSTZ::Fuzz
