// The converter with XML input, run as a user runs it: the form is recognised or forced, XML
// converts back to the JSON from which the same XML is written, findings exit 3 with their
// places, documents that cannot be read exit 1.

#include "testutil.h"
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <QTest>

namespace {

// What one run of the program left behind. A code of -1 with empty streams stands for a run that
// did not start, did not end in time or crashed; no test expects it, so such a run fails the first
// comparison of the code.
struct Run
{
    int code;
    QByteArray out, err;
};

Run gstz(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    process.start(QStringLiteral(GSTZ_PROGRAM), arguments);
    process.write(input);
    // Gives the program the end of its standard input. Without it a command that reads "-" would
    // wait for more until the time limit.
    process.closeWriteChannel();
    // The exit status is asked as well because the exit code means nothing after a crash.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, {}};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The rows put content and the end tag after this start tag. As a QByteArray it also makes "+"
// with the literals around it a concatenation.
const QByteArray open = "<E21 version=\"2020\" "
                        "xmlns=\"http://finkonsens.de/elster/elstererklaerung/gewstz/e21/v2020\">";

} // namespace

class TestXmlConvert : public QObject
{
    Q_OBJECT

private slots:
    // gstz json of the XML that gstz xml writes gives JSON from which gstz xml writes the same.
    void xmlToJsonAndBack()
    {
        const QString example = QStringLiteral(QUELVO_SOURCE_DIR "/examples/declaration.json");
        const Run xml = gstz({QStringLiteral("xml"), example});
        QCOMPARE(xml.code, 0);
        // The "-" reads standard input, and no form is named: the program has to tell from the
        // content that this is XML, and in the next run that it is JSON.
        const Run json = gstz({QStringLiteral("json"), QStringLiteral("-")}, xml.out);
        QCOMPARE(json.code, 0);
        QVERIFY(json.out.trimmed().startsWith('{'));
        const Run again = gstz({QStringLiteral("xml"), QStringLiteral("-")}, json.out);
        QCOMPARE(again.code, 0);
        // XML is compared with XML, not the JSON with the example, since XML does not carry all
        // that JSON holds, such as an alias on a leaf without value.
        QCOMPARE(again.out, xml.out);
        // An indented document, from a file, is rewritten in the canonical form.
        const Run pretty = gstz({QStringLiteral("xml"), QStringLiteral("--pretty"), example});
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("sent.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pretty.out) > 0);
        // Closed before the program opens it, so that no bytes are still held in the buffer of
        // this process.
        file.close();
        const Run canonical = gstz({QStringLiteral("xml"), file.fileName()});
        QCOMPARE(canonical.code, 0);
        QCOMPARE(canonical.out, xml.out);
        const Run summary = gstz({QStringLiteral("summary"), file.fileName()});
        QCOMPARE(summary.code, 0);
        QCOMPARE(summary.out, gstz({QStringLiteral("summary"), example}).out);
    }

    // A text with line breaks at its ends passes through gstz xml and gstz json unchanged.
    void lineBreaksAtTheEndsComeBack()
    {
        // Two levels of escapes: the JSON holds \n and \r\n as escapes, so the text itself is a
        // line feed, "Muster", a return and a line feed.
        const QByteArray json =
                "{\"E21\": {\"Version\": 2020, \"GewSt1D\": {\"Allg\": {\"Untern\": "
                "{\"E4100301\": {\"value\": \"\\nMuster\\r\\n\"}}}}}}";
        const Run xml = gstz({QStringLiteral("xml"), QStringLiteral("-")}, json);
        QCOMPARE(xml.code, 0);
        const Run back = gstz({QStringLiteral("json"), QStringLiteral("-")}, xml.out);
        QVERIFY2(back.code == 0, back.err.constData());
        QVERIFY2(back.out.contains("\"value\": \"\\nMuster\\r\\n\""), back.out.constData());
    }

    void formsAndFindings_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("err"); // a line of standard error

        const QStringList toJson {QStringLiteral("json"), QStringLiteral("-")};
        // In the rows "+" binds tighter than "<<", so the pieces of a document make one cell.
        QTest::newRow("byte order mark and blanks before '<'")
                << toJson << "\xef\xbb\xbf \n\t" + open + "</E21>" << 0 << QByteArray();
        // The content gives more than one finding; the row looks for the line of the first.
        QTest::newRow("findings at their places: exit 3")
                << toJson << open + "<Vorsatz><Neu/><Zeitraum>x</Zeitraum></Vorsatz></E21>" << 3
                << QByteArray("E21.Vorsatz.Neu: no element 'Neu' here");
        QTest::newRow("not well-formed: exit 1 with line and column")
                << toJson << open + "\n<Vorsatz></E21>" << 1
                << QByteArray("gstz: <stdin>: E21.Vorsatz: not read: line 2, column");
        QTest::newRow("document type declaration: exit 1")
                << toJson << "<!DOCTYPE E21 [<!ENTITY e \"x\">]>" + open + "</E21>" << 1
                << QByteArray("document type declaration");
        QTest::newRow("--from json reads JSON even after '<'")
                << QStringList {QStringLiteral("json"), QStringLiteral("--from"),
                                QStringLiteral("json"), QStringLiteral("-")}
                << open + "</E21>" << 1 << QByteArray("not well-formed JSON");
        QTest::newRow("--from xml reads XML")
                << QStringList {QStringLiteral("json"), QStringLiteral("--from"),
                                QStringLiteral("xml"), QStringLiteral("-")}
                << QByteArray("{\"E21\": {\"Version\": 2020}}") << 1
                << QByteArray("not read: line 1, column 1");
        // A wrong argument ends with 2, apart from 1 for an unreadable document and 3 for
        // findings.
        QTest::newRow("--from of another form")
                << QStringList {QStringLiteral("json"), QStringLiteral("--from"),
                                QStringLiteral("yaml"), QStringLiteral("-")}
                << QByteArray() << 2 << QByteArray("--from takes json or xml");
    }
    void formsAndFindings()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, code);
        QFETCH(QByteArray, err);
        const Run run = gstz(arguments, input);
        QCOMPARE(run.code, code);
        // The rows that expect success have an empty text here, which contains() accepts whatever
        // was printed.
        QVERIFY2(run.err.contains(err), run.err.constData());
        // A run that fails must leave standard output empty, so that no partial result can be
        // taken for a whole one.
        if (code != 0)
            QVERIFY(run.out.isEmpty());
    }

    // gstz check: a document that parses but is refused is a finding (exit 3), as a JSON
    // document without "E21" is; one that does not parse cannot be checked (exit 1).
    void checkRefusals_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("out");
        // For this document gstz json ends with 1 and speaks on standard error; gstz check gives 3
        // and puts the finding on standard output.
        QTest::newRow("document type declaration")
                << "<!DOCTYPE E21 [<!ENTITY e \"x\">]>" + open + "</E21>" << 3
                << QByteArray("E21: line 1, column 1: a document type declaration: not read\n");
        QTest::newRow("another version")
                << QByteArray("<E21 version=\"2019\" xmlns=\"http://finkonsens.de/elster/"
                              "elstererklaerung/gewstz/e21/v2020\"/>")
                << 3 << QByteArray("E21: ");
        QTest::newRow("not well-formed") << open + "<Vorsatz>" << 1 << QByteArray();
    }
    void checkRefusals()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, code);
        QFETCH(QByteArray, out);
        const Run run = gstz({QStringLiteral("check"), QStringLiteral("-")}, input);
        QCOMPARE(run.code, code);
        // Each output starts with an empty text, so a row that expects no output needs a test of
        // its own.
        if (out.isEmpty())
            QVERIFY(run.out.isEmpty());
        else
            QVERIFY2(run.out.startsWith(out), run.out.constData());
    }
};

QUELVO_TEST_MAIN(TestXmlConvert)
#include "tst_xmlconvert.moc"
