// The CSV reader as spreadsheets write their files: separators, quoting, line ends, marks and
// encodings; the parts' table read from it, its refusals, and hostile files at a cost linear in
// their size.

#include "testutil.h"
#include "tools/Csv.h"
#include "tools/Parts.h"
#include "tools/Parts_p.h"

#include "gstz/WarningCollector.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cstdio>

#include <iconv.h>

using namespace Quelvo::GSTZ::Tool;

namespace {

using Rows = QList<QStringList>;

// Every row of @p text; the reader's error, if any, in @p error.
Rows rowsOf(const QString &text, QString *error = nullptr, QChar *separator = nullptr)
{
    CsvReader reader(text);
    Rows rows;
    CsvRow row;
    // next() returns false both at the end of the text and at a fault, so the loop keeps the rows
    // read before a fault and only error() tells the two apart. At most 100 cells of a row are
    // kept; a wider test table would come back cut.
    while (reader.next(&row, 100))
        rows << row.cells;
    if (error)
        *error = reader.error();
    if (separator)
        *separator = reader.separator();
    return rows;
}

// The character glibc's iconv makes of the Windows-1252 byte @p b; 0 where it has none.
char32_t iconvCharacter(unsigned char b)
{
    // UTF-32LE fixes the byte order by name. Under the plain name UTF-32, glibc would put a byte
    // order mark first, and the four bytes of out would hold the mark instead of the character.
    iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1252");
    if (cd == iconv_t(-1))
        return 0;
    char in[1] = {char(b)};
    unsigned char out[4] = {};
    char *inp = in, *outp = reinterpret_cast<char *>(out);
    size_t inLeft = 1, outLeft = 4;
    // An undefined byte makes iconv return size_t(-1), which becomes 0 here. The descriptor is
    // closed before that check, so it is released on both paths.
    const size_t done = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    if (done == size_t(-1))
        return 0;
    // The lowest byte comes first: for 0x80 out holds ac 20 00 00, which gives 0x20ac, the euro
    // sign.
    return char32_t(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

// Peak resident memory in KiB, after resetting the peak to the current use.
long peakRssAfterReset(bool reset)
{
    // Writing 5 to clear_refs makes Linux reset the peak resident size of the process to its
    // present size. If the file cannot be opened, the older peak stays. The inner block closes the
    // file at its end, so the buffered byte reaches the kernel before status is read.
    if (reset) {
        QFile f(QStringLiteral("/proc/self/clear_refs"));
        if (f.open(QIODevice::WriteOnly))
            f.write("5");
    }
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The line reads like "VmHWM:   1234 kB": six characters are cut off, the rest is trimmed to
    // "1234 kB", and its first word is the number. Without such a line, or without the status
    // file, the result is -1.
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// QJsonObject holds its keys sorted, so the bytes do not depend on the order in which members were
// inserted, and a test may compare them with a literal. Arrays keep their order, so the order of
// parts and scales is compared too.
QByteArray compactJson(const QJsonArray &parts)
{
    return QJsonDocument(parts).toJson(QJsonDocument::Compact);
}

} // namespace

// Qt Test runs each private slot as a test, after the slot of the same name plus _data has built
// its table. Columns are found by name and type, so a QFETCH must match its addColumn in both.
class TestCsv : public QObject
{
    Q_OBJECT

private slots:
    void rows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<Rows>("rows");
        const Rows two {{"a", "b"}, {"1", "2"}};
        QTest::newRow("semicolon, CRLF") << "a;b\r\n1;2\r\n"
                                         << ";" << two;
        QTest::newRow("comma, LF, no last break") << "a,b\n1,2"
                                                  << "," << two;
        QTest::newRow("tab, lone CR") << "a\tb\r1\t2\r"
                                      << "\t" << two;
        QTest::newRow("byte order mark") << QStringLiteral("\ufeffa;b\n1;2\n") << ";" << two;
        // The separator is the first candidate outside quotes. The ';' stands inside the quoted
        // cell and does not count, so ',' is found.
        QTest::newRow("first separator outside quotes") << "\"a;x\",b\n1,2\n"
                                                        << "," << Rows {{"a;x", "b"}, {"1", "2"}};
        // The quote follows an a, so it opens nothing, and the ';' after b is met first. With ';'
        // settled, the ',' further on is plain text.
        QTest::newRow("a quote inside the first cell is text") << "a\"b;c\",d\n"
                                                               << ";" << Rows {{"a\"b", "c\",d"}};
        QTest::newRow("no separator: one column") << "a\n1\n"
                                                  << ";" << Rows {{"a"}, {"1"}};
        // A doubled quote inside a quoted cell stands for one, so the first cell is x;"y". Line
        // breaks within the quotes are kept as they are, CRLF and LF alike, and end no row.
        QTest::newRow("quoted separators, quotes and breaks")
                << "a;b\n\"x;\"\"y\"\"\";\"l1\r\nl2\nl3\"\n"
                << ";" << Rows {{"a", "b"}, {"x;\"y\"", "l1\r\nl2\nl3"}};
        QTest::newRow("quote inside a cell is text")
                << "a;b\n5\" pipe;x\"y\n"
                << ";" << Rows {{"a", "b"}, {"5\" pipe", "x\"y"}};
        QTest::newRow("empty cells, quoted empty") << "a;b;c\n;\"\";\n"
                                                   << ";" << Rows {{"a", "b", "c"}, {"", "", ""}};
        // An empty line is a row with one empty cell, not a row dropped, which keeps the row
        // numbers equal to those a spreadsheet shows. Blank rows are skipped only by readPartsCsv.
        QTest::newRow("empty rows are rows") << "a\n\n1\n\r\n"
                                             << ";" << Rows {{"a"}, {""}, {"1"}, {""}};
        QTest::newRow("empty text") << ""
                                    << ";" << Rows {};
    }

    void rows()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(Rows, rows);
        QString error;
        QChar found;
        QCOMPARE(rowsOf(text, &error, &found), rows);
        QCOMPARE(error, QString());
        QCOMPARE(QString(found), separator);
    }

    void errors_data()
    {
        // rowsRead counts the rows delivered before the fault. The number in front of each message
        // is the row's, counted from 1.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rowsRead");
        QTest::addColumn<QString>("error");
        // The open quote takes in the rest of the text, 2;3 included, so only the first row is
        // delivered, and the message names row 2, where the quote was opened.
        QTest::newRow("unclosed quote") << "a;b\n1;\"open\n2;3\n"
                                        << 1 << "2: a quoted cell is not closed";
        QTest::newRow("text after closing quote")
                << "a;b\n\"x\"y;1\n"
                << 1 << "2: text after the closing quote of a cell";
        // A spreadsheet counts a row holding a line break as one row.
        QTest::newRow("rows counted across breaks in cells")
                << "a\n\"1\n2\"\n\"x\"y\n"
                << 2 << "3: text after the closing quote of a cell";
    }

    void errors()
    {
        QFETCH(QString, text);
        QFETCH(int, rowsRead);
        QFETCH(QString, error);
        QString found;
        QCOMPARE(rowsOf(text, &found).size(), rowsRead);
        QCOMPARE(found, error);
    }

    void cellsBeyondTheLimitAreCounted()
    {
        // The limit bounds only what is stored. The first row has five cells: with a limit of 2,
        // cells holds a and b, count still says 5, and moreFilled is true because c lies beyond
        // the limit.
        CsvReader reader(QStringLiteral("a;b;c;;\n1;2;3;;x\n"));
        CsvRow row;
        QVERIFY(reader.next(&row, 2));
        QCOMPARE(row.cells, QStringList({"a", "b"}));
        QCOMPARE(row.count, 5);
        QVERIFY(row.moreFilled);
        // With a limit of 3 the fourth cell is empty and the fifth is x; one filled cell past the
        // limit is enough for moreFilled. partsRefused draws the same line: empty cells past the
        // header pass, a filled one does not.
        QVERIFY(reader.next(&row, 3));
        QCOMPARE(row.number, 2);
        QCOMPARE(row.count, 5);
        QVERIFY(row.moreFilled);
        QVERIFY(!reader.next(&row, 3));
    }

    void fieldsReadBackAsWritten()
    {
        const QStringList cells {"plain", "a;b", "say \"hi\"", "two\r\nlines",
                                 "\x22",  "",    " x ",        "ä€"};
        // rowsOf is not told the separator; the reader finds it again in the text. The first cell,
        // plain, holds no candidate, so the separator just after it is the first one met in all
        // three rounds.
        for (const QChar separator : {QChar(';'), QChar(','), QChar('\t')}) {
            QStringList fields;
            for (const QString &cell : cells)
                fields << csvField(cell, separator);
            QCOMPARE(rowsOf(fields.join(separator) + "\r\n"), Rows({cells}));
        }
        QCOMPARE(csvField("a b", ';'), QString("a b"));
        // The ',' is quoted although ';' separates: a reader that takes the first candidate
        // outside quotes as the separator could otherwise split at it.
        QCOMPARE(csvField("a,b", ';'), QString("\"a,b\""));
        QCOMPARE(csvField("a;\"b\"", ';'), QString("\"a;\"\"b\"\"\""));
    }

    // Each byte against glibc's table; the five bytes Windows-1252 leaves undefined give the
    // control character of their number.
    void windows1252EveryByte()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all += char(b);
        const QString text = fromWindows1252(all);
        QCOMPARE(text.size(), 256);
        int undefined = 0;
        for (int b = 0; b < 256; ++b) {
            char32_t expected = iconvCharacter(static_cast<unsigned char>(b));
            // iconvCharacter gives 0 for an undefined byte, but byte 0 rightly has the character
            // 0, so it is left out here. An undefined byte is expected as its own number, 0x81 as
            // U+0081.
            if (expected == 0 && b != 0) {
                expected = char32_t(b);
                ++undefined;
            }
            QCOMPARE(char32_t(text.at(b).unicode()), expected);
        }
        // The count pins the table itself. Were the conversion missing from iconv, all bytes above
        // 0 would land in the branch above, and the comparison would already fail at 0x80, where
        // the text has U+20AC.
        QCOMPARE(undefined, 5);
        QCOMPARE(text.at(0x80), QChar(0x20ac));
    }

    // firstBad is the offset at which the first sequence that is no UTF-8 begins, or -1 when there
    // is none.
    void utf8_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("firstBad");
        QTest::newRow("ascii") << QByteArray("abc") << -1;
        QTest::newRow("two, three, four bytes")
                << QByteArray("\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80") << -1;
        QTest::newRow("latin-1 byte") << QByteArray("M\xfcnchen") << 1;
        QTest::newRow("overlong two") << QByteArray("a\xc0\x80") << 1;
        QTest::newRow("overlong three") << QByteArray("\xe0\x80\x80") << 0;
        QTest::newRow("surrogate") << QByteArray("ab\xed\xa0\x80") << 2;
        // These bytes would be U+110000, one past the last code point; the row named highest has
        // U+10FFFF, just inside.
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << 0;
        // The lead byte e2 announces three bytes and only two are there. The offset is that of the
        // lead byte, 1, not the end of the data.
        QTest::newRow("cut short") << QByteArray("x\xe2\x82") << 1;
        QTest::newRow("lone continuation") << QByteArray("\x80") << 0;
        QTest::newRow("highest") << QByteArray("\xf4\x8f\xbf\xbf") << -1;
    }

    void utf8()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, firstBad);
        QCOMPARE(int(firstNonUtf8(data)), firstBad);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("windows1252");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("UTF-8 with mark") << QByteArray("\xef\xbb\xbf\xc3\xa4;b") << false << "ä;b"
                                         << "";
        // The length is given because the data holds zero bytes, at which a plain literal would
        // end. The mark decides here: UTF-8 is passed as the encoding, yet the text is read as
        // UTF-16LE.
        QTest::newRow("UTF-16LE with mark") << QByteArray("\xff\xfe\xe4\0;\0", 6) << false << "ä;"
                                            << "";
        QTest::newRow("Windows-1252 as asked") << QByteArray("\x80\xe4") << true << "€ä"
                                               << "";
        QTest::newRow("Windows-1252 refused")
                << QByteArray("a;b\r\nM\xfcnchen;2\r\n") << false << ""
                << "f.csv:2: byte 0xfc is not UTF-8; the CSV of a Windows spreadsheet is "
                   "Windows-1252, read with --encoding windows-1252";
        // The literal is split before the a because a is a hex digit and would be taken into the
        // escape before it.
        QTest::newRow("UTF-8 mark with --encoding")
                << QByteArray("\xef\xbb\xbf"
                              "a")
                << true << ""
                << "f.csv: the file starts with the byte order mark of UTF-8; read it without "
                   "--encoding";
    }

    void decode()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, windows1252);
        QFETCH(QString, text);
        QFETCH(QString, error);
        QString decoded, found;
        const bool ok =
                decodeCsv(data, "f.csv", windows1252 ? CsvEncoding::Windows1252 : CsvEncoding::Utf8,
                          &decoded, &found);
        QCOMPARE(found, error);
        QCOMPARE(ok, error.isEmpty());
        if (ok)
            QCOMPARE(decoded, text);
    }

    void partsRefused_data()
    {
        // The messages begin with the row and leave out the file name, which the commands print in
        // front (tst_parts). The whole list is compared, so a further or reordered message fails
        // too.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("no header") << "" << QStringList {"1: no header row"};
        // The labels listed are the English of the label table here: the German translation
        // is built into the converter (tests/csv/tst_parts lists it).
        QTest::newRow("unknown column")
                << "Gemeinde;E4101103;Zerl1;Plz\n1;2;3;4\n"
                << QStringList {"1: unknown column \"Plz\"",
                                "1: the columns read are Gemeinde (No.), E4101009 (Postal code), "
                                "E4101002 (Town), E4101102 (Street), E4101103 (Municipality key), "
                                "E4101301 (Site marked), E4101010 (Second mark), Zerl1 … Zerl5 "
                                "(Scale 1 … 5), E4101008 (Figure for partnerships and sole "
                                "traders)"};
        QTest::newRow("column twice") << "Gemeinde;E4101103;Zerl1;zerl1\n"
                                      << QStringList {"1: column Zerl1 given twice"};
        QTest::newRow("no number column")
                << "E4101009;E4101103;Zerl1\n80802;09162000;1\n"
                << QStringList {"1: no column Gemeinde, the number of each part"};
        QTest::newRow("no key column, no figure column")
                << "Gemeinde;E4101002\n1;Kiel\n"
                << QStringList {"1: no column E4101103 (Municipality key), the official "
                                "municipality key of each part",
                                "1: no figure column: Zerl1 … Zerl5, one per scale, each part's "
                                "figure of it"};
        QTest::newRow("a partnerships' figure is no scale's")
                << "Gemeinde;E4101103;E4101008\n1;09162000;5\n"
                << QStringList {"1: no figure column: Zerl1 … Zerl5, one per scale, each part's "
                                "figure of it"};
        // Row 3 has five cells for three columns, but the two extra ones are empty, so it passes.
        // Row 4 is refused for the x past the header, rows 2 and 5 for a missing cell.
        QTest::newRow("rows too short and too long")
                << "Gemeinde;E4101103;Zerl1\n1;A\n2;B;3;;\n3;C;4;x\n4;D\n"
                << QStringList {"2: 2 cells; the header has 3 columns",
                                "4: 4 cells, a filled one past the header's 3 columns",
                                "5: 2 cells; the header has 3 columns"};
        // Rows 2 to 30 are 29 rows of one cell. The first 20, up to row 21, are named, and the
        // other 9 are only counted.
        QString narrow = "Gemeinde;E4101103;Zerl1\n";
        QStringList named;
        for (int i = 2; i <= 30; ++i) {
            narrow += "1\n";
            if (i <= 21)
                named << QString("%1: 1 cells; the header has 3 columns").arg(i);
        }
        QTest::newRow("rows of the wrong width: the first named")
                << narrow << named + QStringList {"9 more rows with too many or too few cells"};
        QTest::newRow("broken quoting") << "Gemeinde;E4101103;Zerl1\n1;\"A\n"
                                        << QStringList {"2: a quoted cell is not closed"};
        // One column Gemeinde and 70 times Zerl1 make 71. The number of columns is the only
        // message: the repeated Zerl1 is not reported as well.
        QString wide = "Gemeinde";
        for (int i = 0; i < 70; ++i)
            wide += ";Zerl1";
        QTest::newRow("too many columns")
                << wide << QStringList {"1: 71 columns; the parts have at most 13"};
    }

    void partsRefused()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, errors);
        CsvParts parts;
        QStringList found;
        QVERIFY(!readPartsCsv(text, &parts, &found));
        QCOMPARE(found, errors);
    }

    void partsLimit()
    {
        // The header is row 1, so part 100000, the first one too many, stands in row 100001, the
        // number in the message.
        QString text = "Gemeinde;E4101103;Zerl1\r\n";
        for (int i = 1; i <= 100000; ++i)
            text += QString::number(i) + ";;\r\n";
        CsvParts parts;
        QStringList errors;
        QVERIFY(!readPartsCsv(text, &parts, &errors));
        QCOMPARE(errors,
                 QStringList {"100001: more than 99999 parts; a declaration holds at most 99999"});
        // Up to the limit, and blank rows at the end, are read.
        text = text.left(text.lastIndexOf("100000")) + ";\r\n\r\n";
        // The text was cut before the number 100000 and given a row of one separator and an empty
        // row instead. Neither becomes a part, and the first draws no message for having two cells
        // under three columns.
        QVERIFY2(readPartsCsv(text, &parts, &errors), qPrintable(errors.join('\n')));
        QCOMPARE(partsJson(parts).size(), 99999);
        QCOMPARE(parts.rows.constLast(), 100000);
    }

    void partsValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("notes");
        // Dots between groups of three digits are dropped, and so are the spaces around the
        // number. Zerl2 comes before Zerl1 in the array, as in the header. The 7-digit key gets
        // its zero and a note; the postal code 1067 stays as it is, without one.
        QTest::newRow("thousands, key zero, scales in column order")
                << "Gemeinde;Zerl2;E4101009;Zerl1;E4101103\n"
                   " 1 ;1.380.000;1067;65.000.000.000;9162000\n"
                << QByteArray("[{\"BS\":{\"E4101009\":{\"value\":\"1067\"},\"E4101103\":{"
                              "\"value\":\"09162000\"},"
                              "\"Zerl_MS\":{\"Zerl_Array\":[{\"E4101003\":{\"value\":\"1380000\"},"
                              "\"Zerlegungsmassstab\":{\"value\":\"Zerl2\"}},"
                              "{\"E4101003\":{\"value\":\"65000000000\"},\"Zerlegungsmassstab\":{"
                              "\"value\":\"Zerl1\"}}]}},"
                              "\"Gemeinde\":{\"value\":\"1\"}}]")
                << QStringList {"2: column E4101103: 9162000 read as 09162000, with the leading "
                                "zero a spreadsheet drops"};
        // 1.38.000 has a group of two digits and 12.3456 one of four, so the dots are not taken
        // for thousands separators. The empty key gives no element at all.
        QTest::newRow("groups not of three stay as written")
                << "Gemeinde;Zerl1;E4101008;E4101103\n1;1.38.000;12.3456;\n"
                << QByteArray("[{\"BS\":{\"PersG_EU\":{\"E4101008\":{\"value\":\"12.3456\"}},"
                              "\"Zerl_MS\":"
                              "{\"Zerl_Array\":[{\"E4101003\":{\"value\":\"1.38.000\"},"
                              "\"Zerlegungsmassstab\":{\"value\":\"Zerl1\"}}]}},"
                              "\"Gemeinde\":{\"value\":\"1\"}}]")
                << QStringList();
        // Town and street keep their outer spaces, unlike the number in the table above. The row
        // of two separators has three cells under five columns but is blank, so its width does not
        // matter. The empty figure leaves out Zerl_MS altogether.
        QTest::newRow("German labels, texts as written, blank rows skipped")
                << "Nummer;gemeinde (ort);Straße und Hausnummer;Amtlicher Gemeindeschlüssel;"
                   "Zerlegungsmaßstab 1\n\n2; Köln ;\"A\"\"B\"\";\";;\n;;\n"
                << QByteArray("[{\"BS\":{\"E4101002\":{\"value\":\" Köln "
                              "\"},\"E4101102\":{\"value\":\"A\\\"B\\\";\"}},"
                              "\"Gemeinde\":{\"value\":\"2\"}}]")
                << QStringList();
    }

    void partsValues()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, json);
        QFETCH(QStringList, notes);
        CsvParts parts;
        QStringList errors;
        QVERIFY2(readPartsCsv(text, &parts, &errors), qPrintable(errors.join('\n')));
        QCOMPARE(compactJson(partsJson(parts)), json);
        QCOMPARE(parts.notes, notes);
    }

    // A finding on a part's leaf names the part's row, the leaf's element and its column.
    void findingPlaces_data()
    {
        // The indexes in a path count from 1. In the text of findingPlaces two blank rows stand
        // between the parts, so part 2 is in row 5, not in row 3.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("line");
        // Part 2 has 3 under Zerl2 and 4 under Zerl1, so the second entry of its Zerl_Array came
        // from the column Zerl1: the place of the entry leads to the column, not the number of the
        // scale.
        QTest::newRow("scale figure") << "E21.GewSt1D_BS_Array[2].BS.Zerl_MS.Zerl_Array[2].E4101003"
                                      << "p.csv:5: column Zerl1: M";
        QTest::newRow("label header") << "E21.GewSt1D_BS_Array[1].BS.E4101002"
                                      << "p.csv:2: column Gemeinde (Ort): M";
        QTest::newRow("element header") << "E21.GewSt1D_BS_Array[2].Gemeinde"
                                        << "p.csv:5: column Gemeinde: M";
        QTest::newRow("no column") << "E21.GewSt1D_BS_Array[2].BS"
                                   << "p.csv:5: E21.GewSt1D_BS_Array[2].BS: M";
        // An empty line means that the finding belongs to no row of the file: its path lies
        // outside the parts or, in the table row after this one, past the last of the two parts.
        QTest::newRow("not a part") << "E21.Vorsatz.StNr"
                                    << "";
        QTest::newRow("past the parts") << "E21.GewSt1D_BS_Array[3].Gemeinde"
                                        << "";
    }

    void findingPlaces()
    {
        QFETCH(QString, path);
        QFETCH(QString, line);
        CsvParts parts;
        QStringList errors;
        QVERIFY(readPartsCsv(
                "Gemeinde;Gemeinde (Ort);Zerl2;Zerl1;E4101103\n1;A;;1;\n\n\n2;B;3;4;\n", &parts,
                &errors));
        const Quelvo::Finding finding {path, Quelvo::Finding::Kind::BadNumber, "M"};
        QCOMPARE(csvFindingLine(parts, "p.csv", finding), line);
    }

    // A file's cells go into the tree leaf by leaf, not through the parts' JSON form: the tree and
    // the findings must be what reading that form and checking it give.
    void cellsAsTheJsonFormReadsThem_data()
    {
        // anyFound says whether the table is meant to yield findings. Without it, two lists that
        // are both empty by mistake would pass as equal.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("anyFound");
        QTest::newRow("texts no leaf takes")
                << "Gemeinde;E4101009;E4101002;E4101301;E4101010;Zerl2;Zerl1;E4101008\n"
                   "x;abc; Köln ;00;x;1,5;-1;1.000,5\n"
                   "2;123456;B;Ja;2;abc;99999999999999;+4\n"
                << true;
        QTest::newRow("zeros, leading zeros, names and numbers")
                << "Gemeinde;E4101009;E4101103;E4101301;E4101010;Zerl3;Zerl1;E4101008\n"
                   "007;01067;09162000;1;Ja;0;00;0\n"
                   "0;0;;0;;0012;;\n"
                << false;
    }

    void cellsAsTheJsonFormReadsThem()
    {
        QFETCH(QString, text);
        QFETCH(bool, anyFound);
        CsvParts parts;
        QStringList errors;
        // CsvScope::Cells lets a table through without the columns asked for otherwise: the first
        // text here has no E4101103, which partsRefused shows to be an error.
        QVERIFY2(readPartsCsv(text, &parts, &errors, CsvScope::Cells),
                 qPrintable(errors.join('\n')));
        const QJsonObject document {{"E21",
                                     QJsonObject {{"Version", int(Declaration::Version)},
                                                  {"GewSt1D_BS_Array", partsJson(parts)}}}};
        const Quelvo::Findings expected = Schema::checkJSON(document);
        QCOMPARE(!expected.isEmpty(), anyFound);
        const Quelvo::Findings found = cellFindings(parts);
        QCOMPARE(found.size(), expected.size());
        for (int i = 0; i < found.size(); ++i) {
            QCOMPARE(found.at(i).path, expected.at(i).path);
            QCOMPARE(found.at(i).kind, expected.at(i).kind);
            QCOMPARE(found.at(i).message, expected.at(i).message);
        }
        // The same warnings too, in the same order: the reader's and the leaves' own.
        Declaration read, written;
        QStringList readWarnings, writtenWarnings;
        {
            // Each collector lives in a block of its own around one way of filling a declaration,
            // so the warnings of the two cannot mix. The messages are copied out before the
            // collector goes, and count() must agree with them.
            Quelvo::GSTZ::WarningCollector collector;
            read.readJSON(document);
            readWarnings = collector.messages();
            QCOMPARE(collector.count(), readWarnings.size());
        }
        {
            Quelvo::GSTZ::WarningCollector collector;
            replacePartsOf(&written, parts);
            writtenWarnings = collector.messages();
            QCOMPARE(collector.count(), writtenWarnings.size());
        }
        QCOMPARE(writtenWarnings, readWarnings);
        QJsonObject readJson, writtenJson;
        read.writeJSON(readJson, false);
        written.writeJSON(writtenJson, false);
        QCOMPARE(writtenJson, readJson);
        QVERIFY(written == read);
    }

    // Sheets headed by an earlier version, or by the English labels, read back (the German ones
    // through gstz, which carries their translation: tst_parts); each of the catalogue's part
    // columns is one of the table's.
    void headings_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("key");
        const QStringList earlier {"Nummer",
                                   "Postleitzahl",
                                   "Gemeinde (Ort)",
                                   "Straße und Hausnummer",
                                   "Amtlicher Gemeindeschlüssel",
                                   "Mehrgemeindliche Betriebsstätte",
                                   "Zweites Kennzeichen",
                                   "Zerlegungsmaßstab 3",
                                   "Einzelunternehmen und Personengesellschaften"};
        // The list runs parallel to earlier: a heading added there needs its key at the same place
        // here.
        const QStringList keys {"Gemeinde", "E4101009", "E4101002", "E4101102", "E4101103",
                                "E4101301", "E4101010", "Zerl3",    "E4101008"};
        for (int i = 0; i < earlier.size(); ++i)
            QTest::newRow(qPrintable(earlier.at(i))) << earlier.at(i) << keys.at(i);
        QTest::newRow("English label") << "figure for partnerships and sole traders"
                                       << "E4101008";

        QTest::newRow("a scale's English label") << "Scale 5"
                                                 << "Zerl5";
    }

    void headings()
    {
        QFETCH(QString, heading);
        QFETCH(QString, key);
        CsvParts parts;
        QStringList errors;
        QVERIFY2(readPartsCsv(heading + "\n", &parts, &errors, CsvScope::Cells),
                 qPrintable(errors.join('\n')));
        QCOMPARE(parts.keys, QStringList {key});
    }

    void everyMarkedFieldIsAColumn()
    {
        QCOMPARE(PartsTable::unboundPartColumns(), QStringList());
        QStringList keys;
        for (const PartsTable::Column &c : PartsTable::columns())
            keys << c.key;
        // These are 13 columns, the number that partsRefused and hostile expect as the limit, so a
        // column added to the table touches those messages as well as this list.
        QCOMPARE(
                keys,
                QStringList({"Gemeinde", "E4101009", "E4101002", "E4101102", "E4101103", "E4101301",
                             "E4101010", "Zerl1", "Zerl2", "Zerl3", "Zerl4", "Zerl5", "E4101008"}));
    }

    // The rows a counted message stands for, as ranges; past eight, cut.
    void rowRanges_data()
    {
        QTest::addColumn<QVector<int>>("rows");
        QTest::addColumn<QString>("ranges");
        QTest::newRow("one") << QVector<int> {7} << "7";
        QTest::newRow("two apart, then a run") << QVector<int> {2, 4, 9, 10, 11} << "2, 4, 9–11";
        // Twenty even numbers have no neighbours among them, so each is a range of its own; the
        // ninth and later give way to the ellipsis.
        QVector<int> apart;
        for (int i = 1; i <= 20; ++i)
            apart << 2 * i;
        QTest::newRow("more than eight ranges") << apart << "2, 4, 6, 8, 10, 12, 14, 16, …";
    }

    void rowRanges()
    {
        QFETCH(QVector<int>, rows);
        QFETCH(QString, ranges);
        // The full qualification is needed: inside the class the name rowRanges means this slot,
        // which hides the function under test.
        QCOMPARE(Quelvo::GSTZ::Tool::rowRanges(rows), ranges);
    }

    // Hostile files: each refused or read as it should be, at a cost printed, not judged.
    void hostile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("errors");
        // QString stores two bytes a character, so a text of this length takes 200 MB. Qt Test
        // builds the whole table before its first row runs, so the texts are in memory together.
        const int big = 100 * 1000 * 1000;
        const QString head = "Gemeinde;E4101002;E4101103;Zerl1\n";
        QTest::newRow("100 MB cell") << head + "1;" + QString(big, 'x') + ";;\n" << QStringList();
        QTest::newRow("100 MB unclosed quote") << head + "1;\"" + QString(big, 'x')
                                               << QStringList {"2: a quoted cell is not closed"};
        QTest::newRow("10^6 columns in the header") << "Gemeinde" + QString(1000000, ';')
                        + "x" << QStringList {"1: 1000001 columns; the parts have at most 13"};
        QTest::newRow("10^6 cells in a row")
                << head + "1" + QString(1000000, ';') + "x\n"
                << QStringList {"2: 1000001 cells, a filled one past the header's 4 columns"};
        QStringList narrow;
        for (int i = 2; i <= 21; ++i)
            narrow << QString("%1: 1 cells; the header has 4 columns").arg(i);
        // Rows of the wrong width count towards the limit too. After the 20 named rows the list
        // ends with the limit's message at row 100001 instead of a count of the remaining ones.
        QTest::newRow("10^7 rows of too few cells") << head + QString("1\n").repeated(10000000)
                                                    << narrow
                        + QStringList {"100001: more than 99999 parts; a declaration holds at most "
                                       "99999"};
        QTest::newRow("10^7 blank rows") << head + QString(10000000, '\n') << QStringList();
        const QString unnamed = ": neither a number (column Gemeinde) nor a municipality key "
                                "(column E4101103): every part names its municipality";
        // Rows 2 to 4 are named in full; the other 99999 - 3 = 99996 are summed up at row 5 with
        // their range. The x under Zerl1 is no figure, but no message mentions it.
        QTest::newRow("99999 rows naming no municipality")
                << head + QString(";A;;x\n").repeated(99999)
                << QStringList {"2" + unnamed, "3" + unnamed, "4" + unnamed,
                                "5: columns Gemeinde and E4101103: the same in 99996 more rows: "
                                "rows 5–100000"};
    }

    void hostile()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, errors);
        // The peak is reset to the present use, which already includes the texts of the table, so
        // the gap between the two figures printed is what reading added.
        const long before = peakRssAfterReset(true);
        QElapsedTimer timer;
        timer.start();
        CsvParts parts;
        QStringList found;
        QCOMPARE(readPartsCsv(text, &parts, &found), errors.isEmpty());
        QCOMPARE(found, errors);
        std::printf("FIGURES %s: %.1f M characters read in %lld ms; peak RSS %ld MiB (%ld MiB "
                    "before)\n",
                    QTest::currentDataTag(), text.size() / 1e6, timer.elapsed(),
                    peakRssAfterReset(false) / 1024, before / 1024);
    }
};

QUELVO_TEST_MAIN(TestCsv)
#include "tst_csv.moc"
