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
                           "at most 5 are kept: item 6 is dropped")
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

    // ---- checking: gstz check, the strict converter, --lenient, the template, fields --------

    // Each wrong document: the paths gstz check prints, its exit code and that of gstz xml,
    // which refuses it (findings on standard error, no output file) unless --lenient.
    void checkAndConvert_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("paths"); // of the lines gstz check prints, in order
        QTest::addColumn<int>("checkCode");
        QTest::addColumn<int>("xmlCode");

        const auto doc = [](const QByteArray &content) {
            return "{\"E21\": {\"Version\": 2020, " + content + "}}";
        };
        QTest::newRow("clean") << doc(R"("Vorsatz": {"AbsPlz": {"value": "01067"}})")
                               << QStringList() << 0 << 0;
        QTest::newRow("misspelled key")
                << doc(R"("GewSt1D": {"Ang_Zerl": {"Abweichng": {}}})")
                << QStringList({"E21.GewSt1D.Ang_Zerl.Abweichng"}) << 3 << 3;
        QTest::newRow("list without _Array")
                << doc(R"("GewSt1D_BS": [{"Gemeinde": {"value": "1"}}])")
                << QStringList({"E21.GewSt1D_BS"}) << 3 << 3;
        QTest::newRow("leaf as text, number, null, true")
                << doc(R"("Vorsatz": {"AbsName": "M", "AbsStr": 1, "AbsOrt": null, "StNr": true})")
                << QStringList({"E21.Vorsatz.StNr", "E21.Vorsatz.AbsName", "E21.Vorsatz.AbsStr",
                                "E21.Vorsatz.AbsOrt"})
                << 3 << 3;
        QTest::newRow("list as object") << doc(R"("GewSt1D_BS_Array": {})")
                                        << QStringList({"E21.GewSt1D_BS_Array"}) << 3 << 3;
        QTest::newRow("fraction, text, enumeration, date")
                << doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "600000.5"}, "BS": )"
                       R"({"Zerl_MS": {"Zerl_Array": [{"Zerlegungsmassstab": {"value": 1}, )"
                       R"("E4101003": {"value": "12a"}}]}}}], "GewSt1D": {"Mitwirk": )"
                       R"({"E4103519": {"value": "15.3.21"}}})")
                << QStringList({"E21.GewSt1D.Mitwirk.E4103519", "E21.GewSt1D_BS_Array[1].Gemeinde",
                                "E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[1]."
                                "Zerlegungsmassstab",
                                "E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[1].E4101003"})
                << 3 << 3;
        QTest::newRow("sixth scale")
                << doc(R"("GewSt1D_BS_Array": [{"BS": {"Zerl_MS": {"Zerl_Array": )"
                       R"([{}, {}, {}, {}, {}, {}]}}}])")
                << QStringList({"E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[6]"}) << 3 << 3;
        QTest::newRow("postal code, long text, negative figure")
                << doc(R"("Vorsatz": {"AbsPlz": {"value": "010677"}}, "GewSt1D_BS_Array": )"
                       R"([{"BS": {"E4101002": {"value": "Eine Gemeinde mit einem sehr langen )"
                       R"(Namen ..."}, "PersG_EU": {"E4101008": {"value": "-3"}}}}])")
                << QStringList({"E21.Vorsatz.AbsPlz", "E21.GewSt1D_BS_Array[1].BS.E4101002",
                                "E21.GewSt1D_BS_Array[1].BS.PersG_EU.E4101008"})
                << 3 << 3;
        // The root: a finding for check, the reading error it always was for xml.
        QTest::newRow("no E21") << QByteArray(R"({"E22": {}})") << QStringList({"E22", "E21"}) << 3
                                << 1;
        QTest::newRow("E21 empty")
                << QByteArray(R"({"E21": {}})") << QStringList({"E21"}) << 3 << 1;
        QTest::newRow("version 2019")
                << QByteArray(R"({"E21": {"Version": 2019}})") << QStringList({"E21"}) << 3 << 1;
        QTest::newRow("array") << QByteArray(R"([{"E21": {}}])") << QStringList({"E21"}) << 3 << 1;
        QTest::newRow("no JSON") << QByteArray("{") << QStringList() << 1 << 1;
    }

    void checkAndConvert()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, paths);
        QFETCH(int, checkCode);
        QFETCH(int, xmlCode);

        const Run check = gstz({QStringLiteral("check"), QStringLiteral("-")}, input);
        QCOMPARE(check.code, checkCode);
        QStringList printed;
        for (const QByteArray &line : check.out.split('\n')) {
            if (!line.isEmpty())
                printed.append(QString::fromUtf8(line.left(line.indexOf(": "))));
        }
        QCOMPARE(printed, paths);
        if (checkCode != 1)
            QCOMPARE(check.err, QByteArray());

        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        const Run xml = gstz(
                {QStringLiteral("xml"), QStringLiteral("-"), QStringLiteral("-o"), out}, input);
        QCOMPARE(xml.code, xmlCode);
        QCOMPARE(QFile::exists(out), xmlCode == 0);
        if (xmlCode == 3) {
            QCOMPARE(xml.err, check.out); // the same lines, on standard error
            QCOMPARE(gstz({QStringLiteral("json"), QStringLiteral("-")}, input).code, 3);
            // --lenient converts as before, each finding once as a warning and nothing else.
            const Run lenient =
                    gstz({QStringLiteral("xml"), QStringLiteral("--lenient"), QStringLiteral("-")},
                         input);
            QCOMPARE(lenient.code, 0);
            QVERIFY(lenient.out.startsWith("<?xml"));
            QByteArray expected;
            for (const QByteArray &line : check.out.split('\n')) {
                if (!line.isEmpty())
                    expected += "warning: " + line + '\n';
            }
            QCOMPARE(lenient.err, expected);
        }
    }

    void checkAsJson()
    {
        const Run run =
                gstz({QStringLiteral("check"), QStringLiteral("--json"), QStringLiteral("-")},
                     R"({"E21": {"Version": 2020, "Vorsatz": {"Vorgang": {"value": "X"}}}})");
        QCOMPARE(run.code, 3);
        const QJsonArray findings =
                QJsonDocument::fromJson(run.out).object().value("findings").toArray();
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings[0]["path"].toString(), QStringLiteral("E21.Vorsatz.Vorgang"));
        QCOMPARE(findings[0]["kind"].toString(), QStringLiteral("BadEnumeration"));
        QVERIFY(findings[0]["message"].toString().contains("Veranlagung"));

        const Run clean = gstz({QStringLiteral("check"), QStringLiteral("--json"), example});
        QCOMPARE(clean.code, 0);
        QCOMPARE(QJsonDocument::fromJson(clean.out).object(),
                 QJsonObject({{"findings", QJsonArray()}}));
        QCOMPARE(gstz({QStringLiteral("check"), example}).out, QByteArray());
    }

    // A clean document converts byte-identically with and without --lenient.
    void lenientKeepsCleanOutput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("xml") << QStringList({QStringLiteral("xml"), example});
        QTest::newRow("xml --pretty")
                << QStringList({QStringLiteral("xml"), QStringLiteral("--pretty"), example});
        QTest::newRow("json") << QStringList({QStringLiteral("json"), example});
    }

    void lenientKeepsCleanOutput()
    {
        QFETCH(QStringList, args);
        const Run strict = gstz(args);
        const Run lenient = gstz(args << QStringLiteral("--lenient"));
        QCOMPARE(strict.code, 0);
        QCOMPARE(lenient.code, 0);
        QCOMPARE(lenient.out, strict.out);
        QCOMPARE(strict.err, QByteArray());
        QCOMPARE(lenient.err, QByteArray());
    }

    // The template leaves numbers empty: read back unchanged it gives no finding and no element.
    void templateLeaksNoValue()
    {
        const Run run = gstz({QStringLiteral("json"), QStringLiteral("--template")});
        QCOMPARE(run.code, 0);
        QVERIFY(!run.out.contains("\"value\": \"0\""));
        const QJsonObject vorsatz =
                QJsonDocument::fromJson(run.out).object().value("E21")["Vorsatz"].toObject();
        QCOMPARE(vorsatz["Zeitraum"].toObject(), QJsonObject({{"alias", ""}, {"value", ""}}));
        QCOMPARE(gstz({QStringLiteral("check"), QStringLiteral("-")}, run.out).code, 0);
        const Run xml = gstz({QStringLiteral("xml"), QStringLiteral("-")}, run.out);
        QCOMPARE(xml.code, 0);
        QVERIFY2(xml.out.contains("v2020\"/>"), xml.out.constData()); // an empty E21
    }

    void fields()
    {
        const Run text = gstz({QStringLiteral("fields")});
        QCOMPARE(text.code, 0);
        QVERIFY(text.out.contains("E21.Vorsatz.AbsPlz  <E21/Vorsatz/AbsPlz>  code of digits; "
                                  "minLength 5, maxLength 5\n"));
        QVERIFY(text.out.contains("E21.Vorsatz.Vorgang  <E21/Vorsatz/Vorgang>  enumeration; "
                                  "Veranlagung = 01, "
                                  "Veranlagung_und_Festsetzung_von_Vorauszahlungen = 04\n"));
        const Run json = gstz({QStringLiteral("fields"), QStringLiteral("--json")});
        QCOMPARE(json.code, 0);
        const QJsonArray all = QJsonDocument::fromJson(json.out).object().value("fields").toArray();
        QCOMPARE(all.size(), text.out.count('\n'));
        QCOMPARE(gstz({QStringLiteral("fields"), QStringLiteral("FILE")}).code, 2);
    }

    void checkUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("check without file") << QStringList({QStringLiteral("check")});
        QTest::newRow("lenient for check")
                << QStringList({QStringLiteral("check"), QStringLiteral("--lenient"), example});
        QTest::newRow("json for xml")
                << QStringList({QStringLiteral("xml"), QStringLiteral("--json"), example});
    }

    void checkUsage()
    {
        QFETCH(QStringList, args);
        const Run run = gstz(args);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.err.count('\n'), 1);
    }

    void helpNamesExitCodes()
    {
        const Run help = gstz({QStringLiteral("--help")});
        for (const char *word : {"check FILE", "fields", "--lenient", "--json", "3 findings"})
            QVERIFY2(help.out.contains(word), word);
    }
};

QTEST_GUILESS_MAIN(TestGstz)
#include "tst_gstz.moc"
