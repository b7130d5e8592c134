// The check API through its public functions: a table of wrong documents with the paths and
// kinds found, trees that break their facets, the property that what writeJSON writes for a
// tree that passes the tree check passes the JSON check, the fill-in template, and hostile
// sizes reported once per list.

#include "checking.h"
#include "gstz/Catalogue.h"
#include "gstz/Check.h"
#include "gstz/Fields.h"
#include "randomtree.h"
#include "record/LeafChecks.h"
#include "record/RecordEngine.h"
#include "testutil.h"
#include "translated.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <iterator>

using namespace Quelvo::EXML::GSTZ::V2020;
using Quelvo::Finding;
using Quelvo::Findings;
using namespace Checking;

// Each slot builds its own documents or trees and shares no members with the others, so they can
// run alone or in any sequence. Qt Test runs a slot ending in _data first, then calls the slot of
// the same name once per row, where QFETCH takes the columns by name and type. Expected findings
// are mostly written as "Kind@path", joined by dots from the JSON keys and with list positions
// counted from 1. Documents go through checkAll() or checkJSON() and trees through checkTree(),
// and the slots for the template, the field descriptions and the kind names pin the data that
// those findings refer to.
class TestCheck : public QObject
{
    Q_OBJECT

private slots:
    void wrongDocuments_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("found"); // Kind@path, in order

        // Turns literals into the expected list; a row that expects no finding passes an empty
        // QStringList instead.
        const auto l = [](std::initializer_list<const char *> items) {
            QStringList out;
            for (const char *i : items)
                out.append(QString::fromUtf8(i));
            return out;
        };
        QTest::newRow("clean") << doc(R"("Vorsatz": {"Zeitraum": {"value": "2020"}})")
                               << QStringList();
        // Two findings from one document: the foreign top-level key under its own name, then the
        // absent root, reported under the path E21 although no such key exists.
        QTest::newRow("no E21") << QByteArray(R"({"E22": {"Version": 2020}})")
                                << l({"UnknownKey@E22", "WrongRoot@E21"});
        QTest::newRow("E21 no object") << QByteArray(R"({"E21": 2020})") << l({"WrongRoot@E21"});
        QTest::newRow("E21 empty") << QByteArray(R"({"E21": {}})") << l({"WrongRoot@E21"});
        // An E21 object with content but without "Version" is refused as a root, so the version
        // cannot be left out.
        QTest::newRow("no version")
                << QByteArray(R"({"E21": {"Vorsatz": {}}})") << l({"WrongRoot@E21"});
        // "Foo" is unknown too, but it is not reported: a wrong version ends the check at the
        // root, so one finding is expected and not two.
        QTest::newRow("version 2019")
                << QByteArray(R"({"E21": {"Version": 2019, "Foo": 1}})") << l({"WrongRoot@E21"});
        // The version has to be the JSON number 2020; the same digits as text do not count.
        QTest::newRow("version as text")
                << QByteArray(R"({"E21": {"Version": "2020"}})") << l({"WrongRoot@E21"});
        // The path ends with the misspelled key itself, below parents that are spelled correctly.
        QTest::newRow("misspelled key") << doc(R"("GewSt1D": {"Ang_Zerl": {"Abweichng": {}}})")
                                        << l({"UnknownKey@E21.GewSt1D.Ang_Zerl.Abweichng"});
        // A key that is empty or holds a character of the path form stands quoted.
        QTest::newRow("empty key at the top")
                << QByteArray(R"({"": [], "E21": {"Version": 2020}})") << l({"UnknownKey@[\"\"]"});
        // Joined plainly, this key would read as "b" inside "a"; in the quoted form the bracket
        // follows the parent directly, without a dot.
        QTest::newRow("dotted key")
                << doc(R"("Vorsatz": {"a.b": {}})") << l({"UnknownKey@E21.Vorsatz[\"a.b\"]"});
        // The key of a list in JSON carries the suffix "_Array"; the bare XML element name is an
        // unknown key, even when it holds an array.
        QTest::newRow("list without _Array")
                << doc(R"("GewSt1D_BS": [{}])") << l({"UnknownKey@E21.GewSt1D_BS"});
        // An unknown key inside a leaf is reported under the path of the leaf, without the key,
        // unlike an unknown key inside a record.
        QTest::newRow("unknown key in a leaf") << doc(R"("Vorsatz": {"StNr": {"valeu": "1"}})")
                                               << l({"UnknownKey@E21.Vorsatz.StNr"});
        QTest::newRow("leaf as plain text") << doc(R"("Vorsatz": {"AbsName": "Muster"})")
                                            << l({"WrongType@E21.Vorsatz.AbsName"});
        // Each wrong leaf gets its own finding. AbsStr is expected before AbsOrt, although
        // QJsonObject keeps its keys sorted and would give AbsOrt first.
        QTest::newRow("leaf as number, null, true")
                << doc(R"("Vorsatz": {"AbsName": 5, "AbsStr": null, "AbsOrt": true})")
                << l({"WrongType@E21.Vorsatz.AbsName", "WrongType@E21.Vorsatz.AbsStr",
                      "WrongType@E21.Vorsatz.AbsOrt"});
        QTest::newRow("record as array") << doc(R"("Vorsatz": [])") << l({"WrongType@E21.Vorsatz"});
        QTest::newRow("list as object") << doc(R"("GewSt1D_BS_Array": {"Gemeinde": {}})")
                                        << l({"WrongType@E21.GewSt1D_BS_Array"});
        // The empty object is item 1 and passes, the number 7 is item 2: positions in paths start
        // at 1, not at 0 as in QJsonArray.
        QTest::newRow("item no object") << doc(R"("GewSt1D_BS_Array": [{}, 7])")
                                        << l({"WrongType@E21.GewSt1D_BS_Array[2]"});
        // "alias" and "value" are judged separately but share the path of the leaf, so the same
        // entry is expected twice; duplicates are not merged.
        QTest::newRow("alias and value of the wrong type")
                << doc(R"("Vorsatz": {"AbsName": {"alias": 3, "value": ["x"]}})")
                << l({"WrongType@E21.Vorsatz.AbsName", "WrongType@E21.Vorsatz.AbsName"});
        // A JSON number is an accepted type here, so 1.5 is a BadNumber like the two texts and not
        // a WrongType. None of the three values converts, which leaves the parts empty, and an
        // empty part needs no municipality: no Missing is added.
        QTest::newRow("fraction and text in numbers")
                << doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "600000.5"}},)"
                       R"( {"Gemeinde": {"value": "12a"}}, {"Gemeinde": {"value": 1.5}}])")
                << l({"BadNumber@E21.GewSt1D_BS_Array[1].Gemeinde",
                      "BadNumber@E21.GewSt1D_BS_Array[2].Gemeinde",
                      "BadNumber@E21.GewSt1D_BS_Array[3].Gemeinde"});
        QTest::newRow("number as JSON whole number")
                << doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": 17}}])") << QStringList();
        // true is neither text nor number, so the type is wrong before any conversion matters.
        QTest::newRow("number value true")
                << doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": true}}])")
                << l({"WrongType@E21.GewSt1D_BS_Array[1].Gemeinde"});
        // The sign makes the text unreadable for this field, hence BadNumber; "123" in the same
        // field does convert and is reported as Range further down.
        QTest::newRow("two-digit code negative")
                << doc(R"("Vorsatz": {"Unterfallart": {"value": "-1"}})")
                << l({"BadNumber@E21.Vorsatz.Unterfallart"});
        // The JSON number 1 is reported as BadEnumeration, not WrongType, so both ways of missing
        // the list give the same kind.
        QTest::newRow("enumeration outside its list, as number")
                << doc(R"("Vorsatz": {"Vorgang": {"value": "Abgabe"}, "Rueckuebermittlung": )"
                       R"({"Bescheid": {"value": 1}}})")
                << l({"BadEnumeration@E21.Vorsatz.Vorgang",
                      "BadEnumeration@E21.Vorsatz.Rueckuebermittlung.Bescheid"});
        // "4" is accepted although the code is listed as "04" in describeFields(). "None" has to
        // pass as well, because the fill-in template writes it for an enumeration that is not set.
        QTest::newRow("enumeration by its number and None")
                << doc(R"("Vorsatz": {"Vorgang": {"value": "4"}, "Rueckuebermittlung": )"
                       R"({"Bescheid": {"value": "None"}}})")
                << QStringList();
        QTest::newRow("date in another form")
                << doc(R"("GewSt1D": {"Mitwirk": {"E4103519": {"value": "2021-03-15"}}})")
                << l({"BadDate@E21.GewSt1D.Mitwirk.E4103519"});
        QTest::newRow("identification number with a letter")
                << doc(R"("Vorsatz": {"ID": {"value": "1234567890a"}})")
                << l({"BadNumber@E21.Vorsatz.ID"});
        // The minimum and the maximum length of this field are both 5, so six digits are one too
        // many.
        QTest::newRow("postal code of six digits")
                << doc(R"("Vorsatz": {"AbsPlz": {"value": "010677"}})")
                << l({"Length@E21.Vorsatz.AbsPlz"});
        // The field is text, so the leading zero counts: "01067" has the five characters required,
        // where a number would have only four digits.
        QTest::newRow("postal code with its leading zero")
                << doc(R"("Vorsatz": {"AbsPlz": {"value": "01067"}})") << QStringList();
        // Seven items against a limit of 5 give one finding, at the first item dropped (6), and
        // nothing for item 7. The items are empty, so the part needs no municipality.
        QTest::newRow("sixth scale")
                << doc(R"("GewSt1D_BS_Array": [{"BS": {"Zerl_MS": {"Zerl_Array": )"
                       R"([{}, {}, {}, {}, {}, {}, {}]}}}])")
                << l({"OverLimit@E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[6]"});
        // Facets, found in the tree read from the document.
        QTest::newRow("text too long")
                << doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "1"}, "BS": {"E4101002": )"
                       R"({"value": "Gemeinde mit einem Namen von 44 Zeichen ...."}}}])")
                << l({"Length@E21.GewSt1D_BS_Array[1].BS.E4101002"});
        // The municipality number is there only to name the part; without it the content of BS
        // would bring a Missing finding besides the Range one.
        QTest::newRow("negative figure")
                << doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "1"}, "BS": {"PersG_EU": )"
                       R"({"E4101008": {"value": "-5"}}}}])")
                << l({"Range@E21.GewSt1D_BS_Array[1].BS.PersG_EU."
                      "E4101008"});
        // Three digits convert without trouble, so this is not a BadNumber: the value 123 is found
        // too large afterwards.
        QTest::newRow("two-digit code above 99")
                << doc(R"("Vorsatz": {"Unterfallart": {"value": "123"}})")
                << l({"Range@E21.Vorsatz.Unterfallart"});
        // A year of five digits breaks the range, not the digit count: the kind is Range and not
        // Digits.
        QTest::newRow("year of five digits")
                << doc(R"("Vorsatz": {"Zeitraum": {"value": "20201"}})")
                << l({"Range@E21.Vorsatz.Zeitraum"});
        // Both figures have ten digits, and 2147483647 is the largest signed 32-bit value. The
        // municipality key names the part, so no Missing finding is added and the row expects
        // none.
        QTest::newRow("too many digits") << doc(
                R"("GewSt1D": {"Ang_Zerl": {"P29NR2": {"E4100920": {"value": "1234567890"}},)"
                R"( "Abweichung": {}}}, "GewSt1D_BS_Array": [{"BS": {"E4101103": {"value": )"
                R"("09162000"}, "Zerl_MS": {"Zerl_Array": )"
                R"([{"Zerlegungsmassstab": {"value": "Zerl1"}, "E4101003": {"value": )"
                R"("2147483647"}}]}}}])") << QStringList(); // 10 digits: within 11 and 12
        // Every part names its municipality, by its number or its key; an empty part is none.
        QTest::newRow("a part naming no municipality")
                << doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "1"}}, {"BS": {"E4101002": )"
                       R"({"value": "Summe"}, "Zerl_MS": {"Zerl_Array": [{"Zerlegungsmassstab": )"
                       R"({"value": "Zerl1"}, "E4101003": {"value": "600"}}]}}}])")
                << l({"Missing@E21.GewSt1D_BS_Array[2]"});
        // The key inside BS names the part as well as the number does; either one is enough.
        QTest::newRow("a part named by its key alone")
                << doc(R"("GewSt1D_BS_Array": [{"BS": {"E4101103": {"value": "09162000"}}}])")
                << QStringList();
        // "Kiel" is reported once as a bad number and leaves the municipality unset. The part
        // still has content through E4101002, so it also counts as naming no municipality, and
        // that finding follows the first.
        QTest::newRow("a number that does not convert names nothing") << doc(
                R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "Kiel"}, "BS": {"E4101002": {"value": "Kiel"}}}])")
                                                                      << l({"BadNumber@E21.GewSt1D_"
                                                                            "BS_Array[1].Gemeinde",
                                                                            "Missing@E21.GewSt1D_"
                                                                            "BS_Array[1]"});
        // Zero converts and counts as a number given, so the part is named and Missing is not
        // expected; only the range is broken.
        QTest::newRow("municipality number zero, printed")
                << doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "0"}}])")
                << l({"Range@E21.GewSt1D_BS_Array[1].Gemeinde"});
        QTest::newRow("character XML cannot carry, in text and alias")
                << doc(R"("Vorsatz": {"AbsName": {"alias": "a\u0002", "value": "Muster\u0001"}})")
                << l({"InvalidCharacter@E21.Vorsatz.AbsName",
                      "InvalidCharacter@E21.Vorsatz.AbsName"});
        // Without the outer spaces nine characters remain, one more than the eight this key may
        // have.
        QTest::newRow("normalised text cut")
                << doc(R"("GewSt1D_BS_Array": [{"BS": {"E4101103": {"value": " 091620001 "}}}])")
                << l({"Length@E21.GewSt1D_BS_Array[1].BS.E4101103"});
        // The raw text has 12 characters, but the length is judged after trimming: "09162000" has
        // exactly eight.
        QTest::newRow("normalised text trimmed into its length")
                << doc(R"("GewSt1D_BS_Array": [{"BS": {"E4101103": {"value": "  09162000  "}}}])")
                << QStringList();
        // An empty text counts as no value, even where a number is expected, so "Zeitraum" gives
        // no BadNumber. The empty list item counts as an empty part.
        QTest::newRow("empty values and empty objects")
                << doc(R"("Vorsatz": {"AbsName": {"value": ""}, "Zeitraum": {"value": ""},)"
                       R"( "Rueckuebermittlung": {}}, "GewSt1D_BS_Array": [{}])")
                << QStringList();
    }

    void wrongDocuments()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, found);
        // The document is parsed and checked once more below, inside a function handed to
        // verifyGerman(), so that the messages are made while that helper runs.
        compareChecked(document, found);
        // The same findings in German, every message translated.
        TestUtil::verifyGerman([&] { return checkAll(parse(document)); });
    }

    // Messages say what was expected.
    void messages_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("message");
        // The allowed keys are listed in the order of the form, not alphabetically, and the
        // suggestion repeats one of them.
        QTest::newRow("did you mean")
                << doc(R"("GewSt1D": {"Ang_Zerl": {"Abweichng": {}}})")
                << QStringLiteral("unknown key \"Abweichng\": ignored; allowed here: Art, P29NR2, "
                                  "Abweichung (did you mean \"Abweichung\"?)");
        // The suggestion still finds the right key when the whole suffix "_Array" is missing.
        QTest::newRow("list key")
                << doc(R"("GewSt1D_BS": [])")
                << QStringLiteral("unknown key \"GewSt1D_BS\": ignored; allowed here: Version, "
                                  "GewSt1D, GewSt1D_BS_Array, Vorsatz (did you mean "
                                  "\"GewSt1D_BS_Array\"?)");
        // "None" would be accepted as a value, but the message lists only the real names.
        QTest::newRow("names") << doc(R"("Vorsatz": {"Vorgang": {"value": "Abgabe"}})")
                               << QStringLiteral("\"Abgabe\" is none of the names Veranlagung, "
                                                 "Veranlagung_und_Festsetzung_von_Vorauszahlungen: "
                                                 "read as empty");
        QTest::newRow("version")
                << QByteArray(R"({"E21": {"Version": 2019}})")
                << QStringLiteral("\"Version\" holds the number 2019; only the number 2020 is "
                                  "read: nothing is read");
        // Of seven items the first five stay, so the message gives the dropped ones as 6 to 7,
        // counted from 1.
        QTest::newRow("limit") << doc(
                R"("GewSt1D": {"Ang_Zerl": {"Abweichung": {"Zerl_Array": [{}, {}, {}, {}, {}, {}, {}]}}})")
                               << QStringLiteral(
                                          "7 items; at most 5 are kept: items 6 to 7 are dropped");
        QTest::newRow("length") << doc(R"("Vorsatz": {"TeleNummer": {"value": "1234"}})")
                                << QStringLiteral(
                                           "the text has 4 characters; at most 3 are allowed");
        // The quoted text is cut and ends in an ellipsis, with the full length behind it, so that
        // a huge value cannot fill the message.
        QTest::newRow("long text quoted short")
                << doc(R"("Vorsatz": {"Vorgang": {"value": ")" + QByteArray(100, 'x') + R"("}})")
                << QStringLiteral("\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…\" (100 characters) "
                                  "is none of the names Veranlagung, "
                                  "Veranlagung_und_Festsetzung_von_Vorauszahlungen: read as empty");
    }

    void messages()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, message);
        const Findings findings = checkAll(parse(document));
        // Also guards the next line: QCOMPARE leaves the function on failure, so first() is not
        // called on an empty list.
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.first().message, message);
    }

    // The tree check takes any node; a node below the root reports under the path it is given.
    void treeOfAnyNode()
    {
        GewSt1D_BS_67939_CType part;
        // Names the part, so that the content set below does not add a Missing finding.
        part.Gemeinde.setValue(4);
        part.BS.E4101002.setValue(QString(26, QLatin1Char('a')));
        Zerl_821636403_CType scale;
        // The cast makes a value that the enumeration has no name for. Code can put such a value
        // into a tree without passing the JSON reader, so the tree check has to recognise it by
        // itself.
        scale.Zerlegungsmassstab.setValue(Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType::Value(
                Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType::Type(9)));
        scale.E4101003.setValue(-1);
        // append() stores a copy, so the scale in the list and the local one, checked alone
        // further down, are separate objects.
        part.BS.Zerl_MS.Zerl.append(scale);
        // With no path given, paths start at the member name without a leading dot. The list
        // member is called Zerl, but its path uses the JSON key Zerl_Array.
        QCOMPARE(summary(checkTree(part)),
                 QStringList({"Length@BS.E4101002",
                              "BadEnumeration@BS.Zerl_MS.Zerl_Array[1].Zerlegungsmassstab",
                              "Range@BS.Zerl_MS.Zerl_Array[1].E4101003"}));
        // The given path is put in front as it stands: the position 4 comes from the caller, since
        // this part is in no list. E4101002 lies outside Zerl_MS and is therefore not reported
        // here.
        QCOMPARE(summary(checkTree(part.BS.Zerl_MS,
                                   QStringLiteral("E21.GewSt1D_BS_Array[4].BS.Zerl_MS"))),
                 QStringList({"BadEnumeration@E21.GewSt1D_BS_Array[4].BS.Zerl_MS.Zerl_Array[1]."
                              "Zerlegungsmassstab",
                              "Range@E21.GewSt1D_BS_Array[4].BS.Zerl_MS.Zerl_Array[1].E4101003"}));
        // A single leaf can be checked too; its finding carries exactly the path passed in.
        QCOMPARE(summary(checkTree(scale.E4101003, QStringLiteral("x"))), QStringList({"Range@x"}));

        E21_CType root;
        QVERIFY(checkTree(root).isEmpty()); // an empty tree: every element is optional
        root.Vorsatz.Unterfallart.setValue(100u);
        // Twelve digits: reported as Digits, whereas the codes and the date set around it break a
        // range or a list.
        root.Vorsatz.ID.setValue(Quelvo::SteuerIdNr(123456789012ull));
        // Ten digits stay within the limit of this field, so it does not appear among the expected
        // findings.
        root.GewSt1D.Ang_Zerl.P29NR2.E4100920.setValue(2000000000);
        // The first day with a year of five digits; QDate holds it as a valid date, so the check
        // has to refuse it.
        root.GewSt1D.Mitwirk.E4103519.setValue(QDate(10000, 1, 1));
        root.Vorsatz.Vorgang.setValue(
                Enum_Vorsatz_Vorgang_CType::Value(Enum_Vorsatz_Vorgang_CType::Type(2)));
        // The order follows the tree and not the assignments above: Mitwirk was set fourth but
        // comes first, and ID was set second but comes last.
        QCOMPARE(
                summary(checkTree(root)),
                QStringList({"Range@E21.GewSt1D.Mitwirk.E4103519", "Range@E21.Vorsatz.Unterfallart",
                             "BadEnumeration@E21.Vorsatz.Vorgang", "Digits@E21.Vorsatz.ID"}));
        // A value that writes no XML breaks nothing; an alias alone is not written.
        E21_CType quiet;
        quiet.Vorsatz.AbsName.setAlias(QStringLiteral("bad\u0001"));
        QVERIFY(checkTree(quiet).isEmpty());
    }

    // A character beyond the basic plane counts once, as XML counts it.
    void lengthInCharacters()
    {
        E21_CType d;
        // Each of these characters takes two UTF-16 units, so the QString has size 6. Counted in
        // QChars it would break the limit of 3; counted in characters it fits exactly.
        d.Vorsatz.TeleNummer.setValue(QString::fromUcs4(U"\U0001F600\U0001F600\U0001F600"));
        QVERIFY(checkTree(d).isEmpty());
        // Two characters are too few: this field needs three, no more and no fewer.
        d.Vorsatz.TeleNummer.setValue(QString::fromUcs4(U"\U0001F600\U0001F600"));
        QCOMPARE(summary(checkTree(d)), QStringList({"Length@E21.Vorsatz.TeleNummer"}));
    }

    // What writeJSON writes for a tree that passes the tree check passes the JSON check, and
    // reads back as the same tree.
    void writtenTreesPass_data() { RandomTree::addSeedRows(6, 80); }
    void writtenTreesPass()
    {
        QFETCH(quint32, seed);
        QFETCH(int, emptyPercent);
        // The generator starts from the seed of the row, so a failing row can be run again by its
        // tag.
        RandomTree::Rng rng(seed);
        using RandomTree::Policy;
        RandomTree::Filler fill {rng,
                                 {Policy::Texts::Facets, Policy::Aliases::Texts, emptyPercent}};
        int passed = 0;
        for (int round = 0; round < 200; ++round) {
            E21_CType tree;
            {
                // Random codes may be refused with the library's warning: expected here.
                TestUtil::Warnings refused;
                fill.record(tree);
                refused.take();
            }
            // The property is about trees that pass the tree check; random trees that fail it say
            // nothing and are skipped.
            if (!checkTree(tree).isEmpty())
                continue;
            ++passed;
            QJsonObject json;
            tree.writeJSON(json, false);
            const Findings findings = checkJSON(json);
            // The description may be evaluated even when the check succeeds and the list is empty.
            // value(0) then returns a default Finding, where first() would read past the end.
            QVERIFY2(findings.isEmpty(),
                     qPrintable(findings.value(0).path + QStringLiteral(": ")
                                + findings.value(0).message));
        }
        // Without a minimum the test would pass if each of the 200 trees were skipped above.
        QVERIFY2(passed >= 5, qPrintable(QString::number(passed)));
    }

    // The form's order changes the order of keys only: the same lines as Qt's own layout, read
    // back to the same document, whatever the document holds.
    void formOrder_data()
    {
        QTest::addColumn<QJsonObject>("document");
        // The full name is needed: inside this class the plain name finds the test slot
        // fillInTemplate(), not the library function.
        QTest::newRow("template") << Quelvo::EXML::GSTZ::V2020::fillInTemplate();
        QFile example(QStringLiteral(QUELVO_SOURCE_DIR "/examples/declaration.json"));
        QVERIFY(example.open(QIODevice::ReadOnly));
        QTest::newRow("example") << QJsonDocument::fromJson(example.readAll()).object();
        // Keys the model does not know, values of every JSON type, records that are no object.
        QTest::newRow("foreign keys and values")
                << QJsonDocument::fromJson(
                           "{\"zz\": [1, [], {}, \"a\\\"b\\u00e9\\n\"], \"E21\": {\"Version\": "
                           "2020, "
                           "\"x\": {}, \"Vorsatz\": {\"StNr\": {\"value\": \"1\", \"extra\": "
                           "[true, null, "
                           "1.5]}, \"AbsOrt\": 3}, \"GewSt1D_BS_Array\": [{\"BS\": {\"Zerl_MS\": "
                           "{\"Zerl_Array\": [{}, 7]}}}, \"no object\"], \"GewSt1D\": []}}")
                           .object();
        // "E21" holds a number and stands beside an unknown key, so ordering has to cope with a
        // root that has no members to sort.
        QTest::newRow("no E21 object") << QJsonObject {{"E21", 5}, {"a", QJsonObject()}};
        QTest::newRow("empty") << QJsonObject();
    }

    void formOrder()
    {
        QFETCH(QJsonObject, document);
        // JSON that does not parse becomes an empty object, and an empty object would pass the
        // comparisons below trivially. Only the row "empty" may hold one, so a broken literal or
        // example file fails here.
        QVERIFY(document.isEmpty() == (QByteArray(QTest::currentDataTag()) == "empty"));
        const QByteArray ordered = formOrderJSON(document);
        // QJsonObject compares content and not key order, so this shows that nothing was lost or
        // changed, while saying nothing about the order.
        QCOMPARE(QJsonDocument::fromJson(ordered).object(), document);
        // Which member comes last, without a comma, depends on the order.
        auto lines = [](const QByteArray &text) {
            // Makes two layouts comparable whatever their key order: a member written as "a": 1,
            // in one text and "a": 1 in the other becomes the same line, and sorting removes the
            // position.
            QList<QByteArray> list = text.split('\n');
            for (QByteArray &line : list) {
                if (line.endsWith(','))
                    line.chop(1);
            }
            std::sort(list.begin(), list.end());
            return list;
        };
        // Since whole lines are compared, indentation, escapes and number forms have to match
        // those of Qt too.
        QCOMPARE(lines(ordered), lines(QJsonDocument(document).toJson(QJsonDocument::Indented)));
    }

    // The template in the order of the form: "Version" first, then the XML elements' order.
    void templateInFormOrder()
    {
        const QByteArray text = formOrderJSON(Quelvo::EXML::GSTZ::V2020::fillInTemplate());
        auto at = [&](const char *key) {
            // The quotes and the colon keep a short key such as "Art" from matching inside a
            // longer one. The first place counts for keys that occur repeatedly, and -1 means not
            // found.
            return text.indexOf(QByteArray("\"") + key + "\": ");
        };
        const char *order[] = {
                "Version",           "GewSt1D",  "Allg",     "Untern",     "E4100301",
                "E4100401",          "E4100013", "Abw_Empf", "Rechtsf",    "Erg_Ang",
                "Ang_Zerl",          "Art",      "P29NR2",   "Abweichung", "Zerlegungsmassstab",
                "E4101601",          "Mitwirk",  "E4103510", "E4101901",   "E4103511",
                "GewSt1D_BS_Array",  "Gemeinde", "BS",       "Vorsatz",    "Unterfallart",
                "Rueckuebermittlung"};
        // Compares neighbours, starting from the second key. The last key is covered as well: it
        // has to lie behind its predecessor, which was found at 0 or later, so -1 fails.
        for (int i = 1; i < int(std::size(order)); ++i)
            QVERIFY2(at(order[i - 1]) >= 0 && at(order[i - 1]) < at(order[i]), order[i]);
    }

    // The template to fill in has an empty text where a number goes; read back unchanged it
    // gives no finding and no XML element, while writeJSON(true) keeps its zeros.
    void fillInTemplate()
    {
        const QJsonObject t = Quelvo::EXML::GSTZ::V2020::fillInTemplate();
        const QJsonObject vorsatz = t["E21"]["Vorsatz"].toObject();
        QCOMPARE(vorsatz["Zeitraum"]["value"].toString(), QString(""));
        QCOMPARE(vorsatz["Unterfallart"]["value"].toString(), QString(""));
        // Here [0] is Qt's own index and means the first item, which a path would write as [1];
        // the template gives each of these lists one item to fill in.
        QCOMPARE(t["E21"]["GewSt1D_BS_Array"][0]["BS"]["Zerl_MS"]["Zerl_Array"][0]["E4101003"]
                  ["value"]
                          .toString(),
                 QString(""));
        // An enumeration shows "None" instead of an empty text.
        QCOMPARE(vorsatz["Vorgang"]["value"].toString(), QStringLiteral("None"));
        // This is why numbers are left empty: a municipality number of "0" would be reported as
        // Range.
        QVERIFY(checkAll(t).isEmpty());
        E21_CType read;
        read.readJSON(t);
        // The empty texts and "None" are read as values not set, so the filled tree still writes
        // no XML element.
        QVERIFY(read.isEmptyXML());

        QJsonObject library;
        E21_CType().writeJSON(library, true);
        QCOMPARE(library.value("E21")["Vorsatz"]["Zeitraum"]["value"].toString(),
                 QStringLiteral("0"));
    }

    void describedFields()
    {
        const QVector<FieldDescription> fields = describeFields();
        // Looks up entries by path. value() returns a default entry for an unknown path, so a
        // missing field fails the comparisons below instead of stopping the test.
        QHash<QString, FieldDescription> byPath;
        for (const FieldDescription &f : fields)
            byPath.insert(f.path, f);
        const FieldDescription plz = byPath.value(QStringLiteral("E21.Vorsatz.AbsPlz"));
        QCOMPARE(plz.element, QStringLiteral("E21/Vorsatz/AbsPlz"));
        QCOMPARE(plz.minLength, 5);
        QCOMPARE(plz.maxLength, 5);
        const FieldDescription list = byPath.value(QStringLiteral("E21.GewSt1D_BS_Array"));
        // The same limit shows in hostileSizes(), where the first item refused is 100000.
        QCOMPARE(list.maxItems, 99999);
        // The path of a field inside lists carries the range of each list, [1..5], in place of one
        // position.
        const FieldDescription figure = byPath.value(QStringLiteral(
                "E21.GewSt1D_BS_Array[1..99999].BS.Zerl_MS.Zerl_Array[1..5].E4101003"));
        QCOMPARE(figure.maxDigits, 11);
        // The element path uses XML names, so the suffix "_Array" and the ranges are gone.
        QCOMPARE(figure.element, QStringLiteral("E21/GewSt1D_BS/BS/Zerl_MS/Zerl/E4101003"));
        const FieldDescription vorgang = byPath.value(QStringLiteral("E21.Vorsatz.Vorgang"));
        QCOMPARE(vorgang.names,
                 QStringList({"Veranlagung", "Veranlagung_und_Festsetzung_von_Vorauszahlungen"}));
        // Names and codes belong together by position: "Veranlagung" is "01", the longer name is
        // "04".
        QCOMPARE(vorgang.codes, QStringList({"01", "04"}));
        // Every element of the schema once (a list and its item are one element), the root and
        // the version: one per entry of the catalogue.
        QSet<QString> elements;
        for (const FieldDescription &f : fields)
            elements.insert(f.element);
        QCOMPARE(elements.size(), catalogue().size());

        // Every path has a meaning, and it is the doc comment its header carries.
        QSet<QString> documented;
        // The headers are read from the source tree while the test runs, so the sources have to be
        // present at that path.
        const QDir headers(QStringLiteral(QUELVO_SOURCE_DIR "/gstz/v2020"));
        for (const QString &name : headers.entryList({QStringLiteral("*.h")})) {
            QFile file(headers.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const QByteArray &line : file.readAll().split('\n')) {
                const QString text = QString::fromUtf8(line).trimmed();
                // Only lines that begin with "/// " after trimming are collected, each on its own.
                // A meaning therefore has to stand on one line of its header to be found.
                if (text.startsWith(QStringLiteral("/// ")))
                    documented.insert(text.mid(4));
            }
        }
        for (const FieldDescription &f : fields) {
            QVERIFY2(!f.meaning.isEmpty(), qPrintable(f.path));
            // The version is exempt from the comparison with the headers, but it still needs a
            // meaning. The other fields match when one of the headers holds the same line.
            if (f.path != QStringLiteral("E21.Version"))
                QVERIFY2(documented.contains(f.meaning), qPrintable(f.path + ": " + f.meaning));
        }
        const QString key = QStringLiteral("E21.GewSt1D_BS_Array[1..99999].BS.E4101103");
        QCOMPARE(byPath.value(key).meaning,
                 QStringLiteral("Official municipality key (8 digits, \"09162000\"); normalised "
                                "and cut to 8 in XML."));
    }

    // Hostile sizes finish, and each list over its limit is reported once.
    void hostileSizes()
    {
        QJsonArray parts;
        for (int i = 0; i < 1000000; ++i)
            parts.append(QJsonObject());
        QJsonArray scales;
        for (int i = 0; i < 1000000; ++i)
            scales.append(QJsonObject());
        QJsonObject content {{"Version", 2020}, {"GewSt1D_BS_Array", parts}};
        content.insert(
                "GewSt1D",
                QJsonObject {{"Ang_Zerl",
                              QJsonObject {{"Abweichung", QJsonObject {{"Zerl_Array", scales}}}}}});
        QJsonObject deep {{"x", 1}};
        // Wraps the object 500 times, each time under the key "x", which the record it is put into
        // does not know.
        for (int i = 0; i < 500; ++i)
            deep = QJsonObject {{"x", deep}};
        content.insert("Vorsatz",
                       QJsonObject {{"Rueckuebermittlung", deep},
                                    {"AbsName", QJsonObject {{"value", QString(10000000, 'a')}}}});
        const Findings findings = checkAll(QJsonObject {{"E21", content}});
        // One million items give one finding per list, at the limit plus one: 6 for a limit of 5,
        // 100000 for 99999. The nested object is reported at its outermost "x" only, without a
        // finding for the levels below.
        QCOMPARE(summary(findings),
                 QStringList({"OverLimit@E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[6]",
                              "OverLimit@E21.GewSt1D_BS_Array[100000]",
                              "UnknownKey@E21.Vorsatz.Rueckuebermittlung.x",
                              "Length@E21.Vorsatz.AbsName"}));
        // The last finding concerns the text of ten million characters; its message must not carry
        // that text.
        QVERIFY(findings.at(3).message.size() < 200);
    }

    // Machine output and stored reports carry these names: each stays as it is spelled here.
    void kindNames()
    {
        // The position in this list is the numeric value of the kind, so a kind inserted in the
        // middle of the enumeration shifts the later ones and fails the loop.
        const QStringList names {
                "UnknownKey",   "WrongType",      "BadNumber",         "BadEnumeration",
                "BadDate",      "OverLimit",      "WrongRoot",         "Length",
                "Digits",       "Range",          "InvalidCharacter",  "NotWellFormed",
                "DocumentType", "TooDeep",        "WrongNamespace",    "WrongOrder",
                "Duplicate",    "UnexpectedText", "TooManyAttributes", "Missing",
                "Implausible"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(kindName(Finding::Kind(i)), names.at(i));
        // 21 names plus 100 give the value 121, far behind the last kind listed; a number without
        // a name yields "Unknown" instead of an access outside the names.
        QCOMPARE(kindName(Finding::Kind(names.size() + 100)), QStringLiteral("Unknown"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included after it; without it the meta-object would be undefined at link time.
QUELVO_TEST_MAIN(TestCheck)
#include "tst_check.moc"
