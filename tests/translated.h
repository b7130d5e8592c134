#pragma once
// The German translation of the findings, checked on what a test finds: the same places and
// kinds, every message translated, no English left.

#include "common/Finding.h"
#include "gstz/Translation.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace TestUtil {

/// Words of the English messages that no German one holds (German nouns start with a capital).
inline bool hasEnglish(const QString &message)
{
    // What the message quotes of the document may be anything.
    QString own = message;
    own.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|'[^']*'")));
    static const QRegularExpression english(QStringLiteral(
            "\\b(the|is|are|of|not|no|and|or|read|expected|allowed|here|ignored|item|items|"
            "characters|digits|holds|has|empty|left|out|written|dropped|kept|text|number|"
            "element|attribute|line|column|version|below|cut|required|none|names|type|list|"
            "value|object|array|nothing|did|you|mean|where|only|may|stand)\\b"));
    return own.contains(english);
}

/// Runs @p find once in English and once with the library's German translation installed.
inline void verifyGerman(const std::function<Quelvo::Findings()> &find)
{
    const Quelvo::Findings english = find();
    QTranslator *german =
            Quelvo::GSTZ::installTranslation(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(german);
    const Quelvo::Findings deutsch = find();
    delete german; // English again
    QCOMPARE(find(), english);
    QCOMPARE(deutsch.size(), english.size());
    for (int i = 0; i < english.size(); ++i) {
        QCOMPARE(deutsch.at(i).path, english.at(i).path);
        QCOMPARE(deutsch.at(i).kind, english.at(i).kind);
        QVERIFY2(deutsch.at(i).message != english.at(i).message,
                 qPrintable(QStringLiteral("not translated: ") + english.at(i).message));
        QVERIFY2(!hasEnglish(deutsch.at(i).message),
                 qPrintable(QStringLiteral("English left: ") + deutsch.at(i).message));
    }
}

} // namespace TestUtil
