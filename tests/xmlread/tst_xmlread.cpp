// Reading XML back: documents of other programs give the tree of their canonical form, wrong
// documents give their findings at their places, random trees survive XML -> tree -> XML byte
// for byte, what XML cannot carry is lost exactly as the README says, and hostile documents
// end in bounded time and memory.

#include "fixture.h"
#include "fuzz/xmlcheck.h"
#include "randomtree.h"
#include "testutil.h"
#include "translated.h"

#include "core/StringHelper.h"
#include "gstz/Check.h"
#include "gstz/XmlReader.h"
#include "record/XmlGuard.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <set>

using namespace Quelvo::EXML::GSTZ::V2020;
using Quelvo::Finding;
using Quelvo::Findings;
namespace LeafFamily = Quelvo::Leaf;

namespace {

// Stands before head, which is built from it: variables of one source file are initialised in the
// order of their definitions.
const QByteArray ns = "http://finkonsens.de/elster/elstererklaerung/gewstz/e21/v2020";
const QByteArray head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><E21 version=\"2020\" xmlns=\"" + ns + "\">";

// The compact document around the given content, byte for byte as the writer gives it. For empty
// content the last character of head, its ">", is cut off and "/>" put in its place, because a
// root without content is written as a single empty-element tag.
QByteArray canonical(const QByteArray &content)
{
    return (content.isEmpty() ? head.left(head.size() - 1) + "/>" : head + content + "</E21>")
            + "\n"; // the writer ends the document with a line break
}

// The document of a tree, as the library writes it (well-formed: documentOf() says otherwise).
QByteArray xmlOf(const E21_CType &root, bool pretty = false)
{
    return TestUtil::documentOf(root, pretty);
}

// Gives one text per finding, such as "BadDate E21.GewSt1D.Mitwirk.E4103519", in the order of the
// findings. Comparing such lists checks kind, place, order and number at once and leaves the
// wording of the messages to other checks.
QStringList placesOf(const Findings &findings)
{
    QStringList out;
    for (const Finding &f : findings)
        out << kindName(f.kind) + QLatin1Char(' ') + f.path;
    return out;
}

// Text for the message of a failed check. It stops after five findings, as a tree that reads back
// wrongly can have a great many; mid() gives what there is when there are fewer.
QString describe(const Findings &findings)
{
    QStringList out;
    for (const Finding &f : findings.mid(0, 5))
        out << kindName(f.kind) + QLatin1Char(' ') + f.path + QStringLiteral(": ") + f.message;
    return out.join(QStringLiteral("; "));
}

// ---- what XML carries: the tree a written document reads back as ----------------------------

QVariant carriedAlias(const QVariant &alias)
{
    // An alias travels as the text of an attribute, so 42 comes back as the text "42". Characters
    // that XML cannot hold are dropped on the way, and what is then empty reads back as no alias,
    // an invalid QVariant.
    if (!alias.isValid())
        return QVariant();
    const QString text = Quelvo::StringHelper::xmlSafe(alias.toString());
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Changes a tree in place into the one that its own XML should read back as: record() walks the
// member table and passes each leaf to leaf(). The round trips compare the reader's result with
// it, so a change in what writer or reader keeps has to be made here too.
struct Carried
{
    template<class L>
    void leaf(L &l)
    {
        // Such a leaf gets no element, and with the element goes all else it holds, its alias
        // included. This comes first because the steps below take for granted that the leaf was
        // written.
        if (l.isEmptyXML()) {
            l.clear();
            return;
        }
        l.setAlias(carriedAlias(l.getAlias()));
        // A zero is written only when its print flag is set, and a zero without the flag was
        // cleared above. A zero that gets here therefore reads back with the flag, while on a
        // value such as 5 the flag leaves no trace in the XML and is lost.
        if constexpr (LeafFamily::familyOf<L>() == LeafFamily::Family::Number) {
            l.setDruckNull(l.getValue() == 0);
        } else if constexpr (LeafFamily::familyOf<L>() == LeafFamily::Family::Text) {
            // The text as written: the normalised leaf's normalised and cut.
            if constexpr (std::is_same_v<L, String_MinL7_MaxL8_Muster91555_CType>)
                l.setValue(l.toXMLString());
            else if constexpr (std::is_same_v<typename L::Value, QString>)
                l.setValue(Quelvo::StringHelper::xmlSafe(l.getValue()));
        }
    }

    template<class R>
    void record(R &r)
    {
        // The lambda is instantiated for each field of the record, and "if constexpr" picks the
        // branch by the field's type: a list, a nested record or a leaf. Only the branch that fits
        // is compiled, so leaf() is not asked to take a record.
        Quelvo::Record::forEachField<R>([&](const auto &f) {
            using F = Quelvo::Record::FieldOf<decltype(f)>;
            if constexpr (F::repeated) {
                auto &list = r.*f.ptr;
                std::remove_reference_t<decltype(list)> kept;
                // The loop works on copies of the items, and kept collects them. Dropping items
                // from the list while walking it would disturb the walk.
                for (auto item : list.items()) {
                    // An item without XML leaves no element, so the reader cannot know of it and
                    // the later items move up: the third of three becomes the first when the two
                    // before it are empty.
                    if (item.isEmptyXML())
                        continue;
                    record(item);
                    kept.append(item);
                }
                // Replaces the list as a whole once the loop over it has ended.
                list = kept;
            } else if constexpr (Quelvo::Record::IsRecord<typename F::Type>::value) {
                record(r.*f.ptr);
            } else {
                leaf(r.*f.ptr);
            }
        });
    }
};

// Takes the tree by value and changes that copy, so the caller still has the written tree to
// compare with.
E21_CType carried(E21_CType root)
{
    Carried c;
    c.record(root);
    return root;
}

using Build = std::function<void(E21_CType &written, E21_CType &readBack)>;

// @p utf8 in UTF-16, little-endian, with its byte order mark.
QByteArray utf16(const QByteArray &utf8)
{
    // Decoded first, because UTF-16 is made of code units and not of UTF-8 bytes. A character
    // beyond U+FFFF is two QChar, each written low byte first: U+1F600 is D83D DE00 and goes out
    // as 3D D8 00 DE.
    const QString text = QString::fromUtf8(utf8);
    QByteArray out("\xff\xfe", 2);
    for (const QChar c : text) {
        out += char(c.unicode() & 0xff);
        out += char(c.unicode() >> 8);
    }
    return out;
}

} // namespace

// Needed for the column "build" of whatXmlCannotCarry_data(), whose cells pass through QVariant.
// The macro specialises a global template, so it stands outside the unnamed namespace that holds
// the type.
Q_DECLARE_METATYPE(Build)

class TestXmlRead : public QObject
{
    Q_OBJECT

private slots:
    // ---- round trips ------------------------------------------------------------------------

    void randomTreesRoundTrip_data() { RandomTree::addSeedRows(); }
    // XML -> tree -> XML gives the same bytes, compact and indented; the tree read back is the
    // one written minus exactly what XML cannot carry; and a tree restored from its JSON form
    // survives XML in the same way.
    void randomTreesRoundTrip()
    {
        QFETCH(quint32, seed);
        QFETCH(int, emptyPercent);
        // One generator serves the hundred trees of a row, so a tree depends on those before it.
        // To see a failing tree again, run its whole row, not the tree alone.
        RandomTree::Rng rng(seed);
        for (int n = 0; n < 100; ++n) {
            E21_CType tree;
            using RandomTree::Policy;
            // Even trees are filled with Aliases::Any and odd ones with Aliases::Texts, so each
            // row tries both policies on fifty trees.
            RandomTree::Filler fill {rng,
                                     {Policy::Texts::Kept,
                                      n % 2 == 0 ? Policy::Aliases::Any : Policy::Aliases::Texts,
                                      emptyPercent}};
            fill.record(tree);
            // The indented form has white space between its elements that must not end up in a
            // text. The same three checks hold for both forms, and the expected tree does not
            // depend on the form.
            for (const bool pretty : {false, true}) {
                const QByteArray xml = xmlOf(tree, pretty);
                E21_CType back;
                const Findings findings = readXML(xml, back);
                QVERIFY2(findings.isEmpty(),
                         qPrintable(QStringLiteral("tree %1: %2").arg(n).arg(describe(findings))));
                QVERIFY2(xmlOf(back, pretty) == xml, qPrintable(QStringLiteral("tree %1").arg(n)));
                // Equal bytes are not enough: they would not show something that the reader sets
                // and the writer leaves out, such as an alias on a leaf without value.
                QVERIFY2(back == carried(tree), qPrintable(QStringLiteral("tree %1").arg(n)));
            }
            QJsonObject json;
            // From here the tree goes through JSON before XML. The expected tree is built from
            // fromJson and not from tree, so that a difference made by JSON is not charged to the
            // XML reader.
            tree.writeJSON(json, false);
            E21_CType fromJson;
            fromJson.readJSON(json);
            E21_CType back;
            QVERIFY(readXML(xmlOf(fromJson), back).isEmpty());
            QVERIFY2(back == carried(fromJson), qPrintable(QStringLiteral("tree %1").arg(n)));
        }
    }

    // What we write, we read back: white space holding a line break at a text's start or end
    // goes out as data (CDATA, a return as "&#13;"), which no reader takes for indentation;
    // every other text keeps its bytes.
    void lineBreaksAtTheEndsRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("element"); // as written, compact

        QTest::newRow("line feed first") << "\nDresden" << QByteArray("<![CDATA[\n]]>Dresden");
        QTest::newRow("line feed last") << "Dresden\n" << QByteArray("Dresden<![CDATA[\n]]>");
        // A literal CR LF would reach a reader as a single line feed, since XML normalises line
        // ends. The return therefore goes out as a reference and only the line feed in CDATA.
        QTest::newRow("CRLF at both ends")
                << "\r\nDresden\r\n"
                << QByteArray("&#13;<![CDATA[\n]]>Dresden&#13;<![CDATA[\n]]>");
        // The whole run of white space around the line feed goes into the CDATA section, blanks
        // and tabs included, not just the line feed; the x between the two runs stays plain text.
        QTest::newRow("blanks around a line feed")
                << " \t\n x \n\t " << QByteArray("<![CDATA[ \t\n ]]>x<![CDATA[ \n\t ]]>");
        QTest::newRow("a line feed only") << "\n" << QByteArray("<![CDATA[\n]]>");
        // Returns alone need no CDATA section: as references they are kept apart from indentation
        // already.
        QTest::newRow("two returns only") << "\r\r" << QByteArray("&#13;&#13;");
        QTest::newRow("a return last") << "Dresden\r" << QByteArray("Dresden&#13;");
        // Bytes as ever: no line feed at the ends.
        QTest::newRow("line feed inside") << "Dres\nden" << QByteArray("Dres\nden");
        QTest::newRow("blanks at the ends") << " Dresden\t" << QByteArray(" Dresden\t");
    }
    void lineBreaksAtTheEndsRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, element);
        E21_CType tree;
        tree.GewSt1D.Allg.Untern.E4100301.setValue(text);
        // Looks for the element inside the document only, so the row does not depend on the
        // elements around it.
        QVERIFY(xmlOf(tree).contains("<E4100301>" + element + "</E4100301>"));
        for (const bool pretty : {false, true}) {
            const QByteArray xml = xmlOf(tree, pretty);
            E21_CType back;
            const Findings findings = readXML(xml, back);
            QVERIFY2(findings.isEmpty(), qPrintable(describe(findings)));
            QCOMPARE(back.GewSt1D.Allg.Untern.E4100301.getValue(), text);
            QCOMPARE(xmlOf(back, pretty), xml);
            // Through a device too, where the reader sees no bytes of its own.
            QBuffer device;
            // The data is set before open(), as a QBuffer takes no new data while it is open.
            device.setData(xml);
            QVERIFY(device.open(QIODevice::ReadOnly));
            QXmlStreamReader reader(&device);
            E21_CType fromDevice;
            QVERIFY(readXML(reader, fromDevice).isEmpty());
            QVERIFY(fromDevice == back);
        }
    }

    void exampleDeclarationRoundTrips()
    {
        const E21_CType declaration = Fixture::declaration();
        const QByteArray xml = xmlOf(declaration);
        E21_CType back;
        QVERIFY(readXML(xml, back).isEmpty());
        QCOMPARE(xmlOf(back), xml);
        // The example is compared in the form that XML can carry, not as it was built, for it may
        // hold things that XML drops.
        QVERIFY(back == carried(declaration));
        // A printed zero comes back printed, a host's alias as its text.
        QVERIFY(back.GewSt1D.Ang_Zerl.P29NR2.E4100921.isDruckNull());
        QCOMPARE(back.GewSt1D_BS[0].BS.Zerl_MS.Zerl[2].E4101003.isDruckNull(), true);
        QCOMPARE(back.GewSt1D.Allg.Untern.E4100301.getAlias(), QVariant(QStringLiteral("firma")));
    }

    // ---- documents of other programs --------------------------------------------------------

    void foreignDocuments_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QByteArray>("expected"); // what the tree read writes

        // Several rows write this same content in different ways and share it as the expected
        // result. The ampersand is there because it has to be escaped as plain text, may stand
        // bare in CDATA and can also be given as a character reference.
        const QByteArray untern = "<GewSt1D><Allg><Untern><E4100301>Muster &amp; Co</E4100301>"
                                  "<E4100013>X</E4100013></Untern></Allg></GewSt1D>";
        // A CDATA section is data, never indentation; so is a carriage return, which reaches a
        // text only as a reference.
        QTest::newRow("line breaks at a text's ends in CDATA, a return as a reference")
                << "<E21 version=\"2020\" xmlns=\"" + ns
                        + "\"><GewSt1D><Allg><Untern><E4100301><![CDATA[\n]]>Muster &amp; Co"
                          "</E4100301>\n<E4100013>X</E4100013>\n</Untern></Allg></GewSt1D>"
                          "<Vorsatz><StNr>1&#13;</StNr></Vorsatz></E21>"
                << canonical("<GewSt1D><Allg><Untern><E4100301><![CDATA[\n]]>Muster &amp; Co"
                             "</E4100301><E4100013>X</E4100013></Untern></Allg></GewSt1D>"
                             "<Vorsatz><StNr>1&#13;</StNr></Vorsatz>");
        // The line breaks and tabs here stand between elements, where they are indentation: no
        // finding, and no trace in what is written.
        QTest::newRow("indented, CRLF, tabs, no XML declaration")
                << "<E21 version=\"2020\" xmlns=\"" + ns
                        + "\">\r\n\t<GewSt1D>\r\n\t\t<Allg>\r\n\t\t\t<Untern>\r\n"
                          "\t\t\t\t<E4100301>Muster &amp; Co</E4100301>\r\n"
                          "\t\t\t\t<E4100013>X</E4100013>\r\n\t\t\t</Untern>\r\n\t\t</Allg>\r\n"
                          "\t</GewSt1D>\r\n</E21>\r\n"
                << canonical(untern);
        // The comment splits the text of E4100301 in two and the processing instruction follows
        // the X: the pieces of a leaf's text have to be joined as if nothing stood between them.
        QTest::newRow("comments and processing instructions everywhere")
                << "<?xml version=\"1.0\"?><!-- before --><?app x?><E21 version=\"2020\" "
                   "xmlns=\""
                        + ns
                        + "\"><!-- c --><GewSt1D><Allg><?app y?><Untern><E4100301>Muster "
                          "<!-- inside -->&amp; Co</E4100301><!-- c --><E4100013>X<?p?>"
                          "</E4100013></Untern></Allg></GewSt1D></E21><!-- after -->"
                << canonical(untern);
        QTest::newRow("CDATA sections") << "<E21 version=\"2020\" xmlns=\"" + ns
                        + "\"><GewSt1D><Allg><Untern><E4100301><![CDATA[Muster & Co]]>"
                          "</E4100301><E4100013><![CDATA[X]]></E4100013></Untern></Allg>"
                          "</GewSt1D></E21>"
                                        << canonical(untern);
        // The references are the M of Muster, the ampersand in hexadecimal and the X of the mark.
        // They have to be resolved before the code is looked up.
        QTest::newRow("character references") << "<E21 version=\"2020\" xmlns=\"" + ns
                        + "\"><GewSt1D><Allg><Untern><E4100301>&#77;uster &#x26; Co</E4100301>"
                          "<E4100013>&#x58;</E4100013></Untern></Allg></GewSt1D></E21>"
                                              << canonical(untern);
        // An element is known by its namespace and local name, so the prefix does not matter. The
        // writer uses the default namespace and the prefix is gone from the result.
        QTest::newRow("prefixed namespace") << "<d:E21 xmlns:d=\"" + ns
                        + "\" version=\"2020\"><d:GewSt1D><d:Allg><d:Untern><d:E4100301>Muster "
                          "&amp; Co</d:E4100301><d:E4100013>X</d:E4100013></d:Untern></d:Allg>"
                          "</d:GewSt1D></d:E21>"
                                            << canonical(untern);
        // The schema location is accepted on the root without a finding, while the row on unknown
        // attributes in wrongDocuments_data() shows that another attribute there is reported.
        QTest::newRow("namespace declared again below, schema location hint")
                << "<E21 xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                   "xsi:schemaLocation=\""
                        + ns + " E21.xsd\" version=\"2020\" xmlns=\"" + ns + "\"><GewSt1D xmlns=\""
                        + ns
                        + "\"><Allg><Untern><E4100301>Muster &amp; Co</E4100301>"
                          "<E4100013>X</E4100013></Untern></Allg></GewSt1D></E21>"
                << canonical(untern);
        // The byte FC is the u with diaeresis in Latin-1. The reader has to follow the declared
        // encoding, and the writer gives the same letter as the two UTF-8 bytes C3 BC.
        QTest::newRow("Latin-1 encoding")
                << QByteArray(
                           "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><E21 version=\"2020\" "
                           "xmlns=\"")
                        + ns + "\"><Vorsatz><AbsOrt>M\xfcnchen</AbsOrt></Vorsatz></E21>"
                << canonical("<Vorsatz><AbsOrt>M\xc3\xbcnchen</AbsOrt></Vorsatz>");
        // Records that hold nothing write nothing, so the two nested elements vanish and the root
        // becomes an empty-element tag.
        QTest::newRow("empty root element, empty records")
                << "<E21 version=\"2020\" xmlns=\"" + ns + "\"><GewSt1D><Allg/></GewSt1D></E21>"
                << canonical("");
        // The values are accepted in loose form and written in the strict one: KWH becomes kwh, "
        // +0017 " becomes 17, the case type 7 gets its leading zero as 07, and the postal code
        // 1067 is filled up to five digits as 01067.
        QTest::newRow("numbers with blanks, signs and leading zeros; codes in other case")
                << "<E21 version=\"2020\" xmlns=\"" + ns
                        + "\"><GewSt1D><Ang_Zerl><Abweichung><Zerl><E4101602>KWH</E4101602>"
                          "<E4100911> +0017 </E4100911></Zerl></Abweichung></Ang_Zerl>"
                          "</GewSt1D><Vorsatz><Unterfallart>7</Unterfallart><Zeitraum>2020"
                          "</Zeitraum><AbsPlz>1067</AbsPlz></Vorsatz></E21>"
                << canonical("<GewSt1D><Ang_Zerl><Abweichung><Zerl><E4101602>kwh</E4101602>"
                             "<E4100911>17</E4100911></Zerl></Abweichung></Ang_Zerl></GewSt1D>"
                             "<Vorsatz><Unterfallart>07</Unterfallart><Zeitraum>2020</Zeitraum>"
                             "<AbsPlz>01067</AbsPlz></Vorsatz>");
        // The tab in the alias is a reference both in the input and in the output: a literal tab
        // in an attribute is turned into a blank when XML is read, and the alias would change.
        QTest::newRow("alias attributes, single quotes, references in them")
                << "<E21 version='2020' xmlns='" + ns
                        + "'><GewSt1D_BS><Gemeinde alias='g&#9;1 &quot;x&quot;'>5</Gemeinde>"
                          "</GewSt1D_BS></E21>"
                << canonical("<GewSt1D_BS><Gemeinde alias=\"g&#9;1 &quot;x&quot;\">5</Gemeinde>"
                             "</GewSt1D_BS>");
        QTest::newRow("an empty alias is no alias")
                << "<E21 version=\"2020\" xmlns=\"" + ns
                        + "\"><GewSt1D_BS><Gemeinde alias=\"\">5</Gemeinde></GewSt1D_BS></E21>"
                << canonical("<GewSt1D_BS><Gemeinde>5</Gemeinde></GewSt1D_BS>");
    }
    void foreignDocuments()
    {
        QFETCH(QByteArray, document);
        QFETCH(QByteArray, expected);
        E21_CType root;
        const Findings findings = readXML(document, root);
        QVERIFY2(findings.isEmpty(), qPrintable(describe(findings)));
        QCOMPARE(xmlOf(root), expected);
        // The canonical form reads back to the same tree.
        E21_CType again;
        // Reading the expected bytes instead of those just written ties the tree to the table, not
        // only to the writer.
        QVERIFY(readXML(expected, again).isEmpty());
        QVERIFY(again == root);
    }

    // Through a device, as a host reads a file, and replacing what the root held.
    void readsFromDeviceAndReplaces()
    {
        QByteArray document = canonical("<Vorsatz><StNr>123</StNr></Vorsatz>");
        QBuffer buffer(&document);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&buffer);
        // Starts from a filled root: a member that readXML() failed to reset would still be there
        // and break the comparison with a tree that has nothing but the one number.
        E21_CType root = Fixture::declaration();
        QVERIFY(readXML(reader, root).isEmpty());
        E21_CType expected;
        expected.Vorsatz.StNr.setValue(QStringLiteral("123"));
        QVERIFY(root == expected);
    }

    // ---- wrong documents --------------------------------------------------------------------

    void wrongDocuments_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("findings"); // "kind path", in document order
        QTest::addColumn<QByteArray>("expected"); // what the tree read writes
        QTest::addColumn<int>("warnings"); // the library's own warnings

        // Wraps content in a root without an XML declaration, which the reader does not require.
        const auto doc = [](const QByteArray &content) {
            return "<E21 version=\"2020\" xmlns=\"" + ns + "\">" + content + "</E21>";
        };
        const QByteArray part = "<GewSt1D_BS><Gemeinde>1</Gemeinde></GewSt1D_BS>";

        // An unknown element is skipped whole with one finding: the x inside Neu gets none of its
        // own. In a leaf the text before and after the unknown element is kept and joined, so A
        // and B give AB and the c is lost.
        QTest::newRow("unknown elements, in a record and in a leaf")
                << doc("<GewSt1D><Allg><Neu><x/></Neu><Untern><E4100301>A<b>c</b>B</E4100301>"
                       "</Untern></Allg></GewSt1D>")
                << QStringList {"UnknownKey E21.GewSt1D.Allg.Neu",
                                "UnknownKey E21.GewSt1D.Allg.Untern.E4100301.b"}
                << canonical("<GewSt1D><Allg><Untern><E4100301>AB</E4100301></Untern></Allg>"
                             "</GewSt1D>")
                << 0;
        // An attribute has no step of its own in a path, so its finding stands at the element that
        // bears it. The alias beside the unknown attribute is still read.
        QTest::newRow("unknown attributes, on a record, a leaf and the root")
                << "<E21 version=\"2020\" id=\"7\" xmlns=\"" + ns
                        + "\"><Vorsatz kind=\"x\"><StNr alias=\"s\" p:q=\"1\" xmlns:p=\"urn:p\">"
                          "1</StNr></Vorsatz></E21>"
                << QStringList {"UnknownKey E21", "UnknownKey E21.Vorsatz",
                                "UnknownKey E21.Vorsatz.StNr"}
                << canonical("<Vorsatz><StNr alias=\"s\">1</StNr></Vorsatz>") << 0;
        // The order is GewSt1D, GewSt1D_BS, Vorsatz. An element is judged by the furthest member
        // met so far, not by the one just before it: the last part follows GewSt1D directly, which
        // would be right for those two, yet it is reported because Vorsatz was already there.
        QTest::newRow("out of schema order: read, written in order")
                << doc("<Vorsatz><Zeitraum>2020</Zeitraum><StNr>1</StNr></Vorsatz>" + part
                       + "<GewSt1D><Mitwirk><E4103101>H</E4103101></Mitwirk></GewSt1D>" + part)
                << QStringList {"WrongOrder E21.Vorsatz.StNr", "WrongOrder E21.GewSt1D_BS_Array[1]",
                                "WrongOrder E21.GewSt1D", "WrongOrder E21.GewSt1D_BS_Array[2]"}
                << canonical("<GewSt1D><Mitwirk><E4103101>H</E4103101></Mitwirk></GewSt1D>" + part
                             + part + "<Vorsatz><StNr>1</StNr><Zeitraum>2020</Zeitraum></Vorsatz>")
                << 0;
        // The first one given is kept. The second Vorsatz is passed over whole, so the number 3 in
        // it is neither read nor reported as a third duplicate.
        QTest::newRow("a member that occurs once, given twice")
                << doc("<Vorsatz><StNr>1</StNr><StNr>2</StNr></Vorsatz><Vorsatz><StNr>3</StNr>"
                       "</Vorsatz>")
                << QStringList {"Duplicate E21.Vorsatz.StNr", "Duplicate E21.Vorsatz"}
                << canonical("<Vorsatz><StNr>1</StNr></Vorsatz>") << 0;
        // Five of the seven items fit. There is one finding, at the first item too many, number 6,
        // but the library warns for each dropped item, which makes the 2 in the last column.
        QTest::newRow("seven scales for five places")
                << doc("<GewSt1D_BS><BS><Zerl_MS>"
                       + QByteArray("<Zerl><E4101003>1</E4101003></Zerl>").repeated(7)
                       + "</Zerl_MS></BS></GewSt1D_BS>")
                << QStringList {"OverLimit E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[6]"}
                << canonical("<GewSt1D_BS><BS><Zerl_MS>"
                             + QByteArray("<Zerl><E4101003>1</E4101003></Zerl>").repeated(5)
                             + "</Zerl_MS></BS></GewSt1D_BS>")
                << 2;
        // The column of warnings counts what the library logs, not the findings, and the two
        // differ here: five findings, three warnings. No value is kept, and the list items left
        // without content write no element either.
        QTest::newRow("numbers a number leaf cannot take")
                << doc("<GewSt1D_BS><Gemeinde>12a</Gemeinde><BS><Zerl_MS><Zerl><E4101003>"
                       "99999999999999999999</E4101003></Zerl></Zerl_MS><PersG_EU><E4101008/>"
                       "</PersG_EU></BS></GewSt1D_BS><Vorsatz><Unterfallart>-1</"
                       "Unterfallart><ID>12 34</ID>"
                       "</Vorsatz>")
                << QStringList {"BadNumber E21.GewSt1D_BS_Array[1].Gemeinde",
                                "BadNumber E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[1]"
                                ".E4101003",
                                "BadNumber E21.GewSt1D_BS_Array[1].BS.PersG_EU.E4101008",
                                "BadNumber E21.Vorsatz.Unterfallart", "BadNumber E21.Vorsatz.ID"}
                << canonical("") << 3;
        // The second GewSt1D is a duplicate and is passed over before its date is judged, so the
        // one BadDate is for the 31st of February.
        QTest::newRow("dates the date leaf cannot take")
                << doc("<GewSt1D><Mitwirk><E4103519>31.02.2021</E4103519></Mitwirk></GewSt1D>"
                       "<GewSt1D><Mitwirk><E4103519>2021-03-15</E4103519></Mitwirk></GewSt1D>")
                << QStringList {"BadDate E21.GewSt1D.Mitwirk.E4103519", "Duplicate E21.GewSt1D"}
                << canonical("") << 0;
        // The percent sign is a code of its table and survives beside a wrong neighbour. "None" is
        // refused although JSON uses it for an enumeration without value: in XML such a leaf has
        // no element at all.
        QTest::newRow("codes outside their tables")
                << doc("<GewSt1D><Allg><Untern><E4100013>Y</E4100013></Untern></Allg><Ang_Zerl>"
                       "<Abweichung><Zerl><Zerlegungsmassstab>Zerl9</Zerlegungsmassstab>"
                       "<E4101602>%</E4101602></Zerl></Abweichung></Ang_Zerl></GewSt1D>"
                       "<Vorsatz><Vorgang>02</Vorgang><Rueckuebermittlung><Bescheid>None"
                       "</Bescheid></Rueckuebermittlung></Vorsatz>")
                << QStringList {"BadEnumeration E21.GewSt1D.Allg.Untern.E4100013",
                                "BadEnumeration E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[1]"
                                ".Zerlegungsmassstab",
                                "BadEnumeration E21.Vorsatz.Vorgang",
                                "BadEnumeration E21.Vorsatz.Rueckuebermittlung.Bescheid"}
                << canonical("<GewSt1D><Ang_Zerl><Abweichung><Zerl><E4101602>%</E4101602></Zerl>"
                             "</Abweichung></Ang_Zerl></GewSt1D>")
                << 0;
        // Content below a foreign element gives no finding of its own. Nor does a foreign element
        // take the place of the member with the same name: the first StNr does not count, so the
        // second is read and is no duplicate.
        QTest::newRow("elements in foreign namespaces")
                << doc("<x:Erweiterung xmlns:x=\"urn:other\"><GewSt1D/></x:Erweiterung>"
                       "<GewSt1D xmlns=\"\"><Allg/></GewSt1D><Vorsatz><StNr xmlns=\"urn:o\">1"
                       "</StNr><StNr>2</StNr></Vorsatz>")
                << QStringList {"WrongNamespace E21.Erweiterung", "WrongNamespace E21.GewSt1D",
                                "WrongNamespace E21.Vorsatz.StNr"}
                << canonical("<Vorsatz><StNr>2</StNr></Vorsatz>") << 0;
        // The last letter of the name is written as \x65 because a plain e after \x9f would be
        // taken as one more digit of that escape.
        QTest::newRow("names beyond ASCII, an XML declaration with all it may hold")
                << "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>"
                        + doc("<Vorsatz><Gr\xc3\xb6\xc3\x9f\x65 \xc3\xa4=\"1\"/><StNr>1</StNr>"
                              "</Vorsatz>")
                << QStringList {"UnknownKey E21.Vorsatz.Gr\u00f6\u00dfe"}
                << canonical("<Vorsatz><StNr>1</StNr></Vorsatz>") << 0;
        // The blanks, the CDATA section and the x in Allg make one finding together, not one for
        // each piece, and the members after them are still read.
        QTest::newRow("text where only elements may stand")
                << doc("Hallo<GewSt1D><Allg> <![CDATA[ ]]> x<Untern><E4100301>A</E4100301>"
                       "</Untern></Allg></GewSt1D>")
                << QStringList {"UnexpectedText E21", "UnexpectedText E21.GewSt1D.Allg"}
                << canonical("<GewSt1D><Allg><Untern><E4100301>A</E4100301></Untern></Allg>"
                             "</GewSt1D>")
                << 0;
    }
    void wrongDocuments()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, findings);
        QFETCH(QByteArray, expected);
        QFETCH(int, warnings);
        E21_CType root;
        // Set up before the read so that it catches what the library logs on the way; the number
        // is compared with the row below.
        TestUtil::Warnings logged;
        const Findings found = readXML(document, root);
        // The lists are compared in order, so findings at the right places but in another sequence
        // fail too.
        QCOMPARE(placesOf(found), findings);
        // Findings in a document do not make it refused: what could be read is in the tree, as the
        // next comparison of its XML shows.
        QVERIFY(!isRefused(found));
        for (const Finding &f : found)
            QVERIFY2(!f.message.isEmpty(), qPrintable(f.path));
        QCOMPARE(xmlOf(root), expected);
        QCOMPARE(logged.list().size(), warnings);
        // The same findings in German, every message translated.
        TestUtil::verifyGerman([&] {
            E21_CType again;
            return readXML(document, again);
        });
        logged.take();
    }

    // Documents that cannot be read: the root stays as it was, one finding says why.
    void refusedDocuments_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("finding"); // "kind path"
        QTest::addColumn<QString>("message"); // a part of the message

        const QByteArray open = "<E21 version=\"2020\" xmlns=\"" + ns + "\">";
        QTest::newRow("empty input") << QByteArray() << "NotWellFormed E21"
                                     << "line 1, column 0";
        QTest::newRow("blank input") << QByteArray(" \n ") << "NotWellFormed E21"
                                     << "Premature end";
        QTest::newRow("mismatched tags") << open + "<GewSt1D>\n<Allg></GewSt1D></E21>"
                                         << "NotWellFormed E21.GewSt1D.Allg"
                                         << "line 2, column 16";
        QTest::newRow("cut off") << open + "<Vorsatz><StNr>12"
                                 << "NotWellFormed E21.Vorsatz.StNr"
                                 << "line 1";
        QTest::newRow("second root element") << open + "</E21><E21/>"
                                             << "NotWellFormed E21"
                                             << "column";
        QTest::newRow("text after the root") << open + "</E21>x"
                                             << "NotWellFormed E21"
                                             << "column";
        // XML itself declares only the entities lt, gt, amp, apos and quot; nbsp is one of HTML.
        QTest::newRow("undeclared entity") << open + "<Vorsatz><StNr>&nbsp;</StNr></Vorsatz></E21>"
                                           << "NotWellFormed E21.Vorsatz.StNr"
                                           << "not declared";
        // XML 1.0 does not allow U+0001 in a document, not even as a reference.
        QTest::newRow("bad character reference")
                << open + "<Vorsatz><StNr>&#1;</StNr></Vorsatz></E21>"
                << "NotWellFormed E21.Vorsatz.StNr"
                << "line 1";
        // The path stays E21, the root that was expected, and the name that was met is found in
        // the message.
        QTest::newRow("another root element") << "<E22 version=\"2020\" xmlns=\"" + ns + "\"/>"
                                              << "WrongRoot E21"
                                              << "'E22'";
        QTest::newRow("no namespace") << QByteArray("<E21 version=\"2020\"/>") << "WrongRoot E21"
                                      << "namespace ''";
        QTest::newRow("another namespace")
                << QByteArray("<E21 version=\"2020\" xmlns=\"urn:x\"/>") << "WrongRoot E21"
                << "urn:x";
        QTest::newRow("another version") << "<E21 version=\"2019\" xmlns=\"" + ns + "\"/>"
                                         << "WrongRoot E21"
                                         << "version '2019', not 2020";
        QTest::newRow("no version") << "<E21 xmlns=\"" + ns + "\"/>"
                                    << "WrongRoot E21"
                                    << "no version";
        // The finding is the declaration's, at the root, not one at StNr where the entity is used:
        // the document is refused before its content is read.
        QTest::newRow("internal entity") << "<!DOCTYPE E21 [<!ENTITY n \"Muster\">]>" + open
                        + "<Vorsatz><StNr>&n;</StNr></Vorsatz></E21>"
                                         << "DocumentType E21"
                                         << "document type declaration";
        QTest::newRow("external entity")
                << "<!DOCTYPE E21 [<!ENTITY n SYSTEM \"file:///etc/passwd\">]>" + open
                        + "<Vorsatz><StNr>&n;</StNr></Vorsatz></E21>"
                << "DocumentType E21"
                << "document type declaration";
        QTest::newRow("external DTD")
                << "<!DOCTYPE E21 SYSTEM \"http://example.invalid/e21.dtd\">" + open + "</E21>"
                << "DocumentType E21"
                << "document type declaration";
        // Each entity stands for ten of the one before it, so l9 would unfold to a thousand
        // million times "lol", three thousand million characters from a document of a few hundred
        // bytes. The refusal has to come before any of it is unfolded.
        QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE E21 [<!ENTITY l0 \"lol\">";
        for (int i = 1; i <= 9; ++i)
            laughs += "<!ENTITY l" + QByteArray::number(i) + " \""
                    + ("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
        laughs += "]>" + open + "<Vorsatz><StNr>&l9;</StNr></Vorsatz></E21>";
        QTest::newRow("billion laughs") << laughs << "DocumentType E21"
                                        << "line 1";
        QByteArray deep = QByteArray("<a>").repeated(2000) + QByteArray("</a>").repeated(2000);
        // The root is level 1 and GewSt1D level 2, so 1022 of the unknown elements reach level
        // 1024 and the next one is too deep. Each start tag has three characters, and the 1023rd
        // ends at column 3069. The place is GewSt1D, the last element with a known name.
        QTest::newRow("nesting beyond 1024 levels")
                << open + "<GewSt1D>\n" + deep + "</GewSt1D></E21>"
                << "TooDeep E21.GewSt1D"
                << "line 2, column 3069: elements nested deeper than 1024";
        QTest::newRow("another root element, at its place")
                << "<?xml version=\"1.0\"?>\n<E22 version=\"2020\" xmlns=\"" + ns + "\"/>"
                << "WrongRoot E21"
                << "line 2, column ";

        // XML's grammar where Qt's reader is lax: the XML declaration, names.
        const QByteArray body = open + "</E21>";
        // The opening "<?xml " fills columns 1 to 6 and the version 7 to 19, so the attribute that
        // may not stand here starts at column 21.
        QTest::newRow("namespace in the XML declaration")
                << "<?xml version=\"1.0\" xmlns=\"urn:x\"?>" + body << "NotWellFormed E21"
                << "line 1, column 21: the XML declaration may hold version, encoding and "
                   "standalone, in that order";
        QTest::newRow("encoding before version")
                << "<?xml encoding=\"UTF-8\" version=\"1.0\"?>" + body << "NotWellFormed E21"
                << "line 1, column 7: the XML declaration";
        QTest::newRow("standalone twice")
                << "<?xml version=\"1.0\" standalone=\"no\" standalone=\"no\"?>" + body
                << "NotWellFormed E21"
                << "line 1, column 37: the XML declaration";
        // For a wrong value the column is that of the value, after the quote: the name starts at
        // 21, the equals sign is 31, the quote 32 and the value 33.
        QTest::newRow("standalone neither yes nor no")
                << "<?xml version='1.0' standalone='maybe'?>" + body << "NotWellFormed E21"
                << "line 1, column 33: a value the XML declaration's standalone cannot have";
        QTest::newRow("version no number")
                << "<?xml version=\"one\"?>" + body << "NotWellFormed E21"
                << "line 1, column 16: a value the XML declaration's version cannot have";
        // Of a wrong name the column gives the character that is not allowed, here the backtick
        // after the a, and not the start of the name.
        QTest::newRow("backtick in an attribute name")
                << open + "\n<Vorsatz a`b=\"1\"/></E21>"
                << "NotWellFormed E21"
                << "line 2, column 11: U+0060 in the name 'a`b': no XML name";
        QTest::newRow("element named by a full stop")
                << open + "\n<.></.></E21>"
                << "NotWellFormed E21"
                << "line 2, column 2: U+002E in the name '.': no XML name";
        // The start tag of the root has 90 characters and the one of Vorsatz 9; after the "</" the
        // digit is at column 102. The name in an end tag is checked like that in a start tag.
        QTest::newRow("name starting with a digit") << open + "<Vorsatz></1Vorsatz></E21>"
                                                    << "NotWellFormed E21"
                                                    << "column 102: U+0031 in the name '1Vorsatz'";
        QTest::newRow("a tag without a name") << open + "< Vorsatz/></E21>"
                                              << "NotWellFormed E21"
                                              << "column 92: a tag without a name";
        // Columns in characters, as the JSON reader counts them: an emoji is one.
        QTest::newRow("column after an emoji")
                << open + "\n<Vorsatz><StNr>\xf0\x9f\x98\x80</StNr></Vorsat></E21>"
                << "NotWellFormed E21.Vorsatz"
                << "line 2, column 32: ";
        QTest::newRow("column after an emoji, UTF-16")
                << utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + open
                         + "\n<Vorsatz><StNr>\xf0\x9f\x98\x80</StNr></Vorsat></E21>")
                << "NotWellFormed E21.Vorsatz"
                << "line 2, column 32: ";
    }
    void refusedDocuments()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, finding);
        QFETCH(QString, message);
        // The root is filled beforehand, so that a refusal which had cleared it or left it half
        // read would show in the last comparison.
        E21_CType root = Fixture::declaration();
        const Findings found = readXML(document, root);
        // Exactly one finding is expected: whatever was found before the document was given up is
        // not listed beside the refusal.
        QCOMPARE(placesOf(found), QStringList {finding});
        QVERIFY2(found.first().message.contains(message), qPrintable(found.first().message));
        QVERIFY(isRefused(found));
        QVERIFY(root == Fixture::declaration());
    }

    // ---- what XML cannot carry back ---------------------------------------------------------

    void whatXmlCannotCarry_data()
    {
        QTest::addColumn<Build>("build"); // the tree written, and the tree its XML reads back as
        QTest::addColumn<bool>("sameXml"); // the tree read back writes the same bytes

        // The flag is the third argument of setValue(). It matters for a zero only, so a 5 is
        // written alike with and without it, and the tree read back has a 5 without the flag.
        QTest::newRow("print-zero flag on a value other than 0")
                << Build([](E21_CType &w, E21_CType &r) {
                       w.GewSt1D_BS.append({});
                       w.GewSt1D_BS[0].Gemeinde.setValue(5, QVariant(), true);
                       r.GewSt1D_BS.append({});
                       r.GewSt1D_BS[0].Gemeinde.setValue(5);
                   })
                << true;
        // The expected tree stays as it was built by default: without the flag the zero gets no
        // element, and the alias is lost with it.
        QTest::newRow("print-zero flag and alias on a zero left out of the XML")
                << Build([](E21_CType &w, E21_CType &) {
                       w.Vorsatz.Zeitraum.setValue(0, QStringLiteral("z"), false);
                   })
                << true;
        // The place has a value only to give Vorsatz some content; the two leaves with nothing but
        // an alias leave no trace.
        QTest::newRow("alias on a leaf without value") << Build([](E21_CType &w, E21_CType &r) {
            w.Vorsatz.StNr.setAlias(QStringLiteral("s"));
            w.Vorsatz.Vorgang.setAlias(QStringLiteral("v"));
            w.Vorsatz.AbsOrt.setValue(QStringLiteral("Ort"));
            r.Vorsatz.AbsOrt.setValue(QStringLiteral("Ort"));
        }) << true;
        QTest::newRow("empty alias, alias that is no text")
                << Build([](E21_CType &w, E21_CType &r) {
                       w.Vorsatz.StNr.setValue(QStringLiteral("1"), QStringLiteral(""));
                       w.Vorsatz.AbsOrt.setValue(QStringLiteral("Ort"), 42);
                       r.Vorsatz.StNr.setValue(QStringLiteral("1"));
                       r.Vorsatz.AbsOrt.setValue(QStringLiteral("Ort"), QStringLiteral("42"));
                   })
                << true;
        // U+0001, U+FFFF and a surrogate without its partner are dropped when written, in the text
        // as in the alias; the rest of each closes up.
        QTest::newRow("characters XML 1.0 cannot carry") << Build([](E21_CType &w, E21_CType &r) {
            w.Vorsatz.AbsOrt.setValue(QStringLiteral("O\x01rt\uffff"),
                                      QString(QChar(0xd800)) + QStringLiteral("a"));
            r.Vorsatz.AbsOrt.setValue(QStringLiteral("Ort"), QStringLiteral("a"));
        }) << true;
        // To the library the leaf has a text, so it writes an element, but nothing of the text is
        // left to put in it. The tree read back has no text and writes no element, hence the
        // false: its XML is not the same.
        QTest::newRow("a text of such characters only: an empty element, read as no text") << Build(
                [](E21_CType &w, E21_CType &) {
                    w.Vorsatz.AbsOrt.setValue(QStringLiteral("\x01\x02"), QStringLiteral("\x03"));
                }) << false;
        // Trimmed, the text is "0916 2000 12", and its first eight characters are "0916 200". The
        // tree read back holds that short form and writes the same bytes again.
        QTest::newRow("normalised text: XML holds it normalised and cut to 8 characters")
                << Build([](E21_CType &w, E21_CType &r) {
                       w.GewSt1D_BS.append({});
                       w.GewSt1D_BS[0].BS.E4101103.setValue(QStringLiteral("  0916 2000 12  "));
                       r.GewSt1D_BS.append({});
                       r.GewSt1D_BS[0].BS.E4101103.setValue(QStringLiteral("0916 200"));
                   })
                << true;
        // The municipality number gives the list item some content of its own, so the item itself
        // comes back and only the text in it is lost.
        QTest::newRow("normalised text of blanks only: an empty element, read as no text")
                << Build([](E21_CType &w, E21_CType &r) {
                       w.GewSt1D_BS.append({});
                       w.GewSt1D_BS[0].Gemeinde.setValue(1);
                       w.GewSt1D_BS[0].BS.E4101103.setValue(QStringLiteral("   "));
                       r.GewSt1D_BS.append({});
                       r.GewSt1D_BS[0].Gemeinde.setValue(1);
                   })
                << false;
        // The first item is empty and the second has only an alias, so the third is the one item
        // written, and it reads back as the first.
        QTest::newRow("list items without XML: left out, later items move up")
                << Build([](E21_CType &w, E21_CType &r) {
                       GewSt1D_BS_67939_CType aliasOnly, filled;
                       aliasOnly.Gemeinde.setAlias(QStringLiteral("leer"));
                       filled.Gemeinde.setValue(2);
                       w.GewSt1D_BS.append({});
                       w.GewSt1D_BS.append(aliasOnly);
                       w.GewSt1D_BS.append(filled);
                       r.GewSt1D_BS.append(filled);
                   })
                << true;
    }
    void whatXmlCannotCarry()
    {
        QFETCH(Build, build);
        QFETCH(bool, sameXml);
        E21_CType written, expected;
        build(written, expected);
        const QByteArray xml = xmlOf(written);
        E21_CType back;
        QVERIFY(readXML(xml, back).isEmpty());
        QVERIFY(back == expected);
        // Makes sure that the row does show a loss: a case that XML came to carry whole would fail
        // here and no longer belong in the table.
        QVERIFY(back != written);
        QCOMPARE(xmlOf(back) == xml, sameXml);
    }

    // ---- the fuzz target's checks, over its corpus ------------------------------------------

    void corpusReplays_data()
    {
        QTest::addColumn<QString>("file");
        const QDir dir(QStringLiteral(QUELVO_XML_CORPUS_DIR));
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        // A wrong or empty directory has to fail here, or no corpus file would be replayed and
        // nothing would say so.
        QVERIFY(!files.isEmpty());
        for (const QString &name : files)
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }
    void corpusReplays()
    {
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        TestUtil::Warnings expected; // wrong input warns, as the fuzz target lets it
        // The check gives an empty text when all is well and otherwise a text on what failed,
        // which becomes the message of the test.
        const QString failure = XmlCheck::check(f.readAll());
        expected.take();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // ---- hostile documents ------------------------------------------------------------------

    // A million municipality parts: the limit, one finding for the list, as the JSON check
    // gives it, and the list's own warning for each part dropped.
    void millionRepeatedElements()
    {
        const int n = 1000000;
        const QByteArray part = "<GewSt1D_BS><Gemeinde>7</Gemeinde></GewSt1D_BS>";
        const QByteArray document =
                "<E21 version=\"2020\" xmlns=\"" + ns + "\">" + part.repeated(n) + "</E21>";
        int warnings = 0;
        // A message handler is a plain function pointer, so the lambda cannot capture the counter
        // and reaches it through a static pointer. Counting instead of collecting keeps some nine
        // hundred thousand texts out of memory.
        static int *counter = nullptr;
        counter = &warnings;
        const QtMessageHandler previous = qInstallMessageHandler(
                [](QtMsgType, const QMessageLogContext &, const QString &) { ++*counter; });
        E21_CType root;
        const Findings found = readXML(document, root);
        // Put back before the comparisons: a failed QCOMPARE returns at once, and the handler
        // would then go on counting through a pointer to a variable that is gone.
        qInstallMessageHandler(previous);
        QCOMPARE(root.GewSt1D_BS.count(), int(E21_CType::GewSt1D_BS_maxIndex));
        // A warning for each dropped item: 1000000 less the 99999 kept is 900001.
        QCOMPARE(warnings, n - int(E21_CType::GewSt1D_BS_maxIndex));
        // Paths count items from 1, so the first item dropped has index 100000.
        QCOMPARE(placesOf(found), QStringList {"OverLimit E21.GewSt1D_BS_Array[100000]"});
        QCOMPARE(found.first().message,
                 QStringLiteral("1000000 items; at most 99999 are kept: items 100000 to 1000000 "
                                "are dropped"));
    }

    // ---- one wording, whichever reader met the text ------------------------------------------

    // The same wrong text of a leaf, as a JSON document and as an XML one: both readers report it
    // at the same place, as the same kind, in the same words. A step ending in [] is a list.
    void sameTextSameFinding_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        QTest::newRow("postal code") << QStringList {"Vorsatz", "AbsPlz"} << "12a";
        QTest::newRow("year") << QStringList {"Vorsatz", "Zeitraum"} << "20x0";
        QTest::newRow("figure of a scale")
                << QStringList {"GewSt1D_BS[]", "BS", "Zerl_MS", "Zerl[]", "E4101003"} << "1.5";
        QTest::newRow("municipality number") << QStringList {"GewSt1D_BS[]", "Gemeinde"} << "x";
        QTest::newRow("two-digit code") << QStringList {"Vorsatz", "Unterfallart"} << "7 1";
        QTest::newRow("date") << QStringList {"GewSt1D", "Mitwirk", "E4103519"} << "2021-03-15";
        QTest::newRow("identification number") << QStringList {"Vorsatz", "ID"} << "0123456789a";
        // The text is 39 digits, an emoji of two UTF-16 units and an x, so the emoji takes units
        // 40 and 41. If a message shortens the text, both readers have to shorten it in the same
        // way.
        QTest::newRow("long text") << QStringList {"Vorsatz", "AbsPlz"}
                                   << QString(QStringLiteral("9").repeated(39) + "\U0001F600x");
    }
    void sameTextSameFinding()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        // Both documents are built from the leaf outwards. For the steps GewSt1D_BS[] and Gemeinde
        // with the text x the loop makes {"Gemeinde": {"value": "x"}} first and then puts it into
        // an array under GewSt1D_BS_Array, while in XML the same two steps are plain nested
        // elements.
        QJsonObject json {{"value", text}};
        QByteArray xml = text.toHtmlEscaped().toUtf8();
        for (int i = steps.size() - 1; i >= 0; --i) {
            QString name = steps.at(i);
            const bool list = name.endsWith("[]");
            name.chop(list ? 2 : 0);
            xml = "<" + name.toUtf8() + ">" + xml + "</" + name.toUtf8() + ">";
            // JSON marks a list by the ending _Array and an array around the items; XML has just
            // the element, once for each item, so xml needs no such case.
            json = list ? QJsonObject {{name + "_Array", QJsonArray {json}}}
                        : QJsonObject {{name, json}};
        }
        // In XML the version comes with the root tag that canonical() adds; JSON has it as a
        // member beside the top records.
        json.insert("Version", 2020);
        const Findings fromJson = checkJSON(QJsonObject {{"E21", json}});
        E21_CType root;
        Findings fromXml;
        {
            TestUtil::Warnings conversion; // the leaf's own warning, tested elsewhere
            fromXml = readXML(canonical(xml), root);
            conversion.take();
        }
        // The sizes are compared first because first() must not be called on an empty list, and
        // because a second finding from either reader would be a difference too.
        QCOMPARE(fromJson.size(), 1);
        QCOMPARE(fromXml.size(), 1);
        QCOMPARE(fromXml.first().path, fromJson.first().path);
        QCOMPARE(kindName(fromXml.first().kind), kindName(fromJson.first().kind));
        QCOMPARE(fromXml.first().message, fromJson.first().message);
    }

    // A huge text is read whole, as JSON keeps it.
    void hugeText()
    {
        // Seven characters two million times over are 14 million characters in one text. It ends
        // in a blank, which has to come back as well.
        const QString text = QStringLiteral("Muster ").repeated(2000000);
        E21_CType tree;
        tree.GewSt1D.Allg.Erg_Ang.E4100929.setValue(text);
        E21_CType back;
        QVERIFY(readXML(xmlOf(tree), back).isEmpty());
        QCOMPARE(back.GewSt1D.Allg.Erg_Ang.E4100929.getValue(), text);
    }

    // Deep nesting below the limit is skipped as one unknown element, without recursion.
    // Each fault code of the guard has a message of its own: a code the table forgets would
    // borrow another's, or refuse with no word.
    void guardMessages()
    {
        using Quelvo::Record::XmlGuardFault;
        const QByteArray document = "<a b='1'/>";
        const Quelvo::Record::XmlGuardDetail::Units units(document);
        std::set<QString> seen;
        // Goes by the numbers of the codes, so it relies on NotUtf8 and TooManyNamespaces being
        // the first and the last of them: a code added outside that range would not be tried.
        for (int code = int(XmlGuardFault::NotUtf8); code <= int(XmlGuardFault::TooManyNamespaces);
             ++code) {
            Quelvo::Record::XmlGuardResult fault;
            fault.code = XmlGuardFault(code);
            fault.at = 1;
            fault.from = 1;
            fault.to = 2;
            const Findings refused =
                    Quelvo::Record::xmlGuardFinding(units, document, fault, QStringLiteral("E21"));
            QCOMPARE(refused.size(), 1);
            // Two openings are accepted, with and without "not read: ", but the place has to be
            // the same in both.
            QVERIFY2(refused.first().message.startsWith(
                             QLatin1String("not read: line 1, column 2: "))
                             || refused.first().message.startsWith(
                                     QLatin1String("line 1, column 2: ")),
                     qPrintable(refused.first().message));
            // insert() gives false for a text already in the set, which is how two codes that
            // share a message are found.
            QVERIFY2(seen.insert(refused.first().message).second,
                     qPrintable(refused.first().message));
        }
        // A result as it is by default means no fault and must not become a finding.
        QVERIFY(Quelvo::Record::xmlGuardFinding(units, document, {}, QStringLiteral("E21"))
                        .isEmpty());
    }

    void deepUnknownElementBelowTheLimit()
    {
        // With the root and GewSt1D above them the thousand elements reach level 1002, below the
        // limit of 1024. The single finding names the outermost; the 999 inside it are skipped
        // with it.
        const QByteArray deep =
                QByteArray("<a>").repeated(1000) + QByteArray("</a>").repeated(1000);
        E21_CType root;
        const Findings found = readXML(canonical("<GewSt1D>" + deep + "</GewSt1D>"), root);
        QCOMPARE(placesOf(found), QStringList {"UnknownKey E21.GewSt1D.a"});
    }
};

QUELVO_TEST_MAIN(TestXmlRead)
#include "tst_xmlread.moc"
