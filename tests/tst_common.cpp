// The shared value types and the text helper: every family of leaves the tree is built from.

#include "testutil.h"

#include "common/DatumTTpMMpJJJJBekanntBaseCType.h"
#include "common/IDNrBaseCType.h"
#include "common/Ja1BaseCType.h"
#include "common/JaNein12BaseCType.h"
#include "common/JaXBaseCType.h"
#include "common/NumberTypes.h"
#include "common/TextTypes.h"
#include "core/StringHelper.h"

#include <type_traits>

using namespace Quelvo;
using namespace Quelvo::EXML;
using namespace TestUtil;

// Checks the value leaves one family at a time: each is set, written to XML and JSON, and usually
// read back into a fresh object that must equal the first. Qt Test pairs a slot ending in _data
// with the slot of the same name; the first declares columns and rows, the second runs once per
// row and fetches the columns by name, so a column's name and type must match its QFETCH. A failed
// check leaves the current function at once, so later checks of that row do not run.
class TestCommon : public QObject
{
    Q_OBJECT

private slots:
    void normalized_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<QString>("expected");
        // A plain e followed by the combining acute accent U+0301: two code units that NFC joins
        // into the single U+00E9.
        const QString e = QStringLiteral("e\u0301");
        QTest::newRow("composes to NFC") << e << false << QStringLiteral("\u00e9");
        QTest::newRow("keeps tab, LF, CR")
                << QStringLiteral("a\tb\nc\rd") << false << QStringLiteral("a\tb\nc\rd");
        QTest::newRow("drops C0 controls")
                << QStringLiteral("a\u0001b\u001fc\u0000") << false << QStringLiteral("abc");
        QTest::newRow("drops FFFE and FFFF")
                << QStringLiteral("a\ufffeb\uffff") << false << QStringLiteral("ab");
        QTest::newRow("drops lone high surrogate")
                << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")) << false
                << QStringLiteral("ab");
        QTest::newRow("drops lone low surrogate")
                << (QChar(0xDC00) + QStringLiteral("b")) << false << QStringLiteral("b");
        // Low before high is no pair, so both units go and nothing is left. QString compares null
        // and empty as equal, so QString() serves as the expected value.
        QTest::newRow("drops reversed pair")
                << (QString(QChar(0xDC00)) + QChar(0xD800)) << false << QString();
        // One character beyond U+FFFF, held as a high and a low surrogate. A filter that judged
        // code units singly would delete it.
        QTest::newRow("keeps a pair")
                << QStringLiteral("\U0001F600") << false << QStringLiteral("\U0001F600");
        // Strict mode removes white space at the ends, the tab included, but leaves the two inner
        // spaces alone.
        QTest::newRow("strict trims")
                << QStringLiteral("  a  b \t") << true << QStringLiteral("a  b");
        QTest::newRow("lax keeps ends")
                << QStringLiteral("  a ") << false << QStringLiteral("  a ");
    }

    void normalized()
    {
        QFETCH(QString, input);
        QFETCH(bool, strict);
        QFETCH(QString, expected);
        QCOMPARE(StringHelper::normalized(input, strict), expected);
        // Runs on the raw input of each row, whatever its strict flag: what xmlSafe() returns must
        // hold nothing that hasXmlInvalid() still objects to.
        QVERIFY(!StringHelper::hasXmlInvalid(StringHelper::xmlSafe(input)));
    }

    void xmlSafeSharesCleanText()
    {
        // Equal data pointers prove that text with nothing to remove comes back as the same shared
        // buffer, without a copy. constData() matters here, since a non-const data() would detach
        // the shared string and yield another address.
        const QString clean = QStringLiteral("Muster Bau GmbH & Co. KG").repeated(3);
        QCOMPARE(StringHelper::xmlSafe(clean).constData(), clean.constData());
    }

    void textFamily()
    {
        String_MinL1_MaxL25_CType t;
        QVERIFY(t.isEmpty() && t.isEmptyXML() && t.isValueDefault());
        QCOMPARE(compact(jsonOf(t, true)), QByteArray(R"({"alias":"","value":""})"));
        t.setValue(QStringLiteral("  Zweig  Nord "), QStringLiteral("a1"));
        // Stored and written unchanged: no trimming, no normalisation, no cutting.
        QCOMPARE(xmlOf(t), QStringLiteral("<T alias=\"a1\">  Zweig  Nord </T>"));
        QCOMPARE(compact(jsonOf(t)), QByteArray(R"({"alias":"a1","value":"  Zweig  Nord "})"));
        String_MinL1_MaxL25_CType back;
        back.readJSON(jsonOf(t));
        QCOMPARE(back, t);
        // An empty string without an alias argument leaves the leaf non-empty yet empty for XML.
        // The two questions have different answers and must not be merged.
        t.setValue(QString());
        QVERIFY(!t.isEmpty());
        QVERIFY(t.isEmptyXML());
        QCOMPARE(String_MinL1_MaxL25_CType::m_minLength, 1u);
        QCOMPARE(String_MinL1_MaxL25_CType::m_maxLength, 25u);
        QCOMPARE(SteuernummerBaseCType::m_maxLength, 999u);
    }

    void hostileTextStaysWellFormed_data()
    {
        // The xml column holds the escaped text expected in the raw output. A null alias stands
        // for no alias at all.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("xml");
        QTest::newRow("control in value")
                << QStringLiteral("A\u0001B") << QString() << QStringLiteral("AB");
        QTest::newRow("lone surrogate in value")
                << (QStringLiteral("A") + QChar(0xD800)) << QString() << QStringLiteral("A");
        QTest::newRow("control in alias") << QStringLiteral("A") << QStringLiteral("x\u0002y")
                                          << QStringLiteral("A"); // attribute checked below
        QTest::newRow("lone surrogate in alias")
                << QStringLiteral("A") << (QString(QChar(0xDFFF)) + QStringLiteral("k"))
                << QStringLiteral("A");
        // An XML parser turns a raw carriage return into a line feed while reading, so it has to
        // be written as a character reference to survive. The line feed between the two lines can
        // stay as it is.
        QTest::newRow("carriage return kept")
                << QStringLiteral("Zeile 1\r\nZeile 2\r") << QStringLiteral("a\rb")
                << QStringLiteral("Zeile 1&#13;\nZeile 2&#13;");
        // The sequence ]]> may not stand in character data, which is why the closing bracket is
        // escaped too, while the apostrophe stays plain.
        QTest::newRow("markup") << QStringLiteral("]]> <&\"'") << QStringLiteral("\"<&>")
                                << QStringLiteral("]]&gt; &lt;&amp;&quot;'");
    }

    void hostileTextStaysWellFormed()
    {
        QFETCH(QString, value);
        QFETCH(QString, alias);
        QFETCH(QString, xml);
        String_MinL1_MaxL999_CType t;
        // Tests for null, not for empty: QVariant(QString()) would be a valid variant and so would
        // count as an alias that was set.
        t.setValue(value, alias.isNull() ? QVariant() : QVariant(alias));

        QByteArray out;
        QXmlStreamWriter writer(&out);
        // The leaf writes only its attribute and text, so the caller opens the element. writeXML()
        // must follow directly, because QXmlStreamWriter accepts attributes only right after a
        // start element.
        writer.writeStartElement(QStringLiteral("E"));
        t.writeXML(writer);
        writer.writeEndElement();
        QVERIFY(!writer.hasError());

        QXmlStreamReader reader(out);
        QString text, attribute;
        // readNext() in the first condition moves the reader on for both branches. Text is
        // appended because the parser may deliver it in several pieces.
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement)
                attribute = reader.attributes().value(QStringLiteral("alias")).toString();
            else if (reader.isCharacters())
                text += reader.text();
        }
        // atEnd() is also true after a parse error, so only hasError() tells a complete document
        // from a broken one. It comes first so that the parser's message is reported.
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(text, StringHelper::xmlSafe(value));
        QCOMPARE(attribute, StringHelper::xmlSafe(alias));
        // The parsed text would look the same for several ways of escaping; looking into the bytes
        // pins the exact form.
        QVERIFY2(QString::fromUtf8(out).contains(xml), out.constData());
        // The JSON form keeps the text as it was.
        String_MinL1_MaxL999_CType back;
        back.readJSON(jsonOf(t));
        QCOMPARE(back.getValue(), value);
    }

    void numberFamily_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("druckNull");
        QTest::addColumn<QString>("plzXml");
        QTest::addColumn<QString>("plainXml");
        QTest::addColumn<QByteArray>("json");
        // The same number gives two texts: 1067 is padded to the five digits 01067 by the
        // fixed-length leaf and stays 1067 in the plain one. JSON carries the unpadded form.
        QTest::newRow("postal code with leading zero")
                << 1067 << false << QStringLiteral("01067") << QStringLiteral("1067")
                << QByteArray(R"({"value":"1067"})");
        QTest::newRow("zero printed") << 0 << true << QStringLiteral("00000") << QStringLiteral("0")
                                      << QByteArray(R"({"value":"0"})");
        // Without the druckNull flag a zero counts as no value: nothing for XML and an empty JSON
        // object. The row above shows that the flag alone turns it into a written 0.
        QTest::newRow("zero not printed")
                << 0 << false << QString() << QString() << QByteArray("{}");
        // A negative number gets no padding, so the five-digit leaf writes -42 too.
        QTest::newRow("negative") << -42 << false << QStringLiteral("-42") << QStringLiteral("-42")
                                  << QByteArray(R"({"value":"-42"})");
    }

    // Digit patterns of a fixed length keep their leading zeros in XML; other numbers are plain.
    void numberFamily()
    {
        QFETCH(int, value);
        QFETCH(bool, druckNull);
        QFETCH(QString, plzXml);
        QFETCH(QString, plainXml);
        QFETCH(QByteArray, json);
        String_MinL5_MaxL5_Muster676297287_CType plz;
        GanzzahlNichtNegOhneFuehrNull_MaxVK12_CType plain;
        plz.setValue(value, QVariant(), druckNull);
        plain.setValue(value, QVariant(), druckNull);
        QCOMPARE(plz.isEmptyXML(), plzXml.isEmpty());
        if (!plz.isEmptyXML()) {
            QCOMPARE(xmlOf(plz), plzXml);
            QCOMPARE(xmlOf(plain), plainXml);
        }
        QCOMPARE(compact(jsonOf(plz)), json);
        String_MinL5_MaxL5_Muster676297287_CType back;
        // For the zero that is not printed, this reads an empty object, so an untouched leaf must
        // equal one set to 0 without the flag.
        back.readJSON(jsonOf(plz));
        QCOMPARE(back, plz);
        QCOMPARE(GanzzahlNichtNegOhneFuehrNull_MaxVK12_CType::m_maxDigits, 12u);
        QCOMPARE(String_MinL4_MaxL4_Musterm1643987249_CType::m_minLength, 4u);
    }

    void numberFamilyBadInput()
    {
        // Has to exist before readJSON() runs in order to catch its message.
        Warnings warnings;
        GanzzahlPos_Muster1432008049_CType n;
        n.readJSON(object(R"({"value":"12a"})"));
        // Text that is only partly a number is refused as a whole: 12a gives 0, not 12. The print
        // flag stays off, so the failed read does not appear later as a printed zero.
        QCOMPARE(n.getValue(), 0);
        QVERIFY(!n.isDruckNull());
        QCOMPARE(warnings.take(),
                 QStringList {QStringLiteral(R"("QString::toInt() failed with" "12a")")});
    }

    void codes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("name");
        QTest::newRow("Ja1 yes") << "Ja1" << 1 << "1"
                                 << "Ja";
        QTest::newRow("JaX yes") << "JaX" << 1 << "X"
                                 << "Ja";
        QTest::newRow("JaNein12 yes") << "JaNein12" << 1 << "1"
                                      << "Ja";
        QTest::newRow("JaNein12 no") << "JaNein12" << 2 << "2"
                                     << "Nein";
        // 2 is not in the list of Ja1, although it means no in JaNein12. The value falls back to
        // None, which also serves as its XML text.
        QTest::newRow("Ja1 out of list") << "Ja1" << 2 << "None"
                                         << "None";
    }

    void codes()
    {
        QFETCH(QString, type);
        QFETCH(int, value);
        QFETCH(QString, xml);
        QFETCH(QString, name);
        // The lambda is generic because the three classes are separate types; decltype(leaf)
        // creates fresh objects of whichever one was passed. A failed QCOMPARE leaves only the
        // lambda, but the test is still marked as failed.
        auto check = [&](auto leaf) {
            leaf.setValue(value);
            QCOMPARE(leaf.toXMLString(), xml);
            QCOMPARE(leaf.toString(), name);
            decltype(leaf) fromXml;
            // Feeding lower case shows that reading ignores case: x must give the same value as X.
            fromXml.fromXMLString(xml.toLower());
            QCOMPARE(fromXml.getValue(), leaf.getValue());
            decltype(leaf) back;
            back.readJSON(jsonOf(leaf));
            QCOMPARE(back, leaf);
        };
        if (type == QLatin1String("Ja1"))
            check(Ja1BaseCType());
        else if (type == QLatin1String("JaX"))
            check(JaXBaseCType());
        else
            check(JaNein12BaseCType());
    }

    void date_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("date") << "24.12.2020" << QDate(2020, 12, 24);
        QTest::newRow("leap day") << "29.02.2020" << QDate(2020, 2, 29);
        // Well formed but not in the calendar. The result must be a null date, not a day rolled
        // over into March.
        QTest::newRow("no such day") << "30.02.2020" << QDate();
        QTest::newRow("ISO text") << "2020-12-24" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }

    void date()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        DatumTTpMMpJJJJBekanntBaseCType d;
        d.fromString(text);
        QCOMPARE(d.getValue(), date);
        QCOMPARE(d.isEmptyXML(), date.isNull());
        if (!date.isNull()) {
            QCOMPARE(xmlOf(d), text);
            DatumTTpMMpJJJJBekanntBaseCType back;
            back.readJSON(jsonOf(d));
            QCOMPARE(back, d);
        }
    }

    void identificationNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qulonglong>("value");
        QTest::newRow("eleven digits") << "12345678903" << 12345678903ULL;
        // The value is a number and so loses the zero: 01234567890 becomes 1234567890. The output
        // has to pad it back to eleven digits, which the test below compares with the original
        // text.
        QTest::newRow("leading zero") << "01234567890" << 1234567890ULL;
        QTest::newRow("letters") << "1234567890a" << 0ULL;
        // Also eleven characters long, so checking the length alone would let it through.
        QTest::newRow("sign") << "+1234567890" << 0ULL;
        QTest::newRow("empty") << "" << 0ULL;
    }

    void identificationNumber()
    {
        QFETCH(QString, text);
        QFETCH(qulonglong, value);
        IDNrBaseCType id;
        id.fromString(text);
        // The leaf returns a SteuerIdNr, whose own getValue() gives the number. Zero means that no
        // number is set.
        QCOMPARE(id.getValue().getValue(), value);
        QCOMPARE(id.isEmptyXML(), value == 0);
        if (value) {
            QCOMPARE(id.toString().size(), int(SteuerIdNr::Length));
            QCOMPARE(xmlOf(id), text);
        }
        QVERIFY(std::has_virtual_destructor_v<SteuerIdNr>);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included after the class.
QUELVO_TEST_MAIN(TestCommon)
#include "tst_common.moc"
