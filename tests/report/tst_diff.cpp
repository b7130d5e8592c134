// gstz diff as a user runs it: pairs of declarations made from the example by a few edits, with
// the lines, the notes and the exit code each pair gives; JSON against its own XML; the JSON
// form of the changes; and the command line's errors.

#include "documents.h"
#include "testutil.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace ReportTest;

namespace {

const QString examplePath = QStringLiteral(QUELVO_SOURCE_DIR "/examples/declaration.json");

// The second part of the example, as its JSON form is written.
const char augsburg[] =
        "{\"BS\":{\"E4101002\":{\"value\":\"Augsburg\"},\"E4101009\":{\"value\":\"86150\"},"
        "\"E4101102\":{\"value\":\"Maximilianstraße 7\"},\"E4101103\":{\"value\":\"09761000\"},"
        "\"Zerl_MS\":{\"Zerl_Array\":[{\"E4101003\":{\"value\":\"650000\"},"
        "\"Zerlegungsmassstab\":{\"value\":\"Zerl1\"}}]}},\"Gemeinde\":{\"value\":\"2\"}}";

} // namespace

class TestDiff : public QObject
{
    Q_OBJECT

private slots:
    void pairs_data()
    {
        QTest::addColumn<QStringList>("edits"); // made to the example to give B
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QByteArray>("notes");
        QTest::addColumn<int>("code");

        QTest::newRow("identical") << QStringList() << QByteArray() << QByteArray() << 0;
        QTest::newRow("a leaf of the header")
                << QStringList {"set E21.Vorsatz.StNr.value 9181081508156"}
                << QByteArray("E21.Vorsatz.StNr: \"9181081508155\" -> \"9181081508156\"\n")
                << QByteArray() << 3;
        QTest::newRow("a leaf one record down, an enumeration by its name")
                << QStringList {"set E21.Vorsatz.Rueckuebermittlung.Bescheid.value Nein"}
                << QByteArray("E21.Vorsatz.Rueckuebermittlung.Bescheid: \"Ja\" -> \"Nein\"\n")
                << QByteArray() << 3;
        QTest::newRow("a leaf of the main form")
                << QStringList {"set E21.GewSt1D.Allg.Untern.E4100301.value Muster Bau AG"}
                << QByteArray("E21.GewSt1D.Allg.Untern.E4100301: \"Muster Bau GmbH\" -> "
                              "\"Muster Bau AG\"\n")
                << QByteArray() << 3;
        QTest::newRow("a figure in a scale of a part")
                << QStringList {"set E21.GewSt1D_BS_Array.1.BS.Zerl_MS.Zerl_Array.0.E4101003."
                                "value 650001"}
                << QByteArray("E21.GewSt1D_BS_Array[2].BS.Zerl_MS.Zerl_Array[1].E4101003: "
                              "\"650000\" -> \"650001\"\n")
                << QByteArray() << 3;
        QTest::newRow("an alias")
                << QStringList {"set E21.GewSt1D.Allg.Untern.E4100301.alias Name"}
                << QByteArray("E21.GewSt1D.Allg.Untern.E4100301.alias: \"Firmenname\" -> "
                              "\"Name\"\n")
                << QByteArray() << 3;
        QTest::newRow("a text with quotes and a line break")
                << QStringList {"set E21.GewSt1D.Allg.Erg_Ang.E4100929.value \"a \\\"b\\\"\\nc\""}
                << QByteArray("E21.GewSt1D.Allg.Erg_Ang.E4100929: \"Betriebsstätte Ingolstadt "
                              "seit 1. April 2020.\" -> \"a \\\"b\\\"\\u000ac\"\n")
                << QByteArray() << 3;
        QTest::newRow("a record removed")
                << QStringList {"remove E21.GewSt1D.Mitwirk"}
                << QByteArray(R"(E21.GewSt1D.Mitwirk: {"E4101901":{"value":"Ja"},)"
                              R"("E4103101":{"value":"Steuerkanzlei Huber"},)"
                              R"("E4103201":{"value":"Karlstraße 45"},)"
                              R"("E4103301":{"value":"80333 München"},)"
                              R"("E4103401":{"value":"089 5512340"},)"
                              R"("E4103519":{"value":"15.03.2021"},)"
                              R"("E4103520":{"value":"StB-2021-0815"}} -> (none))"
                              "\n")
                << QByteArray() << 3;
        QTest::newRow("a part added")
                << QStringList {R"(append E21.GewSt1D_BS_Array {"Gemeinde":{"value":"4"},)"
                                R"("BS":{"E4101002":{"value":"Regensburg"}}})"}
                << QByteArray(R"(E21.GewSt1D_BS_Array[4]: (none) -> {"BS":{"E4101002":)"
                              R"({"value":"Regensburg"}},"Gemeinde":{"value":"4"}})"
                              "\n")
                << QByteArray() << 3;
        QTest::newRow("a part removed, the others matched by number")
                << QStringList {"remove E21.GewSt1D_BS_Array.1"}
                << QByteArray("E21.GewSt1D_BS_Array[2]: ") + augsburg + " -> (none)\n"
                << QByteArray() << 3;
        QTest::newRow("a part renumbered: matched by position, and said so")
                << QStringList {"set E21.GewSt1D_BS_Array.2.Gemeinde.value 7"}
                << QByteArray("E21.GewSt1D_BS_Array[3].Gemeinde: \"3\" -> \"7\"\n")
                << QByteArray("note: E21.GewSt1D_BS_Array[3] of A and [3] of B matched by "
                              "position: Gemeinde \"3\" and \"7\" are each found on one side "
                              "only\n")
                << 3;
        QTest::newRow("a number repeated: matched by position")
                << QStringList {"set E21.GewSt1D_BS_Array.1.Gemeinde.value 1"}
                << QByteArray("E21.GewSt1D_BS_Array[2].Gemeinde: \"2\" -> \"1\"\n")
                << QByteArray("note: E21.GewSt1D_BS_Array[1] of A and [1] of B matched by "
                              "position: Gemeinde \"1\" is repeated\n"
                              "note: E21.GewSt1D_BS_Array[2] of A and [2] of B matched by "
                              "position: Gemeinde \"1\" is repeated\n")
                << 3;
        QTest::newRow("two parts swapped: the two moved")
                << QStringList {"swap E21.GewSt1D_BS_Array 0 2"}
                << QByteArray("E21.GewSt1D_BS_Array[1]: [1] -> [3]\n"
                              "E21.GewSt1D_BS_Array[3]: [3] -> [1]\n")
                << QByteArray() << 3;
        QTest::newRow("the first part moved last: one move")
                << QStringList {"swap E21.GewSt1D_BS_Array 0 1", "swap E21.GewSt1D_BS_Array 1 2"}
                << QByteArray("E21.GewSt1D_BS_Array[1]: [1] -> [3]\n") << QByteArray() << 3;
        QTest::newRow("a part inserted first: the others do not move")
                << QStringList {R"(append E21.GewSt1D_BS_Array {"Gemeinde":{"value":"4"}})",
                                "swap E21.GewSt1D_BS_Array 2 3", "swap E21.GewSt1D_BS_Array 1 2",
                                "swap E21.GewSt1D_BS_Array 0 1"}
                << QByteArray(R"(E21.GewSt1D_BS_Array[1]: (none) -> {"Gemeinde":{"value":"4"}})"
                              "\n")
                << QByteArray() << 3;
        QTest::newRow("a scale added before the other, matched by its index")
                << QStringList {"append E21.GewSt1D_BS_Array.0.BS.Zerl_MS.Zerl_Array "
                                R"({"Zerlegungsmassstab":{"value":"Zerl2"},)"
                                R"("E4101003":{"value":"5"}})",
                                "swap E21.GewSt1D_BS_Array.0.BS.Zerl_MS.Zerl_Array 0 1"}
                << QByteArray(R"(E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[1]: (none) -> )"
                              R"({"E4101003":{"value":"5"},"Zerlegungsmassstab":{"value":"Zerl2"}})"
                              "\n")
                << QByteArray() << 3;
        // What the XML does not carry is no difference.
        QTest::newRow("an alias on a leaf the XML leaves out")
                << QStringList {R"(set E21.GewSt1D.Allg.Untern.E4100013 {"alias":"x"})"}
                << QByteArray() << QByteArray() << 0;
        QTest::newRow("an empty part before the others")
                << QStringList {"append E21.GewSt1D_BS_Array {}", "swap E21.GewSt1D_BS_Array 2 3",
                                "swap E21.GewSt1D_BS_Array 1 2", "swap E21.GewSt1D_BS_Array 0 1"}
                << QByteArray() << QByteArray() << 0;
        QTest::newRow("a zero not printed, an empty text")
                << QStringList {R"(set E21.GewSt1D_BS_Array.0.BS.PersG_EU {"E4101008":{"value":""}})",
                                R"(set E21.GewSt1D.Mitwirk.E4103501 {"value":""})"}
                << QByteArray() << QByteArray() << 0;
        QTest::newRow("a zero printed is a difference")
                << QStringList {R"(set E21.GewSt1D_BS_Array.0.BS.PersG_EU {"E4101008":{"value":"0"}})"}
                << QByteArray(R"(E21.GewSt1D_BS_Array[1].BS.PersG_EU: (none) -> {"E4101008":)"
                              R"({"value":"0"}})"
                              "\n")
                << QByteArray() << 3;
    }

    void pairs()
    {
        QFETCH(QStringList, edits);
        QFETCH(QByteArray, lines);
        QFETCH(QByteArray, notes);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QString b = dir.filePath(QStringLiteral("b.json"));
        QVERIFY(save(b, QJsonDocument(applied(example(), edits)).toJson()));

        const Result r = runGstz({QStringLiteral("diff"), examplePath, b});
        QCOMPARE(r.out, lines);
        QCOMPARE(r.err, notes);
        QCOMPARE(r.code, code);

        // The JSON form says the same, change for change.
        const Result j = runGstz({QStringLiteral("diff"), QStringLiteral("--json"), examplePath, b});
        QCOMPARE(j.code, code);
        const QJsonObject json = QJsonDocument::fromJson(j.out).object();
        const QJsonArray changes = json.value(QStringLiteral("changes")).toArray();
        QCOMPARE(changes.size(), int(lines.count('\n')));
        const QList<QByteArray> each = lines.split('\n');
        for (int i = 0; i < changes.size(); ++i) {
            const QJsonObject c = changes.at(i).toObject();
            QCOMPARE(c.keys(), QStringList({"new", "old", "path"}));
            QVERIFY2(each.at(i).startsWith(c.value(QStringLiteral("path")).toString().toUtf8()
                                           + ": "),
                     each.at(i).constData());
        }
        QCOMPARE(json.value(QStringLiteral("notes")).toArray().size(), int(notes.count('\n')));
    }

    void againstItsOwnXml_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::newRow("the example") << QStringList();
        // The XML normalises the municipality key and writes no alias of an empty leaf.
        QTest::newRow("what the XML changes or leaves out")
                << QStringList {"set E21.GewSt1D_BS_Array.0.BS.E4101103.value  09 162 000 ",
                                R"(set E21.GewSt1D.Allg.Untern.E4100013 {"alias":"x"})",
                                "append E21.GewSt1D_BS_Array {}"};
    }

    void againstItsOwnXml()
    {
        QFETCH(QStringList, edits);
        QTemporaryDir dir;
        const QString json = dir.filePath(QStringLiteral("d.json"));
        const QString xml = dir.filePath(QStringLiteral("d.xml"));
        QVERIFY(save(json, QJsonDocument(applied(example(), edits)).toJson()));
        const Result written =
                runGstz({QStringLiteral("xml"), QStringLiteral("--lenient"), json, "-o", xml});
        QCOMPARE(written.code, 0);
        for (const QStringList &pair : {QStringList {json, xml}, QStringList {xml, json}}) {
            const Result r = runGstz(QStringList {QStringLiteral("diff")} + pair);
            QCOMPARE(r.out, QByteArray());
            QCOMPARE(r.err, QByteArray());
            QCOMPARE(r.code, 0);
        }
    }

    void jsonValues()
    {
        QTemporaryDir dir;
        const QString b = dir.filePath(QStringLiteral("b.json"));
        QVERIFY(save(b, QJsonDocument(applied(example(),
                                              {"remove E21.GewSt1D_BS_Array.1",
                                               "swap E21.GewSt1D_BS_Array 0 1",
                                               "remove E21.Vorsatz.StNr"}))
                                .toJson()));
        const Result r = runGstz({QStringLiteral("diff"), QStringLiteral("--json"), examplePath, b});
        QCOMPARE(r.code, 3);
        const QJsonArray changes =
                QJsonDocument::fromJson(r.out).object().value(QStringLiteral("changes")).toArray();
        QCOMPARE(changes.size(), 3);
        // A part removed as its object, a move as two positions, a leaf removed as null.
        QCOMPARE(changes.at(0).toObject().value("path"), "E21.GewSt1D_BS_Array[2]");
        QCOMPARE(changes.at(0).toObject().value("old"),
                 QJsonDocument::fromJson(augsburg).object());
        QVERIFY(changes.at(0).toObject().value("new").isNull());
        QCOMPARE(changes.at(1).toObject(),
                 QJsonObject({{"path", "E21.GewSt1D_BS_Array[3]"}, {"old", 3}, {"new", 1}}));
        QCOMPARE(changes.at(2).toObject(),
                 QJsonObject({{"path", "E21.Vorsatz.StNr"}, {"old", "9181081508155"},
                              {"new", QJsonValue()}}));
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("one file") << QStringList {"diff", examplePath} << 2 << "two files";
        QTest::newRow("three files") << QStringList {"diff", examplePath, examplePath, examplePath}
                                     << 2 << "unexpected argument";
        QTest::newRow("both from standard input") << QStringList {"diff", "-", "-"} << 2
                                                  << "standard input for one file only";
        QTest::newRow("an option of another command")
                << QStringList {"diff", "--pretty", examplePath, examplePath} << 2 << "--pretty";
        QTest::newRow("B missing") << QStringList {"diff", examplePath, "/nonexistent/b.json"} << 1
                                   << "cannot read /nonexistent/b.json";
        QTest::newRow("A no declaration")
                << QStringList {"diff", QStringLiteral(QUELVO_SOURCE_DIR "/CMakePresets.json"),
                                examplePath}
                << 1 << "no \"E21\" object";
    }

    void errors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        const QString why = notTheError(runGstz(args), code, message);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
};

QUELVO_TEST_MAIN(TestDiff)
#include "tst_diff.moc"
