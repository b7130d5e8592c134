// The places where Qt 6 differs from Qt 5 underneath the library, each with what the library
// keeps: Qt 5's result, so that one set of expectations passes under both majors.

#include "testutil.h"

#include "common/TextTypes.h"
#include "gstz/v2020/E21_CType.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTest>
#include <QVariant>

using namespace Quelvo::EXML;
using namespace Quelvo::EXML::GSTZ::V2020;

class TstQtMajor : public QObject
{
    Q_OBJECT

private slots:
    // Leaves with the same value compare their aliases as Qt 5's QVariant does. Qt 6 alone
    // would find the rows marked "Qt 6 differs" the other way round.
    void aliasEquality_data()
    {
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<bool>("equal");
        const QString text = QStringLiteral("Firmenname");
        QTest::newRow("same text") << QVariant(text) << QVariant(text) << true;
        QTest::newRow("other text") << QVariant(text) << QVariant(QStringLiteral("x")) << false;
        QTest::newRow("none and empty text") << QVariant() << QVariant(QString()) << false;
        QTest::newRow("number and its text")
                << QVariant(1) << QVariant(QStringLiteral("1")) << true;
        QTest::newRow("int and double") << QVariant(1) << QVariant(1.0) << true;
        // Qt 6 differs: different types are unequal there.
        QTest::newRow("bytes and text")
                << QVariant(QByteArray("a")) << QVariant(QStringLiteral("a")) << true;
        QTest::newRow("text and bytes")
                << QVariant(QStringLiteral("a")) << QVariant(QByteArray("a")) << true;
        QTest::newRow("date and its text")
                << QVariant(QDate(2020, 1, 1)) << QVariant(QStringLiteral("2020-01-01")) << true;
        QTest::newRow("list and its one text") << QVariant(QStringList {QStringLiteral("a")})
                                               << QVariant(QStringLiteral("a")) << true;
        // Qt 6 differs: it compares a text with a number as numbers. Qt 5 converts the second
        // value to the first one's type, so the order counts.
        QTest::newRow("text 1.0 and double 1")
                << QVariant(QStringLiteral("1.0")) << QVariant(1.0) << false;
        QTest::newRow("double 1 and text 1.0")
                << QVariant(1.0) << QVariant(QStringLiteral("1.0")) << true;
    }
    void aliasEquality()
    {
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(bool, equal);
        String_MinL1_MaxL103_CType x;
        String_MinL1_MaxL103_CType y;
        x.setValue(QStringLiteral("Muster Bau GmbH"), a);
        y.setValue(QStringLiteral("Muster Bau GmbH"), b);
        QCOMPARE(x == y, equal);
        QCOMPARE(x != y, !equal);

        // A record compares its leaves the same way.
        E21_CType d1;
        E21_CType d2;
        d1.GewSt1D.Allg.Untern.E4100301 = x;
        d2.GewSt1D.Allg.Untern.E4100301 = y;
        QCOMPARE(d1 == d2, equal);
    }

    // A JSON number that does not fit is named in the warning as the double Qt 5 reads it as;
    // Qt 6 keeps whole numbers beyond 2^53 exact and would name 9007199254740993.
    void numberWarningText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("named");
        QTest::newRow("2^53 + 1") << QByteArray("9007199254740993") << "9007199254740992";
        QTest::newRow("-(2^53 + 1)") << QByteArray("-9007199254740993") << "-9007199254740992";
        QTest::newRow("2^63 - 1") << QByteArray("9223372036854775807") << "9223372036854776000";
        QTest::newRow("2^53") << QByteArray("9007199254740992") << "9007199254740992";
        QTest::newRow("fraction") << QByteArray("1.5") << "1.5";
        QTest::newRow("beyond 64 bits")
                << QByteArray("12345678901234567890") << "12345678901234567000";
    }
    void numberWarningText()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, named);
        const QJsonObject o =
                QJsonDocument::fromJson(QByteArray("{\"value\": ") + json + '}').object();
        QVERIFY(!o.isEmpty());
        GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType n;
        TestUtil::Warnings warnings;
        n.readJSON(o);
        QCOMPARE(n.getValue(), 0);
        QCOMPARE(
                warnings.list(),
                QStringList {QStringLiteral("\"QString::toInt() failed with\" \"%1\"").arg(named)});
    }
};

QUELVO_TEST_MAIN(TstQtMajor)
#include "tst_qtmajor.moc"
