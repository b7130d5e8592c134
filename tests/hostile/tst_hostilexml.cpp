// Hostile documents against the readers: what Qt's XML reader would spend more than the
// document's size on is refused before it parses, with its line and column, and without
// mistaking markup inside comments, CDATA sections, processing instructions or quoted values;
// a huge name, URI or value quoted by a finding gives a short message.

#include "testutil.h"

#include "gstz/Check.h"
#include "gstz/XmlReader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using namespace Quelvo::EXML::GSTZ::V2020;
using Quelvo::Finding;
using Quelvo::Findings;

namespace {

const QByteArray ns = "http://finkonsens.de/elster/elstererklaerung/gewstz/e21/v2020";
const QByteArray open = "<E21 version=\"2020\" xmlns=\"" + ns + "\">";

// The number makes each name distinct, since a repeated attribute name is not well-formed XML and
// would be refused for another reason. The space that begins name separates the attributes: a
// count of 2 gives ` a1="" a2=""`.
QByteArray attributes(int count, const char *name = " a")
{
    QByteArray out;
    for (int i = 1; i <= count; ++i)
        out += name + QByteArray::number(i) + "=\"\"";
    return out;
}

// A start other than 1 keeps prefixes on nested elements apart, so that an inner one declares new
// names instead of redeclaring outer ones: (16, 100) gives p100 to p115.
QByteArray prefixes(int count, int from = 1)
{
    QByteArray out;
    for (int i = from; i < from + count; ++i)
        out += " xmlns:p" + QByteArray::number(i) + "=\"urn:p" + QByteArray::number(i) + "\"";
    return out;
}

// Puts the UTF-16 byte order mark in front. size() counts 16-bit units, hence twice that number of
// bytes.
QByteArray utf16(const QByteArray &utf8)
{
    const QString text = QString::fromUtf8(utf8);
    QByteArray out("\xff\xfe", 2);
    out.append(reinterpret_cast<const char *>(text.utf16()), int(text.size() * 2));
    return out;
}

// Shows at most three findings with 300 characters of each message, so that a failing row built
// from millions of characters still prints a readable line.
QString describe(const Findings &findings)
{
    QStringList out;
    for (const Finding &f : findings.mid(0, 3))
        out << kindName(f.kind) + QLatin1Char(' ') + f.path + QStringLiteral(": ")
                        + f.message.left(300);
    return out.join(QStringLiteral("; "));
}

} // namespace

// Qt Test calls each _data slot first and then runs the slot of the same name once for every row
// it added.
class TestHostileXml : public QObject
{
    Q_OBJECT

private slots:
    // Limits are tested from both sides: 16 attributes are read and 17 refused, 32 declarations in
    // scope are read and 33 refused. A refusal is given as the whole text, so a position that is
    // off by one fails the row.
    void guard_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("refusal"); // "KIND: message", empty: read
        const QString tooMany = QStringLiteral(
                "TooManyAttributes: line 2, column 1: a start tag with more than 16 attributes: "
                "not read");
        QTest::newRow("16 attributes on a leaf")
                << open + "<Vorsatz>\n<StNr" + attributes(16) + "/></Vorsatz></E21>" << QString();
        QTest::newRow("17 attributes on a leaf")
                << open + "<Vorsatz>\n<StNr" + attributes(17) + "/></Vorsatz></E21>" << tooMany;
        // The comment before the tag is 8 characters long, which puts the tag at column 9. In
        // UTF-8 the ä takes two bytes, so a count of bytes would give column 10.
        QTest::newRow("17 attributes, a UTF-8 letter before them on the line")
                << open + "<Vorsatz>\n<!--ä--><StNr" + attributes(17) + "/></Vorsatz></E21>"
                << QStringLiteral("TooManyAttributes: line 2, column 9: a start tag with more "
                                  "than 16 attributes: not read");
        // The same text as the row of 17 attributes above, so the position reported must not
        // change with the encoding.
        QTest::newRow("17 attributes, UTF-16")
                << utf16(open + "<Vorsatz>\n<StNr" + attributes(17) + "/></Vorsatz></E21>")
                << tooMany;
        // Each stretch of 40 attributes is well over the limit but belongs to no start tag. The
        // ">" inside the processing instruction does not end it either; only "?>" does.
        QTest::newRow("many attributes in a comment, a CDATA section, a processing instruction")
                << open + "<!-- <StNr" + attributes(40) + "> --><Vorsatz><StNr><![CDATA[<x"
                        + attributes(40) + ">]]></StNr></Vorsatz><?pi <x" + attributes(40)
                        + "> ?></E21>"
                << QString();
        // Each value contains the other kind of quote, a ">" and 40 things that look like
        // attributes. Ending a value at the wrong quote would count them and refuse the document.
        // The "<" before !DOCTYPE is left out because XML forbids that character in an attribute
        // value.
        QTest::newRow("markup in quoted values") << open + "<Vorsatz><StNr alias='x\" "
                        + attributes(40) + " /> !DOCTYPE'/>" + "<Zeitraum alias=\">"
                        + attributes(40, " b").replace('"', '\'')
                        + "\"/></Vorsatz></E21>" << QString();
        // 14 on the root, 16 on Vorsatz, and the rest on StNr at the start of line 2.
        const QByteArray nested = "<E21 version=\"2020\" xmlns=\"" + ns + "\"" + prefixes(13)
                + "><Vorsatz" + prefixes(16, 100) + ">\n<StNr";
        // The default xmlns counts as a declaration too: 1 + 13 on the root, 16 on Vorsatz and 2
        // here make 32. With version the root has 15 attributes and Vorsatz has 16, so neither
        // exceeds the limit for a single tag.
        QTest::newRow("32 prefixes in scope")
                << nested + " xmlns:q1=\"urn:q\" xmlns:q2=\"urn:q\"/></Vorsatz></E21>" << QString();
        // The position is that of the declaration that goes over the limit, not of its tag:
        // "<StNr" takes 5 columns, the first two declarations 17 each with their leading space,
        // and one more space fills column 40. All three share a URI, so declarations are counted,
        // not distinct namespaces.
        QTest::newRow("33 prefixes in scope")
                << nested
                        + " xmlns:q1=\"urn:q\" xmlns:q2=\"urn:q\" "
                          "xmlns:q3=\"urn:q\"/></Vorsatz></E21>"
                << QStringLiteral("TooManyAttributes: line 2, column 41: more than 32 "
                                  "namespace declarations in scope: not read");
        // The document has 640 prefix declarations but no more than 17 in scope at once, counting
        // the root's default. The first twenty elements close themselves and the others have end
        // tags, so both ways of leaving a scope must give the declarations back.
        QTest::newRow("16 prefixes on each of many siblings, out of scope again")
                << open + ("<Vorsatz" + prefixes(16) + "/>").repeated(20)
                        + ("<GewSt1D" + prefixes(16) + "></GewSt1D>").repeated(20) + "</E21>"
                << QString();
        const QByteArray latin1 = "\n<Vorsatz>\n<StNr>M\xfcnchen</StNr></Vorsatz></E21>";
        QTest::newRow("a byte that is not UTF-8, in a document of UTF-8")
                << "\xef\xbb\xbf<?xml version=\"1.0\" encoding='utf-8'?>" + open + latin1
                << QStringLiteral("NotWellFormed: not read: line 3, column 8: a byte that is not "
                                  "UTF-8 (0xfc), the encoding of the document");
        // 0xc3 begins a sequence of two bytes, but the document ends after it. The comment is
        // unfinished as well, yet the finding expected is the one about the encoding.
        QTest::newRow("a UTF-8 sequence cut short at the end")
                << open + "</E21>\n<!-- \xc3"
                << QStringLiteral("NotWellFormed: not read: line 2, column 6: a byte that is not "
                                  "UTF-8 (0xc3), the encoding of the document");
        QTest::newRow("the same byte in a document of ISO-8859-1")
                << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + open + latin1 << QString();
        QTest::newRow("document type after a comment")
                << "<?xml version=\"1.0\"?>\n<!-- <!DOCTYPE in a comment -->\n  <!DOCTYPE E21>"
                        + open + "</E21>"
                << QStringLiteral("DocumentType: line 3, column 3: a document type declaration: "
                                  "not read");
        // Column 1 shows that the byte order mark is not counted as a character.
        QTest::newRow("document type, UTF-16")
                << utf16("<!DOCTYPE E21 [<!ENTITY e \"x\">]>" + open + "</E21>")
                << QStringLiteral("DocumentType: line 1, column 1: a document type declaration: "
                                  "not read");
    }
    void guard()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, refusal);
        E21_CType root;
        // A value set beforehand shows at the end that a refused document leaves the record as it
        // was.
        root.Vorsatz.StNr.setValue(QStringLiteral("kept"));
        const Findings findings = readXML(document, root);
        if (refusal.isEmpty()) {
            // Only a refusal fails these rows; findings of other kinds may be present.
            QVERIFY2(!isRefused(findings), qPrintable(describe(findings)));
            return;
        }
        QVERIFY2(isRefused(findings), qPrintable(describe(findings)));
        QCOMPARE(kindName(findings.first().kind) + QStringLiteral(": ") + findings.first().message,
                 refusal);
        QCOMPARE(findings.first().path, QStringLiteral("E21"));
        QCOMPARE(root.Vorsatz.StNr.getValue(), QStringLiteral("kept"));
    }

    // Every finding that quotes the document, fed a text of ten million characters.
    void hugeTextInEveryFinding_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("isXml");
        QTest::addColumn<QString>("kind"); // the finding that quotes the huge text
        const QByteArray huge(10 * 1000 * 1000, 'x');
        // Qt's reader takes names of up to 4096 characters.
        const QByteArray name(4000, 'x');
        // The kind is used as a regular expression, so "|" separates alternatives: such a name may
        // be stopped by Qt's own limit before it can be reported as unknown.
        QTest::newRow("unknown element name, ten million characters")
                << open + "<Vorsatz><" + huge + "/></Vorsatz></E21>" << true
                << QStringLiteral("UnknownKey|NotWellFormed");
        QTest::newRow("unknown element name") << open + "<Vorsatz><" + name + "/></Vorsatz></E21>"
                                              << true << QStringLiteral("UnknownKey");
        QTest::newRow("unknown attribute name")
                << open + "<Vorsatz><StNr " + name + "=\"1\"/></Vorsatz></E21>" << true
                << QStringLiteral("UnknownKey");
        QTest::newRow("unknown attribute of the root")
                << "<E21 version=\"2020\" xmlns=\"" + ns + "\" " + name + "=\"\"/>" << true
                << QStringLiteral("UnknownKey");
        // The URI stands in the document once but applies to a thousand elements, so a message
        // that quoted it whole would multiply its size.
        QTest::newRow("foreign namespace URI, many elements in it")
                << "<E21 version=\"2020\" xmlns=\"" + ns + "\" xmlns:f=\"urn:" + huge + "\">"
                        + QByteArray("<f:a/>").repeated(1000) + "</E21>"
                << true << QStringLiteral("WrongNamespace");
        QTest::newRow("foreign element name") << "<E21 version=\"2020\" xmlns=\"" + ns
                        + "\" xmlns:f=\"urn:f\"><f:" + name
                        + "/></E21>" << true << QStringLiteral("WrongNamespace");
        QTest::newRow("root name") << "<" + name + "/>" << true << QStringLiteral("WrongRoot");
        QTest::newRow("root namespace") << "<E21 version=\"2020\" xmlns=\"urn:" + huge + "\"/>"
                                        << true << QStringLiteral("WrongRoot");
        QTest::newRow("root version") << "<E21 version=\"" + huge + "\" xmlns=\"" + ns + "\"/>"
                                      << true << QStringLiteral("WrongRoot");
        QTest::newRow("number") << open + "<Vorsatz><Zeitraum>" + huge
                        + "</Zeitraum></Vorsatz></E21>"
                                << true << QStringLiteral("BadNumber");
        QTest::newRow("date") << open + "<GewSt1D><Mitwirk><E4103519>" + huge
                        + "</E4103519></Mitwirk></GewSt1D></E21>"
                              << true << QStringLiteral("BadDate");
        QTest::newRow("enumeration")
                << open + "<Vorsatz><Vorgang>" + huge + "</Vorgang></Vorsatz></E21>" << true
                << QStringLiteral("BadEnumeration");
        QTest::newRow("text between elements") << open + "<Vorsatz>" + huge + "</Vorsatz></E21>"
                                               << true << QStringLiteral("UnexpectedText");
        QTest::newRow("xml:space value") << open + "<Vorsatz xml:space=\"" + huge + "\"/></E21>"
                                         << true << QStringLiteral("UnknownKey");
        QTest::newRow("undeclared entity")
                << open + "<Vorsatz><StNr>&" + huge + ";</StNr></Vorsatz></E21>" << true
                << QStringLiteral("NotWellFormed");
        QTest::newRow("JSON: unknown key") << "{\"E21\":{\"Version\":2020,\"" + huge + "\":1}}"
                                           << false << QStringLiteral("UnknownKey");
        QTest::newRow("JSON: number")
                << "{\"E21\":{\"Version\":2020,\"Vorsatz\":{\"Zeitraum\":{\"value\":\"" + huge
                        + "\"}}}}"
                << false << QStringLiteral("BadNumber");
        QTest::newRow("JSON: enumeration")
                << "{\"E21\":{\"Version\":2020,\"Vorsatz\":{\"Vorgang\":{\"value\":\"" + huge
                        + "\"}}}}"
                << false << QStringLiteral("BadEnumeration");
        QTest::newRow("JSON: date")
                << "{\"E21\":{\"Version\":2020,\"GewSt1D\":{\"Mitwirk\":{\"E4103519\":{"
                   "\"value\":\""
                        + huge + "\"}}}}}"
                << false << QStringLiteral("BadDate");
        QTest::newRow("JSON: a text where a record stands")
                << "{\"E21\":{\"Version\":2020,\"Vorsatz\":\"" + huge + "\"}}" << false
                << QStringLiteral("WrongType");
        QTest::newRow("JSON: version") << "{\"E21\":{\"Version\":\"" + huge + "\"}}" << false
                                       << QStringLiteral("WrongRoot");
    }
    void hugeTextInEveryFinding()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, isXml);
        QFETCH(QString, kind);
        TestUtil::Warnings warnings; // the library's conversion warnings quote it whole
        Findings findings;
        if (isXml) {
            E21_CType root;
            findings = readXML(document, root);
            // After a refusal the tree holds nothing of the document, so there is nothing in it to
            // check.
            if (!isRefused(findings))
                findings += checkTree(root);
        } else {
            findings = checkJSON(QJsonDocument::fromJson(document).object());
        }
        bool found = false;
        for (const Finding &f : findings) {
            found = found
                    || QRegularExpression(QLatin1Char('^') + kind + QLatin1Char('$'))
                               .match(kindName(f.kind))
                               .hasMatch();
            // The limit holds for every finding of the row, not only for the kind expected.
            QVERIFY2(f.message.size() <= 300, qPrintable(describe({f})));
        }
        // Without this a row that produced no findings would pass, as the loop would have tested
        // nothing.
        QVERIFY2(found, qPrintable(describe(findings)));
        warnings.take();
    }

    // One problem repeated at one place is kept for its first hundred findings and then
    // counted, so that a million unknown keys cost a hundred findings; at many places each
    // finding stays, as a host marks each of them.
    void repeatedProblem_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("isXml");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("listed"); // findings of that kind listed one by one
        QTest::addColumn<QString>("place"); // where the count stands; empty: no count
        QTest::addColumn<int>("counted");
        const int n = 10000;
        QByteArray keys, elements, foreign, parts;
        for (int i = 1; i <= n; ++i) {
            // Names differ, so findings can only be grouped by kind and place, not by name. A
            // QJsonObject also keeps just one value per key, so equal keys would leave a single
            // finding.
            const QByteArray k = "k" + QByteArray::number(i);
            keys += (i > 1 ? ",\"" : "\"") + k + "\":1";
            elements += "<" + k + "/>";
            foreign += "<f:" + k + "/>";
            parts += QByteArray(i > 1 ? "," : "") + "{\"Gemeinde\":{\"value\":\"x\"}}";
        }
        QTest::newRow("JSON: unknown keys in one object")
                << "{\"E21\":{\"Version\":2020,\"Vorsatz\":{" + keys + "}}}" << false
                << QStringLiteral("UnknownKey") << 100 << QStringLiteral("E21.Vorsatz") << n - 100;
        QTest::newRow("XML: unknown elements in one record")
                << open + "<Vorsatz>" + elements + "</Vorsatz></E21>" << true
                << QStringLiteral("UnknownKey") << 100 << QStringLiteral("E21.Vorsatz") << n - 100;
        QTest::newRow("XML: elements of a foreign namespace")
                << "<E21 version=\"2020\" xmlns=\"" + ns + "\" xmlns:f=\"urn:f\">" + foreign
                        + "</E21>"
                << true << QStringLiteral("WrongNamespace") << 100 << QStringLiteral("E21")
                << n - 100;
        // Each bad figure lies in its own array element and so has its own place: all 10000 stay
        // listed and no count is expected.
        QTest::newRow("JSON: a bad figure in each of many parts")
                << "{\"E21\":{\"Version\":2020,\"GewSt1D_BS_Array\":[" + parts + "]}}" << false
                << QStringLiteral("BadNumber") << n << QString() << 0;
    }
    void repeatedProblem()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, isXml);
        QFETCH(QString, kind);
        QFETCH(int, listed);
        QFETCH(QString, place);
        QFETCH(int, counted);
        TestUtil::Warnings warnings;
        E21_CType root;
        const Findings findings = isXml ? readXML(document, root)
                                        : checkJSON(QJsonDocument::fromJson(document).object());
        const QString count =
                QStringLiteral("%1 more findings of this kind here, not listed one by one")
                        .arg(counted);
        int ofKind = 0, counts = 0;
        for (const Finding &f : findings) {
            if (kindName(f.kind) != kind)
                continue;
            // The count has the same kind as the findings it sums up and is recognised by message
            // and path together. With a wrong number or place it would fall under ofKind, giving
            // 101 instead of 100.
            if (f.message == count && f.path == place)
                ++counts;
            else
                ++ofKind;
        }
        QCOMPARE(ofKind, listed);
        QCOMPARE(counts, place.isEmpty() ? 0 : 1);
        if (!place.isEmpty()) // the count follows the findings it continues
            QCOMPARE(findings.last().message, count);
        warnings.take();
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QUELVO_TEST_MAIN(TestHostileXml)
#include "tst_hostilexml.moc"
