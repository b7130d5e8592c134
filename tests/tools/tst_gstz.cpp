// The gstz converter as a user runs it: its three commands on the shipped example, its errors
// on bad input (exit code, one-line message, no output file left behind), and the library's
// warnings passed on.

#include "gstz/Version.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString example = QStringLiteral(QUELVO_SOURCE_DIR "/examples/declaration.json");

struct Run
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs gstz with @p args, @p input on its standard input; in @p dir when given.
Run gstz(const QStringList &args, const QByteArray &input = {}, const QString &dir = {})
{
    QProcess process;
    if (!dir.isEmpty())
        process.setWorkingDirectory(dir);
    process.start(QStringLiteral(GSTZ_PROGRAM), args);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class TestGstz : public QObject
{
    Q_OBJECT

private slots:
    void versionAndHelp()
    {
        const Run version = gstz({QStringLiteral("--version")});
        QCOMPARE(version.code, 0);
        QCOMPARE(version.out, QByteArray("gstz " QUELVO_GSTZ_VERSION_STRING "\n"));
        QCOMPARE(QByteArray(Quelvo::GSTZ::libraryVersion()), QByteArray("1.0.0"));

        const Run help = gstz({QStringLiteral("--help")});
        QCOMPARE(help.code, 0);
        for (const char *word :
             {"xml FILE", "json FILE", "--template", "summary FILE", "--pretty", "--output"})
            QVERIFY2(help.out.contains(word), word);
    }

    void xmlOfExample()
    {
        const Run compact = gstz({QStringLiteral("xml"), example});
        QCOMPARE(compact.code, 0);
        QCOMPARE(compact.err, QByteArray());
        QVERIFY(compact.out.startsWith(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><E21 version=\"2020\" "
                "xmlns=\"http://finkonsens.de/elster/elstererklaerung/gewstz/e21/"
                "v2020\"><GewSt1D>"));
        QCOMPARE(compact.out.count('\n'), 1);
        QVERIFY(compact.out.endsWith("</Vorsatz></E21>\n"));
        QCOMPARE(compact.out.count("<GewSt1D_BS>"), 3);
        QVERIFY(compact.out.contains("<E4100301 alias=\"Firmenname\">Muster Bau GmbH</E4100301>"));
        QVERIFY(compact.out.contains("<E4101002>München</E4101002>"));

        const Run pretty = gstz({QStringLiteral("xml"), QStringLiteral("--pretty"), example});
        QCOMPARE(pretty.code, 0);
        QVERIFY(pretty.out.contains("\n  <GewSt1D>\n    <Allg>\n"));
        QString unindented = QString::fromUtf8(pretty.out);
        unindented.replace(QRegularExpression(QStringLiteral(">\\n *<")), QStringLiteral("><"));
        QCOMPARE(unindented.toUtf8(), compact.out);

        // Standard input and an output file give the same bytes.
        const Run piped = gstz({QStringLiteral("xml"), QStringLiteral("-")}, contents(example));
        QCOMPARE(piped.code, 0);
        QCOMPARE(piped.out, compact.out);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        const Run toFile = gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), out});
        QCOMPARE(toFile.code, 0);
        QCOMPARE(toFile.out, QByteArray());
        QCOMPARE(contents(out), compact.out);
    }

    void jsonKeepsTheExample()
    {
        const Run run = gstz({QStringLiteral("json"), example});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(QJsonDocument::fromJson(run.out), QJsonDocument::fromJson(contents(example)));
        // What the library keeps, read again, is kept unchanged.
        QCOMPARE(gstz({QStringLiteral("json"), QStringLiteral("-")}, run.out).out, run.out);
    }

    void jsonTemplate()
    {
        const Run run = gstz({QStringLiteral("json"), QStringLiteral("--template")});
        QCOMPARE(run.code, 0);
        const QJsonObject root = QJsonDocument::fromJson(run.out).object().value("E21").toObject();
        QCOMPARE(root.value("Version").toInt(), 2020);
        QCOMPARE(root.value("GewSt1D_BS_Array").toArray().size(), 1);
        const QJsonObject untern = root.value("GewSt1D")["Allg"]["Untern"].toObject();
        QCOMPARE(untern.value("E4100301").toObject(), QJsonObject({{"alias", ""}, {"value", ""}}));
        QCOMPARE(root.value("Vorsatz")["Rueckuebermittlung"]["Bescheid"]["value"].toString(),
                 QStringLiteral("None"));
        // A host can fill the template in and read it back.
        QCOMPARE(gstz({QStringLiteral("xml"), QStringLiteral("-")}, run.out).code, 0);
    }

    void summaryOfExample()
    {
        const Run run = gstz({QStringLiteral("summary"), example});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        for (const char *text :
             {"Tax number  9181081508155",
              "Sender      Muster Bau GmbH, Leopoldstraße 12, 80802 München",
              "Name        Muster Bau GmbH",
              "Kind        1 Par_29_Absatz_1_Nummer_1_GewStG_Regelfall",
              "Zerl1  Arbeitslöhne  €     2450000", "Municipality parts (GewSt1D_BS): 3"})
            QVERIFY2(lines.filter(QString::fromUtf8(text)).size() == 1, text);

        // The table: a header, one row per part, a total; columns start at one position.
        const int head = lines.indexOf(QRegularExpression(QStringLiteral("^ +Gemeinde .*")));
        QVERIFY(head > 0);
        const QString header = lines.at(head);
        const QStringList rows = lines.mid(head + 1, 4);
        const QStringList cities = {QStringLiteral("München"), QStringLiteral("Augsburg"),
                                    QStringLiteral("Ingolstadt")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rows.at(i).indexOf(cities.at(i)), header.indexOf(QLatin1String("E4101002")));
            QCOMPARE(rows.at(i).indexOf(QRegularExpression(QStringLiteral(" 09\\d{6} "))),
                     header.indexOf(QLatin1String(" E4101103")));
            QCOMPARE(rows.at(i).size(), header.size()); // figures aligned to the right
            QCOMPARE(rows.at(i).indexOf(QString::number(i + 1)),
                     header.indexOf(QLatin1String("Gemeinde")) + 7);
        }
        QVERIFY(rows.at(1).endsWith(QLatin1String("  650000")));
        QVERIFY(rows.at(3).contains(QRegularExpression(QStringLiteral("^ +Total +2450000$"))));
    }

    void badInput_data()
    {
        QTest::addColumn<QStringList>("args"); // FILE stands for the input file written
        QTest::addColumn<QByteArray>("input"); // null: no input file
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message"); // a regular expression for the whole line

        const QStringList xml = {QStringLiteral("xml"), QStringLiteral("FILE")};
        const QString notDeclaration = QStringLiteral(
                "^gstz: .*in\\.json: not a declaration: no \"E21\" object at the top "
                "level$");
        QTest::newRow("no such file")
                << xml << QByteArray() << 1
                << QStringLiteral("^gstz: cannot read .*in\\.json: No such file or directory$");
        QTest::newRow("a directory")
                << QStringList({QStringLiteral("json"), QStringLiteral(".")}) << QByteArray() << 1
                << QStringLiteral("^gstz: cannot read \\.: .+$");
        QTest::newRow("no JSON")
                << xml
                << QByteArray("{\n  \"E21\": {\n    \"Version\": 2020,\n    \"Vorsatz\": }\n}") << 1
                << QStringLiteral("^gstz: .*in\\.json:4:17: JSON does not parse: .+$");
        QTest::newRow("no JSON, after text with umlauts")
                << xml << QByteArray("{\"AbsOrt\": \"Fürth\" \"x\"}") << 1
                << QStringLiteral("^gstz: .*in\\.json:1:21: JSON does not parse: .+$");
        QTest::newRow("empty") << xml << QByteArray("") << 1
                               << QStringLiteral(
                                          "^gstz: .*in\\.json:1:1: JSON does not parse: .+$");
        QTest::newRow("array") << xml << QByteArray("[{\"E21\": {}}]") << 1 << notDeclaration;
        QTest::newRow("E21 no object")
                << xml << QByteArray("{\"E21\": 2020}") << 1 << notDeclaration;
        QTest::newRow("no E21") << xml << QByteArray("{\"E22\": {\"Version\": 2020}}") << 1
                                << notDeclaration;
        QTest::newRow("version 2019")
                << QStringList({QStringLiteral("summary"), QStringLiteral("FILE")})
                << QByteArray("{\"E21\": {\"Version\": 2019, \"Vorsatz\": {}}}") << 1
                << QStringLiteral("^gstz: .*in\\.json: version 2019 found; this program reads "
                                  "version 2020 only$");
        QTest::newRow("version as text")
                << xml << QByteArray("{\"E21\": {\"Version\": \"2020\"}}") << 1
                << QStringLiteral(
                           "^gstz: .*: version \"2020\" found; this program reads version 2020 "
                           "only$");
        QTest::newRow("no version") << xml << QByteArray("{\"E21\": {\"Vorsatz\": {}}}") << 1
                                    << QStringLiteral("^gstz: .*in\\.json: \"E21\" has no "
                                                      "\"Version\"; this program reads version "
                                                      "2020$");
        QTest::newRow("standard input")
                << QStringList({QStringLiteral("xml"), QStringLiteral("-")})
                << QByteArray("{\"E21\": {\"Version\": 2021}}") << 1
                << QStringLiteral("^gstz: <stdin>: version 2021 found; .+$");

        const QByteArray good = "{\"E21\": {\"Version\": 2020}}";
        QTest::newRow("no command")
                << QStringList() << good << 2 << QStringLiteral("^gstz: no command given .+$");
        QTest::newRow("unknown command")
                << QStringList({QStringLiteral("html"), QStringLiteral("FILE")}) << good << 2
                << QStringLiteral("^gstz: unknown command \"html\"; see --help$");
        QTest::newRow("no file") << QStringList({QStringLiteral("xml")}) << good << 2
                                 << QStringLiteral("^gstz: no input FILE given .+$");
        QTest::newRow("two files") << (xml + QStringList {QStringLiteral("FILE")}) << good << 2
                                   << QStringLiteral("^gstz: unexpected argument .+$");
        QTest::newRow("template and file") << QStringList(
                {QStringLiteral("json"), QStringLiteral("--template"), QStringLiteral("FILE")})
                                           << good << 2
                                           << QStringLiteral("^gstz: unexpected argument .+$");
        QTest::newRow("template for xml")
                << (xml + QStringList {QStringLiteral("--template")}) << good << 2
                << QStringLiteral("^gstz: --template applies to json "
                                  "only$");
        QTest::newRow("pretty for json") << QStringList(
                {QStringLiteral("json"), QStringLiteral("--pretty"), QStringLiteral("FILE")})
                                         << good << 2
                                         << QStringLiteral("^gstz: --pretty applies to xml only$");
        QTest::newRow("unknown option")
                << (xml + QStringList {QStringLiteral("--indent")}) << good << 2
                << QStringLiteral("^gstz: Unknown option 'indent'\\.; see --help$");
    }

    // Every failure: its exit code, one line on standard error, nothing on standard output,
    // and neither a new output file nor a change to an existing one.
    void badInput()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, code);
        QFETCH(QString, message);

        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.json"));
        if (!input.isNull())
            write(in, input);
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        write(out, "kept");
        args.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), in);
        const QStringList before = entries(dir.path());

        const Run run = gstz(args << QStringLiteral("-o") << out, input, dir.path());
        QCOMPARE(run.code, code);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err.count('\n'), 1);
        const QString line = QString::fromUtf8(run.err).trimmed();
        QVERIFY2(QRegularExpression(message).match(line).hasMatch(), qPrintable(line));
        QCOMPARE(entries(dir.path()), before);
        QCOMPARE(contents(out), QByteArray("kept"));
    }

    void unwritableOutput_data()
    {
        QTest::addColumn<QString>("target"); // relative to a fresh directory
        QTest::newRow("no such directory") << QStringLiteral("missing/out.xml");
        QTest::newRow("a directory") << QStringLiteral("sub");
    }

    void unwritableOutput()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        const QStringList before = entries(dir.path());

        const Run run =
                gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), dir.filePath(target)});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.startsWith("gstz: cannot write " + dir.filePath(target).toUtf8() + ": "),
                 run.err.constData());
        QCOMPARE(entries(dir.path()), before);
        QCOMPARE(entries(dir.filePath(QStringLiteral("sub"))), QStringList());
    }

    void fullStandardOutput()
    {
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(GSTZ_PROGRAM), {QStringLiteral("xml"), example});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().startsWith("gstz: cannot write to standard output"));
    }

    void successReplacesOutput()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.json"));
        write(out, "old");
        const Run run = gstz({QStringLiteral("json"), example, QStringLiteral("--output"), out});
        QCOMPARE(run.code, 0);
        QCOMPARE(contents(out), gstz({QStringLiteral("json"), example}).out);
        QCOMPARE(entries(dir.path()), QStringList({QStringLiteral("out.json")}));
    }

    void warningsPassedOn_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QByteArray>("written");

        QTest::newRow("number that does not convert") << QByteArray(
                R"({"E21": {"Version": 2020, "GewSt1D_BS_Array": [)"
                R"({"Gemeinde": {"value": "12a"}, "BS": {"E4101002": {"value": "Fürth"}}}]}})")
                                                      << QStringLiteral(
                                                                 "warning: "
                                                                 "E21.GewSt1D_BS_Array[1].Gemeinde:"
                                                                 " "
                                                                 "\"12a\" is no whole number in "
                                                                 "decimal digits: read as empty")
                                                      << QByteArray(
                                                                 "<GewSt1D_BS><BS><E4101002>Fürth</"
                                                                 "E4101002></BS></GewSt1D_BS>");
        QByteArray six;
        for (int i = 1; i <= 6; ++i)
            six += QByteArray(i > 1 ? "," : "") + "{\"E4100911\": {\"value\": \""
                    + QByteArray::number(i) + "\"}}";
        QTest::newRow("more scales than the limit")
                << QByteArray(R"({"E21": {"Version": 2020, "GewSt1D": {"Ang_Zerl": {"Abweichung": )"
                              R"({"Zerl_Array": [)"
                              + six + "]}}}}}")
                << QStringLiteral(
                           "warning: E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[6]: 6 items; "
                           "at most 5 are kept: items 6 to 6 are dropped")
                << QByteArray("<Zerl><E4100911>5</E4100911></Zerl></Abweichung>");
    }

    // With --lenient, what is lost is reported once, by its finding, in place of the library's
    // own warning.
    void warningsPassedOn()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, warning);
        QFETCH(QByteArray, written);
        const Run run = gstz(
                {QStringLiteral("xml"), QStringLiteral("--lenient"), QStringLiteral("-")}, input);
        QCOMPARE(run.code, 0);
        QCOMPARE(QString::fromUtf8(run.err), warning + QLatin1Char('\n'));
        QVERIFY2(run.out.contains(written), run.out.constData());
    }
};

QTEST_GUILESS_MAIN(TestGstz)
#include "tst_gstz.moc"
