// gstz check and the strict converter: the findings of each wrong document, --lenient, check
// --json, the template and fields, and figures and keys never lost or changed unreported.

#include "gstzrun.h"

// Runs the gstz program on small documents, passed mostly on standard input as "-", and compares
// exit code, standard output and standard error. Qt Test pairs a slot with the slot of the same
// name ending in _data, whose rows supply the columns the slot fetches. What check prints serves
// as the reference: the errors of strict xml, the warnings of --lenient, the JSON findings and the
// German lines are compared with it. The exit codes are 0 for success, 1 for input that cannot be
// read, 2 for wrong usage and 3 for findings. The tests share no state, so they can run in any
// order.
class TestGstzCheck : public QObject
{
    Q_OBJECT

private slots:
    // ---- checking: gstz check, the strict converter, --lenient, the template, fields --------

    // Each wrong document: the paths gstz check prints, its exit code and that of gstz xml,
    // which refuses it (findings on standard error, no output file) unless --lenient.
    void checkAndConvert_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("paths"); // of the lines gstz check prints, in order
        QTest::addColumn<int>("checkCode");
        // Differs from checkCode where the root is wrong: check can still name a place and exits
        // with 3, while xml has nothing to convert and exits with 1.
        QTest::addColumn<int>("xmlCode");

        // Places the content behind the version, so it must be one or more complete JSON members.
        // Empty content would leave a trailing comma and turn the row into one about unreadable
        // JSON.
        const auto doc = [](const QByteArray &content) {
            return "{\"E21\": {\"Version\": 2020, " + content + "}}";
        };
        QTest::newRow("clean") << doc(R"("Vorsatz": {"AbsPlz": {"value": "01067"}})")
                               << QStringList() << 0 << 0;
        // The key is reported although its object is empty, so a wrong name counts even when no
        // value is lost with it. The path ends in the key as the document spells it.
        QTest::newRow("misspelled key")
                << doc(R"("GewSt1D": {"Ang_Zerl": {"Abweichng": {}}})")
                << QStringList({"E21.GewSt1D.Ang_Zerl.Abweichng"}) << 3 << 3;
        // The path keeps the key as written, without an index: the list is rejected as a whole,
        // and the Gemeinde inside it gives no finding of its own.
        QTest::newRow("list without _Array")
                << doc(R"("GewSt1D_BS": [{"Gemeinde": {"value": "1"}}])")
                << QStringList({"E21.GewSt1D_BS"}) << 3 << 3;
        // Findings do not come in document order: StNr stands last in the input but is printed
        // first, so the expected list has to follow the program's order. Each leaf here should
        // have been an object with a "value", and even null in its place is reported.
        QTest::newRow("leaf as text, number, null, true")
                << doc(R"("Vorsatz": {"AbsName": "M", "AbsStr": 1, "AbsOrt": null, "StNr": true})")
                << QStringList({"E21.Vorsatz.StNr", "E21.Vorsatz.AbsName", "E21.Vorsatz.AbsStr",
                                "E21.Vorsatz.AbsOrt"})
                << 3 << 3;
        QTest::newRow("list as object") << doc(R"("GewSt1D_BS_Array": {})")
                                        << QStringList({"E21.GewSt1D_BS_Array"}) << 3 << 3;
        // Four leaves of different types fail in one document, which shows that checking goes on
        // after the first finding. The input gives the list before GewSt1D, yet GewSt1D is printed
        // first. List indexes in paths count from 1, so the only entry is [1].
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
        // Six empty entries give one finding, at [6]: the first five are accepted, and an empty
        // entry is no fault in itself. A change to the allowed number of entries has to change
        // this row.
        QTest::newRow("sixth scale")
                << doc(R"("GewSt1D_BS_Array": [{"BS": {"Zerl_MS": {"Zerl_Array": )"
                       R"([{}, {}, {}, {}, {}, {}]}}}])")
                << QStringList({"E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[6]"}) << 3 << 3;
        // Each value breaks a limit of its field rather than its JSON form: six characters in a
        // postal code, a text beyond its length, and a figure below zero.
        QTest::newRow("postal code, long text, negative figure")
                << doc(R"("Vorsatz": {"AbsPlz": {"value": "010677"}}, "GewSt1D_BS_Array": )"
                       R"([{"Gemeinde": {"value": "1"}, "BS": {"E4101002": )"
                       R"({"value": "Eine Gemeinde mit einem sehr langen )"
                       R"(Namen ..."}, "PersG_EU": {"E4101008": {"value": "-3"}}}}])")
                << QStringList({"E21.Vorsatz.AbsPlz", "E21.GewSt1D_BS_Array[1].BS.E4101002",
                                "E21.GewSt1D_BS_Array[1].BS.PersG_EU.E4101008"})
                << 3 << 3;
        // The root: a finding for check, the reading error it always was for xml.
        QTest::newRow("no E21") << QByteArray(R"({"E22": {}})") << QStringList({"E22", "E21"}) << 3
                                << 1;
        // Without a version the finding is placed on E21 itself, as there is no Version key to
        // point to.
        QTest::newRow("E21 empty")
                << QByteArray(R"({"E21": {}})") << QStringList({"E21"}) << 3 << 1;
        // An unsupported version is also reported on E21, not on E21.Version. As for the other
        // wrong roots, xml ends with 1, so the comparisons with --lenient are skipped for this
        // row.
        QTest::newRow("version 2019")
                << QByteArray(R"({"E21": {"Version": 2019}})") << QStringList({"E21"}) << 3 << 1;
        // This is valid JSON whose root is no object. It is treated like text that does not parse:
        // exit code 1 and no finding line on standard output, hence the empty list of paths.
        QTest::newRow("array") << QByteArray(R"([{"E21": {}}])") << QStringList() << 1 << 1;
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
        // The output ends in a line break, so the split gives a last empty piece, which is
        // skipped. The path is what stands before the first ": ", as in "E22: ...", which gives
        // E22; the message may hold further colons.
        for (const QByteArray &line : check.out.split('\n')) {
            if (!line.isEmpty())
                printed.append(QString::fromUtf8(line.left(line.indexOf(": "))));
        }
        // Comparing whole lists also checks number and order, so one additional finding fails the
        // row just as a missing one does.
        QCOMPARE(printed, paths);
        // Only unreadable input may write to standard error. Findings are the result of check and
        // belong on standard output, so with 0 or 3 standard error has to stay empty.
        if (checkCode != 1)
            QCOMPARE(check.err, QByteArray());

        // A new directory for each row makes sure that out.xml is not there beforehand; otherwise
        // the test for its existence below could find a file of an earlier run.
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        const Run xml = gstz(
                {QStringLiteral("xml"), QStringLiteral("-"), QStringLiteral("-o"), out}, input);
        QCOMPARE(xml.code, xmlCode);
        // The file may exist after exit code 0 alone. Both a refusal with 3 and a reading error
        // with 1 must leave nothing behind that could be taken for a result.
        QCOMPARE(QFile::exists(out), xmlCode == 0);
        // Rows ending in 1 are left out: there the root itself is unusable, so the findings cannot
        // simply be passed over as warnings.
        if (xmlCode == 3) {
            QCOMPARE(xml.err, check.out); // the same lines, on standard error
            QCOMPARE(gstz({QStringLiteral("json"), QStringLiteral("-")}, input).code, 3);
            // --lenient converts as before, each finding once as a warning and nothing else.
            const Run lenient =
                    gstz({QStringLiteral("xml"), QStringLiteral("--lenient"), QStringLiteral("-")},
                         input);
            QCOMPARE(lenient.code, 0);
            QVERIFY(lenient.out.startsWith("<?xml"));
            // Built from check's own lines, so "E21.X: text" is expected as "warning: E21.X:
            // text". As all of standard error is compared, a warning given twice or in another
            // order fails too.
            QByteArray expected;
            for (const QByteArray &line : check.out.split('\n')) {
                if (!line.isEmpty())
                    expected += "warning: " + line + '\n';
            }
            QCOMPARE(lenient.err, expected);
        }

        // In German: the same places and exit code, every message translated; --json keeps
        // the English kinds and paths and carries the German messages.
        const QString german = QStringLiteral("de_DE.UTF-8");
        // The locale is the last argument, so the program has to be named before it even though it
        // is the usual one.
        const Run deutsch = gstz({QStringLiteral("check"), QStringLiteral("-")}, input, {},
                                 QStringLiteral(GSTZ_PROGRAM), german);
        QCOMPARE(deutsch.code, check.code);
        const QList<QByteArray> englishLines = check.out.split('\n');
        const QList<QByteArray> germanLines = deutsch.out.split('\n');
        // The loop below reads both lists with one index. This comparison leaves the function when
        // the sizes differ, which keeps at(i) within the German list.
        QCOMPARE(germanLines.size(), englishLines.size());
        for (int i = 0; i < englishLines.size(); ++i) {
            if (englishLines.at(i).isEmpty())
                continue;
            // The two added characters include the ": " in the prefix, so that mid(path.size())
            // below starts exactly at the message.
            const QByteArray path = englishLines.at(i).left(englishLines.at(i).indexOf(": ") + 2);
            QVERIFY(germanLines.at(i).startsWith(path));
            // Both lines begin with the same path at this point, so a difference between them can
            // only lie in the message. Equal lines mean that a translation is lacking.
            QVERIFY2(germanLines.at(i) != englishLines.at(i), englishLines.at(i).constData());
            // Only the message is searched for English words. The path is the same in both
            // languages and would otherwise be judged as if it were text.
            QVERIFY2(!TestUtil::hasEnglish(QString::fromUtf8(germanLines.at(i).mid(path.size()))),
                     germanLines.at(i).constData());
        }
        // Output that is not JSON, or has no "findings", ends up as an empty array, because Qt's
        // JSON conversions return defaults instead of failing. The input is captured by reference,
        // so one lambda serves both languages.
        const auto findings = [&](const QString &lang) {
            return QJsonDocument::fromJson(gstz({QStringLiteral("check"), QStringLiteral("--json"),
                                                 QStringLiteral("-")},
                                                input, {}, QStringLiteral(GSTZ_PROGRAM), lang)
                                                   .out)
                    .object()
                    .value("findings")
                    .toArray();
        };
        const QJsonArray englishJson = findings(QStringLiteral("C.UTF-8"));
        const QJsonArray germanJson = findings(german);
        QCOMPARE(germanJson.size(), englishJson.size());
        // The arrays are compared entry by entry, so the German run must also keep the order of
        // the findings, not only their number.
        for (int i = 0; i < englishJson.size(); ++i) {
            QCOMPARE(germanJson[i]["kind"], englishJson[i]["kind"]);
            QCOMPARE(germanJson[i]["path"], englishJson[i]["path"]);
            // For input that cannot be read, the JSON form still carries a finding while the text
            // form prints no line. germanLines then holds one empty piece, and the comparison with
            // the text is skipped for that entry.
            const QString message = germanJson[i]["message"].toString();
            QVERIFY2(message != englishJson[i]["message"].toString(), qPrintable(message));
            // The lines of the text form, where the input could be read.
            if (i < germanLines.size() && !germanLines.at(i).isEmpty())
                QVERIFY(germanLines.at(i).endsWith(": " + message.toUtf8()));
        }
        if (xmlCode == 3) {
            const Run lenient =
                    gstz({QStringLiteral("xml"), QStringLiteral("--lenient"), QStringLiteral("-")},
                         input, {}, QStringLiteral(GSTZ_PROGRAM), german);
            QVERIFY(lenient.err.startsWith("Warnung: "));
        }
    }

    // A JSON file saved as UTF-16 or UTF-32 with its byte order mark reads as its text.
    void unicodeJson_data()
    {
        // The number of bytes for one code unit: 2 for UTF-16 and 4 for UTF-32.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("little");
        QTest::newRow("UTF-16LE") << 2 << true;
        QTest::newRow("UTF-16BE") << 2 << false;
        QTest::newRow("UTF-32LE") << 4 << true;
        QTest::newRow("UTF-32BE") << 4 << false;
    }
    void unicodeJson()
    {
        QFETCH(int, width);
        QFETCH(bool, little);
        // U+FEFF is put before the text and encoded with it, which gives the byte order mark of
        // each form without a table: FF FE for UTF-16LE, FE FF for UTF-16BE, and 00 00 FE FF for
        // UTF-32BE.
        const QString text = QChar(0xfeff) + QString::fromUtf8(contents(example));
        QByteArray encoded;
        // Writes one unit byte by byte, the lowest byte first for little endian. With width 2 and
        // 0xFEFF, little endian shifts by 0 and then 8, giving FF FE; big endian shifts by 8 and
        // then 0, giving FE FF.
        const auto put = [&](uint unit) {
            for (int b = 0; b < width; ++b)
                encoded += char(unit >> (8 * (little ? b : width - 1 - b)));
        };
        // A QString already holds UTF-16 units, so surrogate pairs go out unchanged as two units.
        if (width == 2) {
            for (const QChar c : text)
                put(c.unicode());
        } else {
            // UTF-32 needs whole code points. Writing the QChar units here would put the two
            // halves of a surrogate pair into separate units, which is not valid UTF-32.
            for (const uint c : text.toUcs4())
                put(c);
        }
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.json"));
        write(in, encoded);
        const Run run = gstz({QStringLiteral("xml"), in});
        // Compared before the code, so that a failure shows the message of the program. A byte
        // order mark taken for content would show up here or in the output.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);
        // The same text read from the UTF-8 example is the reference, so the test stays valid when
        // the example changes.
        QCOMPARE(run.out, gstz({QStringLiteral("xml"), example}).out);
    }

    // check --json prints the shape of its findings whatever the outcome; the exit code tells.
    void checkAsJsonWhenUnreadable_data()
    {
        QTest::addColumn<QString>("file"); // "-" reads the input below
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        // The text breaks off after the colon. No place in the document is given, so the path is
        // empty, but the key "path" is still read below.
        QTest::newRow("JSON that does not parse") << QStringLiteral("-") << QByteArray("{\"E21\":")
                                                  << QStringLiteral("NotWellFormed") << QString();
        // Vorsatz is still open when E21 is closed. Unlike the JSON row, this one has a place, the
        // open element, written with dots like the paths of findings.
        QTest::newRow("XML that does not parse")
                << QStringLiteral("-")
                << QByteArray("<E21 version=\"2020\" xmlns=\"http://finkonsens.de/elster/"
                              "elstererklaerung/gewstz/e21/v2020\"><Vorsatz></E21>")
                << QStringLiteral("NotWellFormed") << QStringLiteral("E21.Vorsatz");
        // The file is named directly, so the empty input plays no part. A file that cannot be
        // opened gets another kind than one that opens but does not parse.
        QTest::newRow("no such file") << QStringLiteral("/nonexistent/in.json") << QByteArray()
                                      << QStringLiteral("Unreadable") << QString();
    }
    void checkAsJsonWhenUnreadable()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, input);
        QFETCH(QString, kind);
        QFETCH(QString, path);
        const Run run = gstz({QStringLiteral("check"), QStringLiteral("--json"), file}, input);
        QCOMPARE(run.code, 1);
        QCOMPARE(run.err.count('\n'), 1);
        const QJsonArray findings =
                QJsonDocument::fromJson(run.out).object().value("findings").toArray();
        // Checked before findings[0] is read, so an empty array fails here with its size and not
        // later with an empty kind.
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings[0]["kind"].toString(), kind);
        QCOMPARE(findings[0]["path"].toString(), path);
        // The message is what the one line of standard error says.
        const QByteArray message = findings[0]["message"].toString().toUtf8();
        // The line may have a prefix before the message, so only its end is compared. The test for
        // an empty message is needed because a line always ends in an empty message plus line
        // break, and the comparison would then prove nothing.
        QVERIFY2(!message.isEmpty() && run.err.endsWith(message + '\n'), run.err.constData());
    }

    // summary does not check, but says that there are findings and where to see them.
    void summaryHintsAtFindings_data()
    {
        QTest::addColumn<QByteArray>("input");
        // The whole of standard error, not a part of it: an empty hint means that summary must
        // print nothing there.
        QTest::addColumn<QByteArray>("hint");
        // One finding takes the singular in two places, "1 finding" and "see it with". The next
        // row, with two findings, checks "findings" and "see them with".
        QTest::newRow("a misspelt top-level key")
                << QByteArray("{\"E21\": {\"Version\": 2020, \"Vorsatzz\": {}}}")
                << QByteArray("gstz: <stdin> has 1 finding, which the summary does not show; see "
                              "it with: gstz check -\n");
        // The unknown key X and the six-character postal code come from different stages, the
        // reading and the check of the finished tree. The count of 2 shows that the hint adds up
        // both.
        QTest::newRow("findings of the reading and of the tree")
                << QByteArray("{\"E21\": {\"Version\": 2020, \"X\": 1, \"Vorsatz\": {\"AbsPlz\":"
                              " {\"value\": \"123456\"}}}}")
                << QByteArray("gstz: <stdin> has 2 findings, which the summary does not show; see "
                              "them with: gstz check -\n");
        QTest::newRow("none") << QByteArray("{\"E21\": {\"Version\": 2020}}") << QByteArray();
    }
    void summaryHintsAtFindings()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, hint);
        const Run run = gstz({QStringLiteral("summary"), QStringLiteral("-")}, input);
        QCOMPARE(run.err, hint);
        // The findings change neither the exit code nor the output: summary ends with 0 where
        // check would end with 3 on the same input.
        QCOMPARE(run.code, 0);
        QVERIFY(!run.out.isEmpty());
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
        // The message has to list the allowed names. One that only called "X" wrong would leave
        // the user without a way to correct it.
        QVERIFY(findings[0]["message"].toString().contains("Veranlagung"));

        const Run clean = gstz({QStringLiteral("check"), QStringLiteral("--json"), example});
        QCOMPARE(clean.code, 0);
        // The whole object is compared, so a clean document gives "findings" as an empty array.
        // Leaving the key out or adding another one would break programs that read this output.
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
        // The << operator appends to args itself, so the strict run has to come before this line.
        // The option also ends up behind the file name, which shows that it is accepted there.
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
        // A preset 0 would be read back as a figure that someone had entered. The test relies on
        // the spacing of the printed JSON, with one blank after the colon.
        QVERIFY(!run.out.contains("\"value\": \"0\""));
        const QJsonObject vorsatz =
                QJsonDocument::fromJson(run.out).object().value("E21")["Vorsatz"].toObject();
        // Zeitraum stands for the numeric fields. The exact object is compared, so both keys must
        // be present, and both must be empty.
        QCOMPARE(vorsatz["Zeitraum"].toObject(), QJsonObject({{"alias", ""}, {"value", ""}}));
        // The printed template is fed back as it is, with nothing filled in. Exit code 0 means
        // that empty values count as not given and not as wrong numbers or dates.
        QCOMPARE(gstz({QStringLiteral("check"), QStringLiteral("-")}, run.out).code, 0);
        const Run xml = gstz({QStringLiteral("xml"), QStringLiteral("-")}, run.out);
        QCOMPARE(xml.code, 0);
        // The namespace ends in v2020, so "/>" directly after its closing quote means that E21 has
        // no content at all.
        QVERIFY2(xml.out.contains("v2020\"/>"), xml.out.constData()); // an empty E21
    }

    void fields()
    {
        const Run text = gstz({QStringLiteral("fields")});
        QCOMPARE(text.code, 0);
        // Fixes the whole line of a field: JSON path, XML path, label, type with its limits, and
        // meaning, each set off by two blanks. The line break at the end shows that nothing
        // follows the meaning.
        QVERIFY(text.out.contains("E21.Vorsatz.AbsPlz  <E21/Vorsatz/AbsPlz>  "
                                  "[Sender's postal code]  code of digits; "
                                  "minLength 5, maxLength 5  -- Postal code of the sender: five "
                                  "digits, written with leading zeros.\n"));
        // For an enumeration the line pairs each JSON name with its XML code. The text compared
        // stops after "Procedure: ", so the rest of the meaning can be reworded without touching
        // this test.
        QVERIFY(text.out.contains("E21.Vorsatz.Vorgang  <E21/Vorsatz/Vorgang>  [Procedure]  "
                                  "enumeration; "
                                  "Veranlagung = 01, "
                                  "Veranlagung_und_Festsetzung_von_Vorauszahlungen = 04  -- "
                                  "Procedure: "));
        const Run json = gstz({QStringLiteral("fields"), QStringLiteral("--json")});
        QCOMPARE(json.code, 0);
        const QJsonArray all = QJsonDocument::fromJson(json.out).object().value("fields").toArray();
        // One line break for each field makes the two forms equally long. It also keeps
        // lines.at(i) below within range, since the split gives one piece more than there are line
        // breaks.
        QCOMPARE(all.size(), text.out.count('\n'));
        // Every path has its meaning, the same in both forms.
        const QList<QByteArray> lines = text.out.split('\n');
        // The line and the JSON entry are matched by index alone, so both forms have to list the
        // fields in the same order.
        for (int i = 0; i < all.size(); ++i) {
            const QJsonObject field = all.at(i).toObject();
            const QString meaning = field.value("meaning").toString();
            // The limit of 10 characters is a rough guard against an empty or token meaning. The
            // path is printed on failure because it tells which field lacks its text.
            QVERIFY2(meaning.size() > 10, qPrintable(field.value("path").toString()));
            QVERIFY2(QString::fromUtf8(lines.at(i)).endsWith(QStringLiteral("  -- ") + meaning),
                     lines.at(i).constData());
            // And its label, the report's: in the text in the user's language, in English here.
            const QString label = field.value("label").toString();
            QVERIFY2(!label.isEmpty() && lines.at(i).contains("  [" + label.toUtf8() + "]  "),
                     lines.at(i).constData());
        }
        // The command takes no file, and a surplus argument has to be refused as wrong usage
        // instead of being ignored.
        QCOMPARE(gstz({QStringLiteral("fields"), QStringLiteral("FILE")}).code, 2);
    }

    void checkUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("check without file") << QStringList({QStringLiteral("check")});
        // The option belongs to the conversions. For check it would contradict the purpose of the
        // command, so it is an error and not silently dropped.
        QTest::newRow("lenient for check")
                << QStringList({QStringLiteral("check"), QStringLiteral("--lenient"), example});
        // Here --json is the form in which check and fields print, not a target of conversion, so
        // xml has to refuse it.
        QTest::newRow("json for xml")
                << QStringList({QStringLiteral("xml"), QStringLiteral("--json"), example});
    }

    void checkUsage()
    {
        QFETCH(QStringList, args);
        const Run run = gstz(args);
        QCOMPARE(run.code, 2);
        // A wrong call gives one line, not the whole help, so the reason is not buried.
        QCOMPARE(run.err.count('\n'), 1);
    }

    void helpNamesExitCodes()
    {
        const Run help = gstz({QStringLiteral("--help")});
        // "3 findings" ties the help to the exit code that the other tests expect. Who changes
        // that code has to change the help too.
        for (const char *word : {"check FILE", "fields", "--lenient", "--json", "3 findings"})
            QVERIFY2(help.out.contains(word), word);
    }

    // The usage line and the help read in one language: no English word of the usage line
    // under German, the commands' arguments and the options' values named in German.
    void usageInGerman()
    {
        const QString german = QStringLiteral("de_DE.UTF-8");
        const Run english = gstz({QStringLiteral("--help")});
        const Run deutsch =
                gstz({QStringLiteral("--help")}, {}, {}, QStringLiteral(GSTZ_PROGRAM), german);
        QCOMPARE(deutsch.code, 0);
        const QString program = QStringLiteral(GSTZ_PROGRAM);
        const QString usage = QString::fromUtf8(english.out.left(english.out.indexOf('\n')));
        const QString aufruf = QString::fromUtf8(deutsch.out.left(deutsch.out.indexOf('\n')));
        // The first line is compared whole, including the program path, so a changed order of
        // options, command and file shows here.
        QCOMPARE(usage, QStringLiteral("Usage: %1 [options] command FILE").arg(program));
        QCOMPARE(aufruf, QStringLiteral("Aufruf: %1 [Optionen] Befehl DATEI").arg(program));
        // The path of the program is taken out first, as it is the same in both languages and its
        // words would be found in the German line. The copy is needed because remove() changes the
        // string in place. What remains gives Usage, options, command and FILE.
        const QStringList words = QString(usage).remove(program).split(
                QRegularExpression(QStringLiteral("\\W+")), Qt::SkipEmptyParts);
        // Each word is searched for between word boundaries and with its case kept, so a German
        // word that merely contains an English one does not fail the test.
        for (const QString &word : words)
            QVERIFY2(!aufruf.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))),
                     qPrintable(word));
        // The blanks around "Befehl" and "DATEI" pick out the entries in the list of arguments.
        // Without them the words in the usage line would be enough to pass.
        for (const char *text : {"xml DATEI", "diff A B", "json --template", "--output <Datei>",
                                 "--from <Form>", "  Befehl ", "  DATEI ", "Referenztexte"})
            QVERIFY2(deutsch.out.contains(text), text);
        // This covers the whole help, where the loop above looked at the first line only.
        QVERIFY(!deutsch.out.contains("FILE"));
        QVERIFY(english.out.contains("reference texts: English in every language"));
        // Qt's parser says a wrong option in German too.
        const Run wrong = gstz({QStringLiteral("--bogus")}, {}, {}, program, german);
        QCOMPARE(wrong.code, 2);
        QVERIFY2(wrong.err.startsWith("gstz: Unbekannte Option"), wrong.err.constData());
    }

    // A finding says what is wrong and names what the field is, in English and in German.
    void messagesSayWhatIsWrong_data()
    {
        QTest::addColumn<QByteArray>("content"); // of "E21", or an XML document
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        // The form is right but the day does not exist, so the message says so. Calling it a wrong
        // form, as in the next row, would send the user looking for a typing error.
        QTest::newRow("a day that does not exist")
                << QByteArray(R"("GewSt1D": {"Mitwirk": {"E4103519": {"value": "31.02.2021"}}})")
                << "E21.GewSt1D.Mitwirk.E4103519"
                << "\"31.02.2021\" has the form dd.MM.yyyy, but there is no such day: read as "
                   "empty"
                << "\"31.02.2021\" hat die Form TT.MM.JJJJ, doch diesen Tag gibt es nicht: als "
                   "leer gelesen";
        QTest::newRow("a date not of the form")
                << QByteArray(R"("GewSt1D": {"Mitwirk": {"E4103519": {"value": "15.3.2021"}}})")
                << "E21.GewSt1D.Mitwirk.E4103519"
                << "\"15.3.2021\" is no date of the form dd.MM.yyyy (such as 15.03.2021): read "
                   "as empty"
                << "\"15.3.2021\" ist kein Datum der Form TT.MM.JJJJ (wie 15.03.2021): als leer "
                   "gelesen";
        // The text has six characters, but the number in it, 10677, has only five digits. The
        // finding therefore quotes the text and says what happens to the zero; a check of the
        // number alone would find nothing wrong.
        QTest::newRow("a postal code with a zero too many")
                << QByteArray(R"("Vorsatz": {"AbsPlz": {"value": "010677"}})")
                << "E21.Vorsatz.AbsPlz"
                << "\"010677\" has 6 characters; a postal code has 5 digits, and the number read "
                   "from it is written as 5 digits"
                << "\"010677\" hat 6 Zeichen; eine Postleitzahl hat 5 Ziffern, und die daraus "
                   "gelesene Zahl wird mit 5 Ziffern geschrieben";
        // Here the number itself has six digits and exceeds 99999. The message gives it without
        // quotes, unlike the row before, because it speaks of the number and not of the text.
        QTest::newRow("a postal code too long")
                << QByteArray(R"("GewSt1D_BS_Array": [{"BS": {"E4101009": {"value": "123456"}}}])")
                << "E21.GewSt1D_BS_Array[1].BS.E4101009"
                << "123456 has 6 digits; a postal code has exactly 5 (0 to 99999)"
                << "123456 hat 6 Ziffern; eine Postleitzahl hat genau 5 (0 bis 99999)";
        QTest::newRow("a year too long")
                << QByteArray(R"("Vorsatz": {"Zeitraum": {"value": "20200"}})")
                << "E21.Vorsatz.Zeitraum"
                << "20200 has 5 digits; a year has exactly 4 (0 to 9999)"
                << "20200 hat 5 Ziffern; eine Jahreszahl hat genau 4 (0 bis 9999)";
        // Nein is refused here although the next row shows it as a valid name for Bescheid: the
        // names allowed depend on the field, and this field knows only Ja.
        QTest::newRow("the one name of a yes code")
                << QByteArray(R"("GewSt1D_BS_Array": [{"BS": {"E4101301": {"value": "Nein"}}}])")
                << "E21.GewSt1D_BS_Array[1].BS.E4101301"
                << "\"Nein\" is not Ja, the only name here: read as empty"
                << "\"Nein\" ist nicht Ja, der einzige Name, der hier gilt: als leer gelesen";
        // The beginning of a name does not stand for the name: "J" is not completed to Ja but read
        // as empty.
        QTest::newRow("one of several names")
                << QByteArray(R"("Vorsatz": {"Rueckuebermittlung": {"Bescheid": {"value": "J"}}})")
                << "E21.Vorsatz.Rueckuebermittlung.Bescheid"
                << "\"J\" is none of the names Ja, Nein: read as empty"
                << "\"J\" ist keiner der Namen Ja, Nein: als leer gelesen";
        // XML carries codes where JSON carries names. The name Ja is recognised and replaced by
        // its code 1, so the value is kept but still reported. The path has the JSON form with
        // _Array[1] even for XML input.
        QTest::newRow("the one code of a yes code, in XML")
                << QByteArray("<E21 version=\"2020\" xmlns=\"http://finkonsens.de/elster/"
                              "elstererklaerung/gewstz/e21/v2020\"><GewSt1D_BS><BS><E4101301>Ja"
                              "</E4101301></BS></GewSt1D_BS></E21>")
                << "E21.GewSt1D_BS_Array[1].BS.E4101301"
                << "'Ja' is not 1, the only code here: read as its code 1"
                << "'Ja' ist nicht 1, der einzige Code, der hier gilt: als der zugehörige Code 1 "
                   "gelesen";
        // In the raw string the escape stays as it is and is resolved by the JSON parser. The text
        // then has two characters, and the message counts them from 1, so U+0001 is at character
        // 2.
        QTest::newRow("a character XML cannot carry")
                << QByteArray(R"("Vorsatz": {"AbsName": {"value": "M\u0001"}})")
                << "E21.Vorsatz.AbsName"
                << "the text holds U+0001 at character 2, which XML 1.0 cannot carry: left out of "
                   "the XML"
                << "der Text enthält an Stelle 2 das Zeichen U+0001, das in XML 1.0 nicht zulässig "
                   "ist: im XML weggelassen";
    }

    void messagesSayWhatIsWrong()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, path);
        QFETCH(QString, english);
        QFETCH(QString, german);
        // A row beginning with "<" is a whole XML document and goes in unchanged. Anything else is
        // wrapped like the rows of checkAndConvert.
        const QByteArray input = content.startsWith('<')
                ? content
                : "{\"E21\": {\"Version\": 2020, " + content + "}}";
        const Run check = gstz({QStringLiteral("check"), QStringLiteral("-")}, input);
        QCOMPARE(check.code, 3);
        // Looks for the complete message up to the line break, but lets other findings stand
        // beside it, since some of these documents may give more than the one meant here.
        QVERIFY2(check.out.contains((path + QStringLiteral(": ") + english + '\n').toUtf8()),
                 check.out.constData());
        const Run deutsch = gstz({QStringLiteral("check"), QStringLiteral("-")}, input, {},
                                 QStringLiteral(GSTZ_PROGRAM), QStringLiteral("de_DE.UTF-8"));
        QVERIFY2(deutsch.out.contains((path + QStringLiteral(": ") + german + '\n').toUtf8()),
                 deutsch.out.constData());
    }

    // ---- figures and keys: nothing lost or changed without its finding ----------------------

    // Each row: the findings gstz check --json reports (kind@path), its exit code, that of the
    // strict gstz xml, and a text the lenient conversion writes (empty: none asked for).
    void figuresAndKeys_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<int>("checkCode");
        QTest::addColumn<int>("xmlCode");
        QTest::addColumn<QByteArray>("written");

        const auto doc = [](const QByteArray &content) {
            return "{\"E21\": {\"Version\": 2020, " + content + "}}";
        };
        // Puts the value into E4101003 of the first entry, next to a valid scale and a Gemeinde,
        // so that only the figure can cause a finding. The value goes into the JSON string as it
        // is and must not hold quotes or backslashes.
        const auto figure = [&](const QByteArray &value) {
            return doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "1"}, "BS": {"Zerl_MS": )"
                       R"({"Zerl_Array": [{"Zerlegungsmassstab": {"value": "Zerl1"}, )"
                       R"("E4101003": {"value": ")"
                       + value + R"("}}]}}}])");
        };
        // The path of the entry that figure() fills. It has to change together with the nesting in
        // that lambda.
        const QString zerl = QStringLiteral("E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[1]");
        // 3000000000 is larger than 2147483647, the maximum of a signed 32-bit integer. Storing
        // figures in such a type would lose this value, so the row guards the wider one.
        QTest::newRow("3000000000") << figure("3000000000") << QStringList() << 0 << 0
                                    << QByteArray("<E4101003>3000000000</E4101003>");
        // Too many digits are reported but not cut off: --lenient writes all twelve, so the output
        // never holds a smaller figure than the input.
        QTest::newRow("12 digits in an 11-digit figure")
                << figure("123456789012") << QStringList {"Digits@" + zerl + ".E4101003"} << 3 << 3
                << QByteArray("<E4101003>123456789012</E4101003>");
        // The same number gives no finding here, because E4100921 allows twelve digits. The limit
        // belongs to the field and is not common to all figures.
        QTest::newRow("12 digits in a 12-digit figure")
                << doc(R"("GewSt1D": {"Ang_Zerl": {"P29NR2": {"E4100921": {"value": )"
                       R"("123456789012"}}}})")
                << QStringList() << 0 << 0 << QByteArray("<E4100921>123456789012</E4100921>");
        // The second value wins, as the written 2 shows, and the finding tells that the 1 was
        // dropped. It is placed on the field, not on its "value" key.
        QTest::newRow("a figure's value twice")
                << doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "1"}, )"
                       R"("BS": {"Zerl_MS": {"Zerl_Array": [{)"
                       R"("Zerlegungsmassstab": {"value": "Zerl1"}, "E4101003": {"value": "1", )"
                       R"("value": "2"}}]}}}])")
                << QStringList {"Duplicate@" + zerl + ".E4101003"} << 3 << 3
                << QByteArray("<E4101003>2</E4101003>");
        // (Keys holding objects given twice are the library test's: Qt 5's parser leaks the
        // earlier object, which the sanitizer build reports in the converter.)
        QTest::newRow("the version twice")
                << QByteArray(R"({"E21": {"Version": 2020, "Version": 2020}})")
                << QStringList {"Duplicate@E21.Version"} << 3 << 3 << QByteArray();
        // The literal is split because a hex escape takes in all hex digits that follow: \xa0
        // would swallow the 3000000000 behind it. The two bytes are U+00A0 in UTF-8, which is not
        // trimmed like an ordinary blank but makes the number unreadable.
        QTest::newRow("a figure padded with a no-break space")
                << figure("\xc2\xa0"
                          "3000000000")
                << QStringList {"BadNumber@" + zerl + ".E4101003"} << 3 << 3 << QByteArray();
        // The name None counts as no scale, so Zerlegungsmassstab is reported as missing. The
        // figure is still written, directly after the opening Zerl tag, which shows that no empty
        // scale element is put before it.
        QTest::newRow("a figure without its scale") << doc(
                R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "1"}, )"
                R"("BS": {"Zerl_MS": {"Zerl_Array": [{)"
                R"("Zerlegungsmassstab": {"value": "None"}, "E4101003": {"value": "9"}}]}}}])")
                                                    << QStringList {"Missing@" + zerl
                                                                    + ".Zerlegungsmassstab"}
                                                    << 3 << 3
                                                    << QByteArray("<Zerl><E4101003>9</E4101003></"
                                                                  "Zerl>");
        // The finding is placed on the second entry, [2], because the first use of a scale is
        // valid and only the repetition is wrong.
        QTest::newRow("a scale twice")
                << doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "1"}, )"
                       R"("BS": {"Zerl_MS": {"Zerl_Array": [)"
                       R"({"Zerlegungsmassstab": {"value": "Zerl1"}}, )"
                       R"({"Zerlegungsmassstab": {"value": "Zerl1"}}]}}}])")
                << QStringList {"Duplicate@E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[2]"
                                ".Zerlegungsmassstab"}
                << 3 << 3 << QByteArray();
        // The length is right, so only the plausibility test can object. The number is written
        // unchanged, as there is no telling which digit is wrong.
        QTest::newRow("an identification number, one digit wrong")
                << doc(R"("Vorsatz": {"ID": {"value": "86095742718"}})")
                << QStringList {"Implausible@E21.Vorsatz.ID"} << 3 << 3
                << QByteArray("<ID>86095742718</ID>");
        // The missing digit is reported, and the XML gets 01234567890, filled up with a zero in
        // front to eleven digits. Without the finding, the number would change unnoticed.
        QTest::newRow("an identification number of ten digits")
                << doc(R"("Vorsatz": {"IDEhefrau": {"value": "1234567890"}})")
                << QStringList {"Digits@E21.Vorsatz.IDEhefrau"} << 3 << 3
                << QByteArray("<IDEhefrau>01234567890</IDEhefrau>");
        // The counterpart of the two rows above: without it, a test that rejected every number
        // would pass them.
        QTest::newRow("a valid identification number")
                << doc(R"("Vorsatz": {"ID": {"value": "12345678995"}})") << QStringList() << 0 << 0
                << QByteArray("<ID>12345678995</ID>");
        // The 20 is not completed to 2020. It is written with four digits as 0020, and the finding
        // is what tells the user about it.
        QTest::newRow("a period of two digits")
                << doc(R"("Vorsatz": {"Zeitraum": {"value": "20"}})")
                << QStringList {"Range@E21.Vorsatz.Zeitraum"} << 3 << 3
                << QByteArray("<Zeitraum>0020</Zeitraum>");
        // The XML counterpart of doc. Version and namespace are given correctly, so that a finding
        // can come only from the content.
        const auto xml = [](const QByteArray &content) {
            return "<E21 version=\"2020\" xmlns=\"http://finkonsens.de/elster/elstererklaerung/"
                   "gewstz/e21/v2020\">"
                    + content + "</E21>";
        };
        // The name is understood and written as its code 01, so nothing is lost, but a document
        // with names in place of codes is still not a valid one.
        QTest::newRow("XML: the name for a code")
                << xml("<Vorsatz><Vorgang>Veranlagung</Vorgang></Vorsatz>")
                << QStringList {"BadEnumeration@E21.Vorsatz.Vorgang"} << 3 << 3
                << QByteArray("<Vorgang>01</Vorgang>");
        // Line breaks and indentation from pretty printing are part of an XML text. They are
        // removed, leaving "Dresden", and reported because the content differs from what the
        // document held.
        QTest::newRow("XML: a text over indented lines")
                << xml("<GewSt1D_BS><Gemeinde>1</Gemeinde><BS><E4101002>\n        Dresden\n      "
                       "</E4101002></BS>"
                       "</GewSt1D_BS>")
                << QStringList {"UnexpectedText@E21.GewSt1D_BS_Array[1].BS.E4101002"} << 3 << 3
                << QByteArray("<E4101002>Dresden</E4101002>");
        // With xml:space="preserve" the leading blank is meant as content. It is kept in the
        // output and gives no finding, unlike the blanks in the row before.
        QTest::newRow("XML: xml:space preserve")
                << xml("<GewSt1D_BS><Gemeinde>1</Gemeinde><BS><E4101002 xml:space=\"preserve\"> "
                       "Dresden</E4101002></BS>"
                       "</GewSt1D_BS>")
                << QStringList() << 0 << 0 << QByteArray("<E4101002> Dresden</E4101002>");
        // The same case as the JSON row with twelve digits, expecting the same kind and path:
        // where a finding lies does not depend on the form of the input.
        QTest::newRow("XML: a figure of 12 digits in an 11-digit type")
                << xml("<GewSt1D_BS><Gemeinde>1</"
                       "Gemeinde><BS><Zerl_MS><Zerl><Zerlegungsmassstab>Zerl1</"
                       "Zerlegungsmassstab>"
                       "<E4101003>123456789012</E4101003></Zerl></Zerl_MS></BS></GewSt1D_BS>")
                << QStringList {"Digits@E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[1].E4101003"}
                << 3 << 3 << QByteArray("<E4101003>123456789012</E4101003>");
    }

    // The summary shows every figure the XML carries: one without its scale in a column of its
    // own, a scale named twice with both figures, each counted in the total.
    void summaryShowsEveryFigure()
    {
        // The first municipality has 600000 under Zerl1 and 300000 with an empty scale, the second
        // has 3000000000 and 5, both under Zerl1. The totals are therefore 600000 + 3000000000 + 5
        // = 3000600005 for Zerl1 and 300000 without a scale.
        const QByteArray input =
                R"({"E21": {"Version": 2020, "GewSt1D_BS_Array": [)"
                R"({"Gemeinde": {"value": "1"}, "BS": {"Zerl_MS": {"Zerl_Array": [)"
                R"({"Zerlegungsmassstab": {"value": "Zerl1"}, "E4101003": {"value": "600000"}},)"
                R"({"Zerlegungsmassstab": {"value": ""}, "E4101003": {"value": "300000"}}]}}},)"
                R"({"Gemeinde": {"value": "2"}, "BS": {"Zerl_MS": {"Zerl_Array": [)"
                R"({"Zerlegungsmassstab": {"value": "Zerl1"}, "E4101003": {"value": "3000000000"}},)"
                R"({"Zerlegungsmassstab": {"value": "Zerl1"}, "E4101003": {"value": "5"}}]}}}]}})";
        const Run run = gstz({QStringLiteral("summary"), QStringLiteral("-")}, input);
        QCOMPARE(run.code, 0);
        // Cuts off what stands before the table. The rest is compared whole, including column
        // widths, so this table has to stay the last thing that summary prints.
        const QByteArray table = run.out.mid(run.out.indexOf("Municipality parts"));
        QCOMPARE(table,
                 QByteArray("Municipality parts (GewSt1D_BS): 2\n"
                            "  Gemeinde  E4101009  E4101002  E4101102  E4101103              Zerl1"
                            "  no scale\n"
                            "         1  -         -         -         -                   600,000"
                            "   300,000\n"
                            "         2  -         -         -         -         3,000,000,000 + 5"
                            "         -\n"
                            "     Total                                              3,000,600,005"
                            "   300,000\n"));
        // The German run is checked only for the heading of the column without scale; the figures
        // were compared above.
        const Run german = gstz({QStringLiteral("summary"), QStringLiteral("-")}, input, {},
                                QStringLiteral(GSTZ_PROGRAM), QStringLiteral("de_DE.UTF-8"));
        QVERIFY2(german.out.contains("  Nr.  Gemeinde  ohne Maßstab\n"), german.out.constData());
    }

    void figuresAndKeys()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, found);
        QFETCH(int, checkCode);
        QFETCH(int, xmlCode);
        QFETCH(QByteArray, written);

        const Run check = gstz(
                {QStringLiteral("check"), QStringLiteral("--json"), QStringLiteral("-")}, input);
        QCOMPARE(check.code, checkCode);
        QStringList printed;
        const QJsonArray findings = QJsonDocument::fromJson(check.out)
                                            .object()
                                            .value(QStringLiteral("findings"))
                                            .toArray();
        for (const QJsonValue &f : findings)
            printed.append(f[QStringLiteral("kind")].toString() + QLatin1Char('@')
                           + f[QStringLiteral("path")].toString());
        QCOMPARE(printed, found);

        const Run xml = gstz({QStringLiteral("xml"), QStringLiteral("-")}, input);
        QCOMPARE(xml.code, xmlCode);
        // A refusal prints one line for each finding and nothing more. A successful conversion has
        // to be silent.
        QCOMPARE(xml.err.count('\n'), xmlCode == 3 ? findings.size() : 0);
        const Run lenient = gstz(
                {QStringLiteral("xml"), QStringLiteral("--lenient"), QStringLiteral("-")}, input);
        QCOMPARE(lenient.code, 0);
        // The warnings match the findings in number, so --lenient neither hides one nor reports
        // one twice.
        QCOMPARE(lenient.err.count('\n'), findings.size());
        // An empty "written" is contained in any output, so rows without an expected text pass
        // here by design.
        QVERIFY2(lenient.out.contains(written), lenient.out.constData());
        const Run json = gstz({QStringLiteral("json"), QStringLiteral("-")}, input);
        // Conversion to JSON is as strict as conversion to XML, so the same expected code serves
        // for both.
        QCOMPARE(json.code, xmlCode);
    }
};

QUELVO_TEST_MAIN(TestGstzCheck)
#include "tst_gstz_check.moc"
