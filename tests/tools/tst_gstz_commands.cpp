// The gstz commands as a user sees them: their output on the shipped example, their errors on
// bad input (exit code, one-line message, no output file left behind), the library's warnings
// and dropped items passed on, no terminal control shown raw, and the German locale.

#include "gstzrun.h"

// Runs the gstz program with given arguments and standard input, then judges it by its exit code
// and the exact bytes on its two output streams. Qt Test calls the private slots one after another
// and feeds a test the rows of the slot with the same name plus "_data", so the two must keep
// matching names, column names and column types. The codes the tests expect are 0 for success, 1
// for input or output that fails, 2 for a wrong command line and 3 when a document's content is
// lost or a comparison is incomplete. Tests share no mutable state: they read the shipped example
// and write only into temporary directories of their own.
class TestGstzCommands : public QObject
{
    Q_OBJECT

private slots:
    void versionAndHelp()
    {
        const Run version = gstz({QStringLiteral("--version")});
        QCOMPARE(version.code, 0);
        // The program's version is compared with the build's macro, but the library's with a
        // literal on the next line, so moving to another library version fails here until the
        // literal is changed on purpose.
        QCOMPARE(version.out, QByteArray("gstz " QUELVO_GSTZ_VERSION_STRING "\n"));
        QCOMPARE(QByteArray(Quelvo::GSTZ::libraryVersion()), QByteArray("2.2.0"));

        const Run help = gstz({QStringLiteral("--help")});
        QCOMPARE(help.code, 0);
        // Only key words are looked for, so the help text may be reworded freely as long as these
        // commands and options stay in it. The word doubles as the failure message, which names
        // the missing one.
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
        // Compact output is a single line: the only line feed is the one that ends it, right after
        // the closing root tag.
        QCOMPARE(compact.out.count('\n'), 1);
        QVERIFY(compact.out.endsWith("</Vorsatz></E21>\n"));
        // The example holds three municipality parts; the summary test below counts the same
        // three.
        QCOMPARE(compact.out.count("<GewSt1D_BS>"), 3);
        QVERIFY(compact.out.contains("<E4100301 alias=\"Firmenname\">Muster Bau GmbH</E4100301>"));
        QVERIFY(compact.out.contains("<E4101002>München</E4101002>"));

        const Run pretty = gstz({QStringLiteral("xml"), QStringLiteral("--pretty"), example});
        QCOMPARE(pretty.code, 0);
        QVERIFY(pretty.out.contains("\n  <GewSt1D>\n    <Allg>\n"));
        // Pretty printing may add only a line feed and spaces between two tags. Taking those out,
        // so that ">\n  <" becomes "><", must give the compact bytes again. The final line feed
        // has no tag after it, so the expression leaves it in place, as compact output has it too.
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
        // With an output file named, standard output stays empty; the document goes to one place
        // only.
        QCOMPARE(toFile.out, QByteArray());
        QCOMPARE(contents(out), compact.out);
    }

    void jsonKeepsTheExample()
    {
        const Run run = gstz({QStringLiteral("json"), example});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        // Parsed documents are compared, so key order and spacing do not count, but a value lost,
        // added or changed by the round trip does.
        QCOMPARE(QJsonDocument::fromJson(run.out), QJsonDocument::fromJson(contents(example)));
        // What the library keeps, read again, is kept unchanged.
        QCOMPARE(gstz({QStringLiteral("json"), QStringLiteral("-")}, run.out).out, run.out);
    }

    void jsonTemplate()
    {
        const Run run = gstz({QStringLiteral("json"), QStringLiteral("--template")});
        QCOMPARE(run.code, 0);
        // A missing key yields an empty object here instead of an error, so a wrong structure
        // shows up in the comparisons that follow. QJsonObject also sorts its keys, which is why
        // the order of the form has to be checked on the raw bytes further down.
        const QJsonObject root = QJsonDocument::fromJson(run.out).object().value("E21").toObject();
        QCOMPARE(root.value("Version").toInt(), 2020);
        // The array holds one empty part, so that whoever fills in the template sees the shape of
        // a part.
        QCOMPARE(root.value("GewSt1D_BS_Array").toArray().size(), 1);
        const QJsonObject untern = root.value("GewSt1D")["Allg"]["Untern"].toObject();
        // Object equality is exact: the field has an alias and a value, both empty, and no other
        // key.
        QCOMPARE(untern.value("E4100301").toObject(), QJsonObject({{"alias", ""}, {"value", ""}}));
        // A wrong step in this chain of keys gives an undefined value and so an empty string,
        // which differs from "None"; the comparison therefore proves the path as well as the
        // value.
        QCOMPARE(root.value("Vorsatz")["Rueckuebermittlung"]["Bescheid"]["value"].toString(),
                 QStringLiteral("None"));
        // In the form's order, the version first.
        QVERIFY(run.out.startsWith("{\n    \"E21\": {\n        \"Version\": 2020,\n"
                                   "        \"GewSt1D\": {\n            \"Allg\": {\n"
                                   "                \"Untern\": {\n"));
        // A host can fill the template in and read it back.
        QCOMPARE(gstz({QStringLiteral("xml"), QStringLiteral("-")}, run.out).code, 0);
    }

    void summaryOfExample()
    {
        const Run run = gstz({QStringLiteral("summary"), example});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        // Decoding before splitting makes later positions count characters and not bytes, so that
        // "ü" in a city's name takes one column.
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        // Each text must stand in exactly one line: none means it is missing, two mean it is
        // printed twice. The spaces inside the texts belong to the check, since they fix the
        // column where the values start.
        for (const char *text :
             {"Tax number  9181081508155",
              "Sender      Muster Bau GmbH, Leopoldstraße 12, 80802 München",
              "Name        Muster Bau GmbH",
              "Kind        1 Par_29_Absatz_1_Nummer_1_GewStG_Regelfall",
              "Zerl1  Arbeitslöhne  €     2,450,000", "Municipality parts (GewSt1D_BS): 3"})
            QVERIFY2(lines.filter(QString::fromUtf8(text)).size() == 1, text);

        // The table: a header, one row per part, a total; columns start at one position.
        const int head = lines.indexOf(QRegularExpression(QStringLiteral("^ +Gemeinde .*")));
        // indexOf gives -1 when no line matches. Zero would be wrong as well, because the facts
        // about the declaration come before the table.
        QVERIFY(head > 0);
        const QString header = lines.at(head);
        // Four rows follow the header: the three parts at index 0 to 2 and the total at index 3.
        const QStringList rows = lines.mid(head + 1, 4);
        const QStringList cities = {QStringLiteral("München"), QStringLiteral("Augsburg"),
                                    QStringLiteral("Ingolstadt")};
        for (int i = 0; i < 3; ++i) {
            // The city is aligned to the left, so it starts exactly where its column's heading
            // starts.
            QCOMPARE(rows.at(i).indexOf(cities.at(i)), header.indexOf(QLatin1String("E4101002")));
            // The key is eight digits beginning with 09. Both searches include the space in front,
            // so the two positions are compared like with like.
            QCOMPARE(rows.at(i).indexOf(QRegularExpression(QStringLiteral(" 09\\d{6} "))),
                     header.indexOf(QLatin1String(" E4101103")));
            QCOMPARE(rows.at(i).size(), header.size()); // figures aligned to the right
            // The part's number is aligned to the right under "Gemeinde", a heading of eight
            // letters, so a single digit stands under the last one, 7 after the first. If the
            // heading started at position 2, the digit would stand at 9. The search takes the
            // first such digit in the row, so the number must come before the other figures.
            QCOMPARE(rows.at(i).indexOf(QString::number(i + 1)),
                     header.indexOf(QLatin1String("Gemeinde")) + 7);
        }
        // The two spaces in front make sure the whole figure is matched and not the end of a
        // longer one such as 1,650,000.
        QVERIFY(rows.at(1).endsWith(QLatin1String("  650,000")));
        // The parts add up to 2,450,000, the same figure as the wages line checked above.
        QVERIFY(rows.at(3).contains(QRegularExpression(QStringLiteral("^ +Total +2,450,000$"))));
    }

    void badInput_data()
    {
        QTest::addColumn<QStringList>("args"); // FILE stands for the input file written
        // Null and empty differ here: QByteArray() writes no file at all, while QByteArray("")
        // writes a file of zero bytes, which is an error of its own.
        QTest::addColumn<QByteArray>("input"); // null: no input file
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message"); // a regular expression for the whole line

        // The word FILE is a placeholder that the test replaces with the path of in.json in its
        // temporary directory, which is not known when the rows are built.
        const QStringList xml = {QStringLiteral("xml"), QStringLiteral("FILE")};
        // Shared by two rows, since an "E21" that is a number and an "E21" that is absent must
        // give the same message.
        const QString notDeclaration = QStringLiteral(
                "^gstz: .*in\\.json: not a declaration: no \"E21\" object at the top "
                "level$");
        QTest::newRow("no such file")
                << xml << QByteArray() << 1
                << QStringLiteral("^gstz: cannot read .*in\\.json: No such file or directory$");
        // Only the start of the message is fixed; the reason after the colon is the system's and
        // is left open.
        QTest::newRow("a directory")
                << QStringList({QStringLiteral("json"), QStringLiteral(".")}) << QByteArray() << 1
                << QStringLiteral("^gstz: cannot read \\.: .+$");
        QTest::newRow("no JSON")
                << xml
                << QByteArray("{\n  \"E21\": {\n    \"Version\": 2020,\n    \"Vorsatz\": }\n}") << 1
                << QStringLiteral("^gstz: .*in\\.json:4:16: not well-formed JSON: \"}\" where a "
                                  "value should stand$");
        // Columns count characters, not bytes. The stray text begins at character 20; because "ü"
        // takes two bytes in UTF-8, a count of bytes would give 21.
        QTest::newRow("no JSON, after text with umlauts")
                << xml << QByteArray("{\"AbsOrt\": \"Fürth\" \"x\"}") << 1
                << QStringLiteral("^gstz: .*in\\.json:1:20: not well-formed JSON: .+$");
        QTest::newRow("empty") << xml << QByteArray("") << 1
                               << QStringLiteral("^gstz: .*in\\.json: the input is empty$");
        QTest::newRow("array") << xml << QByteArray("[{\"E21\": {}}]") << 1
                               << QStringLiteral("^gstz: .*in\\.json: not a declaration: the "
                                                 "document is a JSON array, not an object$");
        QTest::newRow("E21 no object")
                << xml << QByteArray("{\"E21\": 2020}") << 1 << notDeclaration;
        QTest::newRow("no E21") << xml << QByteArray("{\"E22\": {\"Version\": 2020}}") << 1
                                << notDeclaration;
        // Goes through summary instead of xml, so the check of the version is seen to hold for a
        // second command.
        QTest::newRow("version 2019")
                << QStringList({QStringLiteral("summary"), QStringLiteral("FILE")})
                << QByteArray("{\"E21\": {\"Version\": 2019, \"Vorsatz\": {}}}") << 1
                << QStringLiteral("^gstz: .*in\\.json: version 2019 found; this program reads "
                                  "version 2020 only$");
        QTest::newRow("version as text")
                << xml << QByteArray("{\"E21\": {\"Version\": \"2020\"}}") << 1
                << QStringLiteral(
                           "^gstz: .*: \"Version\" is the text \"2020\"; it must be the number "
                           "2020$");
        // The length 12 must be given, or the array would end at the first zero byte. The data is
        // a byte order mark, a brace and the unit 0x00110000, each of four bytes. The bad unit
        // therefore begins at byte 9, counted from 1, but in column 2, because the mark is not
        // counted as a character.
        QTest::newRow("UTF-32 with a unit beyond Unicode")
                << xml << QByteArray("\xff\xfe\x00\x00{\x00\x00\x00\x00\x00\x11\x00", 12) << 1
                << QStringLiteral("^gstz: .*in\\.json:1:2: not UTF-32LE: the unit 0x00110000 at "
                                  "byte 9 is beyond U\\+10FFFF: no character$");
        QTest::newRow("no version") << xml << QByteArray("{\"E21\": {\"Vorsatz\": {}}}") << 1
                                    << QStringLiteral("^gstz: .*in\\.json: \"E21\" has no "
                                                      "\"Version\"; this program reads version "
                                                      "2020$");
        // Input from "-" has no path, so the message names it as <stdin>.
        QTest::newRow("standard input")
                << QStringList({QStringLiteral("xml"), QStringLiteral("-")})
                << QByteArray("{\"E21\": {\"Version\": 2021}}") << 1
                << QStringLiteral("^gstz: <stdin>: version 2021 found; .+$");

        // A valid document for the rows that follow, so that only the command line can be at fault
        // and the expected code is 2 and not 1.
        const QByteArray good = "{\"E21\": {\"Version\": 2020}}";
        // The test appends "-o" and a path to every row, so the program does get arguments here,
        // but none of them is a command.
        QTest::newRow("no command")
                << QStringList() << good << 2 << QStringLiteral("^gstz: no command given .+$");
        QTest::newRow("unknown command")
                << QStringList({QStringLiteral("html"), QStringLiteral("FILE")}) << good << 2
                << QStringLiteral("^gstz: unknown command \"html\"; see --help$");
        // The path given to "-o" must not be taken for the missing input file.
        QTest::newRow("no file") << QStringList({QStringLiteral("xml")}) << good << 2
                                 << QStringLiteral("^gstz: no input FILE given .+$");
        // Both placeholders become the same path; a second file is refused even when it repeats
        // the first.
        QTest::newRow("two files") << (xml + QStringList {QStringLiteral("FILE")}) << good << 2
                                   << QStringLiteral("^gstz: unexpected argument .+$");
        // A template is made without any input, so a file next to --template is one argument too
        // many.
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

        // The function runs once per row, each time with a new directory, so no file of one row
        // can affect the next.
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.json"));
        if (!input.isNull())
            write(in, input);
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        // The output file exists beforehand with known content. A program that opened it for
        // writing before it had checked its input would empty it, and the last comparison would
        // show that.
        write(out, "kept");
        // The anchors limit the replacement to arguments that are exactly FILE.
        args.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), in);
        // Taken after both files are written and before the program runs, so that a temporary file
        // left behind shows up as an extra entry.
        const QStringList before = entries(dir.path());

        // The input is also given on standard input, which the row that reads from "-" needs.
        const Run run = gstz(args << QStringLiteral("-o") << out, input, dir.path());
        QCOMPARE(run.code, code);
        QCOMPARE(run.out, QByteArray());
        // Exactly one line feed means exactly one line; trimming then removes it before the row's
        // expression is matched against the line.
        QCOMPARE(run.err.count('\n'), 1);
        const QString line = QString::fromUtf8(run.err).trimmed();
        QVERIFY2(QRegularExpression(message).match(line).hasMatch(), qPrintable(line));
        QCOMPARE(entries(dir.path()), before);
        QCOMPARE(contents(out), QByteArray("kept"));
    }

    void warningsPassedOn_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QByteArray>("written");

        // "12a" is read as empty, so the expected XML has no Gemeinde element at all: BS follows
        // directly on the opening tag of the part. The index in the warning's path counts from 1,
        // so [1] is the first part.
        QTest::newRow("number that does not convert") << QByteArray(
                R"({"E21": {"Version": 2020, "GewSt1D_BS_Array": [)"
                R"({"Gemeinde": {"value": "12a"}, "BS": {"E4101002": {"value": "Fürth"}, )"
                R"("E4101103": {"value": "09563000"}}}]}})")
                                                      << QStringLiteral(
                                                                 "warning: "
                                                                 "E21.GewSt1D_BS_Array[1].Gemeinde:"
                                                                 " "
                                                                 "\"12a\" is no whole number in "
                                                                 "decimal digits: read as empty")
                                                      << QByteArray(
                                                                 "<GewSt1D_BS><BS><E4101002>Fürth</"
                                                                 "E4101002><E4101103>09563000</"
                                                                 "E4101103></BS></GewSt1D_BS>");
        QByteArray six;
        // Builds six scales named Zerl1 to Zerl5 and then Zerl1 again, since (6 - 1) % 5 + 1 is 1.
        // The second field holds the running number 1 to 6, which tells the sixth item from the
        // first although they share a name.
        for (int i = 1; i <= 6; ++i)
            six += QByteArray(i > 1 ? "," : "") + "{\"Zerlegungsmassstab\": {\"value\": \"Zerl"
                    + QByteArray::number((i - 1) % 5 + 1) + "\"}, \"E4100911\": {\"value\": \""
                    + QByteArray::number(i) + "\"}}";
        // The expected output runs from the fifth item straight to the closing tags, which shows
        // that the sixth is gone and that the first five are the ones kept.
        QTest::newRow("more scales than the limit")
                << QByteArray(R"({"E21": {"Version": 2020, "GewSt1D": {"Ang_Zerl": {"Abweichung": )"
                              R"({"Zerl_Array": [)"
                              + six + "]}}}}}")
                << QStringLiteral(
                           "warning: E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[6]: 6 items; "
                           "at most 5 are kept: item 6 is dropped")
                << QByteArray("<Zerlegungsmassstab>Zerl5</Zerlegungsmassstab><E4100911>5</"
                              "E4100911></Zerl></Abweichung>");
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
        // Compared as a whole: a second line, such as the library's own wording of the same loss,
        // would fail here.
        QCOMPARE(QString::fromUtf8(run.err), warning + QLatin1Char('\n'));
        QVERIFY2(run.out.contains(written), run.out.constData());
    }

    // Items beyond a list's limit, dropped while reading, are a finding with their place and
    // number for every command that reads a document, never the library's raw warning; diff
    // never calls two such documents equal.
    void droppedItems_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b"); // differs from a only in the seventh scale
        // Gives seven scales with the values 1 to 6 and then the given last one. With 7 and 8 as
        // last values the two documents differ only in an item beyond the limit of five, so what
        // is kept of them is identical.
        const auto json = [](int last) {
            QByteArray scales;
            for (int i = 1; i <= 7; ++i)
                scales += QByteArray(i > 1 ? "," : "") + "{\"E4101003\": {\"value\": \""
                        + QByteArray::number(i == 7 ? last : i) + "\"}}";
            return "{\"E21\": {\"Version\": 2020, \"GewSt1D_BS_Array\": [{\"Gemeinde\": "
                   "{\"value\": \"1\"}, \"BS\": {\"Zerl_MS\": {\"Zerl_Array\": ["
                    + scales + "]}}}]}}";
        };
        // The same seven scales as XML, so that both readers are held to the same finding.
        const auto xml = [](int last) {
            QByteArray scales;
            for (int i = 1; i <= 7; ++i)
                scales += "<Zerl><E4101003>" + QByteArray::number(i == 7 ? last : i)
                        + "</E4101003></Zerl>";
            return "<E21 version=\"2020\" xmlns=\"http://finkonsens.de/elster/elstererklaerung/"
                   "gewstz/e21/v2020\"><GewSt1D_BS><Gemeinde>1</Gemeinde><BS><Zerl_MS>"
                    + scales + "</Zerl_MS></BS></GewSt1D_BS></E21>";
        };
        QTest::newRow("JSON") << json(7) << json(8);
        QTest::newRow("XML") << xml(7) << xml(8);
    }
    void droppedItems()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QTemporaryDir dir;
        const QString fileA = dir.filePath(QStringLiteral("a"));
        const QString fileB = dir.filePath(QStringLiteral("b"));
        write(fileA, a);
        write(fileB, b);
        // The path names the first item dropped, [6], and the text gives the whole range.
        const QByteArray finding = "E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[6]: 7 items; "
                                   "at most 5 are kept: items 6 to 7 are dropped";
        // The word belongs to the library's raw warning. Both streams are searched, since the
        // warning would be wrong on either.
        const auto noRawWarning = [](const Run &run) {
            return !run.err.contains("Arraygrenze") && !run.out.contains("Arraygrenze");
        };

        const Run check = gstz({QStringLiteral("check"), fileA});
        // The check succeeds in reading the document but has something to report, hence 3 and not
        // 1. Its findings are its result and go to standard output.
        QCOMPARE(check.code, 3);
        QVERIFY2(check.out.contains(finding + '\n'), check.out.constData());
        const Run xml = gstz({QStringLiteral("xml"), fileA});
        // Without --lenient, xml does not pass over lost content: it ends with 3 and gives the
        // finding on standard error.
        QCOMPARE(xml.code, 3);
        QVERIFY2(xml.err.contains(finding + '\n'), xml.err.constData());
        const Run summary = gstz({QStringLiteral("summary"), fileA});
        // Summary only shows the document, so the loss is a warning and the code stays 0; report
        // does the same but carries the finding in its own output.
        QCOMPARE(summary.code, 0);
        QVERIFY2(summary.err.startsWith("warning: " + finding + '\n'), summary.err.constData());
        const Run report = gstz({QStringLiteral("report"), fileA});
        QCOMPARE(report.code, 0);
        QVERIFY(report.out.contains("items 6 to 7 are dropped"));
        for (const Run *run : {&check, &xml, &summary, &report})
            QVERIFY2(noRawWarning(*run), run->err.constData());

        const Run diff = gstz({QStringLiteral("diff"), fileA, fileB});
        // Nothing differs in what was kept, yet 0 would claim that the documents are equal. Code 3
        // with empty output says that the comparison is incomplete.
        QCOMPARE(diff.code, 3);
        QCOMPARE(diff.out, QByteArray());
        // One warning per file, the first file's first. The three values are put in by a single
        // call to arg, so a percent sign in a path is not taken for a placeholder.
        QCOMPARE(QString::fromUtf8(diff.err),
                 QStringLiteral("warning: %1: %3\nwarning: %2: %3\n")
                         .arg(fileA, fileB, QString::fromUtf8(finding)));
        const Run diffJson = gstz({QStringLiteral("diff"), QStringLiteral("--json"), fileA, fileB});
        QCOMPARE(diffJson.code, 3);
        // With --json the notes are part of the JSON document, so standard error stays empty and a
        // program reading the output gets everything from one stream.
        QCOMPARE(diffJson.err, QByteArray());
        const QJsonObject changes = QJsonDocument::fromJson(diffJson.out).object();
        QCOMPARE(changes.value("changes").toArray(), QJsonArray());
        QCOMPARE(changes.value("notes").toArray(),
                 QJsonArray({fileA + QStringLiteral(": ") + QString::fromUtf8(finding),
                             fileB + QStringLiteral(": ") + QString::fromUtf8(finding)}));
        // The same document on both sides still differs from nothing it can see, but its
        // comparison is incomplete: not "no change".
        QCOMPARE(gstz({QStringLiteral("diff"), fileA, fileA}).code, 3);
        QVERIFY(noRawWarning(diff) && noRawWarning(diffJson));
    }

    // Every control a terminal acts on, in a document's texts and keys, reaches no standard
    // stream of a command for a person raw: each is shown as its escape.
    void noControlReachesTheTerminal_data()
    {
        QTest::addColumn<bool>("xml"); // else JSON
        QTest::newRow("JSON") << false;
        QTest::newRow("XML") << true;
    }
    void noControlReachesTheTerminal()
    {
        QFETCH(bool, xml);
        // XML 1.0 carries no C0 control but tab, line feed and carriage return.
        QString controls;
        // For JSON this takes all C0 controls but the line feed, 31 characters; for XML only tab
        // and carriage return. The line feed is left out because it legitimately ends lines in the
        // output and could not be told from a raw one.
        for (char16_t c = 0; c < 0x20; ++c) {
            if (c != u'\n' && (!xml || c == u'\t' || c == u'\r'))
                controls += QChar(c);
        }
        // Delete and the C1 controls, which XML 1.0 can carry, so they are used for both formats.
        for (char16_t c = 0x7f; c <= 0x9f; ++c)
            controls += QChar(c);
        // The characters that embed, override or isolate the direction of text; a terminal that
        // obeys them shows text in another order than it is stored.
        for (char16_t c : {0x202a, 0x202b, 0x202c, 0x202d, 0x202e, 0x2066, 0x2067, 0x2068, 0x2069})
            controls += QChar(c);
        // The letters at both ends give the replacements below something fixed to find, and keep
        // the controls inside the text, where trimming would not reach them.
        const QString text = QStringLiteral("A") + controls + QStringLiteral("Z");
        const auto document = [&](const QString &name) {
            if (xml) {
                QByteArray out;
                QXmlStreamWriter writer(&out);
                writer.writeStartElement(QStringLiteral("E21"));
                writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2020"));
                writer.writeDefaultNamespace(QStringLiteral(
                        "http://finkonsens.de/elster/elstererklaerung/gewstz/e21/v2020"));
                writer.writeStartElement(QStringLiteral("GewSt1D"));
                writer.writeStartElement(QStringLiteral("Allg"));
                writer.writeStartElement(QStringLiteral("Untern"));
                writer.writeTextElement(QStringLiteral("E4100301"), name);
                // Closes all elements still open, so no end tags are written by hand above.
                writer.writeEndDocument();
                // The writer leaves out what XML cannot carry; put the characters back.
                return out.replace(QStringLiteral("AZ").toUtf8(), text.toUtf8());
            }
            // The controls stand both in a value and in a key, since a key reaches the output by
            // another way: through the finding that names it.
            QJsonObject untern {
                    {QStringLiteral("E4100301"), QJsonObject {{QStringLiteral("value"), name}}},
                    {text, QJsonObject()}}; // an unknown key, named in findings
            return QJsonDocument(
                           QJsonObject {
                                   {QStringLiteral("E21"),
                                    QJsonObject {
                                            {QStringLiteral("Version"), 2020},
                                            {QStringLiteral("GewSt1D"),
                                             QJsonObject {{QStringLiteral("Allg"),
                                                           QJsonObject {{QStringLiteral("Untern"),
                                                                         untern}}}}}}}})
                    .toJson();
        };
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a"));
        const QString b = dir.filePath(QStringLiteral("b"));
        // For XML the plain "AZ" goes in, and the document function swaps in the text with the
        // controls; JSON takes the text directly, because its writer can escape them.
        write(a, document(xml ? QStringLiteral("AZ") : text));
        write(b,
              document(xml ? QStringLiteral("AZ") : text)
                      .replace("AZ", "BZ")
                      .replace("A\t", "B\t")
                      .replace("A\\u0000", "B\\u0000"));
        // Makes sure one of the replacements took effect; with equal files, diff would have no
        // changed text to show and would pass without proving anything.
        QCOMPARE(contents(b) == contents(a), false);

        // Each command and the streams it writes for a person.
        const QList<QPair<QStringList, bool>> runs {
                {{QStringLiteral("check"), a}, true},
                {{QStringLiteral("check"), QStringLiteral("--json"), a}, false},
                {{QStringLiteral("summary"), a}, true},
                {{QStringLiteral("diff"), a, b}, true},
                {{QStringLiteral("diff"), QStringLiteral("--json"), a, b}, false},
                {{QStringLiteral("xml"), a}, false},
                {{QStringLiteral("xml"), QStringLiteral("--lenient"), a}, false},
                {{QStringLiteral("json"), QStringLiteral("--lenient"), a}, false},
                {{QStringLiteral("report"), a}, false},
        };
        // Covers the same characters as the test text, with a gap at \x{a}, so line feeds are
        // allowed.
        static const QRegularExpression raw(
                QStringLiteral("[\\x{0}-\\x{9}\\x{b}-\\x{1f}\\x{7f}-\\x{9f}\\x{202a}-\\x{202e}\\x{"
                               "2066}-\\x{2069}]"));
        // The flag beside the arguments tells whether standard output is meant for a person. Where
        // it is false, that stream holds JSON, XML or a report, and only standard error is
        // searched.
        for (const auto &[args, output] : runs) {
            const Run run = gstz(args);
            // Codes 1 and 2 mean that the command gave up on its input or its arguments. It would
            // then have printed none of the document's texts, and the search below would pass for
            // the wrong reason. Code 3 is fine, since the document has an unknown key.
            QVERIFY2(run.code >= 0 && run.code != 1 && run.code != 2, qPrintable(args.join(' ')));
            for (const QByteArray *stream : {output ? &run.out : nullptr, &run.err}) {
                if (!stream)
                    continue;
                const QRegularExpressionMatch found = raw.match(QString::fromUtf8(*stream));
                // The message names the character found in hexadecimal, so a raw tab is reported
                // as U+9. If only the search for a zero byte succeeds, nothing is captured and the
                // message says U+0.
                QVERIFY2(!found.hasMatch() && !stream->contains('\0'),
                         qPrintable(args.join(' ') + QStringLiteral(": U+")
                                    + QString::number(found.captured().isEmpty()
                                                              ? 0
                                                              : found.captured().at(0).unicode(),
                                                      16)));
            }
        }
        const Run summary = gstz({QStringLiteral("summary"), a});
        QVERIFY2(summary.out.contains("\\u0009") && summary.out.contains("\\u009F")
                         && summary.out.contains("\\u202E"),
                 summary.out.constData());
    }

    // What was typed on the command line is quoted back in a usage message: shown escaped too.
    void noControlFromTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        // The argument holds the escape sequence that clears the screen; the last row holds the
        // one that sets a window's title.
        QTest::newRow("unknown option")
                << QStringList {QStringLiteral("xml"), QStringLiteral("--b\x1b[2Jad")};
        QTest::newRow("unknown command") << QStringList {QStringLiteral("x\u202eml")};
        QTest::newRow("unexpected argument")
                << QStringList {QStringLiteral("fields"), QStringLiteral("a\x1b]0;owned\x07")};
    }
    void noControlFromTheCommandLine()
    {
        QFETCH(QStringList, args);
        const Run run = gstz(args);
        QCOMPARE(run.code, 2);
        // The three bytes are U+202E in UTF-8, since standard error is searched here without
        // decoding.
        QVERIFY2(!run.err.contains('\x1b') && !run.err.contains('\x07')
                         && !run.err.contains("\xe2\x80\xae"),
                 run.err.constData());
        // Which escape appears depends on the row: two rows carry the escape character, one the
        // direction override. Finding one of them shows that the argument was quoted back and not
        // just dropped.
        QVERIFY2(run.err.contains("\\u001B") || run.err.contains("\\u202E"), run.err.constData());
    }

#ifdef Q_OS_UNIX
    // In German, the system's reason is the C library's German text, as cat gives it.
    void systemReasonInGerman()
    {
        // Without the locale the C library would fall back to English, and the test could not show
        // anything, so it fails with a hint. The pattern ignores case and makes the hyphen
        // optional, because systems list the name as de_DE.utf8 or de_DE.UTF-8.
        if (QProcess::execute(QStringLiteral("/bin/sh"),
                              {QStringLiteral("-c"),
                               QStringLiteral("locale -a | grep -qix 'de_DE\\.utf-\\?8'")})
            != 0)
            QFAIL("the locale de_DE.UTF-8 is missing: scripts/deps.sh generates it");
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing.json"));
        const QString german = QStringLiteral("de_DE.UTF-8");
        // Runs cat instead of gstz in the same locale on the same missing file, so the expected
        // text comes from the system and no German wording is fixed here.
        const Run cat = gstz({missing}, {}, {}, QStringLiteral("/bin/cat"), german);
        // Takes what follows the last colon and space, with the line feed at the end; the
        // comparisons with endsWith below therefore also prove that nothing comes after the
        // reason.
        const QByteArray reason = cat.err.mid(cat.err.lastIndexOf(": ") + 2);
        // If cat answered in English, the locale had no effect and the comparisons below would
        // prove nothing about German.
        QVERIFY2(reason != "No such file or directory\n", reason.constData());
        const Run check = gstz({QStringLiteral("check"), missing}, {}, {},
                               QStringLiteral(GSTZ_PROGRAM), german);
        QCOMPARE(check.code, 1);
        QVERIFY2(check.err.endsWith(": " + reason), check.err.constData());
        // The directory "no" does not exist, so opening the output fails for the same reason as
        // opening a missing input, and the text from cat serves for both.
        const Run xml = gstz({QStringLiteral("xml"), example, QStringLiteral("-o"),
                              dir.filePath(QStringLiteral("no/out.xml"))},
                             {}, {}, QStringLiteral(GSTZ_PROGRAM), german);
        QCOMPARE(xml.code, 1);
        QVERIFY2(xml.err.endsWith(": " + reason), xml.err.constData());
    }
#endif

    // The C locale follows the user's, for the system's reasons; no byte written depends on
    // it: numbers are written as Qt writes them, not as the locale's printf would.
    void bytesUnderGermanLocale_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("translated"); // the command's texts are the user's language
        // Rows marked false hold data alone and must be the same bytes in any language. Rows
        // marked true contain sentences for a reader, so they are compared only while the language
        // of the messages stays English.
        QTest::newRow("xml") << QStringList({QStringLiteral("xml"), example}) << false;
        QTest::newRow("xml --pretty")
                << QStringList({QStringLiteral("xml"), QStringLiteral("--pretty"), example})
                << false;
        QTest::newRow("json") << QStringList({QStringLiteral("json"), example}) << false;
        QTest::newRow("json --template")
                << QStringList({QStringLiteral("json"), QStringLiteral("--template")}) << false;
        QTest::newRow("summary") << QStringList({QStringLiteral("summary"), example}) << true;
        QTest::newRow("check --json")
                << QStringList({QStringLiteral("check"), QStringLiteral("--json"), example})
                << true;
        QTest::newRow("report") << QStringList({QStringLiteral("report"), example}) << true;
    }
    void bytesUnderGermanLocale()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, translated);
        // The reference: the same command in the helper's default environment.
        const Run english = gstz(args);
        QCOMPARE(english.code, 0);
        // Numbers and everything else of the C locale German, the messages English.
        QProcess process;
        // Only two categories become German, so the process is set up here and not through the
        // helper, which takes one locale for everything. A number formatted by the C library would
        // now get a decimal comma, and the comparison of the bytes would show it.
        QProcessEnvironment env = speaking(QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LC_NUMERIC"), QStringLiteral("de_DE.UTF-8"));
        env.insert(QStringLiteral("LC_CTYPE"), QStringLiteral("de_DE.UTF-8"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(GSTZ_PROGRAM), args);
        // Gives up after 60 seconds, so a program that hangs fails the test instead of blocking
        // it.
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), english.out);
        // With everything German, translated texts rightly differ from the English reference, so
        // only the rows without them are compared.
        if (!translated) {
            const Run german =
                    gstz(args, {}, {}, QStringLiteral(GSTZ_PROGRAM), QStringLiteral("de_DE.UTF-8"));
            QCOMPARE(german.code, 0);
            QCOMPARE(german.out, english.out);
        }
    }
};

// The class with Q_OBJECT is defined in a source file, so the output of moc has to be included
// after it, as the last line does; without that the meta-object through which Qt Test finds the
// slots would be undefined at link time.
QUELVO_TEST_MAIN(TestGstzCommands)
#include "tst_gstz_commands.moc"
