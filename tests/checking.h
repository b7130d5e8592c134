#pragma once
// What the check tests share: findings as "Kind@path" rows, test JSON parsed, a document
// around some content, and everything the checks find in a document.

#include "gstz/Check.h"
#include "testutil.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace Checking {

using Quelvo::Finding;
using Quelvo::Findings;
using namespace Quelvo::EXML::GSTZ::V2020;

/// "Kind@path" per finding, in order: what the rows compare.
inline QStringList summary(const Findings &findings)
{
    QStringList out;
    for (const Finding &f : findings)
        out.append(kindName(f.kind) + QLatin1Char('@') + f.path);
    return out;
}

/// The object of a test's JSON text, which must parse.
inline QJsonObject parse(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument d = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test JSON: %s", qPrintable(error.errorString()));
    return d.object();
}

/// A document {"E21": {"Version": 2020, <content>}}.
inline QByteArray doc(const QByteArray &content)
{
    return "{\"E21\": {\"Version\": 2020" + (content.isEmpty() ? "" : ", " + content) + "}}";
}

/// Everything a check and the tree read from the document say: JSON findings, then the tree's.
inline Findings checkAll(const QJsonObject &document)
{
    Findings findings = checkJSON(document);
    E21_CType tree;
    {
        // The library's own warnings for these documents are tested elsewhere; here only the
        // findings are, so the warnings are taken as expected.
        TestUtil::Warnings absorbed;
        tree.readJSON(document);
        absorbed.take();
    }
    return findings + checkTree(tree);
}

/// The findings of @p document are @p found, each with a message: a row of a table.
inline void compareChecked(const QByteArray &document, const QStringList &found)
{
    const Findings findings = checkAll(parse(document));
    QCOMPARE(summary(findings), found);
    for (const Finding &f : findings)
        QVERIFY2(!f.message.isEmpty(), qPrintable(f.path));
}

} // namespace Checking
