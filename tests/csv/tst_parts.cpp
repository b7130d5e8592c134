// gstz parts and replace-parts as a clerk runs them: 150 parts out to CSV and back, a German
// spreadsheet's file, a bad figure, Windows-1252, what the CSV cannot carry, the totals, the
// shipped example, and the CSV through LibreOffice Calc's .xlsx and back.

#include "runprogram.h"
#include "testutil.h"
#include "translated.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// exampleFile is built from sourceDir, and objects of one source file are initialised in the order
// of their definitions, so sourceDir has to stay first.
const QString sourceDir = QStringLiteral(QUELVO_SOURCE_DIR);
const QString exampleFile = sourceDir + QStringLiteral("/examples/declaration.json");

using Run = ProgramRun;

// The program gets empty standard input here; gstzWithInput is the helper for a test that pipes
// something in.
Run run(const QString &program, const QStringList &args, const QString &dir,
        const QString &lang = QStringLiteral("C.UTF-8"))
{
    return runProgram(program, args, {}, lang, dir);
}

// Relative file names are resolved in dir, so a test that names files in m_dir has to pass its
// path; the default is the temporary folder itself. C.UTF-8 keeps the messages in English, as the
// expected texts are, apart from the runs that pass de_DE.UTF-8.
Run gstz(const QStringList &args, const QString &dir = QDir::tempPath(),
         const QString &lang = QStringLiteral("C.UTF-8"))
{
    return run(QStringLiteral(GSTZ_PROGRAM), args, dir, lang);
}

Run gstzWithInput(const QStringList &args, const QByteArray &input, const QString &dir)
{
    return runProgram(QStringLiteral(GSTZ_PROGRAM), args, input, QStringLiteral("C.UTF-8"), dir);
}

using TestUtil::contents;

using TestUtil::writeFile;

QJsonObject leaf(const QString &value)
{
    return {{QStringLiteral("value"), value}};
}

// Part i of the 150: every column used, texts with quotes, separators and umlauts, postal codes
// and keys with leading zeros, zero figures (printed), the largest figure of 11 digits.
QJsonObject partNumber(int i)
{
    // Postal codes start at 01067 and have a leading zero up to i = 14 (09649). The keys run from
    // 01001000 to 09495639, so every one has a leading zero: once a spreadsheet has dropped them
    // all, the column has no key left that speaks against putting them back.
    QJsonObject bs {
            {"E4101009", leaf(QString::number((1067 + i * 613) % 100000).rightJustified(5, '0'))},
            {"E4101002",
             leaf(i % 4 ? QStringLiteral("Gemeinde %1 ä").arg(i) : "Bad \"Tölz\"; Ort")},
            {"E4101102",
             leaf(i % 3 ? QStringLiteral("Hauptstraße %1").arg(i) : "Am \"Alten\" Markt; 3")},
            {"E4101103", leaf(QString::number(1001000 + i * 57011).rightJustified(8, '0'))},
    };
    // The optional elements come at different steps, so the parts hold them in changing
    // combinations. Part 0 meets all the conditions and so has every one of them, with 0 as its
    // figures.
    if (i % 7 == 0)
        bs.insert("E4101301", leaf("Ja"));
    if (i % 11 == 0)
        bs.insert("E4101010", leaf("Ja"));
    if (i % 5 == 0)
        bs.insert("PersG_EU", QJsonObject {{"E4101008", leaf(QString::number(i * 31))}});
    QJsonArray scales;
    // Part 149 has the largest figure, every thirteenth part from 0 on has a zero, and the others
    // have i * 1000 + 7, so part 1 has 1007.
    const QString first = i == 149 ? "99999999999"
            : i % 13 == 0          ? "0"
                                   : QString::number(i * 1000 + 7);
    scales.append(QJsonObject {{"Zerlegungsmassstab", leaf("Zerl1")}, {"E4101003", leaf(first)}});
    // Only even parts have the second scale, so in the CSV the Zerl3 cell of every other row is
    // empty and must come back as no entry, not as 0.
    if (i % 2 == 0)
        scales.append(QJsonObject {{"Zerlegungsmassstab", leaf("Zerl3")},
                                   {"E4101003", leaf(QString::number(i))}});
    bs.insert("Zerl_MS", QJsonObject {{"Zerl_Array", scales}});
    return {{"Gemeinde", leaf(QString::number(i + 1))}, {"BS", bs}};
}

// The example with @p parts in place of its own.
QByteArray exampleWith(const QJsonArray &parts)
{
    // QJsonObject hands out copies, so the changed root has to be inserted into the document
    // again. The example's totals stay as they are and need not match the sums of the new parts,
    // which replace-parts may then note on standard error.
    QJsonObject document = QJsonDocument::fromJson(contents(exampleFile)).object();
    QJsonObject root = document.value("E21").toObject();
    root.insert("GewSt1D_BS_Array", parts);
    document.insert("E21", root);
    return QJsonDocument(document).toJson();
}

QByteArray manyParts()
{
    QJsonArray parts;
    for (int i = 0; i < 150; ++i)
        parts.append(partNumber(i));
    return exampleWith(parts);
}

QJsonValue partsOf(const QByteArray &json)
{
    // Output that is no JSON, or lacks a member on the way, gives an undefined value, which
    // compares unequal to the expected array rather than stopping the test.
    return QJsonDocument::fromJson(json).object().value("E21").toObject().value("GewSt1D_BS_Array");
}

const char soffice[] = "soffice";
const char installHint[] = "install it: sudo apt-get install libreoffice-calc-nogui (Debian), "
                           "or scripts/deps.sh --tests";

} // namespace

// The tests run one after the other on one temporary folder, which is removed with the object.
// Names such as p.csv and many.json are used again and written afresh by each test, and a test
// that checks for a missing output removes it first.
class TestParts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // parts FILE, then replace-parts FILE with that CSV: the declaration comes back unchanged.
    void verifyRoundTrip(const QStringList &partsOptions)
    {
        QVERIFY(writeFile(path("many.json"), manyParts()));
        const Run parts = gstz(QStringList {"parts", "many.json", "-o", "many.csv"} + partsOptions,
                               m_dir.path());
        // Every value of the 150 parts has a column, so parts must have nothing to warn about.
        QCOMPARE(parts.err, QByteArray());
        QCOMPARE(parts.code, 0);
        // One row for the header and 150 for the parts. No text of partNumber holds a line break,
        // so each CRLF is the end of a row.
        QCOMPARE(contents(path("many.csv")).count("\r\n"), 151);
        const Run back = gstz({"replace-parts", "many.json", "many.csv"}, m_dir.path());
        QCOMPARE(back.code, 0);
        // The result is compared with what gstz json makes of the same file, not with the file
        // itself: both have passed through the program's own writer, so layout and spellings it
        // changes, such as the leading zero of a postal code (germanSpreadsheet), do not matter.
        QCOMPARE(back.out, gstz({"json", "many.json"}, m_dir.path()).out);
        QVERIFY(writeFile(path("back.json"), back.out));
        QCOMPARE(gstz({"diff", "many.json", "back.json"}, m_dir.path()).code, 0);
    }

private slots:
    // When initTestCase fails, Qt Test runs none of the other tests, so they may take the folder
    // for granted.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void roundTripOf150Parts_data()
    {
        // With --labels the header row has labels instead of element names; replace-parts gets no
        // matching option and has to recognise the columns from either.
        QTest::addColumn<QStringList>("options");
        QTest::newRow("elements") << QStringList();
        QTest::newRow("German labels") << QStringList {"--labels"};
    }

    void roundTripOf150Parts()
    {
        QFETCH(QStringList, options);
        verifyRoundTrip(options);
    }

    // As German Excel or LibreOffice saves it: a byte order mark, ';', CRLF, German labels,
    // thousands separators, a quoted street holding a quote and the separator, blank rows.
    void germanSpreadsheet()
    {
        // The literal is broken after \x9f where an e follows, because e is a hex digit and would
        // become part of the escape. The last two rows, one of separators alone and one empty,
        // must not become parts.
        const QByteArray csv =
                "\xef\xbb\xbfNummer;Postleitzahl;Gemeinde (Ort);Stra\xc3\x9f"
                "e und Hausnummer;Amtlicher Gemeindeschl\xc3\xbcssel;"
                "Mehrgemeindliche Betriebsst\xc3\xa4tte;Zerlegungsma\xc3\x9fstab 1\r\n"
                "1;01067;Dresden;\"Am \"\"Alten\"\" Markt; 3\";14612000;;1.380.000\r\n"
                "2;80802;M\xc3\xbcnchen;Leopoldstra\xc3\x9f"
                "e 12;09162000;Ja;650000\r\n"
                ";;;;;;\r\n\r\n";
        QVERIFY(writeFile(path("german.csv"), csv));
        const Run run = gstz({"replace-parts", exampleFile, "german.csv"}, m_dir.path());
        QCOMPARE(run.code, 0);
        // fill replaces the whole object, so the values partNumber gives here do not reach the
        // comparison.
        QJsonObject first = partNumber(0), second = partNumber(0);
        auto fill = [](QJsonObject *part, const char *n, const char *plz, const QString &town,
                       const QString &street, const char *key, const char *figure) {
            QJsonObject bs {{"E4101009", leaf(plz)},
                            {"E4101002", leaf(town)},
                            {"E4101102", leaf(street)},
                            {"E4101103", leaf(key)}};
            bs.insert("Zerl_MS",
                      QJsonObject {{"Zerl_Array",
                                    QJsonArray {QJsonObject {{"Zerlegungsmassstab", leaf("Zerl1")},
                                                             {"E4101003", leaf(figure)}}}}});
            *part = {{"Gemeinde", leaf(n)}, {"BS", bs}};
        };
        // The program writes the postal code 01067 as 1067, while the municipality key 09162000
        // keeps its zero. 1.380.000 loses its dots; 650000, written without dots in the same
        // column, is read as well.
        fill(&first, "1", "1067", "Dresden", "Am \"Alten\" Markt; 3", "14612000", "1380000");
        fill(&second, "2", "80802", "München", "Leopoldstraße 12", "09162000", "650000");
        // Only the second row has Ja under Mehrgemeindliche Betriebsstätte; the empty cell of the
        // first must leave the element out.
        QJsonObject bs = second.value("BS").toObject();
        bs.insert("E4101301", leaf("Ja"));
        second.insert("BS", bs);
        QCOMPARE(partsOf(run.out), QJsonValue(QJsonArray {first, second}));
        // 1380000 and 650000 make 2030000, which differs from the 2450000 the example declares.
        // That is a note, not a finding, so the exit code stays 0.
        QCOMPARE(run.err,
                 QByteArray("note: E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[1].E4100911: "
                            "the total of Zerl1 is 2450000, the parts' sum 2030000; "
                            "--set-totals sets it to the sum\n"));
    }

    // A bad figure is named by its row and column; nothing is written unless --lenient.
    void badFigure_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("err");
        // The third character of the figure is the letter O, not a zero. The cell belongs to the
        // second part, which is row 3 because the header counts.
        const QByteArray line = "parts.csv:3: column Zerl1: \"65O000\" is no whole "
                                "number in decimal digits: read as empty\n";
        QTest::newRow("refused") << QStringList() << "C.UTF-8" << 3 << line;
        QTest::newRow("lenient") << QStringList {"--lenient"} << "C.UTF-8" << 0
                                 << "warning: " + line;
        // An empty err picks the other branch of badFigure, which checks the German text by its
        // beginning and by the absence of English.
        QTest::newRow("German") << QStringList() << "de_DE.UTF-8" << 3 << QByteArray();
    }

    void badFigure()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, lang);
        QFETCH(int, code);
        QFETCH(QByteArray, err);
        QVERIFY(writeFile(path("parts.csv"), "Gemeinde;E4101103;Zerl1\n1;;1380000\n2;;65O000\n"));
        // The old content shows afterwards whether the file was touched: a refused run must leave
        // it in place, a lenient one must replace it.
        QVERIFY(writeFile(path("out.json"), "old"));
        const Run run = gstz(
                QStringList {"replace-parts", exampleFile, "parts.csv", "-o", "out.json"} + options,
                m_dir.path(), lang);
        QCOMPARE(run.code, code);
        if (!err.isEmpty()) {
            // Only the beginning is compared, because the note on the total that differs from the
            // parts' sum comes after this line.
            QCOMPARE(run.err.left(err.size()), err);
        } else {
            QVERIFY2(run.err.startsWith("parts.csv:3: Spalte Zerl1: "), run.err);
            QVERIFY2(!TestUtil::hasEnglish(QString::fromUtf8(run.err)), run.err);
        }
        QCOMPARE(contents(path("out.json")) == "old", code != 0);
    }

    void windows1252()
    {
        QVERIFY(writeFile(path("w.csv"),
                          "Gemeinde;E4101002;E4101102;E4101103;Zerl1\r\n"
                          "1;M\xfcnchen;\x80-Weg 1;09162000;1\r\n"));
        const Run refused = gstz({"replace-parts", exampleFile, "w.csv"}, m_dir.path());
        // Code 1 is for input that cannot be taken as a table at all, unlike the 3 that badFigure
        // expects for a table that was read but has findings.
        QCOMPARE(refused.code, 1);
        QCOMPARE(refused.out, QByteArray());
        QCOMPARE(refused.err,
                 QByteArray("gstz: w.csv:2: byte 0xfc is not UTF-8; the CSV of a "
                            "Windows spreadsheet is Windows-1252, read with "
                            "--encoding windows-1252\n"));
        const Run read = gstz({"replace-parts", "--encoding", "windows-1252", exampleFile, "w.csv"},
                              m_dir.path());
        QCOMPARE(read.code, 0);
        const QJsonObject bs = partsOf(read.out).toArray().at(0).toObject().value("BS").toObject();
        QCOMPARE(bs.value("E4101002").toObject().value("value").toString(), QString("München"));
        QCOMPARE(bs.value("E4101102").toObject().value("value").toString(), QString("€-Weg 1"));
        // An unknown encoding name is a fault of the command line and has a code of its own, 2.
        QCOMPARE(gstz({"replace-parts", "--encoding", "latin-9", exampleFile, "w.csv"}).code, 2);
    }

    // A file that cannot be parts is an input error, every row of it named; nothing is written.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QByteArray>("err");
        // Every narrow row is named, not only the first. Row 2 is accepted: its third cell is
        // there, though empty.
        QTest::newRow("rows of too few cells")
                << QByteArray("Gemeinde;E4101103;Zerl1\n1;A;\n2\n3\n")
                << QByteArray("gstz: p.csv:3: 1 cells; the header has 3 columns\n"
                              "gstz: p.csv:4: 1 cells; the header has 3 columns\n");
        QTest::newRow("unclosed quote")
                << QByteArray("Gemeinde;E4101103;Zerl1\n1;\"A\n")
                << QByteArray("gstz: p.csv:2: a quoted cell is not closed\n");
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QByteArray, err);
        QVERIFY(writeFile(path("p.csv"), csv));
        // An earlier run could have left the file behind, and the check at the end would then tell
        // nothing about this one.
        QFile::remove(path("none.json"));
        const Run run =
                gstz({"replace-parts", exampleFile, "p.csv", "-o", "none.json"}, m_dir.path());
        QCOMPARE(run.err, err);
        QCOMPARE(run.code, 1);
        QVERIFY(!QFile::exists(path("none.json")));
    }

    // A file whose rows cannot be the parts of a declaration, or that is no CSV at all, is
    // refused at its row and column, nothing written.
    void refusedRows_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QByteArray>("err");
        const QByteArray head = "Gemeinde;E4101002;E4101103;Zerl1\n";
        const QByteArray unnamed = ": neither a number (column Gemeinde) nor a municipality key "
                                   "(column E4101103): every part names its municipality";
        // Row 4 has neither number nor key, and its 1300 is the sum of 100 and 1.200 above it.
        // That match adds the hint at a total row; in the next table 50 is not the sum, 100, and
        // the hint is left out.
        QTest::newRow("a total row below the parts")
                << QStringList()
                << head + "1;Kiel;01002000;100\n2;Ulm;08421000;1.200\n;Summe;;1300\n"
                << "gstz: p.csv:4" + unnamed
                        + "; its figures are the sums of the rows above: it looks like a total "
                          "row, which the declaration does not hold\n";
        QTest::newRow("a row naming no municipality")
                << QStringList() << head + "1;Kiel;01002000;100\n;Ulm;;50\n"
                << "gstz: p.csv:3" + unnamed + "\n";
        // gstz carries the German translation, so the label of E4101103 appears in both languages;
        // tst_csv expects the same messages with the English label alone.
        QTest::newRow("no key column, no figure column")
                << QStringList() << QByteArray("Gemeinde;E4101002\n1;Kiel\n")
                << QByteArray("gstz: p.csv:1: no column E4101103 (Gemeindeschl\xc3\xbcssel, "
                              "Municipality key), the official municipality key of each part\n"
                              "gstz: p.csv:1: no figure column: Zerl1 \xe2\x80\xa6 Zerl5, one "
                              "per scale, each part's figure of it\n");
        QTest::newRow("an unknown column, the columns read listed with their labels")
                << QStringList() << QByteArray("Gemeinde;Ort;E4101103;Zerl1\n1;Kiel;01002000;1\n")
                << QByteArray(
                           "gstz: p.csv:1: unknown column \"Ort\"\n"
                           "gstz: p.csv:1: the columns read are Gemeinde (Nr., No.), E4101009 "
                           "(Postleitzahl, Postal code), E4101002 (Gemeinde, Town), E4101102 "
                           "(Stra\xc3\x9f"
                           "e, Street), E4101103 (Gemeindeschl\xc3\xbcssel, Municipality key), "
                           "E4101301 (Kennzeichen Betriebsst\xc3\xa4tte, Site marked), E4101010 "
                           "(Zweites Kennzeichen, Second mark), Zerl1 \xe2\x80\xa6 Zerl5 "
                           "(Zerlegungsma\xc3\x9fstab 1 \xe2\x80\xa6 5, Scale 1 \xe2\x80\xa6 5), "
                           "E4101008 (Wert f\xc3\xbcr Personengesellschaften und "
                           "Einzelunternehmen, Figure for partnerships and sole traders)\n");
        // 01002000 shows that the column still has its leading zeros, so 9162000 is not taken for
        // a key whose zero was dropped. In readInTheFilesWords no key of the column begins with a
        // zero, and there the 7-digit keys are completed instead.
        QTest::newRow("a key of 7 digits beside keys keeping their zero")
                << QStringList() << head + "1;Kiel;01002000;1\n2;M\xc3\xbcnchen;9162000;2\n"
                << QByteArray("gstz: p.csv:3: column E4101103: 9162000 has 7 digits, where the "
                              "column's other keys keep their leading zero: a municipality key "
                              "has 8\n");
        // The same rule holds for postal codes. The message names the column by the file's own
        // header, Postleitzahl, not by the element.
        QTest::newRow("a postal code of 4 digits beside codes keeping their zero")
                << QStringList()
                << QByteArray("Gemeinde;Postleitzahl;E4101103;Zerl1\n1;01067;14612000;1\n"
                              "2;1069;14612001;2\n")
                << QByteArray("gstz: p.csv:3: column Postleitzahl: 1069 has 4 digits, where the "
                              "column's other postal codes keep their leading zero: a postal "
                              "code has 5\n");
        // Row 2 has the key that keeps its zero. i runs from 2 to 151 in rows 3 to 152, so the key
        // in row 3 is 9162002. Three rows are named, and 150 - 3 = 147 are left for the range 6 to
        // 152.
        QByteArray typos = head + "1;A;01001000;1\n";
        for (int i = 2; i <= 151; ++i)
            typos += QByteArray::number(i) + ";A;" + QByteArray::number(9162000 + i) + ";1\n";
        QTest::newRow("one problem in 150 rows: the first three, then counted")
                << QStringList() << typos
                << QByteArray("gstz: p.csv:3: column E4101103: 9162002 has 7 digits, where the "
                              "column's other keys keep their leading zero: a municipality key "
                              "has 8\n"
                              "gstz: p.csv:4: column E4101103: 9162003 has 7 digits, where the "
                              "column's other keys keep their leading zero: a municipality key "
                              "has 8\n"
                              "gstz: p.csv:5: column E4101103: 9162004 has 7 digits, where the "
                              "column's other keys keep their leading zero: a municipality key "
                              "has 8\n"
                              "gstz: p.csv:6: column E4101103: the same in 147 more rows: rows "
                              "6\xe2\x80\x93"
                              "152\n");
        const QByteArray workbook =
                "gstz: p.csv: a workbook (%1), not CSV; save it as CSV: in LibreOffice with File > "
                "Save As\xe2\x80\xa6 > Text CSV (.csv), in Excel with File > Save As > CSV UTF-8 "
                "(Comma delimited)\n";
        // The length is passed because the data has zero bytes. Files of the kinds .xlsx and .ods
        // are both ZIP archives and begin with PK, so the message names the two together.
        QTest::newRow("an .xlsx") << QStringList()
                                  << QByteArray("PK\x03\x04\x14\0\x06\0\x08\0\0\0!\0\xa6", 15)
                                  << QByteArray(workbook).replace("%1", ".xlsx, .ods");
        // In Windows-1252 every byte gives a character (windows1252EveryByte in tst_csv), so
        // decoding alone would accept these bytes; the workbook must be recognised with that
        // option too.
        QTest::newRow("an .xlsx as Windows-1252")
                << QStringList {"--encoding", "windows-1252"}
                << QByteArray("PK\x03\x04\x14\0\x06\0\x08\0\0\0!\0\xa6", 15)
                << QByteArray(workbook).replace("%1", ".xlsx, .ods");
        QTest::newRow("an .xls") << QStringList()
                                 << QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1\0\0\0\0", 12)
                                 << QByteArray(workbook).replace("%1", ".xls");
        // Read as Windows-1252, the two bytes c3 bc would pass as the characters Ã¼ and the town
        // would be wrong without a message. That they form valid UTF-8 is what gives the wrong
        // option away.
        QTest::newRow("UTF-8 read as Windows-1252")
                << QStringList {"--encoding", "windows-1252"}
                << head + "1;M\xc3\xbcnchen;09162000;1\n"
                << QByteArray("gstz: p.csv:2: the text is UTF-8 (\"\xc3\xbc\"), not Windows-1252; "
                              "read it without --encoding\n");
        // The length of 36 carries the text past the NUL, which would otherwise end it after Ki.
        // The place is given as a spreadsheet shows it: row 2, column B.
        QTest::newRow("a NUL in a cell")
                << QStringList() << head + QByteArray("1;Ki\0el;01002000;1\n2;Ulm;08421000;2\n", 36)
                << QByteArray("gstz: p.csv:2: column B: the control character U+0000 cannot "
                              "stand in a cell\n");
        // The control character is on the third line of the file, but the quoted line break does
        // not end the row, so the message still says row 2.
        QTest::newRow("a control in a quoted cell, past its line break")
                << QStringList() << head + "1;\"Ki\nel\x01\";01002000;1\n"
                << QByteArray("gstz: p.csv:2: column B: the control character U+0001 cannot "
                              "stand in a cell\n");
    }

    void refusedRows()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, csv);
        QFETCH(QByteArray, err);
        QVERIFY(writeFile(path("p.csv"), csv));
        QFile::remove(path("none.json"));
        // The options stand before the command name here and after the files in
        // readInTheFilesWords; gstz has to take them in both places.
        const Run run = gstz(
                options + QStringList {"replace-parts", exampleFile, "p.csv", "-o", "none.json"},
                m_dir.path());
        QCOMPARE(run.err, err);
        QCOMPARE(run.code, 1);
        QVERIFY(!QFile::exists(path("none.json")));
    }

    // What a read file says beside its findings, in the file's words: a column of keys stored as
    // numbers given its zeros back with one note; a town headed "Gemeinde"; cents; one finding
    // over many rows counted; a refused run that sets no total.
    void readInTheFilesWords_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("err");
        // %1 takes the sum of the figures that could be read. The example's total of 2450000 stays
        // in the declaration, so each of these small tables draws the note.
        const QByteArray totals = "note: E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[1].E4100911: "
                                  "the total of Zerl1 is 2450000, the parts' sum %1; --set-totals "
                                  "sets it to the sum\n";
        // 9162000 and 9761000 have 7 digits and no key of the column begins with a zero, so both
        // are completed, with one note for the column. As Nr. heads the number, Gemeinde is taken
        // as the town's label here, not as the element of that name.
        QTest::newRow("keys stored as numbers: one note for the column")
                << QStringList()
                << QByteArray("Nr.;Gemeinde;E4101103;Postleitzahl;Zerl1\n1;M\xc3\xbcnchen;9162000;"
                              "80802;1\n2;Dresden;14612000;1067;1\n3;Augsburg;9761000;86150;1\n")
                << 0
                << "note: p.csv:2: column E4101103: 9162000 read as 09162000, with the leading "
                   "zero a spreadsheet drops; so are all 2 keys of 7 digits of the column, rows "
                   "2, 4\n"
                        + QByteArray(totals).replace("%1", "3");
        // Without a column Nr. the header Gemeinde means the part's number, so Kiel is a finding.
        // The note after it explains the mix-up and gives the headers that would make the column
        // the town's.
        QTest::newRow("a town headed Gemeinde")
                << QStringList() << QByteArray("Gemeinde;E4101103;Zerl1\nKiel;01002000;1\n") << 3
                << QByteArray("p.csv:2: column Gemeinde: \"Kiel\" is no whole number in decimal "
                              "digits: read as empty\n"
                              "note: p.csv:2: column Gemeinde holds names, but \"Gemeinde\" is the "
                              "part's number; the town's column is headed E4101002, \"Town\" or "
                              "\"Gemeinde (Ort)\"\n")
                        + QByteArray(totals).replace("%1", "1");
        // Rows 2 to 151 all have the same fault: 2 to 4 are named, and 147 are left for 5 to 151.
        // Every figure is read as empty, so the sum is 0. 1234,50 is an amount with cents, which
        // adds the words on whole euros that 65O000 does not get.
        QByteArray cents = "Gemeinde;E4101103;Zerlegungsma\xc3\x9fstab 1\n";
        for (int i = 1; i <= 150; ++i)
            cents += QByteArray::number(i) + ";;1234,50\n";
        const QByteArray euros =
                ": column Zerlegungsma\xc3\x9fstab 1: \"1234,50\" is no whole number "
                "in decimal digits: read as empty; the form takes whole euros\n";
        QTest::newRow("cents in 150 rows")
                << QStringList() << cents << 3
                << "p.csv:2" + euros + "p.csv:3" + euros + "p.csv:4" + euros
                        + "p.csv:5: column Zerlegungsma\xc3\x9fstab 1: the same in 147 more rows: "
                          "rows 5\xe2\x80\x93"
                          "151\n"
                        + QByteArray(totals).replace("%1", "0");
        // The bad figure in row 3 refuses the run, so the total is not set although the option
        // asks for it: the note still offers --set-totals, with 100, the sum of what could be
        // read.
        QTest::newRow("a refused run sets no total")
                << QStringList {"--set-totals"}
                << QByteArray("Gemeinde;E4101103;Zerl1\n1;;100\n2;;65O000\n") << 3
                << QByteArray("p.csv:3: column Zerl1: \"65O000\" is no whole number in decimal "
                              "digits: read as empty\n")
                        + QByteArray(totals).replace("%1", "100");
    }

    void readInTheFilesWords()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, csv);
        QFETCH(int, code);
        QFETCH(QByteArray, err);
        QVERIFY(writeFile(path("p.csv"), csv));
        const Run run =
                gstz(QStringList {"replace-parts", exampleFile, "p.csv"} + options, m_dir.path());
        QCOMPARE(run.err, err);
        QCOMPARE(run.code, code);
        // Standard output has the declaration exactly when the run succeeded, so a refused run
        // gives a pipe nothing to pass on.
        QCOMPARE(run.out.isEmpty(), code != 0);
    }

    // A text a spreadsheet would evaluate goes out behind an apostrophe and comes back exactly:
    // from gstz's own CSV, and after LibreOffice Calc opened and saved it (OWASP's rule, which
    // Excel follows too: a cell beginning with an apostrophe is text).
    void formulaCells()
    {
        // The first six begin with a sign that can start a formula, or with a tab. The texts with
        // apostrophes of their own check that the added one can be told from theirs.
        const QStringList texts = {"=1+1",    "=HYPERLINK(\"http://x\")",
                                   "+49 Ort", "-x",
                                   "@SUM(1)", "\tTab",
                                   "'quoted", "'",
                                   "''",      "a'b"};
        QJsonArray parts;
        // Text i is the town and text 9 - i the street of part i, so each text passes through both
        // columns.
        for (int i = 0; i < texts.size(); ++i) {
            QJsonObject part = partNumber(i);
            QJsonObject bs = part.value("BS").toObject();
            bs.insert("E4101002", leaf(texts.at(i)));
            bs.insert("E4101102", leaf(texts.at(texts.size() - 1 - i)));
            part.insert("BS", bs);
            parts.append(part);
        }
        QVERIFY(writeFile(path("formula.json"), exampleWith(parts)));
        QCOMPARE(gstz({"check", "formula.json"}, m_dir.path()).code, 0);
        const Run csv = gstz({"parts", "formula.json", "-o", "formula.csv"}, m_dir.path());
        QCOMPARE(csv.code, 0);
        const QByteArray written = contents(path("formula.csv"));
        // The separators around each cell make contains() match the whole cell. 'quoted gets a
        // second apostrophe, so that taking one off on reading restores it; a'b does not begin
        // with one and is left alone. The cell with the tab is quoted, as a tab is itself a
        // possible separator.
        for (const char *cell :
             {";'=1+1;", ";\"'=HYPERLINK(\"\"http://x\"\")\";", ";'+49 Ort;", ";'-x;", ";'@SUM(1);",
              ";\"'\tTab\";", ";''quoted;", ";'';", ";''';", ";a'b;"})
            QVERIFY2(written.contains(cell), cell);
        const Run back = gstz({"replace-parts", "formula.json", "formula.csv"}, m_dir.path());
        QCOMPARE(back.code, 0);
        QCOMPARE(back.out, gstz({"json", "formula.json"}, m_dir.path()).out);

        const QString program = QStandardPaths::findExecutable(soffice);
        // A missing LibreOffice fails the test instead of skipping it, so this half of the round
        // trip cannot drop out of a run unnoticed.
        if (program.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is not on PATH; %2").arg(soffice, installHint)));
        // LibreOffice keeps a cell's leading apostrophe as text when it reads CSV without
        // evaluating formulas, and writes it again: no rule of ours has to undo anything. Saved
        // with commas, as its own export offers.
        const Run calc = run(
                program,
                {"-env:UserInstallation=" + QUrl::fromLocalFile(path("formula-profile")).toString(),
                 "--headless", "--norestore", "--infilter=CSV:59,34,76,1", "--convert-to",
                 "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false", "--outdir",
                 path("calc"), path("formula.csv")},
                m_dir.path());
        // The commas in the header show that Calc wrote the file anew. gstz has to find ',' as the
        // separator by itself, since no option names it.
        const QByteArray saved = contents(path("calc/formula.csv"));
        QVERIFY2(saved.startsWith("Gemeinde,E4101009,"), calc.err + calc.out + saved);
        const Run again =
                gstz({"replace-parts", "formula.json", "calc/formula.csv", "-o", "again.json"},
                     m_dir.path());
        QCOMPARE(again.code, 0);
        const Run diff = gstz({"diff", "formula.json", "again.json"}, m_dir.path());
        QCOMPARE(diff.out, QByteArray());
        QCOMPARE(diff.code, 0);
    }

    // A declaration with findings may hold a formula in a key: parts still writes it so that no
    // spreadsheet evaluates it, and replace-parts reads the same key back.
    void formulaInAKey()
    {
        QJsonObject part = partNumber(0);
        QJsonObject bs = part.value("BS").toObject();
        // This text is no municipality key, so the declaration has a finding. The two runs
        // compared at the end both have --lenient and so treat the key alike, which lets their
        // outputs be compared.
        bs.insert("E4101103", leaf("=1+1"));
        part.insert("BS", bs);
        QVERIFY(writeFile(path("key.json"), exampleWith(QJsonArray {part})));
        const Run csv = gstz({"parts", "key.json", "-o", "key.csv"}, m_dir.path());
        QCOMPARE(csv.code, 0);
        QVERIFY2(contents(path("key.csv")).contains(";'=1+1;"), contents(path("key.csv")));
        const Run back = gstz({"replace-parts", "--lenient", "key.json", "key.csv"}, m_dir.path());
        QCOMPARE(back.code, 0);
        QCOMPARE(back.out, gstz({"json", "--lenient", "key.json"}, m_dir.path()).out);
    }

    // The CSV comes in as every input does: from standard input, within the bound.
    void csvInput()
    {
        // The last argument makes the command read the CSV from standard input. The shipped CSV
        // has the example's own parts, so the result must equal the example as gstz json writes
        // it.
        const Run piped = gstzWithInput({"replace-parts", exampleFile, "-"},
                                        contents(sourceDir + "/examples/parts.csv"), m_dir.path());
        QCOMPARE(piped.err, QByteArray());
        QCOMPARE(piped.out, gstz({"json", exampleFile}).out);
        QFile huge(path("huge.csv"));
        // resize sets the length without writing 1.1 GB; on a file system with sparse files it
        // takes hardly any space. The file is removed right after the run, before the checks, so
        // it does not stay behind when one of them fails.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(1100LL * 1000 * 1000));
        huge.close();
        const Run bound = gstz({"replace-parts", exampleFile, "huge.csv"}, m_dir.path());
        QFile::remove(path("huge.csv"));
        // The bound is the build's (smaller under the sanitizers), the message the declarations'.
        QVERIFY2(QRegularExpression(
                         QStringLiteral("^gstz: huge.csv: input larger than [0-9]+ MB; no "
                                        "declaration is that large\n$"))
                         .match(QString::fromUtf8(bound.err))
                         .hasMatch(),
                 bound.err.constData());
        QCOMPARE(bound.code, 1);
        // The system's reason in the user's language.
        const Run missing = gstz({"replace-parts", exampleFile, "nosuch.csv"}, m_dir.path(),
                                 QStringLiteral("de_DE.UTF-8"));
        QCOMPARE(missing.err,
                 QByteArray("gstz: nosuch.csv kann nicht gelesen werden: Datei oder "
                            "Verzeichnis nicht gefunden\n"));
    }

    // parts says where a list lost items, as the summary does, never the library's own text.
    void partsLocatesLostItems()
    {
        QJsonObject part = partNumber(0);
        QJsonObject bs = part.value("BS").toObject();
        QJsonArray scales;
        // Seven scales where the list keeps five: after Zerl5 the names start again at Zerl1. The
        // warning gives the first dropped item, [6], and the range 6 to 7.
        for (int i = 0; i < 7; ++i)
            scales.append(
                    QJsonObject {{"Zerlegungsmassstab", leaf(QString("Zerl%1").arg(i % 5 + 1))},
                                 {"E4101003", leaf(QString::number(i))}});
        bs.insert("Zerl_MS", QJsonObject {{"Zerl_Array", scales}});
        part.insert("BS", bs);
        QVERIFY(writeFile(path("over.json"), exampleWith(QJsonArray {part})));
        const Run run = gstz({"parts", "over.json", "-o", "over.csv"}, m_dir.path());
        QCOMPARE(run.code, 0);
        QVERIFY2(run.err.startsWith("warning: E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[6]: 7 "
                                    "items; at most 5 are kept: items 6 to 7 are dropped\n"),
                 run.err);
        QVERIFY2(!run.err.contains("SafeArray") && !run.err.contains("Arraygrenze"), run.err);
    }

    // What a part holds that no column carries is said, by parts and by replace-parts.
    void uncarried()
    {
        QJsonObject part = partNumber(0);
        QJsonObject bs = part.value("BS").toObject();
        bs.insert("E4101002", QJsonObject {{"alias", "Ort"}, {"value", "Ulm"}});
        QJsonArray scales = bs.value("Zerl_MS").toObject().value("Zerl_Array").toArray();
        // takeAt takes the first scale out and append puts it last, so Zerl1, Zerl3 of part 0
        // become Zerl3, Zerl1. The entry added next has no index and becomes number 3. Together
        // with the alias this gives the three warnings below.
        scales.append(scales.takeAt(0));
        scales.append(QJsonObject {{"E4101003", leaf("5")}});
        bs.insert("Zerl_MS", QJsonObject {{"Zerl_Array", scales}});
        part.insert("BS", bs);
        QVERIFY(writeFile(path("alias.json"), exampleWith(QJsonArray {part})));
        const QByteArray lines =
                "E21.GewSt1D_BS_Array[1].BS.E4101002: its alias \"Ort\" has no column\n"
                "E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[3]: a scale without its index has "
                "no column\n"
                "E21.GewSt1D_BS_Array[1].BS.Zerl_MS: the scales are not in the order of their "
                "indexes, as the columns are\n";
        const Run parts = gstz({"parts", "alias.json", "-o", "alias.csv"}, m_dir.path());
        QCOMPARE(parts.code, 0);
        // The declaration's one finding is only pointed to; parts goes on and ends with 0.
        QByteArray expected = "gstz: alias.json has findings (1); see them with: gstz check "
                              "alias.json\n";
        // lines ends with a line break, so split gives an empty last piece, which must add no
        // warning.
        for (const QByteArray &l : lines.split('\n'))
            expected += l.isEmpty() ? "" : "warning: not in the CSV: " + l + "\n";
        QCOMPARE(parts.err, expected);
        // The finding is in the parts, which the CSV replaces, so the run ends with 0 without
        // --lenient.
        const Run replaced = gstz({"replace-parts", "alias.json", "alias.csv"}, m_dir.path());
        QCOMPARE(replaced.code, 0);
        QVERIFY2(replaced.err.startsWith(
                         "warning: replaced, not in the CSV: E21.GewSt1D_BS_Array[1].BS.E4101002"),
                 replaced.err);
    }

    // FILE's own findings count, but not those of the parts the CSV replaces.
    void findingsOfTheFile()
    {
        QJsonObject document =
                QJsonDocument::fromJson(exampleWith(QJsonArray {partNumber(1)})).object();
        QJsonObject root = document.value("E21").toObject();
        QJsonObject header = root.value("Vorsatz").toObject();
        // Foo lies outside the parts and would stay in the result, so it has to refuse the run.
        // The bad number x1 set further down goes with the replaced part and must not be reported.
        header.insert("Foo", leaf("x"));
        root.insert("Vorsatz", header);
        QJsonArray parts = root.value("GewSt1D_BS_Array").toArray();
        QJsonObject part = parts.at(0).toObject();
        part.insert("Gemeinde", leaf("x1"));
        root.insert("GewSt1D_BS_Array", QJsonArray {part});
        document.insert("E21", root);
        QVERIFY(writeFile(path("ff.json"), QJsonDocument(document).toJson()));
        const Run run =
                gstz({"replace-parts", "ff.json", sourceDir + "/examples/parts.csv"}, m_dir.path());
        QCOMPARE(run.code, 3);
        QVERIFY2(run.err.startsWith("E21.Vorsatz.Foo: unknown key \"Foo\": ignored;"), run.err);
        // One line in all: neither the x1 of the replaced part nor a note on the totals is there.
        QCOMPARE(run.err.count('\n'), 1);
        QCOMPARE(run.out, QByteArray());
    }

    // A text of the CSV or of the declaration that the commands quote on standard error never
    // steers the terminal: ESC and U+202E (right-to-left override) come out as \uXXXX.
    void controlsShownEscaped_data()
    {
        QTest::addColumn<QStringList>("args"); // in the test's folder: FILE c.json, CSV c.csv
        QTest::addColumn<QString>("town"); // of the declaration's first part, as its alias
        QTest::addColumn<QString>("cell"); // in place of the CSV's first figure
        QTest::addColumn<QString>("header"); // in place of the CSV's column head E4101002
        QTest::addColumn<QByteArray>("shown");

        // ESC followed by [2J clears the screen of a terminal that receives it raw, and U+202E
        // reverses the order in which the text after it is shown.
        const QString controls = QStringLiteral("\x1b[2J\u202e");
        // A C0 control in a cell is refused (refusedFiles); DEL and the override are text.
        const QString cellControls = QStringLiteral("\x7f[2J\u202e");
        const QStringList replace = {"replace-parts", "c.json", "c.csv", "-o", "out.json"};
        // town, cell and header are used only when they are not empty, so each row of the table
        // changes one place. Here the figure 1380000 becomes 138, the control characters and 0000,
        // and the finding has to quote it with both characters escaped.
        QTest::newRow("a figure cell, refused")
                << replace << QString() << "138" + cellControls + "0000" << QString()
                << QByteArray("\"138\\u007F[2J\\u202E0000\" is no whole number");
        QTest::newRow("a figure cell, --lenient")
                << (QStringList {"--lenient"} + replace) << QString()
                << "138" + cellControls + "0000" << QString()
                << QByteArray("warning: c.csv:2: column Zerl1: \"138\\u007F");
        QTest::newRow("a column head")
                << replace << QString() << QString() << "E41" + cellControls + "01002"
                << QByteArray("gstz: c.csv:1: unknown column \"E41\\u007F[2J\\u202E01002\"");
        QTest::newRow("a town's alias, parts")
                << QStringList {"parts", "c.json", "-o", "p.csv"} << "Ort" + controls << QString()
                << QString()
                << QByteArray("BS.E4101002: its alias \"Ort\\u001B[2J\\u202E\" has no column");
        QTest::newRow("a town's alias, replace-parts")
                << replace << "Ort" + controls << QString() << QString()
                << QByteArray("warning: replaced, not in the CSV: E21.GewSt1D_BS_Array[1]."
                              "BS.E4101002: its alias \"Ort\\u001B[2J\\u202E\"");
    }

    void controlsShownEscaped()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, town);
        QFETCH(QString, cell);
        QFETCH(QString, header);
        QFETCH(QByteArray, shown);

        QJsonObject part = partNumber(0);
        if (!town.isEmpty()) {
            QJsonObject bs = part.value("BS").toObject();
            bs.insert("E4101002", QJsonObject {{"alias", town}, {"value", "Ulm"}});
            part.insert("BS", bs);
        }
        QVERIFY(writeFile(path("c.json"), exampleWith(QJsonArray {part})));
        QString csv = QString::fromUtf8(contents(sourceDir + "/examples/parts.csv"));
        // The strings replaced here and below must occur in the shipped parts.csv. A replace that
        // finds nothing leaves the CSV unchanged, and the text looked for in shown is then
        // missing.
        if (!cell.isEmpty())
            csv.replace(QStringLiteral("1380000"), cell);
        if (!header.isEmpty())
            csv.replace(QStringLiteral("E4101002"), header);
        QVERIFY(writeFile(path("c.csv"), csv.toUtf8()));

        const Run run = gstz(args, m_dir.path());
        QVERIFY2(run.err.contains(shown), run.err.constData());
        // Finding the escaped form once is not enough: the raw characters must be nowhere on
        // standard error, in whatever other message quotes the text.
        QVERIFY2(!run.err.contains('\x1b'), run.err.constData());
        QVERIFY2(!run.err.contains(QStringLiteral("\u202e").toUtf8()), run.err.constData());
    }

    void totalsSet()
    {
        // Zerl1 has 100 and 1.000, which make 1100. Zerl2 has one empty cell and one 0; the 0 is a
        // figure, so a total of 0 is set although the example gives none for that scale.
        QVERIFY(writeFile(path("t.csv"), "Gemeinde;E4101103;Zerl1;Zerl2\n1;;100;\n2;;1.000;0\n"));
        const Run set =
                gstz({"replace-parts", "--set-totals", exampleFile, "t.csv", "-o", "t.json"},
                     m_dir.path());
        QCOMPARE(set.code, 0);
        QCOMPARE(set.err,
                 QByteArray("note: E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[1].E4100911: the "
                            "total of Zerl1 set to the parts' sum 1100 (it was 2450000)\n"
                            "note: E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[2].E4100911: the "
                            "total of Zerl2 set to the parts' sum 0 (it was not given)\n"));
        // This run has no --set-totals and stays silent, which shows that the totals written to
        // t.json equal the sums of t.csv.
        const Run again = gstz({"replace-parts", "t.json", "t.csv"}, m_dir.path());
        QCOMPARE(again.err, QByteArray());
        QCOMPARE(again.code, 0);
    }

    // The shipped CSV is the example's parts, and replaces them with themselves.
    void example()
    {
        const QString csv = sourceDir + "/examples/parts.csv";
        // The comparison is byte for byte, so a change in the column order, the quoting or the
        // line ends of the output means that examples/parts.csv has to be written anew.
        QCOMPARE(gstz({"parts", exampleFile}).out, contents(csv));
        // Headed by the labels the summary and the report show, in German in any language.
        QVERIFY(gstz({"parts", "--labels", exampleFile})
                        .out.startsWith(
                                "\xef\xbb\xbfNr.;Postleitzahl;Gemeinde;Stra\xc3\x9f"
                                "e;Gemeindeschl\xc3\xbcssel;Kennzeichen Betriebsst\xc3\xa4tte;"
                                "Zerlegungsma\xc3\x9fstab 1\r\n"));
        const Run run = gstz({"replace-parts", exampleFile, csv});
        // Nothing on standard error also means that the example's total fits the sum of its parts.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, gstz({"json", exampleFile}).out);
    }

    // The written CSV through a real spreadsheet program: LibreOffice Calc reads it as a
    // clerk's double click does (so keys and postal codes lose their leading zeros), saves it
    // as .xlsx, and saves that as CSV again; the parts read from that are the same.
    void libreOfficeRoundTrip()
    {
        const QString program = QStandardPaths::findExecutable(soffice);
        if (program.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is not on PATH; %2").arg(soffice, installHint)));
        QVERIFY(writeFile(path("many.json"), manyParts()));
        QCOMPARE(gstz({"parts", "many.json", "-o", "calc.csv"}, m_dir.path()).code, 0);
        // A profile of its own, so that runs side by side do not share one.
        const QStringList common {"-env:UserInstallation="
                                          + QUrl::fromLocalFile(path("profile")).toString(),
                                  "--headless", "--norestore"};
        const Run xlsx =
                run(program,
                    common
                            + QStringList {"--infilter=CSV:59,34,76,1", "--convert-to", "xlsx",
                                           "--outdir", path("xlsx"), path("calc.csv")},
                    m_dir.path());
        // The conversion is judged by whether its file is there, and the program's output is shown
        // if it is not; the exit code is not consulted.
        QVERIFY2(QFile::exists(path("xlsx/calc.xlsx")), xlsx.err + xlsx.out);
        const Run csv = run(
                program,
                common
                        + QStringList {"--convert-to", "csv:Text - txt - csv (StarCalc):59,34,76,1",
                                       "--outdir", path("back"), path("xlsx/calc.xlsx")},
                m_dir.path());
        QVERIFY2(QFile::exists(path("back/calc.csv")), csv.err + csv.out);
        // Were the file unchanged, the rest would pass without testing anything; the difference
        // shows that Calc did rewrite the cells.
        QVERIFY(contents(path("back/calc.csv")) != contents(path("calc.csv")));
        const Run back = gstz({"replace-parts", "many.json", "back/calc.csv", "-o", "calc.json"},
                              m_dir.path());
        QCOMPARE(back.code, 0);
        // The note is the sign that the keys really lost their zeros on the way and were given
        // them back. All keys of partNumber begin with 0, so none of them keeps 8 digits and
        // prevents it.
        QVERIFY2(back.err.contains("with the leading zero a spreadsheet drops"), back.err);
        const Run diff = gstz({"diff", "many.json", "calc.json"}, m_dir.path());
        QCOMPARE(diff.out, QByteArray());
        QCOMPARE(diff.code, 0);
    }
};

QUELVO_TEST_MAIN(TestParts)
#include "tst_parts.moc"
