// Figures and keys kept or reported: wide figures through every form, the white space a number
// may carry (the same under every Qt major), duplicate JSON keys, scales, identification
// numbers and periods, the warnings a host collects, what the XML reader changes.

#include "checking.h"
#include "gstz/Check.h"
#include "gstz/WarningCollector.h"
#include "gstz/XmlReader.h"
#include "gstz/v2020/E21_CType.h"
#include "testutil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

#include <limits>

using namespace Quelvo::EXML::GSTZ::V2020;
using Quelvo::Finding;
using Quelvo::Findings;
using namespace Checking;
using TestUtil::documentOf;
using TestUtil::jsonOf;

namespace {

/// A municipality part whose scale Zerl1 carries @p value in E4101003.
QByteArray partFigure(const QByteArray &value)
{
    // The four arguments of nesting end in the leaf E4101003. The value goes in as raw JSON text
    // between quotes, so it must need no escaping, and it stays a string, which lets 64-bit
    // figures through without passing a JSON double.
    return doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "1"}, "BS": {"Zerl_MS": )"
               R"({"Zerl_Array": [{"Zerlegungsmassstab": {"value": "Zerl1"}, )"
               R"("E4101003": {"value": ")"
               + value + R"("}}]}}}])");
}

} // namespace

// Qt Test runs a slot such as wideFigures() once per row that wideFigures_data() adds, with the
// columns fetched by name. Expected findings are written as kind@path, and list indexes in a path
// count from 1, so Zerl_Array[1] is Zerl.at(0) in the tree. Slots without a _data partner fix
// message texts or a sequence of calls.
class TestFigures : public QObject
{
    Q_OBJECT

private slots:
    // ---- every figure a type admits, held exactly ---------------------------------------

    void wideFigures_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<bool>("kept"); // the figure comes back from JSON -> tree -> XML -> tree
        // The path uses the JSON key Zerl_Array with a one-based index, although the tree's member
        // is called Zerl.
        const QString figure = QStringLiteral("E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[1]"
                                              ".E4101003");
        // Puts a figure where twelve digits are admitted: 123456789012 passes, and one more digit
        // gives a Digits finding.
        const auto p12 = [](const QByteArray &v) {
            return doc(R"("GewSt1D": {"Ang_Zerl": {"P29NR2": {"E4100920": {"value": ")" + v
                       + R"("}}}})");
        };
        // Puts a figure into a total, the leaf used here to reach the edge of a signed 64-bit
        // integer.
        const auto total = [](const QByteArray &v) {
            return doc(R"("GewSt1D": {"Ang_Zerl": {"Abweichung": {"Zerl_Array": [)"
                       R"({"Zerlegungsmassstab": {"value": "Zerl1"}, "E4100911": {"value": ")"
                       + v + R"("}}]}}})");
        };
        // 2147483647 is the last value a 32-bit int holds, so the following row, 3000000000, fails
        // as soon as a step on the way narrows to int.
        QTest::newRow("2^31 - 1") << partFigure("2147483647") << QStringList() << true;
        QTest::newRow("3000000000") << partFigure("3000000000") << QStringList() << true;
        QTest::newRow("11 digits") << partFigure("12345678901") << QStringList() << true;
        // Too many digits is a finding but no loss: 123456789012 still fits 64 bits, so the figure
        // is held and written as given. That is why a finding and kept = true stand in one row.
        QTest::newRow("12 digits in an 11-digit type")
                << partFigure("123456789012") << QStringList {"Digits@" + figure} << true;
        QTest::newRow("12 digits") << p12("123456789012") << QStringList() << true;
        QTest::newRow("13 digits in a 12-digit type")
                << p12("1234567890123")
                << QStringList {"Digits@E21.GewSt1D.Ang_Zerl.P29NR2.E4100920"} << true;
        QTest::newRow("a total of 2^63 - 1")
                << total("9223372036854775807") << QStringList() << true;
        // One more than 2^63 - 1 has no signed 64-bit form. The finding is therefore BadNumber,
        // not Digits, and this is the one row where the figure does not survive the reading.
        QTest::newRow("a total beyond 64 bits")
                << total("9223372036854775808")
                << QStringList {"BadNumber@E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[1].E4100911"}
                << false;
    }

    // JSON -> tree -> XML -> tree -> JSON gives the figure's text back unchanged.
    void wideFigures()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, found);
        QFETCH(bool, kept);
        const QJsonObject json = parse(document);
        // The check works on the JSON itself, before a tree exists, so it reports the figure even
        // where readJSON() will refuse it.
        QCOMPARE(summary(checkAll(json)), found);

        E21_CType tree;
        TestUtil::Warnings warnings;
        tree.readJSON(json);
        // Reading must warn exactly when the figure is lost. A figure that is merely too long for
        // its type, such as the 13-digit one, is read without a warning.
        QCOMPARE(warnings.take().isEmpty(), kept);
        E21_CType back;
        const Findings read = readXML(documentOf(tree), back);
        // Even the rows with a Digits finding read back from XML without one. For the refused
        // total, the XML is written from a tree that no longer has the figure, so there is nothing
        // left to object to.
        QVERIFY2(read.isEmpty(), qPrintable(summary(read).join(QLatin1Char(' '))));
        QCOMPARE(back, tree);
        // Comparing the whole JSON, not just the number, also catches a changed key or an added
        // leaf. In the refused case the two must differ, because 9223372036854775808 cannot come
        // back.
        if (kept)
            QCOMPARE(jsonOf(back), json);
        else
            QVERIFY(jsonOf(back) != json);
    }

    // A host's int keeps working; a wider integer is stored exactly where the type holds it and
    // refused with the conversion warning where it does not, never wrapped.
    void setValueWidths()
    {
        E21_CType d;
        Zerl_821636403_CType scale;
        scale.E4101003.setValue(1380000);
        // Assigning to an int is part of the test: host code that keeps the result in an int must
        // still compile and get its value.
        const int asInt = scale.E4101003.getValue();
        QCOMPARE(asInt, 1380000);
        // The LL suffix picks a 64-bit argument. Cut to 32 bits, 3000000000 would turn into
        // -1294967296, which the next two comparisons would show.
        scale.E4101003.setValue(3000000000LL);
        QCOMPARE(scale.E4101003.getValue(), qint64(3000000000LL));
        QCOMPARE(scale.E4101003.toXMLString(), QStringLiteral("3000000000"));
        // The same value as an unsigned int, through the form that also takes an alias and the
        // print-zero flag, so this overload is covered for width as well.
        scale.E4101003.setValue(3000000000u, QStringLiteral("a"), false);
        QCOMPARE(scale.E4101003.getValue(), qint64(3000000000LL));

        TestUtil::Warnings warnings;
        // 2^64 - 1 does not fit a signed 64-bit field; wrapped it would read -1. A refusal leaves
        // 0 instead, replacing the 3000000000 held before.
        scale.E4101003.setValue(std::numeric_limits<quint64>::max());
        QCOMPARE(scale.E4101003.getValue(), qint64(0));
        // A good value and a set flag come first, so that the refusal below can be seen to reset
        // both: the value to 0 and DruckNull to false.
        d.Vorsatz.Zeitraum.setValue(2020);
        d.Vorsatz.Zeitraum.setDruckNull(true);
        d.Vorsatz.Zeitraum.setValue(3000000000LL);
        QCOMPARE(d.Vorsatz.Zeitraum.getValue(), 0);
        QVERIFY(!d.Vorsatz.Zeitraum.isDruckNull());
        // The alias given along with a refused number is still stored; just the number falls back
        // to 0.
        d.Vorsatz.Unterfallart.setValue(5000000000LL, QStringLiteral("u"), true);
        QCOMPARE(d.Vorsatz.Unterfallart.getValue(), 0u);
        QCOMPARE(d.Vorsatz.Unterfallart.getAlias(), QVariant(QStringLiteral("u")));
        d.Vorsatz.Unterfallart.setValue(-1); // a negative int: the code's own refusal, as ever
        // The list is exact and in call order: four refusals, and nothing from setting 2020. The
        // first three name the number refused, and the wording speaks of a QString conversion
        // although an integer was passed.
        QCOMPARE(warnings.take(),
                 QStringList({R"("QString::toInt() failed with" "18446744073709551615")",
                              R"("QString::toInt() failed with" "3000000000")",
                              R"("QString::toUInt() failed with" "5000000000")",
                              "Negative Werte nicht erlaubt. Variabel wird auf 0 und drucknull "
                              "ggf. auf false gesetzt."}));
    }

    // ---- the white space a number may carry: the same rule under every Qt major ----------

    void numberSpace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -1: refused
        QTest::addColumn<QString>("named"); // the character the finding names
        QTest::newRow("plain") << "17" << 17 << QString();
        QTest::newRow("spaces") << " 17 " << 17 << QString();
        QTest::newRow("tab and line breaks") << "\t17\r\n" << 17 << QString();
        // A plus sign and leading zeros do not change the number: +0017 reads as 17.
        QTest::newRow("sign and zeros") << "+0017" << 17 << QString();
        // The ASCII blanks QString::toInt() skips under both majors.
        QTest::newRow("vertical tab and form feed") << "\v17\f" << 17 << QString();
        // Characters that look like a blank or a digit but lie outside ASCII. QString::trimmed()
        // would strip the blanks among them, so a reader built on it would accept these texts.
        // Each fits one UTF-16 unit, hence char16_t and a single QChar.
        const QList<QPair<const char *, char16_t>> foreign = {
                {"no-break space", 0x00A0},  {"figure space", 0x2007},
                {"narrow no-break", 0x202F}, {"ideographic space", 0x3000},
                {"em space", 0x2003},        {"next line", 0x0085},
                {"line separator", 0x2028},  {"Arabic-Indic digit", 0x0661}};
        for (const auto &f : foreign) {
            const QString c = QString(QChar(f.second));
            // Builds the code as the message prints it: 0x00A0 gives "a0", then "A0", then "00A0",
            // so the expected text is "U+00A0 at character 1". Positions count from 1.
            const QString code = QStringLiteral("U+%1 at character 1")
                                         .arg(QString::number(f.second, 16)
                                                      .toUpper()
                                                      .rightJustified(4, QLatin1Char('0')));
            QTest::newRow(f.first) << c + QStringLiteral("17") << -1 << code;
            // After the two digits of 17 the foreign character is the third. The replacement works
            // on a copy, because QString::replace() changes the string it is called on.
            QTest::newRow(QByteArray(f.first) + " after") << QStringLiteral("17")
                            + c << -1 << QString(code).replace("character 1", "character 3");
        }
        // A blank between digits is refused too, but the row names no character for the message to
        // contain, so just the kind and path are compared.
        QTest::newRow("a blank inside") << "1 7" << -1 << QString();
    }

    // The text of a number, through fromString, the JSON check and the XML reader: the same
    // value and the same finding under Qt 5 and Qt 6.
    void numberSpace()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, named);
        TestUtil::Warnings warnings;
        Zerl_821636403_CType leaf;
        // First route: the leaf alone, without a document. A refusal leaves 0 and gives exactly
        // one warning.
        leaf.E4101003.fromString(text);
        QCOMPARE(leaf.E4101003.getValue(), qint64(value < 0 ? 0 : value));
        QCOMPARE(warnings.take().size(), value < 0 ? 1 : 0);

        // Second route: the document is built from Qt's JSON classes and not from text, so the
        // tabs and line breaks of some rows need no escaping.
        QJsonObject part {
                {QStringLiteral("Gemeinde"), QJsonObject {{QStringLiteral("value"), text}}}};
        const QJsonObject document {
                {QStringLiteral("E21"),
                 QJsonObject {{QStringLiteral("Version"), 2020},
                              {QStringLiteral("GewSt1D_BS_Array"), QJsonArray {part}}}}};
        const Findings json = checkJSON(document);
        QCOMPARE(summary(json),
                 value < 0 ? QStringList {"BadNumber@E21.GewSt1D_BS_Array[1].Gemeinde"}
                           : QStringList());
        // A named character occurs just in refused rows. The comparison above returns from the
        // slot when it fails, so first() is not reached on an empty list.
        if (!named.isEmpty())
            QVERIFY2(json.first().message.contains(named), qPrintable(json.first().message));

        // XML 1.0 carries no vertical tab or form feed: those end with the JSON form.
        if (text.contains(QChar(0x0B)) || text.contains(QChar(0x0C)))
            return;
        // Third route: the same text as element content. The writer escapes what XML needs
        // escaped.
        QByteArray xml;
        QXmlStreamWriter writer(&xml);
        writer.writeStartDocument();
        writer.writeStartElement(QStringLiteral("E21"));
        // Called after the start element, the declaration lands on E21, and the child elements,
        // written without a prefix, belong to that namespace too.
        writer.writeDefaultNamespace(QLatin1String(E21_CType::Namespace));
        writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2020"));
        // The XML element is GewSt1D_BS, while the finding's path below uses the JSON key
        // GewSt1D_BS_Array. Both routes thus report one and the same path.
        writer.writeStartElement(QStringLiteral("GewSt1D_BS"));
        writer.writeTextElement(QStringLiteral("Gemeinde"), text);
        // Closes the elements still open, GewSt1D_BS and E21, which is why there are no end calls
        // for them.
        writer.writeEndDocument();
        E21_CType tree;
        const Findings read = readXML(xml, tree);
        QCOMPARE(summary(read),
                 value < 0 ? QStringList {"BadNumber@E21.GewSt1D_BS_Array[1].Gemeinde"}
                           : QStringList());
        if (!named.isEmpty())
            QVERIFY2(read.first().message.contains(named), qPrintable(read.first().message));
        if (value > 0)
            QCOMPARE(tree.GewSt1D_BS.at(0).Gemeinde.getValue(), qint64(value));
        warnings.take();
    }

    // ---- rules between fields: scales, identification numbers, periods --------------------

    void rules_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("found");
        // Wraps a comma-separated run of list items, so that a row shows just the items its rule
        // is about. The lambda after it does the same for the list of totals.
        const auto scales = [](const QByteArray &items) {
            return doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "1"}, "BS": {"Zerl_MS": )"
                       R"({"Zerl_Array": [)"
                       + items + "]}}}]");
        };
        const auto totals = [](const QByteArray &items) {
            return doc(R"("GewSt1D": {"Ang_Zerl": {"Abweichung": {"Zerl_Array": [)" + items
                       + "]}}}");
        };
        const QByteArray zerl1 = R"({"Zerlegungsmassstab": {"value": "Zerl1"}, )"
                                 R"("E4101003": {"value": "600000"}})";
        const QByteArray zerl2 = R"({"Zerlegungsmassstab": {"value": "Zerl2"}, )"
                                 R"("E4101003": {"value": "5"}})";
        // The placeholder takes the one-based number of the item at fault. The finding points to
        // the scale, also when the scale's key is absent from the item.
        const QString part = QStringLiteral("E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[%1]"
                                            ".Zerlegungsmassstab");
        const QString total = QStringLiteral("E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[%1]"
                                             ".Zerlegungsmassstab");
        QTest::newRow("two scales") << scales(zerl1 + ", " + zerl2) << QStringList();
        // "None" counts as no scale. The first item is in order, so the finding must name item 2
        // and leave item 1 alone.
        QTest::newRow("a figure, scale None")
                << scales(zerl1
                          + R"(, {"Zerlegungsmassstab": {"value": "None"}, )"
                            R"("E4101003": {"value": "300000"}})")
                << QStringList {"Missing@" + part.arg(2)};
        QTest::newRow("a figure, scale empty")
                << scales(R"({"Zerlegungsmassstab": {"value": ""}, "E4101003": {"value": "3"}})")
                << QStringList {"Missing@" + part.arg(1)};
        QTest::newRow("a figure, no scale key") << scales(R"({"E4101003": {"value": "3"}})")
                                                << QStringList {"Missing@" + part.arg(1)};
        // A zero that is given is a figure: the rule asks whether the leaf has a value, not
        // whether it is above 0. The empty item in the next row needs no scale.
        QTest::newRow("a printed zero, no scale") << scales(R"({"E4101003": {"value": "0"}})")
                                                  << QStringList {"Missing@" + part.arg(1)};
        QTest::newRow("no figure, no scale") << scales("{}") << QStringList();
        // Repeats need not be neighbours. The first use stands and the later one is reported, here
        // item 3 of Zerl1, Zerl2, Zerl1.
        QTest::newRow("a scale twice") << scales(zerl1 + ", " + zerl2 + ", " + zerl1)
                                       << QStringList {"Duplicate@" + part.arg(3)};
        QTest::newRow("a scale three times")
                << scales(zerl1 + ", " + zerl1 + ", " + zerl1)
                << QStringList {"Duplicate@" + part.arg(2), "Duplicate@" + part.arg(3)};
        QTest::newRow("a total without its scale")
                << totals(R"({"E4101601": {"value": "Löhne"}, "E4100911": {"value": "900000"}})")
                << QStringList {"Missing@" + total.arg(1)};
        // A repeated scale is reported even where neither item has a figure, so this rule does not
        // depend on the one for missing scales.
        QTest::newRow("a total's scale twice")
                << totals(R"({"Zerlegungsmassstab": {"value": "Zerl1"}}, )"
                          R"({"Zerlegungsmassstab": {"value": "Zerl1"}})")
                << QStringList {"Duplicate@" + total.arg(2)};

        // Fills one leaf of Vorsatz. Despite its name it also serves the rows for periods and the
        // postal code further down.
        const auto id = [](const char *key, const QByteArray &v) {
            return doc(R"("Vorsatz": {")" + QByteArray(key) + R"(": {"value": ")" + v + R"("}})");
        };
        // ISO 7064, MOD 11,10 on 8609574271: start with 10; for each digit add it, take the sum
        // modulo 10 (0 becomes 10), double, take modulo 11. The running value goes 5, 2, 4, 6, 2,
        // 7, 2, 8, 10, 2, and 11 - 2 = 9 is the last digit.
        QTest::newRow("ID valid") << id("ID", "86095742719") << QStringList();
        // This number passes through the special case of the method: at its seventh digit the sum
        // is 10, so 0 is replaced by 10 before doubling. Its check digit comes out as 11 - 6 = 5.
        QTest::newRow("IDEhefrau valid") << id("IDEhefrau", "12345678995") << QStringList();
        for (const QByteArray &valid : {QByteArray("86095742719"), QByteArray("12345678995")}) {
            for (int at = 0; at < 11; ++at) {
                // Every single-digit change is caught by the check digit, or starts with 0.
                QByteArray changed = valid;
                // Raises one digit by 1, with 9 turning to 0: digit 4 of 86095742719 gives
                // 86005742719. Eleven positions in two numbers make 22 rows.
                changed[at] = char('0' + (valid.at(at) - '0' + 1) % 10);
                QTest::addRow("%s, digit %d changed", valid.constData(), at + 1)
                        << id("ID", changed)
                        << QStringList {QString::fromLatin1(
                                   changed.startsWith('0') ? "Digits@E21.Vorsatz.ID"
                                                           : "Implausible@E21.Vorsatz.ID")};
            }
        }
        // Length and leading zero are judged first: these numbers get the one Digits finding and
        // no second one about the check digit.
        QTest::newRow("ID of ten digits")
                << id("ID", "1234567890") << QStringList {"Digits@E21.Vorsatz.ID"};
        QTest::newRow("ID with a leading zero")
                << id("ID", "01234567890") << QStringList {"Digits@E21.Vorsatz.ID"};
        QTest::newRow("IDEhefrau of twelve digits")
                << id("IDEhefrau", "860957427190") << QStringList {"Digits@E21.Vorsatz.IDEhefrau"};
        // Both ends of what counts as a period are close by: 1000 passes and 999 does not.
        QTest::newRow("period 2020") << id("Zeitraum", "2020") << QStringList();
        QTest::newRow("period 1000") << id("Zeitraum", "1000") << QStringList();
        QTest::newRow("period 20")
                << id("Zeitraum", "20") << QStringList {"Range@E21.Vorsatz.Zeitraum"};
        QTest::newRow("period 999")
                << id("Zeitraum", "999") << QStringList {"Range@E21.Vorsatz.Zeitraum"};
        // A German postal code may start with 0, which a number cannot keep, so 01067 arrives as
        // 1067. The short number must pass here, unlike a short period.
        QTest::newRow("postal code 1067 stays") << id("AbsPlz", "1067") << QStringList();
    }

    void rules()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, found);
        compareChecked(document, found);
    }

    // The table above compares kinds and paths; this slot fixes the wording a user reads,
    // including the numbers put into it.
    void ruleMessages()
    {
        // With more or fewer than one finding it returns the count as text, for example "2
        // findings", so the failed comparison shows what happened and first() is not called on an
        // empty list.
        const auto one = [](const QByteArray &document) {
            const Findings f = checkAll(parse(document));
            return f.size() == 1 ? f.first().message : QStringLiteral("%1 findings").arg(f.size());
        };
        // The valid number from the table with its last digit lowered by 1. The message gives both
        // the digit found, 8, and the digit calculated, 9.
        QCOMPARE(one(doc(R"("Vorsatz": {"ID": {"value": "86095742718"}})")),
                 QStringLiteral("86095742718 ends in 8; the check digit of its first ten digits "
                                "is 9 (ISO 7064, MOD 11,10): a digit is wrong"));
        QCOMPARE(one(doc(R"("Vorsatz": {"Zeitraum": {"value": "20"}})")),
                 QStringLiteral("the period 20 is written as 0020; a period is a year from 1000 "
                                "to 9999"));
        // The finding belongs to the second item, and its text points back to the first by its
        // one-based index, so both places can be found.
        QCOMPARE(one(doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "1"}, )"
                         R"("BS": {"Zerl_MS": {"Zerl_Array": [)"
                         R"({"Zerlegungsmassstab": {"value": "Zerl1"}}, )"
                         R"({"Zerlegungsmassstab": {"value": "Zerl1"}}]}}}])")),
                 QStringLiteral("the scale Zerl1 again, named by Zerl_Array[1] already: both are "
                                "sent; name each scale once in a list"));
    }

    // ---- the library's warnings, collected as findings on this thread ----------------------

    void collector_data()
    {
        // The number selects a case of the switch in collector(); a new row needs a case there
        // with the same number.
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("message"); // what Qt's log shows without a collector
        // A leaf that is set directly has no document around it, so the name of its type stands
        // where the path would be.
        QTest::newRow("number text") << 0 << "BadNumber@String_MinL5_MaxL5_Muster676297287_CType"
                                     << R"("QString::toInt() failed with" "8O802")";
        QTest::newRow("a wider integer")
                << 1 << "BadNumber@String_MinL4_MaxL4_Musterm1643987249_CType"
                << R"("QString::toInt() failed with" "3000000000")";
        QTest::newRow("a negative code") << 2 << "Range@String_MinL2_MaxL2_Muster1599_CType"
                                         << "Negative Werte nicht erlaubt. Variabel wird auf 0 und "
                                            "drucknull ggf. auf false gesetzt.";
        // The expected text holds the full type name and the number that ends the message, so it
        // has to match the library's output to the character.
        QTest::newRow("a list full")
                << 3
                << "OverLimit@Quelvo::SafeArray<class "
                   "Quelvo::EXML::GSTZ::V2020::Zerl_821636403_CType,5>"
                << R"("Arraygrenze überschritten! Neues Item wird nicht angehaengt." Quelvo::SafeArray<class Quelvo::EXML::GSTZ::V2020::Zerl_821636403_CType,5>::append 138)";
        // A notice becomes a finding for a collector but has no log text. The empty message stands
        // for that, in messages() as well as in Qt's log.
        QTest::newRow("an unknown name (a notice)")
                << 4 << "BadEnumeration@Enum_RECHTSFORM_GEWERBESTEUER_5_BaseCType" << QString();
        QTest::newRow("a date text (a notice)")
                << 5 << "BadDate@DatumTTpMMpJJJJBekanntBaseCType" << QString();
    }

    // Inside a collector's scope the warning is a finding and Qt's log stays silent; outside,
    // the log gets the same text as ever.
    void collector()
    {
        QFETCH(int, what);
        QFETCH(QString, found);
        QFETCH(QString, message);
        // Run twice, once with a collector and once without. It makes its own objects on each
        // call, so both runs start from the same state.
        const auto act = [what] {
            E21_CType d;
            Zerl_MS_m1774989455_CType scales;
            switch (what) {
            case 0:
                d.Vorsatz.AbsPlz.fromString(QStringLiteral("8O802"));
                break;
            case 1:
                d.Vorsatz.Zeitraum.setValue(3000000000LL);
                break;
            case 2:
                d.Vorsatz.Unterfallart.setValue(-1);
                break;
            case 3:
                // The list takes five items; the sixth append is refused and gives the one warning
                // expected.
                for (int i = 0; i < 6; ++i)
                    scales.Zerl.append(Zerl_821636403_CType());
                break;
            case 4:
                d.GewSt1D.Allg.Rechtsf.E4100810.setValue(QStringLiteral("Kapitalgeselschaft"));
                break;
            case 5:
                // The text has the right shape, but February has no 31st day, so the date itself
                // is refused.
                d.GewSt1D.Mitwirk.E4103519.fromString(QStringLiteral("31.02.2021"));
                break;
            }
        };
        {
            // The log is set up before the collector and outlives it, so a warning that slips past
            // the collector would land in it and fail the last comparison of this block.
            TestUtil::Warnings log;
            Quelvo::GSTZ::WarningCollector collector;
            act();
            QCOMPARE(summary(collector.findings()), QStringList {found});
            QVERIFY(!collector.findings().first().message.isEmpty());
            // The finding is there in every row, while the raw text exists just for the warnings
            // that Qt's log would also have shown.
            QCOMPARE(collector.messages(),
                     message.isEmpty() ? QStringList() : QStringList {message});
            QCOMPARE(log.list(), QStringList());
        }
        // The collector ended with the block above, so the same act must now reach the log, word
        // for word as in the row.
        TestUtil::Warnings log;
        act();
        QCOMPARE(log.take(), message.isEmpty() ? QStringList() : QStringList {message});
    }

    // Reading XML, the warnings carry the path of the element read.
    void collectorReadingXML()
    {
        QByteArray scales;
        // Six items for a list of five. The names run Zerl1 to Zerl5 and then Zerl1 again, yet the
        // expected findings have no Duplicate: reading reports the overflow, and the repeated
        // scale is a matter for the check.
        for (int i = 1; i <= 6; ++i)
            scales += "<Zerl><Zerlegungsmassstab>Zerl" + QByteArray::number((i - 1) % 5 + 1)
                    + "</Zerlegungsmassstab></Zerl>";
        const QByteArray document = "<E21 version=\"2020\" xmlns=\""
                + QByteArray(E21_CType::Namespace) + "\"><GewSt1D><Ang_Zerl><Abweichung>" + scales
                + "</Abweichung></Ang_Zerl></GewSt1D><Vorsatz><AbsPlz>8O802</AbsPlz></Vorsatz></"
                  "E21>";
        Quelvo::GSTZ::WarningCollector collector;
        E21_CType tree;
        readXML(document, tree);
        // Compared with collector(), the type names have given way to document paths. The item
        // that found no room is still counted, hence index 6.
        QCOMPARE(summary(collector.findings()),
                 QStringList({"OverLimit@E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[6]",
                              "BadNumber@E21.Vorsatz.AbsPlz"}));
    }

    // Bounded, nested, per thread.
    void collectorScope()
    {
        // The argument limits how many findings are kept, not how many are counted: of five
        // warnings two are kept, count() says 5 and dropped() says 3.
        Quelvo::GSTZ::WarningCollector outer(2);
        E21_CType d;
        for (int i = 0; i < 5; ++i)
            d.Vorsatz.AbsPlz.fromString(QStringLiteral("x"));
        QCOMPARE(outer.findings().size(), 2);
        QCOMPARE(outer.count(), 5);
        QCOMPARE(outer.dropped(), 3);
        {
            // While the inner collector lives it takes the warning alone. The outer count is still
            // 5 afterwards, so nothing is handed on when the inner one ends.
            Quelvo::GSTZ::WarningCollector inner;
            d.Vorsatz.AbsPlz.fromString(QStringLiteral("y"));
            QCOMPARE(inner.count(), 1);
        }
        QCOMPARE(outer.count(), 5);
        // Another thread's warnings are that thread's: they reach Qt's log there.
        TestUtil::Warnings log;
        QThread *thread = QThread::create([] {
            E21_CType other;
            other.Vorsatz.AbsPlz.fromString(QStringLiteral("z"));
        });
        thread->start();
        // The wait is needed twice over: a QThread must not be deleted while it runs, and the log
        // may be compared only after the other thread has written to it.
        thread->wait();
        delete thread;
        QCOMPARE(outer.count(), 5);
        QCOMPARE(log.take(), QStringList {R"("QString::toInt() failed with" "z")"});
        outer.clear();
        QCOMPARE(outer.count(), 0);
    }

    // ---- what the XML reader changes, each change a finding ------------------------------

    void xmlChanges_data()
    {
        QTest::addColumn<QByteArray>("content"); // inside E21
        QTest::addColumn<QByteArray>("rootAttributes");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("json"); // the JSON "value" read, at the leaf of the row
        // A template with two places, filled by QByteArray::replace(): attributes of the leaf,
        // then its text. The lambda works on a copy, so the template stays usable for the next
        // row.
        const QByteArray bs = "<GewSt1D_BS><BS><E4101002%1>%2</E4101002></BS></GewSt1D_BS>";
        const auto town = [&](const char *attributes, const char *text) {
            return QByteArray(bs).replace("%1", attributes).replace("%2", text);
        };
        const QString e4101002 = QStringLiteral("E21.GewSt1D_BS_Array[1].BS.E4101002");
        // XML carries the code and JSON the name, so 01 in the document must come out as
        // Veranlagung without a finding.
        QTest::newRow("the code") << QByteArray("<Vorsatz><Vorgang>01</Vorgang></Vorsatz>")
                                  << QByteArray() << QStringList() << "Veranlagung";
        QTest::newRow("the name for the code")
                << QByteArray("<Vorsatz><Vorgang>Veranlagung</Vorgang></Vorsatz>") << QByteArray()
                << QStringList {"BadEnumeration@E21.Vorsatz.Vorgang"} << "Veranlagung";
        // The number 4 is matched to the code 04 despite the lost zero. The value is read, but the
        // finding tells that the document did not hold the code itself.
        QTest::newRow("the number for the code")
                << QByteArray("<Vorsatz><Vorgang>4</Vorgang></Vorsatz>") << QByteArray()
                << QStringList {"BadEnumeration@E21.Vorsatz.Vorgang"}
                << "Veranlagung_und_Festsetzung_von_Vorauszahlungen";
        // Edge white space that contains a line break is taken for indentation and removed, with a
        // finding because the text changes. The rows below set the limits: blanks without a break,
        // or a break between letters, are kept as data.
        QTest::newRow("a text over indented lines")
                << town("", "\n        Dresden\n      ") << QByteArray()
                << QStringList {"UnexpectedText@" + e4101002} << "Dresden";
        QTest::newRow("indentation at the end only")
                << town("", "Dresden\r\n  ") << QByteArray()
                << QStringList {"UnexpectedText@" + e4101002} << "Dresden";
        QTest::newRow("an indented code")
                << QByteArray("<Vorsatz><Vorgang>\n  01\n</Vorgang></Vorsatz>") << QByteArray()
                << QStringList {"UnexpectedText@E21.Vorsatz.Vorgang"} << "Veranlagung";
        QTest::newRow("blanks without a line break are data")
                << town("", "  Dresden ") << QByteArray() << QStringList() << "  Dresden ";
        QTest::newRow("a line break inside is data")
                << town("", "Dres\nden") << QByteArray() << QStringList() << "Dres\nden";
        QTest::newRow("xml:space preserve on the leaf")
                << town(" xml:space=\"preserve\"", "\n  Dresden\n") << QByteArray() << QStringList()
                << "\n  Dresden\n";
        // The attribute is inherited: set on the root, it protects a leaf three levels down.
        QTest::newRow("xml:space preserve on the root")
                << town("", "\n  Dresden\n") << QByteArray(" xml:space=\"preserve\"")
                << QStringList() << "\n  Dresden\n";
        // The nearest xml:space decides, so "default" on the leaf brings the trimming back
        // although the root says "preserve".
        QTest::newRow("xml:space default below preserve")
                << town(" xml:space=\"default\"", "\n  Dresden\n")
                << QByteArray(" xml:space=\"preserve\"")
                << QStringList {"UnexpectedText@" + e4101002} << "Dresden";
        // An unknown value of the attribute is reported at the leaf that has it, and the text is
        // read all the same.
        QTest::newRow("xml:space of another value")
                << town(" xml:space=\"keep\"", "Dresden") << QByteArray()
                << QStringList {"UnknownKey@" + e4101002} << "Dresden";
        // For a number the white space around it is allowed in the first place, so unlike a text
        // it gives no finding.
        QTest::newRow("an indented number")
                << QByteArray("<GewSt1D_BS><Gemeinde>\n  7\n</Gemeinde></GewSt1D_BS>")
                << QByteArray() << QStringList() << "7";
    }

    void xmlChanges()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, rootAttributes);
        QFETCH(QStringList, found);
        QFETCH(QString, json);
        // The extra attributes follow the closing quote of the namespace directly, so a row has to
        // begin them with a blank.
        const QByteArray document = "<E21 version=\"2020\" xmlns=\""
                + QByteArray(E21_CType::Namespace) + "\"" + rootAttributes + ">" + content
                + "</E21>";
        E21_CType tree;
        const Findings findings = readXML(document, tree);
        QCOMPARE(summary(findings), found);
        for (const Finding &f : findings)
            QVERIFY2(!f.message.isEmpty(), qPrintable(f.path));
        // The value the leaf holds, as its JSON form has it.
        const QString text =
                QString::fromUtf8(QJsonDocument(jsonOf(tree)).toJson(QJsonDocument::Compact));
        // Turns the expected text into a JSON string literal with the same escapes as the tree's
        // output. QJsonDocument takes an array or an object but no bare string, so the text is
        // wrapped and the brackets are cut off: ["Dresden"] becomes "Dresden" in its quotes.
        const QString value =
                QString::fromUtf8(QJsonDocument(QJsonArray {json}).toJson(QJsonDocument::Compact))
                        .mid(1)
                        .chopped(1);
        QVERIFY2(text.contains("\"value\":" + value), qPrintable(text));
    }

    void xmlChangeMessages()
    {
        // Takes the content of E21 and returns the text of its single finding, or the number of
        // findings if there is not exactly one.
        const auto one = [](const QByteArray &content) {
            E21_CType tree;
            const Findings f =
                    readXML("<E21 version=\"2020\" xmlns=\"" + QByteArray(E21_CType::Namespace)
                                    + "\">" + content + "</E21>",
                            tree);
            return f.size() == 1 ? f.first().message : QStringLiteral("%1 findings").arg(f.size());
        };
        QCOMPARE(one("<Vorsatz><Vorgang>Veranlagung</Vorgang></Vorsatz>"),
                 QStringLiteral("'Veranlagung' is none of the codes 01, 04: read as its code 01"));
        QCOMPARE(one("<GewSt1D_BS><BS><E4101002>\n  Dresden\n</E4101002></BS></GewSt1D_BS>"),
                 QStringLiteral("line breaks and indentation around the text, left out: read as "
                                "'Dresden' (xml:space=\"preserve\" keeps them)"));
    }

    // ---- keys given twice in one JSON object --------------------------------------------

    void duplicateKeys_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("found");
        const QString zerl = QStringLiteral("E21.GewSt1D_BS_Array[%1].BS.Zerl_MS.Zerl_Array[1]");
        // The repeated key sits deep in the document, so the rows using it also test that the path
        // is built up correctly through objects and lists.
        const QByteArray figures = R"({"Zerl_MS": {"Zerl_Array": [{"E4101003": {"value": "1"},)"
                                   R"( "E4101003": {"value": "2"}}]}})";
        QTest::newRow("a figure twice") << doc(R"("GewSt1D_BS_Array": [{"BS": )" + figures + "}]")
                                        << QStringList {"Duplicate@" + zerl.arg(1) + ".E4101003"};
        // The empty first item has to be counted as well, or the path would say item 1.
        QTest::newRow("in the second item")
                << doc(R"("GewSt1D_BS_Array": [{}, {"BS": )" + figures + "}]")
                << QStringList {"Duplicate@" + zerl.arg(2) + ".E4101003"};
        QTest::newRow("a record twice")
                << doc(R"("GewSt1D": {"Mitwirk": {}, "Allg": {}, "Mitwirk": {}})")
                << QStringList {"Duplicate@E21.GewSt1D.Mitwirk"};
        QTest::newRow("the root twice")
                << QByteArray(R"({"E21": {"Version": 2020}, "E21": {"Version": 2020}})")
                << QStringList {"Duplicate@E21"};
        // For a key inside a leaf the path stops at the leaf, and another key between the two does
        // not hide the repeat.
        QTest::newRow("a leaf's value twice")
                << doc(R"("Vorsatz": {"StNr": {"value": "1", "alias": "a", "value": "2"}})")
                << QStringList {"Duplicate@E21.Vorsatz.StNr"};
        // One finding for each repeat after the first, so three uses give two findings with the
        // same path.
        QTest::newRow("three times")
                << doc(R"("Vorsatz": {"AbsOrt": {}, "AbsOrt": {}, "AbsOrt": {}})")
                << QStringList {"Duplicate@E21.Vorsatz.AbsOrt", "Duplicate@E21.Vorsatz.AbsOrt"};
        QTest::newRow("the same key escaped") << doc(R"("Vorsatz": {"AbsOrt": {}, "AbsOrt": {}})")
                                              << QStringList {"Duplicate@E21.Vorsatz.AbsOrt"};
        // A key has to be unique within its own object, not across the items of a list.
        QTest::newRow("the same key in sibling objects") << doc(
                R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "1"}}, {"Gemeinde": {"value": "2"}}])")
                                                         << QStringList();
        QTest::newRow("a key and a text alike")
                << doc(R"("Vorsatz": {"AbsOrt": {"value": "AbsOrt"}})") << QStringList();
        // Forty different keys, k0 to k39, before k7 comes again. The names are unknown to the
        // document, yet the expected list holds just the repeat: the text check does not judge
        // names.
        QByteArray many;
        for (int i = 0; i < 40; ++i)
            many += "\"k" + QByteArray::number(i) + "\": 0, ";
        QTest::newRow("among many keys") << doc(R"("Vorsatz": {)" + many + R"("k7": 1})")
                                         << QStringList {"Duplicate@E21.Vorsatz.k7"};
        QTest::newRow("not JSON") << QByteArray(R"({"E21": {"Version": 2020,}})")
                                  << QStringList {"NotWellFormed@E21"};
        // The brackets match, so nothing but the depth of 2000 makes the parser give up. It is
        // reported like a syntax error, at the root.
        QTest::newRow("nested beyond the parser's depth") << QByteArray(2000, '[')
                        + QByteArray(2000, ']') << QStringList {"NotWellFormed@E21"};
    }

    // The text check finds what the parsed object cannot show; the object keeps the last.
    void duplicateKeys()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, found);
        // The check needs the raw text: a QJsonObject holds one value per key, so the repeat is
        // gone once the text is parsed.
        const Findings findings = checkJSONText(text);
        QCOMPARE(summary(findings), found);
        for (const Finding &f : findings)
            QVERIFY2(!f.message.isEmpty(), qPrintable(f.path));
    }

    void duplicateKeyMessage()
    {
        // A repeated key holding a text: Qt 5's parser leaks the earlier value when it is an
        // object, which the sanitizer build would report.
        const QByteArray text = "{\"E21\": {\"Version\": 2020,\n  \"GewSt1D_BS_Array\": [{\"BS\": "
                                "{\"Zerl_MS\": {\"Zerl_Array\": [\n    {\"E4101003\": {\"value\": "
                                "\"300000\",\n     \"value\": \"600000\"}}]}}}]}}";
        const Findings findings = checkJSONText(text);
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.first().message,
                 QStringLiteral("line 4, column 6: the key \"value\" again in this object "
                                "(first at line 3, column 19): only the last of them is read"));
        QCOMPARE(findings.first().path,
                 QStringLiteral("E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[1].E4101003"));
        // What the reader takes, under either Qt major: the last.
        E21_CType tree;
        // Confirms what the message promises: of 300000 and 600000 the tree gets the second.
        tree.readJSON(parse(text));
        QCOMPARE(tree.GewSt1D_BS.at(0).BS.Zerl_MS.Zerl.at(0).E4101003.getValue(), qint64(600000));
    }
};

QUELVO_TEST_MAIN(TestFigures)
#include "tst_figures.moc"
