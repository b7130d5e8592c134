// The whole declaration: the root "E21", the header, the main form with its blocks and the
// municipality parts; a complete fixture checked byte for byte and against an XML Schema.

#include "fixture.h"
#include "testutil.h"

#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

using namespace Quelvo::EXML::GSTZ::V2020;
using namespace TestUtil;

using ChangeRoot = std::function<void(E21_CType &)>;
// Lets QVariant hold the function type, which addColumn and QFETCH need. The macro must stand at
// global scope and before the first use of ChangeRoot as a column.
Q_DECLARE_METATYPE(ChangeRoot)

namespace {

// Stops before the closing bracket of the start tag, so a test can append either the self-closing
// ending or a bracket followed by children.
const char *const rootStart =
        R"(<E21 version="2020" )"
        R"(xmlns="http://finkonsens.de/elster/elstererklaerung/gewstz/e21/v2020")";

QString dataFile(const char *name)
{
    // The build must define QUELVO_TEST_DATA_DIR as a string literal, since it is joined with the
    // slash at compile time.
    return QStringLiteral(QUELVO_TEST_DATA_DIR "/") + QLatin1String(name);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array instead of an error, so the caller's
    // comparison is what fails.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// xmllint's verdict on a document against the test schema: empty when it validates.
QString validate(const QByteArray &xml)
{
    // The directory is deleted when this function returns, so xmllint has to be done with the
    // document by then.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.xml"));
    QFile f(path);
    // A short write counts as a failure too; otherwise xmllint would judge a truncated document.
    if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size())
        return QStringLiteral("cannot write temporary file");
    // Flushes the buffered bytes, so that the other process sees the whole document.
    f.close();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
               {QStringLiteral("--noout"), QStringLiteral("--schema"), dataFile("E21.xsd"), path});
    // False both when xmllint cannot be started and when it takes longer than 60 seconds. The
    // returned text is not empty, so the caller does not mistake this for a valid document.
    if (!lint.waitForFinished(60000))
        return QStringLiteral("xmllint did not run: ") + lint.errorString();
    return lint.exitCode() == 0 ? QString() : QString::fromLocal8Bit(lint.readAllStandardError());
}

QStringList childNames(const QJsonObject &o)
{
    // QJsonObject returns its keys sorted, so the expected lists in the tests are alphabetical and
    // say nothing about the order in XML.
    return o.keys();
}

} // namespace

// Works from the outside in: first the root and its version check, then single blocks and leaves,
// then the complete fixture as XML, against the schema and through JSON. Most tests change one
// tree and compare it with a fresh Fixture::declaration() or a default object, so the fixture has
// to build an equal tree on each call. XML output follows the schema's sequence, whereas JSON keys
// come out sorted; a change to the fixture also changes the reference file declaration.xml.
class TestDeclaration : public QObject
{
    Q_OBJECT

private slots:
    // ---- root ----------------------------------------------------------------------------

    void defaultRoot()
    {
        const E21_CType root;
        QCOMPARE(xmlOf(root), QLatin1String(rootStart) + QStringLiteral("/>"));
        // The version is written even for an untouched root, and as a JSON number. It does not
        // count as content, as the root still reports itself empty.
        QCOMPARE(compact(jsonOf(root)), QByteArray(R"({"E21":{"Version":2020}})"));
        QVERIFY(root.isEmpty() && root.isEmptyXML());
    }

    void versionGate_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Passes the version check but has nothing to read. The full fixture must stay as it was,
        // so reading does not clear the tree first.
        QTest::newRow("version only") << QByteArray(R"({"E21":{"Version":2020}})");
        // The version must be a number; the text "2020" is refused. This row and those with
        // another or no version carry a StNr that would alter the root if the document were read
        // after all.
        QTest::newRow("version as text")
                << QByteArray(R"({"E21":{"Version":"2020","Vorsatz":{"StNr":{"value":"1"}}}})");
        QTest::newRow("other version")
                << QByteArray(R"({"E21":{"Version":2019,"Vorsatz":{"StNr":{"value":"1"}}}})");
        QTest::newRow("no version") << QByteArray(R"({"E21":{"Vorsatz":{"StNr":{"value":"1"}}}})");
        QTest::newRow("no E21") << QByteArray(R"({"Vorsatz":{"StNr":{"value":"1"}}})");
        QTest::newRow("empty E21") << QByteArray(R"({"E21":{}})");
        QTest::newRow("E21 not an object") << QByteArray(R"({"E21":[2020]})");
    }

    void versionGate()
    {
        QFETCH(QByteArray, json);
        // Starting from the full fixture makes both mistakes visible: taking over values from a
        // refused document and wiping the existing ones.
        E21_CType root = Fixture::declaration();
        Warnings warnings;
        root.readJSON(object(json));
        QVERIFY(root == Fixture::declaration());
        // A refused document is skipped silently; a host that wants to know has to check for
        // itself.
        QVERIFY(warnings.list().isEmpty());
    }

    void xmlEmptyPartsAreNotWritten()
    {
        E21_CType root;
        root.GewSt1D.Allg.Untern.E4100013.setValue(1);
        GewSt1D_BS_67939_CType part;
        part.Gemeinde.setValue(1);
        root.GewSt1D_BS.append(part);
        GewSt1D_BS_67939_CType aliasOnly;
        // An alias alone makes the part non-empty but gives it nothing to write in XML. It sits
        // between two filled parts to show that it is skipped without ending the list.
        aliasOnly.Gemeinde.setAlias(QStringLiteral("leer"));
        root.GewSt1D_BS.append(aliasOnly);
        // The list holds its own copy, so reusing the variable does not alter the first entry: the
        // output has 1 and then 3.
        part.Gemeinde.setValue(3);
        root.GewSt1D_BS.append(part);
        root.Vorsatz.StNr.setValue(QStringLiteral("123"));
        QCOMPARE(
                xmlOf(root),
                QLatin1String(rootStart)
                        + QStringLiteral("><GewSt1D><Allg><Untern><E4100013>X</E4100013></Untern>"
                                         "</Allg></GewSt1D><GewSt1D_BS><Gemeinde>1</Gemeinde>"
                                         "</GewSt1D_BS><GewSt1D_BS><Gemeinde>3</Gemeinde>"
                                         "</GewSt1D_BS><Vorsatz><StNr>123</StNr></Vorsatz></E21>"));
    }

    void writeJsonReplacesOnlyE21()
    {
        // writeJSON() works on the caller's object: the foreign key host survives, while the value
        // under E21 is replaced as a whole and not merged, so old disappears.
        QJsonObject json = object(R"({"E21":{"old":1},"host":{"id":7}})");
        Fixture::declaration().writeJSON(json, false);
        QCOMPARE(json.value(QStringLiteral("host")).toObject().value(QStringLiteral("id")).toInt(),
                 7);
        QVERIFY(!json.value(QStringLiteral("E21")).toObject().contains(QStringLiteral("old")));
        QCOMPARE(json.value(QStringLiteral("E21")).toObject().value(QStringLiteral("Version")),
                 QJsonValue(2020));
    }

    void templateOfDefaultRoot()
    {
        E21_CType root;
        const QJsonObject e21 = jsonOf(root, true).value(QStringLiteral("E21")).toObject();
        QCOMPARE(childNames(e21),
                 QStringList({"GewSt1D", "GewSt1D_BS_Array", "Version", "Vorsatz"}));
        // A list appears under its element name with _Array appended. The template shows one
        // sample entry, so that a reader can see which keys an entry has.
        const QJsonArray parts = e21.value(QStringLiteral("GewSt1D_BS_Array")).toArray();
        QCOMPARE(parts.size(), 1);
        QCOMPARE(childNames(parts.at(0).toObject()), QStringList({"BS", "Gemeinde"}));
        // Template mode changes the object it is called on: the sample entry stays in the root's
        // own list. Afterwards the root is no longer empty, though still empty for XML.
        QCOMPARE(root.GewSt1D_BS.count(), 1);
        QVERIFY(!root.isEmpty());
        QVERIFY(root.isEmptyXML());
    }

    // ---- the blocks: what a template holds, and what one set leaf writes ------------------

    void templateKeys_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("Vorsatz") << "Vorsatz" << QStringList {"AbsName",
                                                              "AbsOrt",
                                                              "AbsPlz",
                                                              "AbsStr",
                                                              "Copyright",
                                                              "ID",
                                                              "IDEhefrau",
                                                              "OrdNrArt",
                                                              "Ordnungsbegriff",
                                                              "Rueckuebermittlung",
                                                              "StNr",
                                                              "TeleNummer",
                                                              "Unterfallart",
                                                              "Vorgang",
                                                              "Zeitraum"};
        QTest::newRow("Rueckuebermittlung")
                << "Rueckuebermittlung"
                << QStringList {"AdresseRueckuebermittlung", "ArtRueckuebermittlung", "Bescheid",
                                "SchluesselRueckuebermittlung"};
        QTest::newRow("GewSt1D") << "GewSt1D" << QStringList {"Allg", "Ang_Zerl", "Mitwirk"};
        QTest::newRow("Mitwirk") << "Mitwirk"
                                 << QStringList {"E4101901", "E4103101", "E4103201", "E4103301",
                                                 "E4103401", "E4103501", "E4103502", "E4103503",
                                                 "E4103510", "E4103511", "E4103519", "E4103520"};
        QTest::newRow("Ang_Zerl") << "Ang_Zerl" << QStringList {"Abweichung", "Art", "P29NR2"};
        // AbwZerl and MsZerl are not JSON keys but labels for the lookup map in templateKeys().
        // Two different blocks are both called Zerl, so the name alone would not tell them apart.
        QTest::newRow("Zerl of Abweichung")
                << "AbwZerl"
                << QStringList {"E4100911", "E4101601", "E4101602", "Zerlegungsmassstab"};
        QTest::newRow("BS") << "BS" << QStringList {"E4101002", "E4101009", "E4101010", "E4101102",
                                                    "E4101103", "E4101301", "PersG_EU", "Zerl_MS"};
        QTest::newRow("Zerl of Zerl_MS")
                << "MsZerl" << QStringList {"E4101003", "Zerlegungsmassstab"};
    }

    void templateKeys()
    {
        QFETCH(QString, block);
        QFETCH(QStringList, keys);
        const QJsonObject e21 = jsonOf(E21_CType(), true).value(QStringLiteral("E21")).toObject();
        const QJsonObject form = e21.value(QStringLiteral("GewSt1D")).toObject();
        const QJsonObject vorsatz = e21.value(QStringLiteral("Vorsatz")).toObject();
        const QJsonObject bs = e21.value(QStringLiteral("GewSt1D_BS_Array"))
                                       .toArray()
                                       .at(0)
                                       .toObject()
                                       .value(QStringLiteral("BS"))
                                       .toObject();
        // A missing key yields an empty object, so a lost block shows up as an empty key list in
        // the final comparison instead of a crash.
        auto at = [](const QJsonObject &o, const char *key) {
            return o.value(QLatin1String(key)).toObject();
        };
        auto first = [](const QJsonObject &o) {
            return o.value(QStringLiteral("Zerl_Array")).toArray().at(0).toObject();
        };
        // The keys here must match the block column of the rows. The map is const, so looking up
        // an unknown label gives an empty object and the comparison fails.
        const QMap<QString, QJsonObject> blocks {
                {"Vorsatz", vorsatz},
                {"Rueckuebermittlung", at(vorsatz, "Rueckuebermittlung")},
                {"GewSt1D", form},
                {"Mitwirk", at(form, "Mitwirk")},
                {"Ang_Zerl", at(form, "Ang_Zerl")},
                {"AbwZerl", first(at(at(form, "Ang_Zerl"), "Abweichung"))},
                {"BS", bs},
                {"MsZerl", first(at(bs, "Zerl_MS"))}};
        QCOMPARE(childNames(blocks[block]), keys);
    }

    void oneLeafWritesOnePath_data()
    {
        // Each row sets a single leaf in an empty root. The xml and json columns leave out the
        // root element and the version, which the test adds.
        QTest::addColumn<ChangeRoot>("set");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QByteArray>("json");
        // The two formats store a choice differently: XML takes the code 1, JSON the enumerator
        // name Ja.
        QTest::newRow("Bescheid")
                << ChangeRoot([](auto &r) { r.Vorsatz.Rueckuebermittlung.Bescheid.setValue(1); })
                << "<Vorsatz><Rueckuebermittlung><Bescheid>1</Bescheid>"
                   "</Rueckuebermittlung></Vorsatz>"
                << QByteArray(R"({"Vorsatz":{"Rueckuebermittlung":{"Bescheid":{"value":"Ja"}}}})");
        // Codes keep their leading zero: the value 2 is written as 02 in XML, and as the
        // enumerator's name in JSON.
        QTest::newRow("legal form")
                << ChangeRoot([](auto &r) { r.GewSt1D.Allg.Rechtsf.E4100810.setValue(2); })
                << "<GewSt1D><Allg><Rechtsf><E4100810>02</E4100810></Rechtsf>"
                   "</Allg></GewSt1D>"
                << QByteArray(
                           R"({"GewSt1D":{"Allg":{"Rechtsf":{"E4100810":{"value":"Personengesellschaft"}}}}})");
        QTest::newRow("date of assistance")
                << ChangeRoot(
                           [](auto &r) { r.GewSt1D.Mitwirk.E4103519.setValue(QDate(2021, 5, 31)); })
                << "<GewSt1D><Mitwirk><E4103519>31.05.2021</E4103519></Mitwirk></GewSt1D>"
                << QByteArray(R"({"GewSt1D":{"Mitwirk":{"E4103519":{"value":"31.05.2021"}}}})");
        // The list starts empty, so an entry has to be built and appended before there is a leaf
        // to set.
        QTest::newRow("scale text only")
                << ChangeRoot([](auto &r) {
                       Zerl_m1497392813_CType z;
                       z.E4101601.setValue(QStringLiteral("Lohn"));
                       r.GewSt1D.Ang_Zerl.Abweichung.Zerl.append(z);
                   })
                << "<GewSt1D><Ang_Zerl><Abweichung><Zerl><E4101601>Lohn</E4101601></Zerl>"
                   "</Abweichung></Ang_Zerl></GewSt1D>"
                << QByteArray(
                           R"({"GewSt1D":{"Ang_Zerl":{"Abweichung":{"Zerl_Array":[{"E4101601":{"value":"Lohn"}}]}}}})");
        QTest::newRow("municipality only")
                << ChangeRoot([](auto &r) {
                       GewSt1D_BS_67939_CType part;
                       part.Gemeinde.setValue(9162000);
                       r.GewSt1D_BS.append(part);
                   })
                << "<GewSt1D_BS><Gemeinde>9162000</Gemeinde></GewSt1D_BS>"
                << QByteArray(R"({"GewSt1D_BS_Array":[{"Gemeinde":{"value":"9162000"}}]})");
    }

    void oneLeafWritesOnePath()
    {
        QFETCH(ChangeRoot, set);
        QFETCH(QString, xml);
        QFETCH(QByteArray, json);
        E21_CType root;
        set(root);
        QCOMPARE(xmlOf(root),
                 QLatin1String(rootStart) + QStringLiteral(">") + xml + QStringLiteral("</E21>"));
        QJsonObject expected = object(json);
        // The version belongs in each expected object. Comparing QJsonObject values rather than
        // text makes the order of keys in the row irrelevant.
        expected.insert(QStringLiteral("Version"), 2020);
        QCOMPARE(jsonOf(root).value(QStringLiteral("E21")).toObject(), expected);
    }

    void schemaOrderWhateverTheSettingOrder()
    {
        // The leaves are set in the order OrdNrArt, StNr, Zeitraum and must come out as StNr,
        // Zeitraum, OrdNrArt. xmlOf() on a block gives only its children, without an element for
        // the block itself.
        Vorsatz_67939_CType v;
        v.OrdNrArt.setValue(QStringLiteral("S"));
        v.StNr.setValue(QStringLiteral("1"));
        v.Zeitraum.setValue(2020);
        QCOMPARE(xmlOf(v),
                 QStringLiteral("<StNr>1</StNr><Zeitraum>2020</Zeitraum><OrdNrArt>S</OrdNrArt>"));
        Abw_Empf_m214851172_CType a;
        a.E4100927.setValue(QStringLiteral("b"));
        a.E4100923.setValue(QStringLiteral("a"));
        QCOMPARE(xmlOf(a), QStringLiteral("<E4100923>a</E4100923><E4100927>b</E4100927>"));
        // The required order is neither alphabetical nor numeric: E4103510 precedes E4101901,
        // while E4103511 follows it. Sorting the members in the class would therefore break the
        // output.
        Mitwirk_2116135800_CType m;
        m.E4103511.setValue(QStringLiteral("3"));
        m.E4101901.setValue(1);
        m.E4103510.setValue(QStringLiteral("1"));
        QCOMPARE(xmlOf(m),
                 QStringLiteral("<E4103510>1</E4103510><E4101901>1</E4101901>"
                                "<E4103511>3</E4103511>"));
    }

    void readJsonChangesOnlyWhatIsThere()
    {
        // Partial JSON is read at four different depths. A key that is absent must leave its leaf
        // alone, so each call may change only the one leaf that is repeated by hand in expected.
        E21_CType root = Fixture::declaration();
        root.Vorsatz.readJSON(object(R"({"StNr":{"value":"neu"}})"));
        root.GewSt1D.Allg.Abw_Empf.readJSON(object(R"({"E4100925":{"value":"Neue Str. 1"}})"));
        root.GewSt1D.readJSON(object(R"({"Mitwirk":{"E4103101":{"value":"Maier"}}})"));
        root.GewSt1D.Ang_Zerl.readJSON(object(R"({"P29NR2":{"E4100920":{"value":"7"}}})"));
        E21_CType expected = Fixture::declaration();
        expected.Vorsatz.StNr.setValue(QStringLiteral("neu"));
        expected.GewSt1D.Allg.Abw_Empf.E4100925.setValue(QStringLiteral("Neue Str. 1"));
        expected.GewSt1D.Mitwirk.E4103101.setValue(QStringLiteral("Maier"));
        expected.GewSt1D.Ang_Zerl.P29NR2.E4100920.setValue(7);
        QVERIFY(root == expected);
        // Makes sure that the new values differ from those in the fixture; otherwise the
        // comparison above would also pass if nothing had been read.
        QVERIFY(root != Fixture::declaration());
    }

    void differencesDeepDown_data()
    {
        QTest::addColumn<ChangeRoot>("change");
        QTest::newRow("second tax ID")
                << ChangeRoot([](auto &r) { r.Vorsatz.IDEhefrau.setValue(Quelvo::SteuerIdNr(1)); });
        // Only the alias changes, not the value, so equality has to take both into account.
        QTest::newRow("alias of the return key") << ChangeRoot([](auto &r) {
            r.Vorsatz.Rueckuebermittlung.SchluesselRueckuebermittlung.setAlias(1);
        });
        QTest::newRow("remark text") << ChangeRoot(
                [](auto &r) { r.GewSt1D.Allg.Erg_Ang.E4100929.setValue(QStringLiteral("x")); });
        // Only the print flag changes. The index also requires the fixture to hold at least two
        // entries in this list, and the next row needs three municipality parts, the third with a
        // scale.
        QTest::newRow("printed zero of a deviating scale") << ChangeRoot(
                [](auto &r) { r.GewSt1D.Ang_Zerl.Abweichung.Zerl[1].E4100911.setDruckNull(true); });
        QTest::newRow("scale of a municipality part") << ChangeRoot(
                [](auto &r) { r.GewSt1D_BS[2].BS.Zerl_MS.Zerl[0].Zerlegungsmassstab.setValue(5); });
    }

    void differencesDeepDown()
    {
        QFETCH(ChangeRoot, change);
        E21_CType a = Fixture::declaration();
        change(a);
        // The change must be noticed from the root, through nested blocks and list entries down to
        // the leaf.
        QVERIFY(a != Fixture::declaration());
        // Clearing has to undo the change as well, alias and print flag included, and to empty the
        // lists rather than only reset their entries.
        a.clear();
        QVERIFY(a == E21_CType());
        QVERIFY(a.GewSt1D.Mitwirk == Mitwirk_2116135800_CType());
        QVERIFY(a.GewSt1D.Ang_Zerl.Abweichung.Zerl.isEmpty());
    }

    void templateLeavesFormNonEmptyButXmlEmpty()
    {
        GewSt1D_67939_CType form;
        // Called for its side effect alone: template mode puts sample entries into the lists of
        // form, which is why it then differs from a new object.
        jsonOf(form, true);
        QVERIFY(form != GewSt1D_67939_CType());
        QVERIFY(form.isEmptyXML());
        Ang_Zerl_2116135800_CType zerl;
        // Two untouched entries make the block non-empty, yet neither output format writes them:
        // no list key in JSON and no elements in XML.
        zerl.Abweichung.Zerl.append(Zerl_m1497392813_CType());
        zerl.Abweichung.Zerl.append(Zerl_m1497392813_CType());
        QCOMPARE(compact(jsonOf(zerl)), QByteArray("{}"));
        QCOMPARE(xmlOf(zerl), QString());
        QVERIFY(!zerl.isEmpty());
    }

    void municipalityScales()
    {
        GewSt1D_BS_67939_CType part;
        // The number picks the enumerator: 3 is written as the text Zerl3. That the surrounding
        // element is also called Zerl is a coincidence of names.
        for (int i = 1; i <= 5; ++i) {
            Zerl_821636403_CType z;
            z.Zerlegungsmassstab.setValue(i);
            part.BS.Zerl_MS.Zerl.append(z);
        }
        QString expected;
        for (int i = 1; i <= 5; ++i)
            expected +=
                    QStringLiteral("<Zerl><Zerlegungsmassstab>Zerl%1</Zerlegungsmassstab></Zerl>")
                            .arg(i);
        QCOMPARE(xmlOf(part),
                 QStringLiteral("<BS><Zerl_MS>") + expected + QStringLiteral("</Zerl_MS></BS>"));
        GewSt1D_BS_67939_CType reversed;
        // Runs from index 4 down to 0, giving the same five entries in reverse. Equality must
        // treat the order of a list as significant.
        for (int i = 5; i >= 1; --i)
            reversed.BS.Zerl_MS.Zerl.append(part.BS.Zerl_MS.Zerl.at(i - 1));
        QVERIFY(reversed != part);
        // Only BS was ever filled, so clearing it has to bring the whole part back to its default
        // state.
        part.BS.clear();
        QVERIFY(part.BS.Zerl_MS.Zerl.isEmpty());
        QVERIFY(part == GewSt1D_BS_67939_CType());
    }

    // ---- the complete declaration -------------------------------------------------------

    void fixtureXmlIsExact()
    {
        const QByteArray xml = documentOf(Fixture::declaration(), true);
        // With this variable set, the run overwrites the reference file and then compares the
        // output with itself, so it passes by construction. Look through the changed file before
        // keeping it. The braces matter: they close f, and so flush it, before readFile() opens
        // the same path.
        if (qEnvironmentVariableIsSet("QUELVO_REGENERATE")) {
            QFile f(dataFile("declaration.xml"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(xml);
        }
        QCOMPARE(xml, readFile(dataFile("declaration.xml")));
    }

    void fixtureValidatesAgainstSchema()
    {
        const QByteArray xml = documentOf(Fixture::declaration());
        const QString verdict = validate(xml);
        QVERIFY2(verdict.isEmpty(), qPrintable(verdict));
        // The schema does check order: the header in front of the main form is refused.
        QByteArray misordered = xml;
        const int v = misordered.indexOf("<Vorsatz>");
        // The 10 is the length of the closing tag of Vorsatz, so the slice runs from the first
        // character of the opening tag to the last one of the closing tag.
        const QByteArray vorsatz = misordered.mid(v, misordered.indexOf("</Vorsatz>") + 10 - v);
        misordered.remove(v, vorsatz.size());
        // The position is looked up after the removal, so it fits the shortened text. The closing
        // bracket in the search string keeps it from matching the longer name GewSt1D_BS.
        misordered.insert(misordered.indexOf("<GewSt1D>"), vorsatz);
        QVERIFY(!validate(misordered).isEmpty());
    }

    void fixtureJsonRoundTrip()
    {
        const E21_CType original = Fixture::declaration();
        const QJsonObject json = jsonOf(original);
        E21_CType back;
        // Goes through JSON text and back, not just the object in memory, so it also covers what
        // serialising does to numbers and special characters.
        back.readJSON(QJsonDocument::fromJson(QJsonDocument(json).toJson()).object());
        QVERIFY(back == original);
        QCOMPARE(jsonOf(back), json);
        // The JSON and XML outputs are compared as well as the trees, so a field that equality
        // overlooked would still show.
        QCOMPARE(documentOf(back), documentOf(original));
    }

    void largestDeclaration()
    {
        E21_CType root = Fixture::declaration();
        // A copy, not a reference: appending can move the list's storage, and a reference to its
        // first entry would then dangle.
        const GewSt1D_BS_67939_CType part = root.GewSt1D_BS.at(0);
        // Fills the list exactly to its limit of 99999 parts, so the read below also exercises the
        // last permitted entry.
        while (root.GewSt1D_BS.count() < int(E21_CType::GewSt1D_BS_maxIndex))
            root.GewSt1D_BS.append(part);
        const QByteArray xml = documentOf(root);
        QCOMPARE(xml.count("<GewSt1D_BS>"), 99999);
        const QJsonObject json = jsonOf(root);
        E21_CType back;
        Warnings warnings;
        back.readJSON(json);
        // Reaching the limit is not an error, so reading the full list must stay silent.
        QVERIFY(warnings.list().isEmpty());
        QCOMPARE(back.GewSt1D_BS.count(), 99999);
        QVERIFY(back == root);
        // One part too many: the append is ignored, the count stays at 99999 and a single warning
        // reports it.
        back.GewSt1D_BS.append(part);
        QCOMPARE(back.GewSt1D_BS.count(), 99999);
        QCOMPARE(warnings.take().size(), 1);
    }
};

QUELVO_TEST_MAIN(TestDeclaration)
#include "tst_declaration.moc"
