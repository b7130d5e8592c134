// The library's own value types: the whole number of up to 11 digits, the two-digit code and
// the normalised text of seven or eight characters.

#include "testutil.h"

#include "gstz/v2020/GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType.h"
#include "gstz/v2020/String_MinL2_MaxL2_Muster1599_CType.h"
#include "gstz/v2020/String_MinL7_MaxL8_Muster91555_CType.h"

using namespace Quelvo::EXML::GSTZ::V2020;
using namespace TestUtil;

using Number = GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType;
using Code = String_MinL2_MaxL2_Muster1599_CType;
using Text = String_MinL7_MaxL8_Muster91555_CType;

// Expected word for word by codeRefusesHighBit, so a changed wording of the setter's warning
// breaks that test.
static const QString refused = QStringLiteral(
        "Negative Werte nicht erlaubt. Variabel wird auf 0 und drucknull ggf. auf false gesetzt.");

// Qt Test runs a slot once for each row its partner ending in _data adds. QFETCH finds a column by
// name and type, so addColumn and QFETCH have to be changed together. The objects under test are
// locals, which keeps one row from affecting the next.
class TestValues : public QObject
{
    Q_OBJECT

private slots:
    void numberDefault()
    {
        // An unset number writes no JSON key. With the second argument of jsonOf set, the same
        // number writes a template, whose alias is an empty text and whose value is "0".
        Number n;
        QVERIFY(n.isEmpty() && n.isEmptyXML() && n.isValueDefault());
        QCOMPARE(compact(jsonOf(n)), QByteArray("{}"));
        QCOMPARE(compact(jsonOf(n, true)), QByteArray(R"({"alias":"","value":"0"})"));
        QCOMPARE(Number::m_maxDigits, 11u);
        // Called directly, writeXML writes the zero.
        QCOMPARE(xmlOf(n), QStringLiteral("0"));
    }

    void numberWrite_data()
    {
        // The column emptyXml tells whether isEmptyXML() should call the number absent from XML.
        // Where it is true, numberWrite skips the column xml, which may then stay empty.
        QTest::addColumn<int>("value");
        QTest::addColumn<QVariant>("alias");
        QTest::addColumn<bool>("druckNull");
        QTest::addColumn<bool>("emptyXml");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("xml");
        // The flag alone decides whether a zero counts as content: with it 0 is written in both
        // forms, without it the value goes missing, as in the next row.
        QTest::newRow("printed zero") << 0 << QVariant() << true << false
                                      << QByteArray(R"({"value":"0"})") << QStringLiteral("0");
        // An alias makes isEmpty() false but leaves isEmptyXML() true. JSON therefore keeps K1
        // while dropping the zero.
        QTest::newRow("zero with alias only")
                << 0 << QVariant(QStringLiteral("K1")) << false << true
                << QByteArray(R"({"alias":"K1"})") << QString();
        QTest::newRow("seventeen") << 17 << QVariant() << false << false
                                   << QByteArray(R"({"value":"17"})") << QStringLiteral("17");
        // setValue stores a negative int as it is, without a warning or a change to 0, unlike the
        // two-digit code further down.
        QTest::newRow("negative, unchecked") << -3 << QVariant(QStringLiteral("n")) << false
                                             << false << QByteArray(R"({"alias":"n","value":"-3"})")
                                             << QStringLiteral(R"(<T alias="n">-3</T>)");
        QTest::newRow("alias of empty text is not written")
                << 5 << QVariant(QString()) << false << false << QByteArray(R"({"value":"5"})")
                << QStringLiteral("5");
    }

    void numberWrite()
    {
        QFETCH(int, value);
        QFETCH(QVariant, alias);
        QFETCH(bool, druckNull);
        QFETCH(bool, emptyXml);
        QFETCH(QByteArray, json);
        QFETCH(QString, xml);
        Number n;
        n.setValue(value, alias, druckNull);
        QCOMPARE(n.isEmptyXML(), emptyXml);
        QVERIFY(!n.isEmpty());
        QCOMPARE(compact(jsonOf(n)), json);
        // writeXML called directly writes even a zero without the flag, so its text says something
        // only about numbers that isEmptyXML() does not rule out.
        if (!emptyXml)
            QCOMPARE(xmlOf(n), xml);
    }

    void numberRead_data()
    {
        // The column warning holds the complete captured text. Its inner quotes belong to it,
        // because the two strings are logged in quoted form.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("druckNull");
        QTest::addColumn<QString>("warning");
        QTest::newRow("text") << QByteArray(R"({"value":"17"})") << 17 << false << QString();
        // JSON leaves out a zero whose flag is false, so a zero that is present must have been a
        // printed one. That is why reading "0" sets the flag.
        QTest::newRow("text zero is printed")
                << QByteArray(R"({"value":"0"})") << 0 << true << QString();
        QTest::newRow("negative text")
                << QByteArray(R"({"value":"-5"})") << -5 << false << QString();
        // Empty text gives 0 like bad text does, but without a warning, and unlike "0" it does not
        // set the flag.
        QTest::newRow("empty text") << QByteArray(R"({"value":""})") << 0 << false << QString();
        // A text is converted as a whole or not at all: "12a" gives 0, not 12.
        QTest::newRow("bad text") << QByteArray(R"({"value":"12a"})") << 0 << false
                                  << QStringLiteral(R"("QString::toInt() failed with" "12a")");
        // This is 2^63, one more than a signed 64-bit integer can hold.
        QTest::newRow("too large text")
                << QByteArray(R"({"value":"9223372036854775808"})") << 0 << false
                << QStringLiteral(R"("QString::toInt() failed with" "9223372036854775808")");
        QTest::newRow("whole JSON number")
                << QByteArray(R"({"value":5})") << 5 << false << QString();
        QTest::newRow("JSON zero") << QByteArray(R"({"value":0})") << 0 << true << QString();
        // A fraction is neither rounded nor truncated to 5. It counts as a failed conversion and
        // gives 0.
        QTest::newRow("fraction") << QByteArray(R"({"value":5.5})") << 0 << false
                                  << QStringLiteral(R"("QString::toInt() failed with" "5.5")");
        // 2^53 is far above the largest int, 2147483647. The warning has to show all its digits,
        // not an exponent form.
        QTest::newRow("number out of range")
                << QByteArray(R"({"value":9007199254740992})") << 0 << false
                << QStringLiteral(R"("QString::toInt() failed with" "9007199254740992")");
        QTest::newRow("bool") << QByteArray(R"({"value":true})") << 0 << false
                              << QStringLiteral(R"("QString::toInt() failed with" "true")");
        // An explicit null is bad input and warns, although an empty text with the same result
        // does not.
        QTest::newRow("null") << QByteArray(R"({"value":null})") << 0 << false
                              << QStringLiteral(R"("QString::toInt() failed with" "null")");
        // The object appears as compact JSON inside a quoted string, so its own quotes are escaped
        // once in the log and once more in this literal.
        QTest::newRow("object") << QByteArray(R"({"value":{"a":1}})") << 0 << false
                                << QStringLiteral(
                                           "\"QString::toInt() failed with\" \"{\\\"a\\\":1}\"");
    }

    // Only input that denotes zero brings back a printed zero; bad input leaves the element out.
    void numberRead()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, value);
        QFETCH(bool, druckNull);
        QFETCH(QString, warning);
        Number n;
        // Every part starts with a value that differs from the default, so a row shows what
        // readJSON overwrites: 99 or a flag left standing would fail rows that expect 0 and false.
        n.setValue(99, QStringLiteral("keep"), true);
        Warnings warnings;
        n.readJSON(object(json));
        QCOMPARE(n.getValue(), value);
        QCOMPARE(n.isDruckNull(), druckNull);
        // The rows have no alias key, and a missing key leaves the earlier alias in place.
        QCOMPARE(n.getAlias(), QVariant(QStringLiteral("keep")));
        QCOMPARE(warnings.take(), warning.isEmpty() ? QStringList() : QStringList {warning});
    }

    void numberRoundTripAndAlias()
    {
        // A printed zero survives because it is written as "0", and reading "0" sets the flag
        // again.
        Number n;
        n.setValue(0, QVariant(), true);
        Number back;
        back.readJSON(jsonOf(n));
        QCOMPARE(back, n);
        // A template read back is no longer default: its zero is printed, its alias a text.
        Number fromTemplate;
        // Compare the template text in numberDefault: its "0" sets the flag and its "" becomes a
        // valid but empty alias, where a fresh number has an invalid one.
        fromTemplate.readJSON(jsonOf(Number(), true));
        QVERIFY(fromTemplate.isDruckNull());
        QCOMPARE(fromTemplate.getAlias(), QVariant(QString()));
        QVERIFY(fromTemplate != Number());
        Number aliased;
        aliased.readJSON(object(R"({"alias":7})"));
        QCOMPARE(aliased.getAlias(), QVariant(QString())); // a non-string alias reads as ""
    }

    void numberFromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("warns");
        QTest::newRow("empty") << "" << 0 << false;
        QTest::newRow("bad") << "12a" << 0 << true;
        QTest::newRow("negative") << "-5" << -5 << false;
    }

    void numberFromString()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, warns);
        Number n;
        // The flag and alias are set first to show that fromString replaces the value alone, even
        // when the text is bad and the value falls back to 0.
        n.setValue(3, QStringLiteral("a"), true);
        Warnings warnings;
        n.fromString(text);
        QCOMPARE(n.getValue(), value);
        QVERIFY(n.isDruckNull()); // fromString leaves alias and flag alone
        QCOMPARE(n.getAlias(), QVariant(QStringLiteral("a")));
        QCOMPARE(warnings.take().size(), warns ? 1 : 0);
    }

    void codeText_data()
    {
        // XML pads the code to two digits, JSON does not: 7 is "07" in XML and "7" in JSON.
        QTest::addColumn<uint>("value");
        QTest::addColumn<bool>("druckNull");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("seven") << 7u << false << "07" << QByteArray(R"({"value":"7"})");
        QTest::newRow("printed zero") << 0u << true << "00" << QByteArray(R"({"value":"0"})");
        // Two digits are a minimum for writing, not a limit: 123 is neither cut nor refused,
        // although m_maxLength is 2.
        QTest::newRow("three digits") << 123u << false << "123" << QByteArray(R"({"value":"123"})");
        // 2^31 - 1 is the last value the setter takes. The next one, 2147483648, is a row of
        // codeRefusesHighBit_data.
        QTest::newRow("largest accepted")
                << 2147483647u << false << "2147483647" << QByteArray(R"({"value":"2147483647"})");
    }

    void codeText()
    {
        QFETCH(uint, value);
        QFETCH(bool, druckNull);
        QFETCH(QString, xml);
        QFETCH(QByteArray, json);
        // The collector is in place before the first setter call, so the check near the end covers
        // setting, writing and reading back.
        Warnings warnings;
        Code c;
        c.setValue(value);
        c.setDruckNull(druckNull);
        QCOMPARE(c.getValue(), value);
        QCOMPARE(c.toXMLString(), xml);
        QCOMPARE(xmlOf(c), xml);
        QCOMPARE(c.toString(), QString::number(value));
        QCOMPARE(compact(jsonOf(c)), json);
        Code back;
        back.readJSON(jsonOf(c));
        QCOMPARE(back, c);
        QVERIFY(warnings.list().isEmpty());
        QCOMPARE(Code::m_minLength, 2u);
        QCOMPARE(Code::m_maxLength, 2u);
    }

    void codeRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<uint>("value");
        QTest::addColumn<bool>("druckNull");
        QTest::addColumn<QString>("warning");
        QTest::newRow("leading zero")
                << QByteArray(R"({"value":"07"})") << 7u << false << QString();
        // The sign makes the conversion fail, so -1 does not wrap to 4294967295. The setter then
        // has nothing to refuse, and its own warning stays out of the expected list.
        QTest::newRow("minus") << QByteArray(R"({"value":"-1"})") << 0u << false
                               << QStringLiteral(R"("QString::toUInt() failed with" "-1")");
        QTest::newRow("JSON number") << QByteArray(R"({"value":7})") << 7u << false << QString();
        QTest::newRow("negative JSON number")
                << QByteArray(R"({"value":-1})") << 0u << false
                << QStringLiteral(R"("QString::toUInt() failed with" "-1")");
    }

    void codeRead()
    {
        QFETCH(QByteArray, json);
        QFETCH(uint, value);
        QFETCH(bool, druckNull);
        QFETCH(QString, warning);
        Warnings warnings;
        Code c;
        c.readJSON(object(json));
        QCOMPARE(c.getValue(), value);
        QCOMPARE(c.isDruckNull(), druckNull);
        QCOMPARE(warnings.take(), warning.isEmpty() ? QStringList() : QStringList {warning});
    }

    void codeRefusesHighBit_data()
    {
        QTest::addColumn<uint>("value");
        // An int of -1 converted to a 32-bit unsigned value is 2^32 - 1. Together with 2^31 in the
        // next row this covers both ends of the refused range.
        QTest::newRow("-1 passed as unsigned") << 4294967295u;
        QTest::newRow("2^31") << 2147483648u;
    }

    // What a negative int becomes is refused once, with the flag cleared and the old value lost.
    void codeRefusesHighBit()
    {
        QFETCH(uint, value);
        Warnings warnings;
        Code c;
        // Starting from 12 with the flag set proves that a refused value resets both instead of
        // leaving the earlier state.
        c.setValue(12u, QVariant(), true);
        c.setValue(value);
        QCOMPARE(c.getValue(), 0u);
        QVERIFY(!c.isDruckNull());
        QCOMPARE(warnings.take(), QStringList {refused});

        // The alias passed along with a refused value is still stored, while the true passed for
        // the flag is not.
        c.setValue(value, QStringLiteral("alias"), true);
        QCOMPARE(c.getValue(), 0u);
        QVERIFY(!c.isDruckNull());
        QCOMPARE(c.getAlias(), QVariant(QStringLiteral("alias")));
        QCOMPARE(warnings.take(), QStringList {refused});
        // The remaining alias does not count for XML, so a refused code is left out of the
        // document.
        QVERIFY(c.isEmptyXML());
    }

    void textXml_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("xml");
        QTest::newRow("eight") << "A1234567"
                               << "A1234567";
        QTest::newRow("twelve, cut") << "ABCDEFGHIJKL"
                                     << "ABCDEFGH";
        // The ends are trimmed first, which leaves "AB   CDEFGHIJ". Its first eight characters are
        // "AB   CDE", and only then are the inner blanks collapsed, giving "AB CDE". Collapsing
        // before the cut would give "AB CDEFG" instead.
        QTest::newRow("cut, then simplified") << "  AB   CDEFGHIJ"
                                              << "AB CDE";
        // Three characters are below m_minLength, yet the text is neither padded nor refused.
        QTest::newRow("short text accepted") << "ABC"
                                             << "ABC";
        // After trimming, four characters remain, so nothing is cut and the two inner blanks stay.
        QTest::newRow("inner white space kept when not cut") << " A  B\t "
                                                             << "A  B";
        // The letter u followed by the combining mark U+0308 becomes the single character U+00FC,
        // so the length is counted after composition.
        QTest::newRow("composed") << QStringLiteral("Mu\u0308nchen")
                                  << QStringLiteral("M\u00fcnchen");
        QTest::newRow("invalid characters dropped") << QStringLiteral("\u0001AB\uffffC") << "ABC";
    }

    void textXml()
    {
        QFETCH(QString, value);
        QFETCH(QString, xml);
        Text t;
        t.setValue(value);
        QCOMPARE(t.toXMLString(), xml);
        QCOMPARE(xmlOf(t), xml);
        // JSON keeps the text unnormalised and uncut.
        QCOMPARE(t.toString(), value);
        Text back;
        // The original text survives only through JSON. For the row of twelve characters XML holds
        // eight, and JSON still returns twelve.
        back.readJSON(jsonOf(t));
        QCOMPARE(back.getValue(), value);
        QCOMPARE(Text::m_minLength, 7u);
        QCOMPARE(Text::m_maxLength, 8u);
    }

    void textEmptiness()
    {
        Text t;
        QVERIFY(t.isEmpty() && t.isEmptyXML());
        QCOMPARE(compact(jsonOf(t)), QByteArray("{}"));
        t.setAlias(QStringLiteral("a"));
        QVERIFY(!t.isEmpty());
        QVERIFY(t.isEmptyXML());
        QCOMPARE(compact(jsonOf(t)), QByteArray(R"({"alias":"a"})"));
        Text nullText, emptyText;
        // A null string and an empty one are different in Qt, but two text leaves holding them
        // compare as equal.
        emptyText.setValue(QStringLiteral(""));
        QVERIFY(nullText == emptyText);
        // The alias set above has to go too, or the comparison with a fresh object would fail.
        t.clear();
        QVERIFY(t == Text());
    }
};

QUELVO_TEST_MAIN(TestValues)
#include "tst_values.moc"
