#include "checkapi.h"

#include "gstz/Check.h"
#include "gstz/v2020/E21_CType.h"
#include "messages.h"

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
    using namespace Quelvo::EXML::GSTZ::V2020;
    MessageScope messages;
    const QJsonObject json =
            QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), int(size)))
                    .object();

    const Quelvo::Findings found = checkJSON(json);
    if (checkJSON(json) != found)
        return QStringLiteral("checkJSON twice gave other findings");
    for (const Quelvo::Finding &f : found) {
        if (f.path.isEmpty() || f.message.isEmpty())
            return QStringLiteral("a JSON finding without path or message");
    }

    E21_CType tree;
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
