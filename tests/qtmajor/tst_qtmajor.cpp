// The places where Qt 6 differs from Qt 5 underneath the library, each with what the library
// keeps: Qt 5's result, so that one set of expectations passes under both majors.

#include "testutil.h"

#include "common/NumberTypes.h"
#include "common/TextTypes.h"
#include "gstz/Check.h"
#include "gstz/XmlReader.h"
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

    // One number rule for every text read as a number: QString::toInt() on ASCII text, where
    // both majors agree. Qt 5 also skips Unicode spaces around the digits and Qt 6 does not;
    // Qt 6 takes a NUL at the end and Qt 5 does not: both refused, under either major.
    void numberText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number"); // 0: refused
        QTest::addColumn<QString>("message"); // of the XML reader, for a refused text
        QTest::addColumn<QString>("warned"); // the text as the number leaf's warning names it

        const auto row = [](const char *name, const QString &text, int number,
                            const QString &message = QString(), const char *warned = nullptr) {
            QTest::newRow(name) << text << number << message
                                << (warned ? QString::fromUtf8(warned) : text);
        };
        row("digits", QStringLiteral("1"), 1);
        row("leading zero", QStringLiteral("04"), 4);
        row("plus sign", QStringLiteral("+4"), 4);
        row("ASCII blanks around", QStringLiteral(" \t\n\r1 \t\n\r"), 1);
        row("vertical tab and form feed", QStringLiteral("\v\f01\f\v"), 1);
        row("no-break space after", QStringLiteral("1\u00a0"), 0,
            QStringLiteral("'1\u00a0' is no value of the list: left out"));
        row("the code and a no-break space", QStringLiteral("01\u00a0"), 0,
            QStringLiteral("'01\u00a0' is no value of the list: left out"));
        row("em space before", QStringLiteral("\u20031"), 0,
            QStringLiteral("'\u20031' is no value of the list: left out"));
        row("line separator after", QStringLiteral("01\u2028"), 0,
            QStringLiteral("'01\u2028' is no value of the list: left out"));
        row("ideographic space after", QStringLiteral("1\u3000"), 0,
            QStringLiteral("'1\u3000' is no value of the list: left out"));
        row("next line after", QStringLiteral("1\u0085"), 0,
            QStringLiteral("'1\u0085' is no value of the list: left out"), "1\\u0085");
        row("NUL after", QString(QStringLiteral("1")) + QChar(0), 0, QString(), "1\\u0000");
        row("blank between sign and digits", QStringLiteral("+ 1"), 0,
            QStringLiteral("'+ 1' is no value of the list: left out"));
        row("fullwidth digit", QStringLiteral("\uff11"), 0,
            QStringLiteral("'\uff11' is no value of the list: left out"));
    }
    void numberText()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(QString, message);
        QFETCH(QString, warned);
        using Vorgang = Enum_Vorsatz_Vorgang_CType;
        const Vorgang::Type expected = Vorgang::Type(number);

        // An enumeration by its number, through its setter and its XML text.
        Vorgang e;
        e.setValue(text);
        QCOMPARE(e.getValue().value(), expected);
        e.fromXMLString(text);
        QCOMPARE(e.getValue().value(), expected);

        // A number leaf, with the same warning bytes.
        GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType n;
        TestUtil::Warnings warnings;
        n.fromString(text);
        QCOMPARE(n.getValue(), qint64(number));
        QCOMPARE(warnings.take(),
                 number != 0
                         ? QStringList()
                         : QStringList {QStringLiteral("\"QString::toInt() failed with\" \"%1\"")
                                                .arg(warned)});

        // The JSON check: a text no number names is reported, one that does is not.
        QJsonObject value {{QStringLiteral("value"), text}};
        const QJsonObject json {{QStringLiteral("E21"),
                                 QJsonObject {{QStringLiteral("Version"), 2020},
                                              {QStringLiteral("Vorsatz"),
                                               QJsonObject {{QStringLiteral("Vorgang"), value}}}}}};
        int bad = 0;
        for (const Quelvo::Finding &f : checkJSON(json))
            bad += f.kind == Quelvo::Finding::Kind::BadEnumeration;
        QCOMPARE(bad, number != 0 ? 0 : 1);

        // The XML reader, where XML can carry the text: Unicode spaces as character references.
        if (text.contains(QChar(0)) || text.contains(QLatin1Char('\v')))
            return;
        QByteArray escaped;
        for (const QChar c : text)
            escaped += c.unicode() < 0x80 ? QByteArray(1, char(c.unicode()))
                                          : "&#x" + QByteArray::number(c.unicode(), 16) + ';';
        E21_CType d;
        const Quelvo::Findings read =
                readXML("<E21 version=\"2020\" "
                        "xmlns=\"http://finkonsens.de/elster/elstererklaerung/gewstz/e21/v2020\">"
                        "<Vorsatz xml:space=\"preserve\"><Vorgang>"
                                + escaped + "</Vorgang></Vorsatz></E21>",
                        d);
        QCOMPARE(d.Vorsatz.Vorgang.getValue().value(), expected);
        if (number != 0) {
            QVERIFY(read.isEmpty() || read.first().kind == Quelvo::Finding::Kind::BadEnumeration);
        } else {
            QCOMPARE(read.size(), 1);
            QCOMPARE(read.first().kind, Quelvo::Finding::Kind::BadEnumeration);
            QCOMPARE(read.first().message, message);
        }
    }

    // A key given twice in one object is read as its last, as the check says, under both majors:
    // Qt 5's own parser keeps the first. Each row's text reads as the compact JSON of @c read.
    void repeatedKeys_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("read");
        QTest::newRow("twice") << QByteArray(R"({"a":1,"a":2})") << QByteArray(R"({"a":2})");
        QTest::newRow("three times")
                << QByteArray(R"({"a":1,"a":2,"b":0,"a":3})") << QByteArray(R"({"a":3,"b":0})");
        QTest::newRow("interleaved")
                << QByteArray(R"({"a":1,"b":2,"a":3,"b":4})") << QByteArray(R"({"a":3,"b":4})");
        QTest::newRow("an object overridden, its own repeated keys with it")
                << QByteArray("{\"a\":{\"b\":1,\"b\":2},\n \"a\" : {\"c\":3}}")
                << QByteArray(R"({"a":{"c":3}})");
        QTest::newRow("inside the last one")
                << QByteArray(R"({"a":0,"a":{"b":1,"b":[2]}})") << QByteArray(R"({"a":{"b":[2]}})");
        QTest::newRow("one of them escaped")
                << QByteArray(R"({"a":1,"\u0061":2})") << QByteArray(R"({"a":2})");
        QByteArray many = "{";
        for (int i = 0; i < 40; ++i)
            many += '"' + QByteArray::number(i) + "\":" + QByteArray::number(i) + ',';
        QTest::newRow("among many keys") << many + R"("7":"last"})" << QByteArray();
    }

    void repeatedKeys()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, read);
        QJsonParseError error;
        const QJsonDocument document = Quelvo::EXML::GSTZ::V2020::parseJSON(text, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        if (read.isEmpty()) {
            QCOMPARE(document.object().size(), 40);
            QCOMPARE(document.object().value(QStringLiteral("7")).toString(),
                     QStringLiteral("last"));
        } else {
            QCOMPARE(document.toJson(QJsonDocument::Compact), read);
        }
    }
};

QUELVO_TEST_MAIN(TstQtMajor)
#include "tst_qtmajor.moc"
