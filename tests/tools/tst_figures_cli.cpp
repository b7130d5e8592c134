// What the converter makes of the figures and of JSON the grammar refuses, run as a user runs
// it: summary, summary --json and the written XML agree on every scale's sum, exact beyond
// 64 bits; parts given twice are findings; a declaration with one grammar fault is refused at
// its line and column and strict xml writes nothing; German figures are grouped.

#include "runprogram.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

using Run = ProgramRun;

// The language of the output follows from lang: the default C.UTF-8 gives the English texts the
// checks below compare with, and de_DE.UTF-8 the German ones. The tests give the document as input
// together with the argument "-"; grammarFaults gives a file name instead and leaves the input
// empty.
Run gstz(const QStringList &args, const QByteArray &input = {},
         const QString &lang = QStringLiteral("C.UTF-8"))
{
    return runProgram(QStringLiteral(GSTZ_PROGRAM), args, input, lang, {}, 60);
}

// An example that cannot be opened comes back as an empty array, not as an error here;
// grammarFaults then stops at its search for the anchor, which finds nothing in an empty text.
QByteArray example()
{
    QFile file(QStringLiteral(QUELVO_SOURCE_DIR "/examples/declaration.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Decimal texts added digit by digit, signs included: the test's own arithmetic, so that the
/// sums the converter prints are held against no code of the converter's.
QString decimalAdd(const QString &a, const QString &b);

// Takes digits without a sign, of any length, and adds them from the right as on paper; the
// shorter number counts as 0 where it has no digit left. "95" and "7" give 2 carry 1, then 0 carry
// 1, then the carry alone: "102".
QString magnitudeAdd(const QString &a, const QString &b)
{
    QString out;
    int carry = 0;
    // The carry keeps the loop going past the longer number; without it "9" and "1" would give "0"
    // instead of "10".
    for (int i = 0; i < qMax(a.size(), b.size()) || carry; ++i) {
        const int d = carry + (i < a.size() ? a.at(a.size() - 1 - i).digitValue() : 0)
                + (i < b.size() ? b.at(b.size() - 1 - i).digitValue() : 0);
        out.prepend(QChar(u'0' + d % 10));
        carry = d / 10;
    }
    return out;
}

// The longer number is the larger one, which holds as long as neither has leading zeros: "10"
// comes after "9" although its first digit is smaller. At equal length the order of the texts is
// the order of the numbers.
int magnitudeCompare(const QString &a, const QString &b)
{
    return a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : a.compare(b);
}

// Subtracts from the right with a borrow; with a < b the last borrow would be lost, so decimalAdd
// puts the larger magnitude first. "100" less "1" gives 9 borrow 1, 9 borrow 1, then 0: "099",
// which ends as "99".
QString magnitudeSub(const QString &a, const QString &b) // a >= b
{
    QString out;
    int borrow = 0;
    for (int i = 0; i < a.size(); ++i) {
        int d = a.at(a.size() - 1 - i).digitValue() - borrow
                - (i < b.size() ? b.at(b.size() - 1 - i).digitValue() : 0);
        borrow = d < 0;
        // d lies between -10 (0 less a borrow less 9) and 9, so adding 10 before the remainder
        // gives a digit from 0 to 9 in either case; C++ would leave a negative remainder
        // otherwise.
        out.prepend(QChar(u'0' + (d + 10) % 10));
    }
    // magnitudeCompare goes by length, so a sum with leading zeros would spoil the next addition.
    // One digit stays in any case.
    while (out.size() > 1 && out.startsWith(QLatin1Char('0')))
        out.remove(0, 1);
    return out;
}

// Equal signs add the magnitudes and keep the sign; different signs subtract the smaller magnitude
// from the larger and take the sign of the larger. "-9223372036854775808" and
// "9223372036854775807" differ by 1 and the negative one is larger, so the result is "-1".
QString decimalAdd(const QString &a, const QString &b)
{
    const bool na = a.startsWith(QLatin1Char('-')), nb = b.startsWith(QLatin1Char('-'));
    const QString ma = na ? a.mid(1) : a, mb = nb ? b.mid(1) : b;
    if (na == nb) {
        const QString m = magnitudeAdd(ma, mb);
        // Zero carries no sign, so that a sum has one spelling and can be compared as text.
        return na && m != QLatin1String("0") ? QLatin1Char('-') + m : m;
    }
    const int c = magnitudeCompare(ma, mb);
    if (c == 0)
        return QStringLiteral("0");
    const QString m = c > 0 ? magnitudeSub(ma, mb) : magnitudeSub(mb, ma);
    return (c > 0 ? na : nb) ? QLatin1Char('-') + m : m;
}

/// Per scale index ("Zerl1", or "" for a figure without one), the sum of the figures the XML
/// carries in the parts.
QMap<QString, QString> xmlSums(const QByteArray &xml)
{
    QMap<QString, QString> sums;
    QXmlStreamReader reader(xml);
    // The names of the open elements, outermost first. Matching on the end of the joined path ties
    // the sums to Zerl entries inside the parts, so an entry of the same name under the settings
    // is not counted.
    QStringList path;
    // Both belong to the Zerl entry being read and are emptied where the next one starts;
    // otherwise a figure without a scale would be added to the scale of the entry before it.
    QString index, figure;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            path << reader.name().toString();
            if (path.join(QLatin1Char('/')).endsWith(QLatin1String("GewSt1D_BS/BS/Zerl_MS/Zerl")))
                index.clear(), figure.clear();
        } else if (reader.isCharacters() && !path.isEmpty()) {
            if (path.last() == QLatin1String("Zerlegungsmassstab"))
                index = reader.text().toString();
            else if (path.last() == QLatin1String("E4101003"))
                figure = reader.text().toString();
        } else if (reader.isEndElement()) {
            // The entry is added up at its end, when scale and figure have both been read in
            // whichever order they came. The path must still hold Zerl here, so the name is taken
            // off it afterwards. An entry without a figure adds nothing, not even a sum of 0.
            if (path.join(QLatin1Char('/')).endsWith(QLatin1String("GewSt1D_BS/BS/Zerl_MS/Zerl"))
                && !figure.isEmpty())
                sums[index] = decimalAdd(sums.value(index, QStringLiteral("0")), figure);
            path.removeLast();
        }
    }
    return sums;
}

/// The summary's "Total" rows, by the column heads of the parts' tables, the figures without
/// their group separators.
QMap<QString, QString> summaryTotals(const QByteArray &summary)
{
    // Reads the table by words, not by positions: a head row sets the names of the figure columns,
    // and a later Total row is matched to them in order. A new head row replaces the names, so a
    // summary with several tables is read table by table.
    QMap<QString, QString> totals;
    const QList<QByteArray> lines = summary.split('\n');
    QStringList heads;
    // Heads of the columns that say which municipality a row is about. They have no figure in the
    // Total row, so they must stay out of heads, or each sum would move to the wrong scale.
    static const QStringList places = {"Gemeinde", "E4101009", "E4101002", "E4101102", "E4101103"};
    for (const QByteArray &line : lines) {
        // Dropping the empty pieces removes the padding between columns. A blank line gives no
        // cells, and value(0) then returns an empty text where at(0) would fail.
        const QStringList cells =
                QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (cells.value(0) == QLatin1String("Gemeinde")) {
            heads.clear();
            for (const QString &c : cells) {
                if (!places.contains(c))
                    heads << c;
            }
        }
        if (cells.value(0) == QLatin1String("Total")) {
            const QStringList values = cells.mid(1);
            // With the heads "Zerl2 no scale" and the row "Total 5 7", Zerl2 gets 5, "no" becomes
            // the empty key with 7, and "scale" finds no value left and is removed at the end.
            // This works while the column without a scale is the last one.
            for (int i = 0; i < heads.size(); ++i) {
                const QString head = heads.at(i) == QLatin1String("no") ? QString() : heads.at(i);
                totals[head] = QString(values.value(i)).remove(QLatin1Char(','));
            }
        }
    }
    // "no scale" is two words of the head row.
    totals.remove(QStringLiteral("scale"));
    return totals;
}

/// The Total row of the report's parts tables, by the scale each figure column heads: the
/// sums a person reads on the page. A figure column is headed "<th class="figure">" (the scale's
/// code first), and the tables that continue the first count their columns alike.
QMap<QString, QString> reportTotals(const QByteArray &page)
{
    // Works on the page's text with patterns, not with an HTML parser: for each parts table it
    // collects the heads and the cells of the total row, then pairs them by column number.
    QMap<QString, QString> totals;
    const QString html = QString::fromUtf8(page);
    // The shortest match ends at the first closing tag, so that two tables are not read as one;
    // the dot must match line breaks too, since a table may run over several lines.
    static const QRegularExpression table(
            QStringLiteral("<table class=\"parts[^\"]*\">(.*?)</table>"),
            QRegularExpression::DotMatchesEverythingOption);
    // The class is optional, but a head with other attributes, or with a class of more than
    // lower-case letters, would not match and would shift the columns after it.
    static const QRegularExpression head(QStringLiteral("<th( class=\"([a-z]+)\")?>(.*?)</th>"));
    static const QRegularExpression total(QStringLiteral("<tr class=\"total\">(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    for (auto t = table.globalMatch(html); t.hasNext();) {
        const QString body = t.next().captured(1);
        // A head that is no figure still takes a place, as an empty text, so that heads and values
        // keep the same column numbers.
        QStringList heads;
        for (auto h = head.globalMatch(body); h.hasNext();) {
            const auto m = h.next();
            const QString text = QString(m.captured(3)).remove(tags).trimmed();
            heads.append(m.captured(2) == QLatin1String("figure")
                                 ? text.section(QLatin1Char(' '), 0, 0)
                                 : QString());
        }
        QStringList values;
        const QString row = total.match(body).captured(1);
        for (auto c = cell.globalMatch(row); c.hasNext();)
            values.append(
                    QString(c.next().captured(1)).remove(tags).remove(QLatin1Char(',')).trimmed());
        // Columns are kept by a code starting with "Zerl", so a figure without a scale is left
        // out, as sumsAgree expects. A table with such a column but no total row gives an empty
        // text, which matches no expected sum.
        for (int i = 0; i < heads.size(); ++i) {
            if (heads.at(i).startsWith(QLatin1String("Zerl")))
                totals.insert(heads.at(i), values.value(i));
        }
    }
    return totals;
}

/// A declaration with the example's header and @p parts, [{"Gemeinde": ..., scales}], and the
/// settings' scales @p settings.
QByteArray declaration(const QByteArray &parts, const QByteArray &settings = QByteArray())
{
    // Both arguments are list entries already joined by commas; left empty, they give empty lists,
    // which is still well-formed JSON.
    return R"({"E21": {"Version": 2020, "GewSt1D": {"Ang_Zerl": {"Abweichung": {"Zerl_Array": [)"
            + settings + R"(]}}}, "GewSt1D_BS_Array": [)" + parts + "]}}";
}

// Two parts with the same number or the same key are findings of their own, so rows with several
// parts pass a different key for each further one; repeatedParts uses the default key twice on
// purpose.
QByteArray part(int number, const QByteArray &scales, const QByteArray &key = "09162000")
{
    return R"({"Gemeinde": {"value": ")" + QByteArray::number(number)
            + R"("}, "BS": {"E4101103": {"value": ")" + key + R"("}, "Zerl_MS": {"Zerl_Array": [)"
            + scales + "]}}}";
}

// An empty index leaves the scale's member out altogether instead of writing it with an empty
// value. The figure is written as JSON text, not as a number, so that digits beyond what a double
// holds reach the converter unchanged.
QByteArray scale(const QByteArray &index, const QByteArray &figure)
{
    return (index.isEmpty() ? QByteArray("{")
                            : R"({"Zerlegungsmassstab": {"value": ")" + index + R"("}, )")
            + R"("E4101003": {"value": ")" + figure + R"("}})";
}

// The entry of the settings that states what a scale's figures should add up to; the differences
// in sumsAgree are the parts' sum less this figure.
QByteArray total(const QByteArray &index, const QByteArray &figure)
{
    return R"({"Zerlegungsmassstab": {"value": ")" + index + R"("}, "E4100911": {"value": ")"
            + figure + R"("}})";
}

} // namespace

// Each slot runs the built program and judges its exit code and output, with no call into the
// converter's code. QtTest runs a slot once per row of the function of the same name ending in
// _data.
class TestFiguresCli : public QObject
{
    Q_OBJECT

private slots:
    void sumsAgree_data();
    void sumsAgree();
    void repeatedParts();
    void germanFigures();
    void grammarFaults_data();
    void grammarFaults();
};

// Expected values are texts of the form index=number, since some sums do not fit a 64-bit integer.
// A scale with a total is listed under differences even when it adds up, with 0, because the JSON
// summary gives a difference there too.
void TestFiguresCli::sumsAgree_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("sums"); // "Zerl1=…" per scale, "=…" for no scale
    QTest::addColumn<QStringList>("differences"); // "Zerl1=…" where a total is given

    // The ends of the signed 64-bit range: one more figure added to either of them would overflow
    // a sum kept in such an integer.
    const QByteArray max = "9223372036854775807";
    const QByteArray min = "-9223372036854775808";
    QTest::newRow("the example") << example() << QStringList {"Zerl1=2450000"}
                                 << QStringList {"Zerl1=0"};
    // 1380000 + 1000 + 1070000 = 2451000, which is 1000 more than the total of 2450000. A
    // converter that kept one of the two figures of part 1 would miss this.
    QTest::newRow("a scale given twice in a part: both sent, both counted")
            << declaration(part(1, scale("Zerl1", "1380000") + ", " + scale("Zerl1", "1000")) + ", "
                                   + part(2, scale("Zerl1", "1070000"), "09761000"),
                           total("Zerl1", "2450000"))
            << QStringList {"Zerl1=2451000"} << QStringList {"Zerl1=1000"};
    QTest::newRow("two figures of 2^63 - 1")
            << declaration(part(1, scale("Zerl1", max)) + ", "
                           + part(2, scale("Zerl1", max), "09761000"))
            << QStringList {"Zerl1=18446744073709551614"} << QStringList();
    QTest::newRow("a figure without a scale")
            << declaration(part(1, scale("Zerl2", "5") + ", " + scale("", "7")))
            << QStringList {"Zerl2=5", "=7"} << QStringList();
    QTest::newRow("a total the parts do not add up to") << declaration(
            part(1, scale("Zerl1", "1")) + ", " + part(2, scale("Zerl1", "2"), "09761000"),
            total("Zerl1", "10")) << QStringList {"Zerl1=3"}
                                                        << QStringList {"Zerl1=-7"};
    // Zerl1 adds up to -1, and -1 less the total of 2^63 - 1 is -2^63, the lowest 64-bit value.
    // Zerl3 is -5 + 2 * (2^63 - 1) = 18446744073709551609, so its sum leaves the signed range
    // while its figures do not.
    QTest::newRow("negative figures and the 64-bit ends")
            << declaration(part(1, scale("Zerl1", min) + ", " + scale("Zerl3", "-5")) + ", "
                                   + part(2, scale("Zerl1", max) + ", " + scale("Zerl3", max),
                                          "09761000")
                                   + ", " + part(3, scale("Zerl3", max), "09161000"),
                           total("Zerl1", max))
            << QStringList {"Zerl1=-1", "Zerl3=18446744073709551609"}
            << QStringList {"Zerl1=-9223372036854775808"};
    // Without parts there is no sum to list, but the total is still compared: 0 - 100 = -100.
    QTest::newRow("an empty list of parts") << declaration(QByteArray(), total("Zerl1", "100"))
                                            << QStringList() << QStringList {"Zerl1=-100"};
}

// Holds four outputs for one document against the same expected sums: the XML, the summary as
// text, the summary as JSON and the report. The XML is added up here by decimalAdd; the other
// three print sums the converter worked out.
void TestFiguresCli::sumsAgree()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, sums);
    QFETCH(QStringList, differences);

    QMap<QString, QString> expected;
    for (const QString &s : sums)
        expected.insert(s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1));

    // What is sent: the XML, written despite its findings.
    const Run xml = gstz({QStringLiteral("xml"), QStringLiteral("--lenient"), QStringLiteral("-")},
                         document);
    // Some rows have findings, such as a total that does not match; without --lenient the command
    // would end with 3 and write nothing, as repeatedParts shows.
    QCOMPARE(xml.code, 0);
    QCOMPARE(xmlSums(xml.out), expected);

    // What a person reads: the Total row of the summary, and a Difference row where one is.
    const Run summary = gstz({QStringLiteral("summary"), QStringLiteral("-")}, document);
    QCOMPARE(summary.code, 0);
    QCOMPARE(summaryTotals(summary.out), expected);
    // The text summary has a Difference row when at least one difference is not 0 and there are
    // figures to stand above it. The example, with "Zerl1=0", has none, and neither has the empty
    // list of parts in spite of its -100.
    bool differs = false;
    for (const QString &d : differences)
        differs = differs || !d.endsWith(QLatin1String("=0"));
    QCOMPARE(summary.out.contains("\n  Difference "), differs && !sums.isEmpty());

    // What a machine reads: the same sums, the totals' differences, as decimal text.
    const Run json = gstz(
            {QStringLiteral("summary"), QStringLiteral("--json"), QStringLiteral("-")}, document);
    QCOMPARE(json.code, 0);
    const QJsonObject analysis = QJsonDocument::fromJson(json.out).object();
    QMap<QString, QString> jsonSums, jsonDifferences;
    for (const QJsonValue &v : analysis.value(QStringLiteral("scales")).toArray()) {
        const QJsonObject s = v.toObject();
        // A scale that has a total but no parts is listed too; its sum is skipped because the XML
        // has no figure for it, while its difference is still read below.
        if (s.value(QStringLiteral("parts")).toInt() > 0)
            jsonSums.insert(s.value(QStringLiteral("index")).toString(),
                            s.value(QStringLiteral("sum")).toString());
        if (!s.value(QStringLiteral("difference")).isNull())
            jsonDifferences.insert(s.value(QStringLiteral("index")).toString(),
                                   s.value(QStringLiteral("difference")).toString());
    }
    // The sum of the figures without a scale stands outside the list of scales. "0" is taken as no
    // such figure, to match the XML, where the empty key is then missing.
    const QString unscaled = analysis.value(QStringLiteral("unscaledSum")).toString();
    if (unscaled != QLatin1String("0"))
        jsonSums.insert(QString(), unscaled);
    QCOMPARE(jsonSums, expected);
    QMap<QString, QString> expectedDifferences;
    for (const QString &d : differences)
        expectedDifferences.insert(d.section(QLatin1Char('='), 0, 0),
                                   d.section(QLatin1Char('='), 1));
    QCOMPARE(jsonDifferences, expectedDifferences);

    // What a person prints: the report's Total rows, per scale (a figure without a scale has no
    // column of its own there).
    const Run report = gstz({QStringLiteral("report"), QStringLiteral("-")}, document);
    QCOMPARE(report.code, 0);
    // The empty key is taken out because reportTotals returns nothing for it; the other sums must
    // be the same.
    QMap<QString, QString> scaled = expected;
    scaled.remove(QString());
    QCOMPARE(reportTotals(report.out), scaled);
}

// Part 2 repeats the key of part 1, and part 3 its number under another key, so each kind of
// repetition appears once and apart from the other.
void TestFiguresCli::repeatedParts()
{
    const QByteArray document =
            declaration(part(1, scale("Zerl1", "1")) + ", " + part(2, scale("Zerl1", "2")) + ", "
                        + part(1, scale("Zerl1", "3"), "09761000"));
    const Run check = gstz({QStringLiteral("check"), QStringLiteral("-")}, document);
    // Exit code 3 stands for a declaration that was read but has findings, unlike the 1 of
    // grammarFaults for text that is not JSON.
    QCOMPARE(check.code, 3);
    // Comparing the whole output also fixes the order of the findings, that each is reported at
    // the later part with a count from 1, and that the document raises no other finding.
    QCOMPARE(check.out,
             QByteArray("E21.GewSt1D_BS_Array[2].BS.E4101103: 09162000 is the official "
                        "municipality key of part [1] too: one municipality is one part\n"
                        "E21.GewSt1D_BS_Array[3].Gemeinde: 1 is the number of part [1] too: one "
                        "municipality is one part\n"));
    const Run machine = gstz(
            {QStringLiteral("check"), QStringLiteral("--json"), QStringLiteral("-")}, document);
    const QJsonArray findings = QJsonDocument::fromJson(machine.out)
                                        .object()
                                        .value(QStringLiteral("findings"))
                                        .toArray();
    QCOMPARE(findings.size(), 2);
    for (const QJsonValue &f : findings)
        QCOMPARE(f.toObject().value(QStringLiteral("kind")).toString(),
                 QStringLiteral("Duplicate"));
    // strict xml refuses it: nothing written.
    QCOMPARE(gstz({QStringLiteral("xml"), QStringLiteral("-")}, document).code, 3);

    const Run german = gstz({QStringLiteral("check"), QStringLiteral("-")}, document,
                            QStringLiteral("de_DE.UTF-8"));
    QVERIFY2(german.out.contains(": 1 ist auch die Nummer der Gemeinde [1]: jede Gemeinde steht "
                                 "nur einmal in der Erklärung\n"),
             german.out.constData());
}

// Runs the same summary in both languages, so that a text missing from one is known to come from
// the language and not from the example.
void TestFiguresCli::germanFigures()
{
    const Run english = gstz({QStringLiteral("summary"), QStringLiteral("-")}, example());
    const Run german = gstz({QStringLiteral("summary"), QStringLiteral("-")}, example(),
                            QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(german.code, 0);
    // The space before and the line break after tie the match to a whole figure at the end of its
    // line, not to a piece of a longer one.
    QVERIFY(english.out.contains(" 1,380,000\n"));
    QVERIFY(!english.out.contains("1.380.000"));
    // The three parts and their sum: 1380000 + 650000 + 420000 = 2450000.
    for (const char *figure : {" 1.380.000\n", " 650.000\n", " 420.000\n", " 2.450.000\n"})
        QVERIFY2(german.out.contains(figure), figure);
    // The labels are the label table's, in German, and the parts are the form's municipalities.
    for (const char *line : {"\n  Steuernummer  9181081508155\n", "\n  Zerlegungsmaßstäbe\n",
                             "\nGemeinden (GewSt1D_BS): 3\n"})
        QVERIFY2(german.out.contains(line), german.out.constData());
    QVERIFY(!german.out.contains("Gemeindeteil"));
    // An enumeration reads as text beside its code, every column by its label; English keeps
    // the code and the enumerator, and the columns by element.
    for (const char *text : {"\n  Art         1 = § 29 Abs. 1 Nr. 1 GewStG (Regelfall)\n",
                             "  € = Euro  ", "\n  Nr.  Postleitzahl  Gemeinde    Straße  "})
        QVERIFY2(german.out.contains(text), german.out.constData());
    QVERIFY(!german.out.contains("Par_29") && !german.out.contains("E4101009"));
    QVERIFY(english.out.contains("1 Par_29_Absatz_1_Nummer_1_GewStG_Regelfall\n"));
    // The machine form stays as it is, in any language.
    QCOMPARE(gstz({QStringLiteral("summary"), QStringLiteral("--json"), QStringLiteral("-")},
                  example(), QStringLiteral("de_DE.UTF-8"))
                     .out,
             gstz({QStringLiteral("summary"), QStringLiteral("--json"), QStringLiteral("-")},
                  example())
                     .out);
}

// Each row replaces one piece of the valid example by a piece with one fault. The place is counted
// in bytes from 0 within the replacement and marks where the message must point; for a bad number
// that is its first character, not the wrong digit or point.
void TestFiguresCli::grammarFaults_data()
{
    QTest::addColumn<QByteArray>("anchor"); // a text of the example, replaced
    QTest::addColumn<QByteArray>("fault"); // by this
    QTest::addColumn<int>("at"); // the fault's place in the replacement
    QTest::addColumn<QString>("message");

    QTest::newRow("\\x escape") << QByteArray("\"Muster Bau GmbH\" }")
                                << QByteArray("\"Muster\\x42au GmbH\" }") << 7
                                << QStringLiteral("\"\\x\" is no JSON escape; a backslash is "
                                                  "written \"\\\\\"");
    // The tab is at byte 15, not 14, because the ß before it takes two bytes in UTF-8;
    // grammarFaults turns bytes into characters when it works out the column.
    QTest::newRow("raw tab") << QByteArray("\"Leopoldstraße 12\"")
                             << QByteArray("\"Leopoldstraße\t12\"") << 15
                             << QStringLiteral("the control character U+0009 stands as it is");
    QTest::newRow("lone surrogate") << QByteArray("\"München\"") << QByteArray("\"M\\ud800\"") << 2
                                    << QStringLiteral("the first half of a character");
    QTest::newRow("number with a point at the end")
            << QByteArray("\"Version\": 2020,") << QByteArray("\"Version\": 2020.,") << 11
            << QStringLiteral("\"2020.\" is no JSON number: digits must follow the decimal point");
    QTest::newRow("number with a point in front")
            << QByteArray("\"Version\": 2020,") << QByteArray("\"Version\": .2020e4,") << 11
            << QStringLiteral("\".2020e4\" is no JSON number");
    QTest::newRow("leading zero") << QByteArray("\"Version\": 2020,")
                                  << QByteArray("\"Version\": 02020,") << 11
                                  << QStringLiteral("\"02020\" is no JSON number");
    QTest::newRow("comment") << QByteArray("\"Version\": 2020,")
                             << QByteArray("\"Version\": 2020, // the year") << 17
                             << QStringLiteral("a comment (\"//\"): JSON has no comments");
    // The place is that of the comma, byte 29, and not of the brace that follows it and makes it
    // wrong.
    QTest::newRow("trailing comma") << QByteArray("\"Bescheid\": { \"value\": \"Ja\" }")
                                    << QByteArray("\"Bescheid\": { \"value\": \"Ja\" },") << 29
                                    << QStringLiteral("a \",\" before \"}\"");
    QTest::newRow("a word in capitals")
            << QByteArray("\"Version\": 2020,") << QByteArray("\"Version\": True,") << 11
            << QStringLiteral("\"True\" is no JSON value");
    // The ü is written as a single Latin-1 byte. The bytes before it are valid UTF-8, so the
    // column can still be counted from them.
    QTest::newRow("byte not UTF-8") << QByteArray("\"München\"") << QByteArray("\"M\xFCnchen\"")
                                    << 2 << QStringLiteral("the byte 0xFC is no UTF-8");
}

// Works out line and column of the fault from the changed text itself, then expects them in the
// message of several commands, in the machine form and in German.
void TestFiguresCli::grammarFaults()
{
    QFETCH(QByteArray, anchor);
    QFETCH(QByteArray, fault);
    QFETCH(int, at);
    QFETCH(QString, message);

    QByteArray text = example();
    const int from = text.indexOf(anchor);
    // If the example no longer has the anchor, the row fails here instead of running on a text
    // without the fault.
    QVERIFY(from >= 0);
    text.replace(from, anchor.size(), fault);
    const QByteArray before = text.left(from + at);
    const int line = before.count('\n') + 1;
    // The part of the line before the fault is decoded first, so that an ü counts as one column
    // and not as two bytes. On the first line lastIndexOf gives -1, and the + 1 makes it the start
    // of the text.
    const int column = QString::fromUtf8(before.mid(before.lastIndexOf('\n') + 1)).size() + 1;

    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.json"));
    const QString out = dir.filePath(QStringLiteral("out.xml"));
    {
        // The block ends the life of the file object, which flushes and closes it; the program
        // must not read the file before that.
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const QString expected =
            QStringLiteral("gstz: %1:%2:%3: not well-formed JSON: ").arg(in).arg(line).arg(column);
    for (const char *command : {"xml", "json", "check", "summary"}) {
        const Run run = gstz({QLatin1String(command), QStringLiteral("-o"), out, in});
        QCOMPARE(run.code, 1);
        const QString err = QString::fromUtf8(run.err);
        // One line break means one message: the fault is reported once, with no further errors
        // following from it.
        QVERIFY2(err.startsWith(expected) && err.contains(message) && err.count(u'\n') == 1,
                 qPrintable(err));
        // Strict xml, and every other command, writes nothing.
        QVERIFY2(!QFile::exists(out), command);
    }
    // The machine form of check: one NotWellFormed; in German, German words.
    const Run machine = gstz({QStringLiteral("check"), QStringLiteral("--json"), in});
    QCOMPARE(machine.code, 1);
    // If the list of findings is empty, at(0) gives an undefined value and an empty object, so the
    // comparison of the kind fails cleanly instead of the test crashing.
    const QJsonObject finding = QJsonDocument::fromJson(machine.out)
                                        .object()
                                        .value(QStringLiteral("findings"))
                                        .toArray()
                                        .at(0)
                                        .toObject();
    QCOMPARE(finding.value(QStringLiteral("kind")).toString(), QStringLiteral("NotWellFormed"));
    const Run german = gstz({QStringLiteral("check"), in}, {}, QStringLiteral("de_DE.UTF-8"));
    // The position must be the same as in the English message; the words around it change with the
    // language.
    QVERIFY2(german.err.contains(QStringLiteral(":%1:%2: kein wohlgeformtes JSON: ")
                                         .arg(line)
                                         .arg(column)
                                         .toUtf8()),
             german.err.constData());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so moc's output has
// to be included after it for the program to link.
QUELVO_TEST_MAIN(TestFiguresCli)
#include "tst_figures_cli.moc"
