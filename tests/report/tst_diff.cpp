// gstz diff as a user runs it: pairs of declarations made from the example by a few edits, with
// the lines, the notes and the exit code each pair gives; JSON against its own XML; the JSON
// form of the changes; and the command line's errors.

#include "documents.h"
#include "testutil.h"
#include "translated.h"

#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace ReportTest;

namespace {

// Runs gstz diff on pairs of declarations and compares its lines, notes and exit code with
// expected ones. The helpers below build the second or both sides as JSON in memory; a test writes
// them to a temporary directory, passes the paths to runGstz() and compares the raw bytes, final
// line break included. Most pairs go through diff twice, as text and with --json, so that the two
// forms are held against one another. Expected paths count list items from 1, whereas the edits
// understood by apply() count from 0.
const QString examplePath = QStringLiteral(QUELVO_SOURCE_DIR "/examples/declaration.json");

// The second part of the example, as its JSON form is written.
const char augsburg[] =
        "{\"BS\":{\"E4101002\":{\"value\":\"Augsburg\"},\"E4101009\":{\"value\":\"86150\"},"
        "\"E4101102\":{\"value\":\"Maximilianstraße 7\"},\"E4101103\":{\"value\":\"09761000\"},"
        "\"Zerl_MS\":{\"Zerl_Array\":[{\"E4101003\":{\"value\":\"650000\"},"
        "\"Zerlegungsmassstab\":{\"value\":\"Zerl1\"}}]}},\"Gemeinde\":{\"value\":\"2\"}}";

/// gstz diff @p a @p b with the German translation: its standard error.
QByteArray germanNotes(const QString &a, const QString &b)
{
    // Starts the program itself instead of using runGstz(), because it needs only standard error
    // and sets up the language by hand.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These three variables take precedence over LANG when a program chooses its language. Left in
    // place, a setting on the machine running the test would override the German asked for below.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(GSTZ_PROGRAM), {QStringLiteral("diff"), a, b});
    // The limit is in milliseconds, so 120 seconds, the same figure runGstz() passes.
    process.waitForFinished(120000);
    return process.readAllStandardError();
}

/// A line of the diff without the names of its municipality parts, " (KEY TOWN)".
QString unnamed(const QByteArray &line)
{
    // Matches a bracketed name only after "] " and before "." or ":". "E21.GewSt1D_BS_Array[2]
    // (09761000 Augsburg).BS" becomes "E21.GewSt1D_BS_Array[2].BS", while the "(none)" of an added
    // item stays, since it follows ": " or "-> ". The lookahead leaves the "." or ":" in place for
    // the path comparison. A town name with a closing bracket in it would end the match too early.
    static const QRegularExpression names(QStringLiteral(R"(\] \([^)]*\)(?=[.:]))"));
    return QString::fromUtf8(line).replace(names, QStringLiteral("]"));
}

/// A municipality part of the JSON form.
QJsonObject part(int number, const char *postalCode, const char *town, const char *street,
                 const char *key, const char *figure)
{
    // Wraps a text in the {"value": …} object a leaf has in the JSON form. Numbers go in as texts
    // too, so the leading zero of a key or postal code survives.
    const auto leaf = [](const QString &value) {
        return QJsonObject {{QStringLiteral("value"), value}};
    };
    // The figure goes into a single scale, Zerl1. QJsonObject keeps its keys sorted, so the order
    // written here has no effect on the file.
    return QJsonObject {
            {"Gemeinde", leaf(QString::number(number))},
            {"BS",
             QJsonObject {
                     {"E4101009", leaf(QString::fromUtf8(postalCode))},
                     {"E4101002", leaf(QString::fromUtf8(town))},
                     {"E4101102", leaf(QString::fromUtf8(street))},
                     {"E4101103", leaf(QString::fromUtf8(key))},
                     {"Zerl_MS",
                      QJsonObject {{"Zerl_Array",
                                    QJsonArray {QJsonObject {
                                            {"Zerlegungsmassstab", leaf("Zerl1")},
                                            {"E4101003", leaf(QString::fromUtf8(figure))}}}}}}}}};
}

/// The example with six municipality parts, Chemnitz the third.
QJsonObject sixParts()
{
    // Everything outside the parts stays as in the example, so two declarations built from this
    // differ only where a row edits them.
    QJsonObject d = example();
    QJsonObject e21 = d.value(QStringLiteral("E21")).toObject();
    // The numbers equal the positions and the six keys differ. A row can thus reach Dresden as
    // index 4 in an edit and expect it as [5] in the output, and it must make a repeated or absent
    // key itself.
    e21.insert(QStringLiteral("GewSt1D_BS_Array"),
               QJsonArray {part(1, "80802", "München", "Leopoldstraße 12", "09162000", "1380000"),
                           part(2, "86150", "Augsburg", "Maximilianstraße 7", "09761000", "650000"),
                           part(3, "09111", "Chemnitz", "Markt 1", "14511000", "120000"),
                           part(4, "85049", "Ingolstadt", "Am Hafen 3", "09161000", "300000"),
                           part(5, "01067", "Dresden", "Wilsdruffer Straße 2", "14612000", "90000"),
                           part(6, "04109", "Leipzig", "Markt 9", "14713000", "70000")});
    // QJsonObject has value semantics: e21 is a copy, and without this insert the new parts would
    // be lost.
    d.insert(QStringLiteral("E21"), e21);
    return d;
}

/// A municipality part with only its number (0: none), key and town (empty: none).
QJsonObject town(int number, const char *key, const char *name)
{
    const auto leaf = [](const QString &value) {
        return QJsonObject {{QStringLiteral("value"), value}};
    };
    // The town leaf is there even for an empty name, then with an empty value. The output shows
    // such a part without a bracketed name if it has no key either.
    QJsonObject bs {{"E4101002", leaf(QString::fromUtf8(name))}};
    // An empty key leaves the leaf out altogether, which makes the part one without a municipality
    // key for the matching.
    if (*key)
        bs.insert(QStringLiteral("E4101103"), leaf(QString::fromUtf8(key)));
    QJsonObject p {{"BS", bs}};
    // Number 0 gives a part without Gemeinde, either to force matching by position or to have
    // renumbered() fill the number in later.
    if (number > 0)
        p.insert(QStringLiteral("Gemeinde"), leaf(QString::number(number)));
    return p;
}

/// @p n parts numbered from 1, each with its own key; those numbered in @p without left out.
QJsonArray numbered(int n, const QList<int> &without = {})
{
    QJsonArray parts;
    // Part 2 gets key "0" + "1001002" = "01001002" and town "Ort 2". The numbers in the gaps are
    // not reused: numbered(6, {3}) holds parts 1, 2, 4, 5 and 6 at positions 1 to 5. The pointers
    // handed to town() belong to temporaries that live until the end of the append statement, long
    // enough because town() copies the texts into strings.
    for (int i = 1; i <= n; ++i)
        if (!without.contains(i))
            parts.append(town(i, QByteArray::number(1001000 + i).prepend('0').constData(),
                              QByteArray("Ort ").append(QByteArray::number(i)).constData()));
    return parts;
}

/// @p parts numbered from 1 in their order.
QJsonArray renumbered(QJsonArray parts)
{
    // Only Gemeinde is set; the key and the town keep their values, so a part can still be
    // recognised by its key. numbered(6, {3}) comes out as 1 to 5, with "Ort 4" now number 3. A
    // part made with number 0 gains the leaf here.
    for (int i = 0; i < parts.size(); ++i) {
        QJsonObject p = parts.at(i).toObject();
        p.insert(QStringLiteral("Gemeinde"), QJsonObject {{"value", QString::number(i + 1)}});
        // The object changed above is a copy, so it has to be put back into the array.
        parts[i] = p;
    }
    return parts;
}

/// A change of the JSON form as "PATH OLD NEW", values compact, a part's object as {…}.
QString entry(const QJsonValue &change)
{
    // Gives one comparable text per change: path "E21.GewSt1D_BS_Array[4].Gemeinde" with old "4"
    // and new "3" becomes E21.GewSt1D_BS_Array[4].Gemeinde "4" "3". Texts keep their quotes, so
    // the position 3 of a move and the number "3" of a part stay distinct.
    const QJsonObject c = change.toObject();
    QString text = c.value(QStringLiteral("path")).toString();
    for (const char *side : {"old", "new"}) {
        const QJsonValue v = c.value(QLatin1String(side));
        // A QJsonDocument holds only an object or an array, so a bare value is wrapped in an array
        // and the brackets are cut off again: ["4"] becomes "4" and [null] becomes null. Objects
        // are shortened because the text lines already spell out an added part in full.
        text += QLatin1Char(' ')
                + (v.isObject() ? QStringLiteral("{…}")
                                : QString::fromUtf8(QJsonDocument(QJsonArray {v})
                                                            .toJson(QJsonDocument::Compact)
                                                            .mid(1)
                                                            .chopped(1)));
    }
    return text;
}

} // namespace

// Qt Test runs each private slot as a test. A slot with a partner ending in _data is run once per
// row of that partner, and QFETCH reads a column by its name and type, so a renamed or retyped
// column must change in both. jsonValues() has no rows and runs once.
class TestDiff : public QObject
{
    Q_OBJECT

private slots:
    // Side A is the unedited example in these rows, B the example after the edits. Exit code 3
    // goes with differences and 0 with none. The rows expect no notes, since their parts can be
    // told apart by their keys or are added, removed or left out. A new row must give one line per
    // change, because pairs() derives the number of JSON changes from the line breaks.
    void pairs_data()
    {
        QTest::addColumn<QStringList>("edits"); // made to the example to give B
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QByteArray>("notes");
        QTest::addColumn<int>("code");

        // Even without edits B is written anew from the parsed example, so this row also shows
        // that layout and key order of the file do not count.
        QTest::newRow("identical") << QStringList() << QByteArray() << QByteArray() << 0;
        // The value starts with neither a brace nor a quote, so apply() stores it as a text and
        // not as a JSON number.
        QTest::newRow("a leaf of the header")
                << QStringList {"set E21.Vorsatz.StNr.value 9181081508156"}
                << QByteArray("E21.Vorsatz.StNr: \"9181081508155\" -> \"9181081508156\"\n")
                << QByteArray() << 3;
        // The enumeration leaf lies in a nested record; the line gives its full dotted path and
        // the names of both values.
        QTest::newRow("a leaf one record down, an enumeration by its name")
                << QStringList {"set E21.Vorsatz.Rueckuebermittlung.Bescheid.value Nein"}
                << QByteArray("E21.Vorsatz.Rueckuebermittlung.Bescheid: \"Ja\" -> \"Nein\"\n")
                << QByteArray() << 3;
        // The edit writes "5" and the line is expected to show "05": values are compared and
        // printed in the form of their type, not as typed in the file.
        QTest::newRow("a two-digit code with its leading zero")
                << QStringList {"set E21.Vorsatz.Unterfallart.value 5"}
                << QByteArray("E21.Vorsatz.Unterfallart: \"71\" -> \"05\"\n") << QByteArray() << 3;
        // The new name contains spaces. apply() takes everything after the second space of the
        // edit as the value, so it needs no quotes.
        QTest::newRow("a leaf of the main form")
                << QStringList {"set E21.GewSt1D.Allg.Untern.E4100301.value Muster Bau AG"}
                << QByteArray("E21.GewSt1D.Allg.Untern.E4100301: \"Muster Bau GmbH\" -> "
                              "\"Muster Bau AG\"\n")
                << QByteArray() << 3;
        // Index 1 of the parts and 0 of the scales in the edit become [2] and [1] in the line.
        // Only the municipality part carries a bracketed name, not the scale.
        QTest::newRow("a figure in a scale of a part")
                << QStringList {"set E21.GewSt1D_BS_Array.1.BS.Zerl_MS.Zerl_Array.0.E4101003."
                                "value 650001"}
                << QByteArray(
                           "E21.GewSt1D_BS_Array[2] (09761000 Augsburg).BS.Zerl_MS.Zerl_Array[1]."
                           "E4101003: \"650000\" -> \"650001\"\n")
                << QByteArray() << 3;
        // An alias is compared apart from its value: the path ends in ".alias" and the unchanged
        // value gives no line.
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
        // A record that is missing on one side is one change, printed as compact JSON with sorted
        // keys, not one line per leaf.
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
        // The part has no key, so its name is the town alone. The position [4] is the one in B,
        // and BS is printed before Gemeinde although the edit has them the other way round.
        QTest::newRow("a part added")
                << QStringList {R"(append E21.GewSt1D_BS_Array {"Gemeinde":{"value":"4"},)"
                                R"("BS":{"E4101002":{"value":"Regensburg"}}})"}
                << QByteArray(
                           R"(E21.GewSt1D_BS_Array[4] (Regensburg): (none) -> {"BS":{"E4101002":)"
                           R"({"value":"Regensburg"}},"Gemeinde":{"value":"4"}})"
                           "\n")
                << QByteArray() << 3;
        // Ingolstadt slides from position 3 to 2, yet gets no line: a shift caused only by a
        // removal is not a move. Its Gemeinde stays "3" as the edit leaves it alone.
        QTest::newRow("a part removed: one line naming it")
                << QStringList {"remove E21.GewSt1D_BS_Array.1"}
                << QByteArray("E21.GewSt1D_BS_Array[2] (09761000 Augsburg): removed\n")
                << QByteArray() << 3;
        // The key 09161000 is the same on both sides, so the changed number is a difference within
        // one part and not a removal with an addition.
        QTest::newRow("a part renumbered: matched by its key")
                << QStringList {"set E21.GewSt1D_BS_Array.2.Gemeinde.value 7"}
                << QByteArray("E21.GewSt1D_BS_Array[3] (09161000 Ingolstadt).Gemeinde: \"3\" -> "
                              "\"7\"\n")
                << QByteArray() << 3;
        // In B the first two parts both have number 1. Their keys still differ, so the pairing
        // stays clear and no note is due.
        QTest::newRow("a number repeated: matched by the key")
                << QStringList {"set E21.GewSt1D_BS_Array.1.Gemeinde.value 1"}
                << QByteArray("E21.GewSt1D_BS_Array[2] (09761000 Augsburg).Gemeinde: \"2\" -> "
                              "\"1\"\n")
                << QByteArray() << 3;
        // A move is named by the position in A and then gives both positions. Gemeinde travels
        // with its part, so no number changes, and Augsburg in the middle has no line.
        QTest::newRow("two parts swapped: the two moved")
                << QStringList {"swap E21.GewSt1D_BS_Array 0 2"}
                << QByteArray("E21.GewSt1D_BS_Array[1] (09162000 München): [1] -> [3]\n"
                              "E21.GewSt1D_BS_Array[3] (09161000 Ingolstadt): [3] -> [1]\n")
                << QByteArray() << 3;
        // München, Augsburg, Ingolstadt becomes Augsburg, München, Ingolstadt and then Augsburg,
        // Ingolstadt, München. Augsburg and Ingolstadt keep their order relative to each other, so
        // one move explains the change although three positions differ.
        QTest::newRow("the first part moved last: one move")
                << QStringList {"swap E21.GewSt1D_BS_Array 0 1", "swap E21.GewSt1D_BS_Array 1 2"}
                << QByteArray("E21.GewSt1D_BS_Array[1] (09162000 München): [1] -> [3]\n")
                << QByteArray() << 3;
        // The new part is appended at index 3, and the three swaps carry it to 2, 1 and 0 while
        // the others keep their order. They slide down by one without a line. With neither key nor
        // town, the new part is printed without a name.
        QTest::newRow("a part inserted first: the others do not move")
                << QStringList {R"(append E21.GewSt1D_BS_Array {"Gemeinde":{"value":"4"}})",
                                "swap E21.GewSt1D_BS_Array 2 3", "swap E21.GewSt1D_BS_Array 1 2",
                                "swap E21.GewSt1D_BS_Array 0 1"}
                << QByteArray(R"(E21.GewSt1D_BS_Array[1]: (none) -> {"Gemeinde":{"value":"4"}})"
                              "\n")
                << QByteArray() << 3;
        // After the swap Zerl2 stands first and Zerl1 second. Scales are paired by their
        // Zerlegungsmassstab, so Zerl1 matches itself and only Zerl2 is new; pairing by position
        // would compare Zerl1 with Zerl2 and report changed leaves.
        QTest::newRow("a scale added before the other, matched by its index")
                << QStringList {"append E21.GewSt1D_BS_Array.0.BS.Zerl_MS.Zerl_Array "
                                R"({"Zerlegungsmassstab":{"value":"Zerl2"},)"
                                R"("E4101003":{"value":"5"}})",
                                "swap E21.GewSt1D_BS_Array.0.BS.Zerl_MS.Zerl_Array 0 1"}
                << QByteArray(
                           R"(E21.GewSt1D_BS_Array[1] (09162000 München).BS.Zerl_MS.Zerl_Array[1]: )"
                           R"((none) -> )"
                           R"({"E4101003":{"value":"5"},"Zerlegungsmassstab":{"value":"Zerl2"}})"
                           "\n")
                << QByteArray() << 3;
        // What the XML does not carry is no difference.
        QTest::newRow("an alias on a leaf the XML leaves out")
                << QStringList {R"(set E21.GewSt1D.Allg.Untern.E4100013 {"alias":"x"})"}
                << QByteArray() << QByteArray() << 0;
        // The swaps bring the empty part from index 3 to the front. It must neither count as added
        // nor make the parts behind it look moved.
        QTest::newRow("an empty part before the others")
                << QStringList {"append E21.GewSt1D_BS_Array {}", "swap E21.GewSt1D_BS_Array 2 3",
                                "swap E21.GewSt1D_BS_Array 1 2", "swap E21.GewSt1D_BS_Array 0 1"}
                << QByteArray() << QByteArray() << 0;
        // Both leaves are set to an empty text. The record PersG_EU then exists only in B, but
        // holds nothing that would be written, so it counts as absent too.
        QTest::newRow("a zero not printed, an empty text")
                << QStringList {R"(set E21.GewSt1D_BS_Array.0.BS.PersG_EU {"E4101008":{"value":""}})",
                                R"(set E21.GewSt1D.Mitwirk.E4103501 {"value":""})"}
                << QByteArray() << QByteArray() << 0;
        // The counterpart of the row above: the same leaf with "0" in place of the empty text. As
        // the record is absent in A, the line shows the whole of PersG_EU as added and not just
        // the leaf.
        QTest::newRow("a zero printed is a difference")
                << QStringList {R"(set E21.GewSt1D_BS_Array.0.BS.PersG_EU {"E4101008":{"value":"0"}})"}
                << QByteArray(
                           R"(E21.GewSt1D_BS_Array[1] (09162000 München).BS.PersG_EU: (none) -> )"
                           R"({"E4101008":)"
                           R"({"value":"0"}})"
                           "\n")
                << QByteArray() << 3;
    }

    // Runs one pair in both forms. QVERIFY and QCOMPARE return from the slot when they fail, so
    // the later steps can rely on the file written and on the sizes checked before them.
    void pairs()
    {
        QFETCH(QStringList, edits);
        QFETCH(QByteArray, lines);
        QFETCH(QByteArray, notes);
        QFETCH(int, code);
        // The directory is deleted when this object goes out of scope, so it has to live until the
        // second run has read the file.
        QTemporaryDir dir;
        const QString b = dir.filePath(QStringLiteral("b.json"));
        QVERIFY(TestUtil::writeFile(b, QJsonDocument(applied(example(), edits)).toJson()));

        const Result r = runGstz({QStringLiteral("diff"), examplePath, b});
        // The output is compared before the exit code, so that a failure shows the lines that
        // differ and not just a number.
        QCOMPARE(r.out, lines);
        QCOMPARE(r.err, notes);
        QCOMPARE(r.code, code);

        // The JSON form says the same, change for change.
        const Result j =
                runGstz({QStringLiteral("diff"), QStringLiteral("--json"), examplePath, b});
        QCOMPARE(j.code, code);
        const QJsonObject json = QJsonDocument::fromJson(j.out).object();
        const QJsonArray changes = json.value(QStringLiteral("changes")).toArray();
        // Holds because these rows expect one line per change. A run of renumbered parts would be
        // one line for several changes; such rows belong in municipalities_data(), which lists its
        // JSON changes separately.
        QCOMPARE(changes.size(), int(lines.count('\n')));
        // The text ends in a line break, so the split leaves an empty last element. The loop stops
        // before it, since the number of changes equals the number of line breaks.
        const QList<QByteArray> each = lines.split('\n');
        for (int i = 0; i < changes.size(); ++i) {
            const QJsonObject c = changes.at(i).toObject();
            // QJsonObject returns its keys sorted, hence this order. The check asks for both sides
            // even where one is null, and for no further key.
            QCOMPARE(c.keys(), QStringList({"new", "old", "path"}));
            // The path as it counts: the line's without the parts' names.
            QVERIFY2(unnamed(each.at(i))
                             .startsWith(c.value(QStringLiteral("path")).toString()
                                         + QStringLiteral(": ")),
                     each.at(i).constData());
        }
        // Compares only the number of notes; amendments() compares their texts as well.
        QCOMPARE(json.value(QStringLiteral("notes")).toArray().size(), int(notes.count('\n')));
    }

    // An amendment of six parts, as a clerk makes it: parts matched by their municipality key,
    // a key given twice by number among its parts, parts without one by position.
    void amendments_data()
    {
        // Unlike in pairs(), both sides are edited, so a row can start from an unusual state that
        // A and B share. There is no column for the exit code because each row has a difference
        // and amendments() expects 3 throughout.
        QTest::addColumn<QStringList>("editsA"); // made to the six parts to give A
        QTest::addColumn<QStringList>("editsB"); // and to give B
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QByteArray>("notes");

        // Index 4 is Dresden. The leading zero must survive on both sides, which it would not if
        // the code were printed as a plain number.
        QTest::newRow("a postal code as the form shows it")
                << QStringList()
                << QStringList {"set E21.GewSt1D_BS_Array.4.BS.E4101009.value 01069"}
                << QByteArray("E21.GewSt1D_BS_Array[5] (14612000 Dresden).BS.E4101009: "
                              "\"01067\" -> \"01069\"\n")
                << QByteArray();
        // Gives Augsburg the key of München. The rows apply it to A and B alike, so the repeated
        // key itself is no difference.
        const QString sameKey =
                QStringLiteral("set E21.GewSt1D_BS_Array.1.BS.E4101103.value 09162000");
        // Key 09162000 names two parts on either side, so Gemeinde decides: 1 goes with 1 and 2
        // with 2. Both pairs get a note, although only the second has a change, since the doubt
        // concerns how they were matched. The names show the key as edited, thus "09162000
        // Augsburg".
        QTest::newRow("a key given twice: matched by number")
                << QStringList {sameKey}
                << QStringList {sameKey,
                                "set E21.GewSt1D_BS_Array.1.BS.Zerl_MS.Zerl_Array.0.E4101003."
                                "value 650001"}
                << QByteArray("E21.GewSt1D_BS_Array[2] (09162000 Augsburg).BS.Zerl_MS."
                              "Zerl_Array[1].E4101003: \"650000\" -> \"650001\"\n")
                << QByteArray("note: E21.GewSt1D_BS_Array[1] (09162000 München) of A and [1] "
                              "(09162000 München) of B matched by number: municipality key "
                              "\"09162000\" is repeated\n"
                              "note: E21.GewSt1D_BS_Array[2] (09162000 Augsburg) of A and [2] "
                              "(09162000 Augsburg) of B matched by number: municipality key "
                              "\"09162000\" is repeated\n");
        // Takes key and number from Leipzig, the last part, on both sides, which leaves only the
        // position to pair it by.
        const QStringList anonymous {"remove E21.GewSt1D_BS_Array.5.BS.E4101103",
                                     "remove E21.GewSt1D_BS_Array.5.Gemeinde"};
        // The note gives a reason for each step that could not decide, first the key and then
        // Gemeinde, and names either side by its own town. The difference line uses the name from
        // A.
        QTest::newRow("neither key nor number: matched by position")
                << anonymous
                << anonymous
                        + QStringList {"set E21.GewSt1D_BS_Array.5.BS.E4101002.value Leipzig-Mitte"}
                << QByteArray("E21.GewSt1D_BS_Array[6] (Leipzig).BS.E4101002: \"Leipzig\" -> "
                              "\"Leipzig-Mitte\"\n")
                << QByteArray("note: E21.GewSt1D_BS_Array[6] (Leipzig) of A and [6] "
                              "(Leipzig-Mitte) of B matched by position: no municipality key on "
                              "either side; no Gemeinde on either side\n");
    }

    void amendments()
    {
        QFETCH(QStringList, editsA);
        QFETCH(QStringList, editsB);
        QFETCH(QByteArray, lines);
        QFETCH(QByteArray, notes);
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.json"));
        const QString b = dir.filePath(QStringLiteral("b.json"));
        QVERIFY(TestUtil::writeFile(a, QJsonDocument(applied(sixParts(), editsA)).toJson()));
        QVERIFY(TestUtil::writeFile(b, QJsonDocument(applied(sixParts(), editsB)).toJson()));

        // Only the text form's exit code is compared here; the run with --json below is judged by
        // its content.
        const Result r = runGstz({QStringLiteral("diff"), a, b});
        QCOMPARE(r.out, lines);
        QCOMPARE(r.err, notes);
        QCOMPARE(r.code, 3);

        // The JSON form: the same values as the lines show them, the notes alike.
        const Result j = runGstz({QStringLiteral("diff"), QStringLiteral("--json"), a, b});
        const QJsonObject json = QJsonDocument::fromJson(j.out).object();
        const QJsonArray changes = json.value(QStringLiteral("changes")).toArray();
        const QList<QByteArray> each = lines.split('\n');
        QCOMPARE(changes.size(), int(lines.count('\n')));
        for (int i = 0; i < changes.size(); ++i) {
            const QJsonObject c = changes.at(i).toObject();
            QVERIFY(unnamed(each.at(i)).startsWith(c.value("path").toString() + ": "));
            // Only texts are looked up, as null and objects are printed differently in the lines.
            // The value is searched for in quotes, so "01069" must keep its zero in both forms. It
            // is searched for unescaped: a row whose values contain quotes or line breaks would
            // fail here, because the line shows them escaped.
            for (const char *side : {"old", "new"}) {
                const QJsonValue v = c.value(QLatin1String(side));
                if (v.isString())
                    QVERIFY2(each.at(i).contains('"' + v.toString().toUtf8() + '"'),
                             each.at(i).constData());
            }
        }
        // The JSON form holds the notes without the "note: " in front and without the line break.
        // Adding both must give standard error exactly, in the same order.
        QStringList said;
        for (const QJsonValue &n : json.value(QStringLiteral("notes")).toArray())
            said << QStringLiteral("note: ") + n.toString() + QLatin1Char('\n');
        QCOMPARE(said.join(QString()).toUtf8(), notes);

        // The notes in German, as many, each wholly German.
        const QList<QByteArray> german = germanNotes(a, b).split('\n');
        // Both texts are split alike, so the empty element after the last line break cancels out.
        // A row without notes compares one empty element with one.
        QCOMPARE(german.size(), notes.split('\n').size());
        for (const QByteArray &line : german) {
            if (line.isEmpty())
                continue;
            QVERIFY2(line.startsWith("Hinweis: "), line.constData());
            QVERIFY2(!TestUtil::hasEnglish(QString::fromUtf8(line)), line.constData());
        }
    }

    // Which parts are one: the same key, or both without one by number and then position; a
    // run of parts renumbered by one offset is one line, and one change each in the JSON form.
    void municipalities_data()
    {
        // The columns a and b hold the complete lists of parts, which municipalities() puts into
        // the example. Lines and JSON changes are given separately because a renumbered run is one
        // line but several changes.
        QTest::addColumn<QJsonArray>("a");
        QTest::addColumn<QJsonArray>("b");
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QStringList>("json"); // the changes of diff --json, as entry() shows them
        QTest::addColumn<QByteArray>("notes");

        // The numbers of these four equal their positions in A in the first row, where Husum and
        // Emden fill places 3 and 5.
        const QJsonObject muenchen = town(1, "09162000", "München");
        const QJsonObject augsburg = town(2, "09761000", "Augsburg");
        const QJsonObject ingolstadt = town(4, "09161000", "Ingolstadt");
        const QJsonObject leipzig = town(6, "14713000", "Leipzig");
        // Lines follow the order of A, then come the parts found only in B with their positions
        // there; so [5] is Emden in one line and Leer in another. Ingolstadt goes from 4 to 3 and
        // Leipzig from 6 to 4, offsets of -1 and -2, which keeps them from being joined in one
        // run. Sliding forward past the removed parts is not a move.
        QTest::newRow("two removed and two new keys")
                << QJsonArray {muenchen,
                               augsburg,
                               town(3, "01054056", "Husum"),
                               ingolstadt,
                               town(5, "03402000", "Emden"),
                               leipzig}
                << renumbered({muenchen, augsburg, ingolstadt, leipzig, town(0, "03457013", "Leer"),
                               town(0, "16077001", "Altenburg")})
                << QByteArray("E21.GewSt1D_BS_Array[3] (01054056 Husum): removed\n"
                              "E21.GewSt1D_BS_Array[4] (09161000 Ingolstadt).Gemeinde: \"4\" -> "
                              "\"3\"\n"
                              "E21.GewSt1D_BS_Array[5] (03402000 Emden): removed\n"
                              "E21.GewSt1D_BS_Array[6] (14713000 Leipzig).Gemeinde: \"6\" -> "
                              "\"4\"\n"
                              R"(E21.GewSt1D_BS_Array[5] (03457013 Leer): (none) -> {"BS":)"
                              R"({"E4101002":{"value":"Leer"},"E4101103":{"value":"03457013"}},)"
                              R"("Gemeinde":{"value":"5"}})"
                              "\n"
                              R"(E21.GewSt1D_BS_Array[6] (16077001 Altenburg): (none) -> {"BS":)"
                              R"({"E4101002":{"value":"Altenburg"},"E4101103":)"
                              R"({"value":"16077001"}},"Gemeinde":{"value":"6"}})"
                              "\n")
                << QStringList {"E21.GewSt1D_BS_Array[3] {…} null",
                                "E21.GewSt1D_BS_Array[4].Gemeinde \"4\" \"3\"",
                                "E21.GewSt1D_BS_Array[5] {…} null",
                                "E21.GewSt1D_BS_Array[6].Gemeinde \"6\" \"4\"",
                                "E21.GewSt1D_BS_Array[5] null {…}",
                                "E21.GewSt1D_BS_Array[6] null {…}"}
                << QByteArray();
        // Both parts have number 3, but two different keys mean two municipalities: the number
        // does not pair parts that have keys.
        QTest::newRow("another municipality in a part's place")
                << QJsonArray {muenchen, augsburg, town(3, "14511000", "Chemnitz")}
                << QJsonArray {muenchen, augsburg, town(3, "14524330", "Zwickau")}
                << QByteArray("E21.GewSt1D_BS_Array[3] (14511000 Chemnitz): removed\n"
                              R"(E21.GewSt1D_BS_Array[3] (14524330 Zwickau): (none) -> {"BS":)"
                              R"({"E4101002":{"value":"Zwickau"},"E4101103":{"value":"14524330"}},)"
                              R"("Gemeinde":{"value":"3"}})"
                              "\n")
                << QStringList {"E21.GewSt1D_BS_Array[3] {…} null",
                                "E21.GewSt1D_BS_Array[3] null {…}"}
                << QByteArray();
        // Number and town agree, yet a part with a key is not paired with one that lacks it.
        // Number and position serve only where neither side has a key.
        QTest::newRow("a key on one side only: removed and added")
                << QJsonArray {muenchen, augsburg, town(3, "14511000", "Chemnitz")}
                << QJsonArray {muenchen, augsburg, town(3, "", "Chemnitz")}
                << QByteArray("E21.GewSt1D_BS_Array[3] (14511000 Chemnitz): removed\n"
                              R"(E21.GewSt1D_BS_Array[3] (Chemnitz): (none) -> {"BS":)"
                              R"({"E4101002":{"value":"Chemnitz"}},"Gemeinde":{"value":"3"}})"
                              "\n")
                << QStringList {"E21.GewSt1D_BS_Array[3] {…} null",
                                "E21.GewSt1D_BS_Array[3] null {…}"}
                << QByteArray();

        // The 40 changes the JSON form must list where the text form needs two lines.
        QStringList forty {"E21.GewSt1D_BS_Array[1] {…} null"};
        // The first arg() replaces both places marked %1, the second fills %2: for i = 2 the entry
        // ends in "2" "1".
        for (int i = 2; i <= 40; ++i)
            forty << QStringLiteral("E21.GewSt1D_BS_Array[%1].Gemeinde \"%1\" \"%2\"")
                             .arg(i)
                             .arg(i - 1);
        // Parts 2 to 40 become 1 to 39. As the offset is -1 throughout, 39 changes are one line
        // with the first and last number of either side.
        QTest::newRow("first of 40 removed, the rest renumbered")
                << numbered(40) << renumbered(numbered(40, {1}))
                << QByteArray("E21.GewSt1D_BS_Array[1] (01001001 Ort 1): removed\n"
                              "E21.GewSt1D_BS_Array[2] (01001002 Ort 2)..[40] (01001040 Ort 40)."
                              "Gemeinde: \"2\"..\"40\" -> \"1\"..\"39\" (-1)\n")
                << forty << QByteArray();
        // Parts 1 and 2 keep their numbers and stay out of the run, which starts after the gap: 4,
        // 5 and 6 become 3, 4 and 5.
        QTest::newRow("third of six removed, rest renumbered")
                << numbered(6) << renumbered(numbered(6, {3}))
                << QByteArray("E21.GewSt1D_BS_Array[3] (01001003 Ort 3): removed\n"
                              "E21.GewSt1D_BS_Array[4] (01001004 Ort 4)..[6] (01001006 Ort 6)."
                              "Gemeinde: \"4\"..\"6\" -> \"3\"..\"5\" (-1)\n")
                << QStringList {"E21.GewSt1D_BS_Array[3] {…} null",
                                "E21.GewSt1D_BS_Array[4].Gemeinde \"4\" \"3\"",
                                "E21.GewSt1D_BS_Array[5].Gemeinde \"5\" \"4\"",
                                "E21.GewSt1D_BS_Array[6].Gemeinde \"6\" \"5\""}
                << QByteArray();
        // Two runs with their own offsets, and a part not renumbered ending neither.
        QJsonArray twoRuns = renumbered(numbered(8, {1, 5}));
        // Without parts 1 and 5, B holds Ort 2, 3, 4, 6, 7 and 8, numbered 1 to 6. Index 1 is Ort
        // 3, which gets its old number 3 back and so has no change. Number 3 then occurs twice in
        // B, which does no harm as the keys pair the parts.
        QJsonObject third = twoRuns.at(1).toObject();
        third.insert(QStringLiteral("Gemeinde"), QJsonObject {{"value", "3"}});
        twoRuns[1] = third;
        // Ort 2 and Ort 4 both drop by 1 but get a line each, because the unchanged Ort 3 stands
        // between them. Ort 6 to 8 drop by 2 and form a run: "6".."8" becomes "4".."6".
        QTest::newRow("first and fifth of eight removed: two offsets")
                << numbered(8) << twoRuns
                << QByteArray("E21.GewSt1D_BS_Array[1] (01001001 Ort 1): removed\n"
                              "E21.GewSt1D_BS_Array[2] (01001002 Ort 2).Gemeinde: \"2\" -> "
                              "\"1\"\n"
                              "E21.GewSt1D_BS_Array[4] (01001004 Ort 4).Gemeinde: \"4\" -> "
                              "\"3\"\n"
                              "E21.GewSt1D_BS_Array[5] (01001005 Ort 5): removed\n"
                              "E21.GewSt1D_BS_Array[6] (01001006 Ort 6)..[8] (01001008 Ort 8)."
                              "Gemeinde: \"6\"..\"8\" -> \"4\"..\"6\" (-2)\n")
                << QStringList {"E21.GewSt1D_BS_Array[1] {…} null",
                                "E21.GewSt1D_BS_Array[2].Gemeinde \"2\" \"1\"",
                                "E21.GewSt1D_BS_Array[4].Gemeinde \"4\" \"3\"",
                                "E21.GewSt1D_BS_Array[5] {…} null",
                                "E21.GewSt1D_BS_Array[6].Gemeinde \"6\" \"4\"",
                                "E21.GewSt1D_BS_Array[7].Gemeinde \"7\" \"5\"",
                                "E21.GewSt1D_BS_Array[8].Gemeinde \"8\" \"6\""}
                << QByteArray();
        // München and Augsburg keep their order, so Chemnitz alone counts as moved, while the
        // other two form a run with offset +1. Chemnitz has two changes, the move and its number:
        // the JSON form gives the positions as the numbers 3 and 1, but Gemeinde as the texts "3"
        // and "1".
        QTest::newRow("a key moved to another position: the same part, moved")
                << QJsonArray {muenchen, augsburg, town(3, "14511000", "Chemnitz")}
                << renumbered({town(3, "14511000", "Chemnitz"), muenchen, augsburg})
                << QByteArray("E21.GewSt1D_BS_Array[1] (09162000 München)..[2] (09761000 "
                              "Augsburg).Gemeinde: \"1\"..\"2\" -> \"2\"..\"3\" (+1)\n"
                              "E21.GewSt1D_BS_Array[3] (14511000 Chemnitz): [3] -> [1]\n"
                              "E21.GewSt1D_BS_Array[3] (14511000 Chemnitz).Gemeinde: \"3\" -> "
                              "\"1\"\n")
                << QStringList {"E21.GewSt1D_BS_Array[1].Gemeinde \"1\" \"2\"",
                                "E21.GewSt1D_BS_Array[2].Gemeinde \"2\" \"3\"",
                                "E21.GewSt1D_BS_Array[3] 3 1",
                                "E21.GewSt1D_BS_Array[3].Gemeinde \"3\" \"1\""}
                << QByteArray();
        // Town names play no part in the matching. The bracketed name comes from A, so the line
        // still says München where B has Muenchen.
        QTest::newRow("other fields changed under the same key and number")
                << QJsonArray {muenchen, augsburg}
                << QJsonArray {town(1, "09162000", "Muenchen"),
                               town(2, "09761000", "Augsburg-Mitte")}
                << QByteArray("E21.GewSt1D_BS_Array[1] (09162000 München).BS.E4101002: "
                              "\"München\" -> \"Muenchen\"\n"
                              "E21.GewSt1D_BS_Array[2] (09761000 Augsburg).BS.E4101002: "
                              "\"Augsburg\" -> \"Augsburg-Mitte\"\n")
                << QStringList {"E21.GewSt1D_BS_Array[1].BS.E4101002 \"München\" \"Muenchen\"",
                                "E21.GewSt1D_BS_Array[2].BS.E4101002 \"Augsburg\" "
                                "\"Augsburg-Mitte\""}
                << QByteArray();
        // Without keys, the number pairs even against the order; keyed parts that match
        // nothing never join the parts paired by position.
        QTest::newRow("parts without keys: by number, then by position")
                << QJsonArray {town(1, "", "Kiel"), town(2, "", "Lübeck"), town(0, "", "Flensburg"),
                               town(4, "01054056", "Husum")}
                << QJsonArray {town(2, "", "Lübeck-Travemünde"), town(1, "", "Kiel"),
                               town(4, "03457013", "Leer"), town(0, "", "Flensburg-Mürwik")}
                << QByteArray("E21.GewSt1D_BS_Array[2] (Lübeck): [2] -> [1]\n"
                              "E21.GewSt1D_BS_Array[2] (Lübeck).BS.E4101002: \"Lübeck\" -> "
                              "\"Lübeck-Travemünde\"\n"
                              "E21.GewSt1D_BS_Array[3] (Flensburg).BS.E4101002: \"Flensburg\" "
                              "-> \"Flensburg-Mürwik\"\n"
                              "E21.GewSt1D_BS_Array[4] (01054056 Husum): removed\n"
                              R"(E21.GewSt1D_BS_Array[3] (03457013 Leer): (none) -> {"BS":)"
                              R"({"E4101002":{"value":"Leer"},"E4101103":{"value":"03457013"}},)"
                              R"("Gemeinde":{"value":"4"}})"
                              "\n")
                << QStringList {"E21.GewSt1D_BS_Array[2] 2 1",
                                "E21.GewSt1D_BS_Array[2].BS.E4101002 \"Lübeck\" "
                                "\"Lübeck-Travemünde\"",
                                "E21.GewSt1D_BS_Array[3].BS.E4101002 \"Flensburg\" "
                                "\"Flensburg-Mürwik\"",
                                "E21.GewSt1D_BS_Array[4] {…} null",
                                "E21.GewSt1D_BS_Array[3] null {…}"}
                << QByteArray("note: E21.GewSt1D_BS_Array[1] (Kiel) of A and [2] (Kiel) of B "
                              "matched by number: no municipality key on either side\n"
                              "note: E21.GewSt1D_BS_Array[2] (Lübeck) of A and [1] "
                              "(Lübeck-Travemünde) of B matched by number: no municipality key "
                              "on either side\n"
                              "note: E21.GewSt1D_BS_Array[3] (Flensburg) of A and [4] "
                              "(Flensburg-Mürwik) of B matched by position: no municipality key "
                              "on either side; no Gemeinde on either side\n");
        // A part without key and town is still the item a run of numbers names.
        QTest::newRow("a run of parts without names")
                << QJsonArray {town(1, "", ""), town(2, "", ""), town(3, "", "")}
                << QJsonArray {town(5, "", ""), town(6, "", ""), town(7, "", "")}
                << QByteArray("E21.GewSt1D_BS_Array[1]..[3].Gemeinde: \"1\"..\"3\" -> "
                              "\"5\"..\"7\" (+4)\n")
                << QStringList {"E21.GewSt1D_BS_Array[1].Gemeinde \"1\" \"5\"",
                                "E21.GewSt1D_BS_Array[2].Gemeinde \"2\" \"6\"",
                                "E21.GewSt1D_BS_Array[3].Gemeinde \"3\" \"7\""}
                << QByteArray("note: E21.GewSt1D_BS_Array[1] of A and [1] of B matched by "
                              "position: no municipality key on either side; Gemeinde \"1\" and "
                              "\"5\" are each found on one side only\n"
                              "note: E21.GewSt1D_BS_Array[2] of A and [2] of B matched by "
                              "position: no municipality key on either side; Gemeinde \"2\" and "
                              "\"6\" are each found on one side only\n"
                              "note: E21.GewSt1D_BS_Array[3] of A and [3] of B matched by "
                              "position: no municipality key on either side; Gemeinde \"3\" and "
                              "\"7\" are each found on one side only\n");
    }

    // Differs from pairs() in comparing the JSON changes with a list of their own, so that a run
    // printed as one line can be checked change by change.
    void municipalities()
    {
        QFETCH(QJsonArray, a);
        QFETCH(QJsonArray, b);
        QFETCH(QByteArray, lines);
        QFETCH(QStringList, json);
        QFETCH(QByteArray, notes);
        QTemporaryDir dir;
        QStringList files;
        // The order a, b makes the first file side A of the diff. Both start from a fresh example,
        // so whatever is outside the parts is equal and gives no lines.
        for (const QJsonArray &parts : {a, b}) {
            QJsonObject d = example();
            QJsonObject e21 = d.value(QStringLiteral("E21")).toObject();
            e21.insert(QStringLiteral("GewSt1D_BS_Array"), parts);
            d.insert(QStringLiteral("E21"), e21);
            // The name is formed before the append, so the files are 0.json and 1.json.
            files << dir.filePath(QString::number(files.size()) + QStringLiteral(".json"));
            QVERIFY(TestUtil::writeFile(files.last(), QJsonDocument(d).toJson()));
        }

        const Result r = runGstz(QStringList {QStringLiteral("diff")} + files);
        QCOMPARE(r.out, lines);
        QCOMPARE(r.err, notes);
        QCOMPARE(r.code, 3);

        const Result j =
                runGstz(QStringList {QStringLiteral("diff"), QStringLiteral("--json")} + files);
        QCOMPARE(j.code, 3);
        const QJsonObject changes = QJsonDocument::fromJson(j.out).object();
        QStringList entries;
        for (const QJsonValue &c : changes.value(QStringLiteral("changes")).toArray()) {
            // Checked before entry() turns the change into text, so that a side left out of the
            // object is caught here and not taken for a null.
            QCOMPARE(c.toObject().keys(), QStringList({"new", "old", "path"}));
            entries << entry(c);
        }
        // Compares the order too: the changes must come in the same sequence as the lines.
        QCOMPARE(entries, json);
        QCOMPARE(changes.value(QStringLiteral("notes")).toArray().size(), int(notes.count('\n')));
    }

    // The rows need no expected output: whatever the edits do, the declaration and the XML written
    // from it must not differ.
    void againstItsOwnXml_data()
    {
        // In the second row the key is set to " 09 162 000 ": the edit has two spaces before the
        // value and one at its end, and apply() keeps them. The alias on an empty leaf and the
        // empty part are dropped on the way to XML and must not show up as removed.
        QTest::addColumn<QStringList>("edits");
        QTest::newRow("the example") << QStringList();
        // The XML normalises the municipality key and writes no alias of an empty leaf.
        QTest::newRow("what the XML changes or leaves out")
                << QStringList {"set E21.GewSt1D_BS_Array.0.BS.E4101103.value  09 162 000 ",
                                R"(set E21.GewSt1D.Allg.Untern.E4100013 {"alias":"x"})",
                                "append E21.GewSt1D_BS_Array {}"};
    }

    // Writes the edited declaration as XML with gstz itself and compares the two files.
    void againstItsOwnXml()
    {
        QFETCH(QStringList, edits);
        QTemporaryDir dir;
        const QString json = dir.filePath(QStringLiteral("d.json"));
        const QString xml = dir.filePath(QStringLiteral("d.xml"));
        QVERIFY(TestUtil::writeFile(json, QJsonDocument(applied(example(), edits)).toJson()));
        const Result written =
                runGstz({QStringLiteral("xml"), QStringLiteral("--lenient"), json, "-o", xml});
        // Without this check a failed conversion would appear below as a puzzling error of the
        // diff.
        QCOMPARE(written.code, 0);
        // Tried in both directions, so that neither form passes merely by being side A.
        for (const QStringList &pair : {QStringList {json, xml}, QStringList {xml, json}}) {
            const Result r = runGstz(QStringList {QStringLiteral("diff")} + pair);
            QCOMPARE(r.out, QByteArray());
            QCOMPARE(r.err, QByteArray());
            QCOMPARE(r.code, 0);
        }
    }

    // Checks the types of old and new in the JSON form, which the comparison with the text lines
    // does not cover.
    void jsonValues()
    {
        QTemporaryDir dir;
        const QString b = dir.filePath(QStringLiteral("b.json"));
        // The edits build on one another: München, Augsburg, Ingolstadt becomes München,
        // Ingolstadt after the removal and Ingolstadt, München after the swap. For the swap index
        // 1 is therefore Ingolstadt, whose position in A is 3.
        QVERIFY(TestUtil::writeFile(
                b,
                QJsonDocument(applied(example(),
                                      {"remove E21.GewSt1D_BS_Array.1",
                                       "swap E21.GewSt1D_BS_Array 0 1", "remove E21.Vorsatz.StNr"}))
                        .toJson()));
        const Result r =
                runGstz({QStringLiteral("diff"), QStringLiteral("--json"), examplePath, b});
        QCOMPARE(r.code, 3);
        const QJsonArray changes =
                QJsonDocument::fromJson(r.out).object().value(QStringLiteral("changes")).toArray();
        // The indexes used below rely on this size. The parts come before the header leaf,
        // although the edit of the leaf was made in the same step.
        QCOMPARE(changes.size(), 3);
        // A part removed as its object, a move as two positions, a leaf removed as null.
        QCOMPARE(changes.at(0).toObject().value("path"), "E21.GewSt1D_BS_Array[2]");
        // Compared as objects, so the spacing and key order of the literal are irrelevant. The
        // text form says only "removed" here; the JSON form must hand over the whole part.
        QCOMPARE(changes.at(0).toObject().value("old"), QJsonDocument::fromJson(augsburg).object());
        // isNull() is false for a key that is absent, so this also proves that "new" is there.
        QVERIFY(changes.at(0).toObject().value("new").isNull());
        // Comparing the whole object makes sure the positions are JSON numbers and that no further
        // key is present.
        QCOMPARE(changes.at(1).toObject(),
                 QJsonObject({{"path", "E21.GewSt1D_BS_Array[3]"}, {"old", 3}, {"new", 1}}));
        QCOMPARE(changes.at(2).toObject(),
                 QJsonObject({{"path", "E21.Vorsatz.StNr"},
                              {"old", "9181081508155"},
                              {"new", QJsonValue()}}));
    }

    // Exit code 2 stands for a command line that makes no sense, 1 for a file that cannot be used.
    // The message column needs only a telling part of the text, as notTheError() looks for it
    // within the line.
    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("one file") << QStringList {"diff", examplePath} << 2 << "two files";
        QTest::newRow("three files") << QStringList {"diff", examplePath, examplePath, examplePath}
                                     << 2 << "unexpected argument";
        // Standard input can be read to its end only once, so it cannot supply both sides.
        QTest::newRow("both from standard input")
                << QStringList {"diff", "-", "-"} << 2 << "standard input for one file only";
        // The message only has to name the option; the rest of the wording is left open.
        QTest::newRow("an option of another command")
                << QStringList {"diff", "--pretty", examplePath, examplePath} << 2 << "--pretty";
        // The first file is readable, so the error must name the second one.
        QTest::newRow("B missing") << QStringList {"diff", examplePath, "/nonexistent/b.json"} << 1
                                   << "cannot read /nonexistent/b.json";
        // A readable JSON file with no declaration in it, so the run gets past reading and has to
        // stop at the content.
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
        // An empty text means the run failed as expected: the right exit code, nothing on standard
        // output and one line beginning with "gstz: " on standard error. Otherwise the text says
        // what was off and becomes the failure message.
        const QString why = notTheError(runGstz(args), code, message);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code generated by moc has to be
// included here, after the full definition of the class.
QUELVO_TEST_MAIN(TestDiff)
#include "tst_diff.moc"
