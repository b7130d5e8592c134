// What the converter's readers do with input built to break them: text of UTF-16 or UTF-32 that
// holds no character or ends inside one, refused at its place for JSON, XML and CSV alike; input
// at and just over the read bound; more than the memory holds; the edges where a reader could
// change what it reads (a U+FEFF inside a text, CR line ends, valid JSON that is no object).

#include "Input.h"
#include "runprogram.h"
#include "testutil.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString program = QStringLiteral(GSTZ_PROGRAM);

/// @p text in UTF-16 or UTF-32 (@p width 2 or 4) with its byte order mark; the units of
/// @p text as they stand, a lone surrogate too.
QByteArray encoded(const QString &text, int width, bool little)
{
    QByteArray out;
    const auto put = [&](uint unit) {
        for (int b = 0; b < width; ++b)
            out += char(unit >> (8 * (little ? b : width - 1 - b)));
    };
    put(0xfeff);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (width == 4 && c.isHighSurrogate() && i + 1 < text.size()
            && text.at(i + 1).isLowSurrogate())
            put(QChar::surrogateToUcs4(c, text.at(++i)));
        else
            put(c.unicode());
    }
    return out;
}

using TestUtil::writeFile;

/// The one finding of check --json, as "KIND@PATH".
QString checkKind(const QByteArray &out)
{
    const QJsonArray findings =
            QJsonDocument::fromJson(out).object().value(QStringLiteral("findings")).toArray();
    if (findings.size() != 1)
        return QStringLiteral("%1 findings").arg(findings.size());
    const QJsonObject f = findings.first().toObject();
    return f.value(QStringLiteral("kind")).toString() + QLatin1Char('@')
            + f.value(QStringLiteral("path")).toString();
}

const QString ns = QStringLiteral("http://finkonsens.de/elster/elstererklaerung/gewstz/e21/v2020");

QString jsonWith(const QString &name)
{
    return QStringLiteral("{\"E21\": {\"Version\": 2020,\n\"Vorsatz\": {\"AbsName\": {\"value\": "
                          "\"%1\"}}}}\n")
            .arg(name);
}

QString xmlWith(const QString &name)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<E21 version=\"2020\" "
                          "xmlns=\"%1\">\n<Vorsatz><AbsName>%2</AbsName></Vorsatz></E21>\n")
            .arg(ns, name);
}

} // namespace

class TestHostileInput : public QObject
{
    Q_OBJECT

private slots:
    // A unit that is no character, or a last unit cut short, is refused at its line and
    // column by every reader, never replaced or dropped; a whole pair is read.
    void unicodeRefused_data()
    {
        QTest::addColumn<QString>("suffix"); // of the input file: json, xml or csv
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message"); // a regular expression after "gstz: FILE"

        const QChar high(0xd800), low(0xdc00);
        const QString pair = QStringLiteral("\U0001F600");
        // The name's first character stands at line 2, column 35 in both forms.
        const QString placed = QStringLiteral(":2:%1: not %2: %3");
        const QString highAlone = QStringLiteral(
                "U\\+D800 at byte %1 is the first half of a character \\(a high surrogate\\) "
                "without its second: no character");
        const QString lowAlone = QStringLiteral(
                "U\\+DC00 at byte %1 is the second half of a character \\(a low surrogate\\) "
                "without its first: no character");
        const QString cut =
                QStringLiteral("the last unit has %1 of its %2 bytes: the input ends inside a "
                               "character");
        const QString json = QStringLiteral("json");
        QTest::newRow("JSON, UTF-16LE, a high surrogate before a letter")
                << json
                << encoded(jsonWith(QStringLiteral("a") + high + QStringLiteral("b")), 2, true)
                << placed.arg(36).arg(QStringLiteral("UTF-16LE"), highAlone.arg(125));
        QTest::newRow("JSON, UTF-16BE, a low surrogate alone")
                << json << encoded(jsonWith(QStringLiteral("a") + low), 2, false)
                << placed.arg(36).arg(QStringLiteral("UTF-16BE"), lowAlone.arg(125));
        QTest::newRow("JSON, UTF-16LE, a pair the wrong way round")
                << json << encoded(jsonWith(QString(pair.at(1)) + pair.at(0)), 2, true)
                << placed.arg(35).arg(QStringLiteral("UTF-16LE"),
                                      QStringLiteral("U\\+DE00 at byte 123 is the second half.+"));
        QTest::newRow("JSON, UTF-16LE, a high surrogate last")
                << json << encoded(QStringLiteral("{}") + high, 2, true)
                << QStringLiteral(":1:3: not UTF-16LE: ") + highAlone.arg(7);
        QTest::newRow("JSON, UTF-16LE, an odd last byte")
                << json << encoded(jsonWith(QStringLiteral("x")), 2, true) + 'x'
                << QStringLiteral(":3:1: not UTF-16LE: ") + cut.arg(1).arg(2);
        QTest::newRow("JSON, UTF-32LE, two bytes of a last unit")
                << json << encoded(jsonWith(pair), 4, true) + QByteArray(2, '\0')
                << QStringLiteral(":3:1: not UTF-32LE: ") + cut.arg(2).arg(4);
        QTest::newRow("JSON, UTF-32BE, three bytes of a last unit")
                << json << encoded(jsonWith(pair), 4, false) + QByteArray(3, '\0')
                << QStringLiteral(":3:1: not UTF-32BE: ") + cut.arg(3).arg(4);
        QTest::newRow("JSON, UTF-32LE, a surrogate")
                << json << encoded(jsonWith(QString(high)), 4, true)
                << placed.arg(35).arg(QStringLiteral("UTF-32LE"),
                                      QStringLiteral("U\\+D800 at byte 245 is half of a character "
                                                     "\\(a surrogate\\), which UTF-32 does not "
                                                     "write: no character"));
        QTest::newRow("XML, UTF-16LE, a low surrogate alone")
                << QStringLiteral("xml") << encoded(xmlWith(low + QStringLiteral("x")), 2, true)
                << QStringLiteral(":3:19: not UTF-16LE: ") + lowAlone.arg(301);
        QTest::newRow("XML, UTF-16BE, an odd last byte")
                << QStringLiteral("xml") << encoded(xmlWith(QStringLiteral("x")), 2, false) + 'x'
                << QStringLiteral(":4:1: not UTF-16BE: ") + cut.arg(1).arg(2);
        // XML may come without a mark, known by how its "<?" is written.
        QTest::newRow("XML, UTF-16LE without a mark, a low surrogate alone")
                << QStringLiteral("xml")
                << encoded(xmlWith(low + QStringLiteral("x")), 2, true).mid(2)
                << QStringLiteral(":3:19: not UTF-16LE: ") + lowAlone.arg(299);
        QTest::newRow("XML, UTF-16LE without a mark, an odd last byte")
                << QStringLiteral("xml")
                << encoded(xmlWith(QStringLiteral("x")), 2, true).mid(2) + 'x'
                << QStringLiteral(":4:1: not UTF-16LE: ") + cut.arg(1).arg(2);
        QTest::newRow("CSV, UTF-16LE, a high surrogate alone")
                << QStringLiteral("csv")
                << encoded(QStringLiteral("Nummer;Gemeinde\n1;a") + high + QStringLiteral("b\n"), 2,
                           true)
                << QStringLiteral(":2:4: not UTF-16LE: U\\+D800 at byte 41 is the first half of a "
                                  "character \\(a high surrogate\\) without its second: no "
                                  "character");
        QTest::newRow("CSV, UTF-16LE, an odd last byte")
                << QStringLiteral("csv") << encoded(QStringLiteral("Nummer\n1\n"), 2, true) + 'x'
                << QStringLiteral(":3:1: not UTF-16LE: ") + cut.arg(1).arg(2);
    }
    void unicodeRefused()
    {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, input);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.") + suffix);
        QVERIFY(writeFile(in, input));
        QList<QStringList> commands;
        if (suffix == QLatin1String("csv")) {
            const QString declaration = dir.filePath(QStringLiteral("d.json"));
            QVERIFY(writeFile(declaration, jsonWith(QStringLiteral("x")).toUtf8()));
            commands << QStringList {QStringLiteral("replace-parts"), declaration, in};
        } else {
            commands << QStringList {QStringLiteral("json"), in}
                     << QStringList {QStringLiteral("check"), QStringLiteral("--json"), in};
        }
        const QRegularExpression expected(
                QStringLiteral("^gstz: %1%2\n$").arg(QRegularExpression::escape(in), message));
        for (const QStringList &args : commands) {
            const ProgramRun run = runProgram(program, args, {}, QStringLiteral("C.UTF-8"));
            QCOMPARE(run.code, 1);
            QVERIFY2(expected.match(QString::fromUtf8(run.err)).hasMatch(), run.err.constData());
            if (args.contains(QStringLiteral("--json")))
                QCOMPARE(checkKind(run.out), QStringLiteral("NotWellFormed@"));
            else
                QVERIFY(run.out.isEmpty());
        }
    }

    // The same text with a whole pair outside the Basic Multilingual Plane reads as its UTF-8.
    void unicodePairRead_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("little");
        QTest::newRow("JSON, UTF-16LE") << QStringLiteral("json") << 2 << true;
        QTest::newRow("JSON, UTF-32BE") << QStringLiteral("json") << 4 << false;
        QTest::newRow("XML, UTF-16BE") << QStringLiteral("xml") << 2 << false;
    }
    void unicodePairRead()
    {
        QFETCH(QString, suffix);
        QFETCH(int, width);
        QFETCH(bool, little);
        const QString name = QStringLiteral("M\U0001F600ller");
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.") + suffix);
        QVERIFY(writeFile(in,
                          encoded(suffix == QLatin1String("xml") ? xmlWith(name) : jsonWith(name),
                                  width, little)));
        const ProgramRun run = runProgram(program, {QStringLiteral("json"), in});
        QVERIFY2(run.code == 0, run.err.constData());
        QVERIFY(run.out.contains("\"M\xF0\x9F\x98\x80ller\""));
    }

    // At the read bound an input is read (and here refused by its grammar, for the NUL bytes
    // it is made of); one byte more is refused for its size, from a file by its size alone and
    // from a pipe once that much came. The bound is the build's: smaller under the sanitizers.
    void readBound_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("message"); // after "gstz: NAME"
        QTest::addColumn<QString>("kind");
        const QString tooLarge =
                QStringLiteral(": input larger than %1 MB; no declaration is that large")
                        .arg(Quelvo::GSTZ::Tool::inputLimit / 1000000);
        // Where the first NUL stands: after {"E21": {"Version": 2020}, "x": ", at column 34
        const QString nul = QStringLiteral(":1:34: not well-formed JSON: the control character "
                                           "U+0000 stands as it is in a text; it is written "
                                           "\"\\u0000\"");
        const qint64 bound = Quelvo::GSTZ::Tool::inputLimit;
        QTest::newRow("a file at the bound") << false << bound << nul << "NotWellFormed@";
        QTest::newRow("a file one byte over") << false << bound + 1 << tooLarge << "Unreadable@";
        QTest::newRow("a pipe at the bound") << true << bound << nul << "NotWellFormed@";
        QTest::newRow("a pipe one byte over") << true << bound + 1 << tooLarge << "Unreadable@";
    }
    void readBound()
    {
        QFETCH(bool, pipe);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        QFETCH(QString, kind);
        const QByteArray head = "{\"E21\": {\"Version\": 2020}, \"x\": \"";
        QTemporaryDir dir;
        QString in = QStringLiteral("-");
        QString feed = QStringLiteral("exec \"$@\"");
        if (pipe) {
            // printf and head write no more than they are asked to: the size is exact.
            feed = QStringLiteral("{ printf '%1'; head -c %2 /dev/zero; } | exec \"$@\"")
                           .arg(QString::fromLatin1(head))
                           .arg(size - head.size());
        } else {
            in = dir.filePath(QStringLiteral("in.json"));
            QVERIFY(writeFile(in, head));
            QVERIFY(QFile::resize(in, size)); // a file of holes: no disk is spent
        }
        const ProgramRun run =
                runProgram(QStringLiteral("/bin/sh"),
                           {QStringLiteral("-c"), feed, QStringLiteral("sh"), program,
                            QStringLiteral("check"), QStringLiteral("--json"), in},
                           {}, QStringLiteral("C.UTF-8"));
        QCOMPARE(run.code, 1);
        const QString name = pipe ? QStringLiteral("<stdin>") : in;
        QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("gstz: %1%2\n").arg(name, message));
        QCOMPARE(checkKind(run.out), kind);
    }

    // Whatever memory the machine lacks, the end is a message and exit 1, never an abort:
    // here an address space far smaller than reading the document needs.
    void outOfMemory_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("check") << QStringLiteral("check");
        QTest::newRow("xml --lenient") << QStringLiteral("xml --lenient");
        QTest::newRow("diff") << QStringLiteral("diff");
    }
    void outOfMemory()
    {
#ifdef QUELVO_GSTZ_SANITIZED
        QSKIP("the sanitizers reserve more address space than the limit gives");
#endif
        QFETCH(QString, command);
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("zeros.json"));
        // 20 million numbers in 40 MB: a QJsonDocument of some hundred MB.
        QByteArray zeros = "{\"E21\": {\"Version\": 2020}, \"x\": [";
        zeros += QByteArray("0,").repeated(20 * 1000 * 1000);
        zeros += "0]}";
        QVERIFY(writeFile(in, zeros));
        const QString example = QStringLiteral(QUELVO_SOURCE_DIR "/examples/declaration.json");
        // The example first: within the same limit the program runs and reads.
        for (const QString &file : {example, in}) {
            const QString args = command == QLatin1String("diff")
                    ? QStringLiteral("diff \"$1\" \"$1\"")
                    : command + QStringLiteral(" \"$1\"");
            const ProgramRun run = runProgram(
                    QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("ulimit -v 200000 && exec \"$0\" %1 >/dev/null").arg(args),
                     program, file},
                    {}, QStringLiteral("C.UTF-8"));
            if (file == example) {
                QVERIFY2(run.code == 0, run.err.constData());
                continue;
            }
            QCOMPARE(run.code, 1);
            QVERIFY2(run.err.endsWith("gstz: not enough memory to read the input\n"),
                     run.err.constData());
        }
    }

    // Valid JSON that is no object is no declaration; check --json names it WrongRoot, as the
    // library's own check of the text does.
    void noObjectIsWrongRoot_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("what");
        QTest::newRow("array") << QByteArray("[{\"E21\": {}}]") << QStringLiteral("a JSON array");
        QTest::newRow("array after a byte order mark and blanks")
                << QByteArray("\xEF\xBB\xBF \n[]") << QStringLiteral("a JSON array");
        QTest::newRow("array in UTF-16")
                << encoded(QStringLiteral("[1]"), 2, true) << QStringLiteral("a JSON array");
    }
    void noObjectIsWrongRoot()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.json"));
        QVERIFY(writeFile(in, input));
        const ProgramRun run =
                runProgram(program, {QStringLiteral("check"), QStringLiteral("--json"), in}, {},
                           QStringLiteral("C.UTF-8"));
        QCOMPARE(run.code, 1);
        const QString line =
                QStringLiteral("%1: not a declaration: the document is %2, not an object")
                        .arg(in, what);
        QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("gstz: ") + line + QLatin1Char('\n'));
        QCOMPARE(checkKind(run.out), QStringLiteral("WrongRoot@E21"));
        const QJsonObject finding = QJsonDocument::fromJson(run.out)
                                            .object()
                                            .value(QStringLiteral("findings"))
                                            .toArray()
                                            .first()
                                            .toObject();
        QCOMPARE(finding.value(QStringLiteral("message")).toString(), line);
    }

    // A U+FEFF inside a text is kept as any character: what gstz json writes of a document
    // with it reads back as the same declaration, and a key that opens with it is another key
    // than the one without, so it is named as unknown and the one without is read.
    void byteOrderMarkInside()
    {
        const QByteArray mark = "\xEF\xBB\xBF";
        const QByteArray input = mark + "{\"E21\": {\"Version\": 2020, \"Vorsatz\": {\"" + mark
                + "StNr\": {\"value\": \"1\"}, \"StNr\": {\"value\": \"9181081508155\"}, "
                  "\"AbsName\": {\"value\": \""
                + mark + "Muster" + mark + "\"}}}}";
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.json"));
        const QString out = dir.filePath(QStringLiteral("out.json"));
        QVERIFY(writeFile(in, input));
        const ProgramRun check =
                runProgram(program, {QStringLiteral("check"), in}, {}, QStringLiteral("C.UTF-8"));
        QCOMPARE(check.code, 3);
        QVERIFY2(check.out.startsWith("E21.Vorsatz." + mark + "StNr: unknown key \"" + mark
                                      + "StNr\": ignored;"),
                 check.out.constData());
        QCOMPARE(check.out.count('\n'), 1);
        const ProgramRun json = runProgram(program,
                                           {QStringLiteral("json"), QStringLiteral("--lenient"), in,
                                            QStringLiteral("-o"), out});
        QCOMPARE(json.code, 0);
        const ProgramRun written = runProgram(program, {QStringLiteral("summary"), out});
        QVERIFY(written.out.contains("9181081508155"));
        QVERIFY(written.out.contains(mark + "Muster" + mark));
        const ProgramRun diff = runProgram(program, {QStringLiteral("diff"), in, out});
        QCOMPARE(diff.code, 0);
        QCOMPARE(diff.out, QByteArray());
    }

    // A line ends at LF, CR LF or CR alone in JSON as in XML, where the converter names a place.
    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("place");
        QTest::newRow("JSON, CR") << QByteArray("{\r\"E21\":\r{\r\"Version\": 2020,\r\r x}}")
                                  << QStringLiteral(":6:2: not well-formed JSON");
        QTest::newRow("JSON, CR LF") << QByteArray("{\r\n\"E21\":\r\n x}")
                                     << QStringLiteral(":3:2: not well-formed JSON");
        QTest::newRow("XML, CR") << ("<?xml version=\"1.0\"?>\r<E21 version=\"2020\" xmlns=\""
                                     + ns.toLatin1()
                                     + "\">\r<Vorsatz>\r<AbsName>x</Abs>\r</Vorsatz></E21>")
                                 << QStringLiteral(
                                            ": E21.Vorsatz.AbsName: not read: line 4, column 16");
    }
    void lineEnds()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, place);
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in"));
        QVERIFY(writeFile(in, input));
        const ProgramRun run =
                runProgram(program, {QStringLiteral("check"), in}, {}, QStringLiteral("C.UTF-8"));
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.startsWith("gstz: " + in.toUtf8() + place.toUtf8()), run.err.constData());
    }
};

QUELVO_TEST_MAIN(TestHostileInput)
#include "tst_hostileinput.moc"
