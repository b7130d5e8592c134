// Stored JSON written by someone else: lists far beyond their limits, deep unknown keys, huge
// texts, numbers out of range and wrong JSON types in every position. Nothing may crash, the
// limits hold, and bad input is reported only by the warnings its rule names.

#include "testutil.h"
#include "treewalk.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>

#include <cstdio>
#include <functional>

using namespace TreeWalk;
using namespace TestUtil;

using Figures = std::function<QList<int>(const E21_CType &)>; // the number leaves of a list
// QTest::addColumn and QFETCH need the metatype. The macro has to stand at global scope, before
// the first use of the type, and so outside the unnamed namespace below.
Q_DECLARE_METATYPE(Figures)

namespace {

// Peak resident memory of the process in KiB, after resetting the peak to the current use.
void resetPeakRss()
{
    // Writing 5 to this Linux file sets the peak back to the current resident size. If it cannot
    // be opened nothing is reset, and the peak printed later covers the earlier life of the
    // process too.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}
// Returns -1 where the file or its VmHWM line is missing. The result is only printed, never
// compared, so a system without /proc still passes; -1 / 1024 then prints as 0 MiB.
long peakRssKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of 0, so the text is read whole and split rather than read
    // until atEnd().
    for (const QByteArray &line : f.readAll().split('\n')) {
        // The label is six characters long. What remains, such as "  123456 kB", is trimmed and
        // cut at the space, leaving 123456.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The conversion warning as Qt's default pattern prints it (QDebug quotes and escapes text).
QString parseWarning(const QString &key, const QString &text)
{
    // Both parts are passed as QString, since QDebug puts quotes around a QString but not around a
    // plain char literal. For the text 12a the result is "QString::toInt() failed with" "12a",
    // quotes included. Unterfallart is the one key parsed as unsigned, which changes the function
    // named.
    QString out;
    QDebug(&out) << (key == QLatin1String("Unterfallart")
                             ? QStringLiteral("QString::toUInt() failed with")
                             : QStringLiteral("QString::toInt() failed with"))
                 << text;
    // QDebug writes a space after each item, and the last one stays in the string; the captured
    // warning has none.
    return out.endsWith(QLatin1Char(' ')) ? out.chopped(1) : out;
}

// Every leaf object {"alias", "value"} of a JSON tree, as paths of keys and array positions.
void leafPaths(const QJsonValue &v, const QStringList &path, QList<QStringList> &out)
{
    // Array positions go into the path as decimal text, so one QStringList can describe steps
    // through both arrays and objects. valueAt and withValueAt turn them back into indexes.
    if (v.isArray()) {
        const QJsonArray a = v.toArray();
        for (int i = 0; i < a.size(); ++i)
            leafPaths(a.at(i), path + QStringList {QString::number(i)}, out);
        return;
    }
    const QJsonObject o = v.toObject();
    // Both keys must be present, so the tree has to be one that writes alias and value for its
    // leaves, as the template does. The walk stops here and does not list the two keys themselves.
    // Scalars and null become an empty object and add nothing.
    if (o.contains(QStringLiteral("value")) && o.contains(QStringLiteral("alias"))) {
        out << path;
        return;
    }
    for (auto it = o.begin(); it != o.end(); ++it)
        leafPaths(it.value(), path + QStringList {it.key()}, out);
}

// A step that parses as a number is taken as an array index, so an object key made of digits alone
// could not be reached. A missing key, an index past the end or a wrong type gives an undefined
// value instead of an error, and callers rely on that to see that a leaf is absent.
QJsonValue valueAt(const QJsonValue &root, const QStringList &path)
{
    QJsonValue v = root;
    for (const QString &step : path) {
        bool index = false;
        const int i = step.toInt(&index);
        v = index ? v.toArray().at(i) : v.toObject().value(step);
    }
    return v;
}

// A copy of @p root with the value at @p path replaced.
QJsonValue withValueAt(const QJsonValue &root, const QStringList &path, const QJsonValue &value)
{
    // The recursion ends here with the new value; on the way back each level puts the changed
    // child into its own copy, so root is left as it was.
    if (path.isEmpty())
        return value;
    const QStringList rest = path.mid(1);
    bool index = false;
    const int i = path.first().toInt(&index);
    if (index) {
        QJsonArray a = root.toArray();
        // Fills the array up to the wanted index with empty objects, because replace() needs an
        // existing position. Index 0 in a missing list gives [{}], whose one item is then
        // replaced. This lets numberOutOfRange build a whole path from a document holding nothing
        // but the version.
        while (a.size() <= i)
            a.append(QJsonObject());
        a.replace(i, withValueAt(a.at(i), rest, value));
        return a;
    }
    // Anything that is not an object turns into an empty one here, so missing records are created
    // along the path.
    QJsonObject o = root.toObject();
    o.insert(path.first(), withValueAt(o.value(path.first()), rest, value));
    return o;
}

// Number leaves write "0" in the template; every other leaf writes "" or "None".
bool isNumberLeaf(const QJsonObject &templ, const QStringList &path)
{
    // Only meaningful with a template written with the flag true, where unset number leaves still
    // appear. A path that does not exist gives false.
    return valueAt(templ, path).toObject().value(QStringLiteral("value")) == QStringLiteral("0");
}

} // namespace

// Tests with a _data function run once per row of it, and each run builds its own root. A Warnings
// object is created before the read it observes, so that the messages of that read are captured;
// take() hands them over and leaves nothing behind for the later list() checks.
class TestHostile : public QObject
{
    Q_OBJECT

private slots:
    // The document is before, the generated items and after joined together, so the brackets
    // opened in before must be closed by after. In the second row "]}}}]}}" closes the scales,
    // Zerl_MS, BS, the municipality, its list, E21 and the root.
    void hugeList_data()
    {
        QTest::addColumn<QByteArray>("before"); // the document up to the list's items
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("itemKey"); // each item holds one number leaf: 1, 2, ...
        QTest::addColumn<Figures>("figures");
        QTest::addColumn<QString>("itemClass");
        QTest::addColumn<int>("limit");
        const Figures parts = [](const E21_CType &root) {
            QList<int> out;
            for (const auto &part : root.GewSt1D_BS)
                out << part.Gemeinde.getValue();
            return out;
        };
        const Figures bsScales = [](const E21_CType &root) {
            // Guards at(0) below. The scales sit inside a single municipality, and -1 can never
            // match the expected 1 to 5, so a wrong count shows up as a failed comparison instead
            // of a bad access.
            if (root.GewSt1D_BS.count() != 1)
                return QList<int> {-1};
            QList<int> out;
            for (const auto &z : root.GewSt1D_BS.at(0).BS.Zerl_MS.Zerl)
                out << z.E4101003.getValue();
            return out;
        };
        const Figures deviationScales = [](const E21_CType &root) {
            QList<int> out;
            for (const auto &z : root.GewSt1D.Ang_Zerl.Abweichung.Zerl)
                out << z.E4100911.getValue();
            return out;
        };
        QTest::newRow("GewSt1D_BS_Array")
                << QByteArray(R"({"E21":{"Version":2020,"GewSt1D_BS_Array":[)") << QByteArray("]}}")
                << QByteArray("Gemeinde") << parts << QStringLiteral("GewSt1D_BS_67939_CType")
                << 99999;
        QTest::newRow("BS Zerl_Array")
                << QByteArray(R"({"E21":{"Version":2020,"GewSt1D_BS_Array":[{"BS":{"Zerl_MS":{)"
                              R"("Zerl_Array":[)")
                << QByteArray("]}}}]}}") << QByteArray("E4101003") << bsScales
                << QStringLiteral("Zerl_821636403_CType") << 5;
        QTest::newRow("Abweichung Zerl_Array")
                << QByteArray(R"({"E21":{"Version":2020,"GewSt1D":{"Ang_Zerl":{"Abweichung":{)"
                              R"("Zerl_Array":[)")
                << QByteArray("]}}}}}") << QByteArray("E4100911") << deviationScales
                << QStringLiteral("Zerl_m1497392813_CType") << 5;
    }
    void hugeList()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, itemKey);
        QFETCH(Figures, figures);
        QFETCH(QString, itemClass);
        QFETCH(int, limit);
        const int items = 1000000;
        QByteArray doc = before;
        // An item takes at most 33 bytes, as in ,{"E4101003":{"value":"1000000"}}, so 40 per item
        // leaves room for the closing part and the buffer is not grown again and again.
        doc.reserve(items * 40);
        for (int i = 0; i < items; ++i) {
            // The first item has no comma before it.
            doc += i ? ",{\"" : "{\"";
            doc += itemKey;
            doc += "\":{\"value\":\"";
            doc += QByteArray::number(i + 1);
            doc += "\"}}";
        }
        doc += after;

        // Reset after the text is built: its memory belongs to the starting figure, and the new
        // peak shows what parsing, reading and writing add.
        resetPeakRss();
        const long rssBefore = peakRssKiB();
        QElapsedTimer timer;
        timer.start();
        const QJsonObject json = QJsonDocument::fromJson(doc).object();
        // restart() returns the elapsed time and starts again from zero, so parsing and reading
        // are timed apart. The last figure also contains the comparisons made before writing.
        const qint64 parseMs = timer.restart();
        // A document the parser rejects gives an empty object; without this check that would look
        // like a fault in the reading.
        QVERIFY(!json.isEmpty());

        E21_CType root;
        Warnings warnings;
        root.readJSON(json);
        const qint64 readMs = timer.restart();

        // The first items of the input are kept, in order; each refused one is warned about.
        const QList<int> kept = figures(root);
        // The figures count up from 1, so the kept list must be exactly 1 to limit. Keeping the
        // last items, or any other selection, would fail.
        QList<int> first;
        for (int i = 1; i <= limit; ++i)
            first << i;
        QCOMPARE(kept, first);
        // Exactly one run of the same message is expected: 1000000 - 5 = 999995 for the scales and
        // 1000000 - 99999 = 900001 for the municipalities. Any other warning in between would
        // split the run or add another.
        QCOMPARE(warnings.runs(),
                 QList<Warnings::Run>(
                         {{limitWarning(qPrintable(itemClass), limit), items - limit}}));

        QString error;
        const QByteArray xml = documentOf(root, false, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QJsonObject back;
        root.writeJSON(back, false);
        const qint64 writeMs = timer.elapsed();

        // Times and memory are printed for comparison and have no limit here, so a slow machine
        // does not fail the test.
        std::printf(
                "FIGURES %s: %d items in %.1f MB of JSON: parse %lld ms, readJSON %lld ms (%d "
                "kept, %d "
                "warnings), writeXML+writeJSON %lld ms (%.1f MB XML); peak RSS %ld MiB (%ld MiB "
                "before)\n",
                qPrintable(QString::fromLatin1(QTest::currentDataTag())), items, doc.size() / 1e6,
                parseMs, readMs, int(kept.size()), warnings.count(), writeMs, xml.size() / 1e6,
                peakRssKiB() / 1024, rssBefore / 1024);
    }

    void exactWarningsOfASmallHostileDocument()
    {
        // The first scale list has six items, one over the limit of 5, so its last item is refused
        // and the figure 1 is not read. The second has seven and gives two limit warnings. The
        // bare 7 in the municipality list stands where an object belongs.
        const QJsonObject doc = object(
                R"({"E21":{"Version":2020,)"
                R"("GewSt1D":{"Ang_Zerl":{"Abweichung":{"Zerl_Array":[{"E4100911":{"value":"12a"}},)"
                R"({},{},{},{},{"E4100911":{"value":"1"}}]}},"Mitwirk":{"E4103519":{"value":"31.02.2021"}}},)"
                R"("GewSt1D_BS_Array":[{"Gemeinde":{"value":true},"BS":{"E4101009":{"value":"99999999999"},)"
                R"("E4101301":{"value":"Nein"},"Zerl_MS":{"Zerl_Array":[{},{},{},{},{},{},{}]}}},7],)"
                R"("Vorsatz":{"Unterfallart":{"value":"-3"},"Zeitraum":{"value":1.5},)"
                R"("ID":{"value":"12x"},"Vorgang":{"value":"Unbekannt"},)"
                R"("AbsName":{"alias":5,"value":["x"]},"Rueckuebermittlung":"kein Objekt"}}})");
        E21_CType root;
        Warnings warnings;
        root.readJSON(doc);
        // In schema order; the unknown enumerator, the impossible date, the bad ID number, the
        // wrong JSON types of text leaves and records read as empty without a warning.
        QCOMPARE(warnings.take(),
                 QStringList({QStringLiteral("\"QString::toInt() failed with\" \"12a\""),
                              limitWarning("Zerl_m1497392813_CType", 5),
                              QStringLiteral("\"QString::toInt() failed with\" \"true\""),
                              QStringLiteral("\"QString::toInt() failed with\" \"99999999999\""),
                              limitWarning("Zerl_821636403_CType", 5),
                              limitWarning("Zerl_821636403_CType", 5),
                              QStringLiteral("\"QString::toUInt() failed with\" \"-3\""),
                              QStringLiteral("\"QString::toInt() failed with\" \"1.5\"")}));
        // The bare 7 still takes a place in the list, as an empty municipality, and gives no
        // warning.
        QCOMPARE(root.GewSt1D_BS.count(), 2);
        QVERIFY(root.GewSt1D_BS.at(1).isEmpty());
        QVERIFY(root.GewSt1D.Mitwirk.E4103519.isEmpty());
        // An unknown enumerator leaves the default value, and the alias given as the number 5 is
        // not text and reads as empty.
        QVERIFY(root.Vorsatz.Vorgang.isValueDefault());
        QVERIFY(root.Vorsatz.AbsName.getAlias().toString().isEmpty());
        // Writing what was read reports nothing further.
        QString error;
        // take() above emptied the list, so whatever is found after this point comes from writing.
        documentOf(root, false, &error);
        QJsonObject back;
        root.writeJSON(back, false);
        QCOMPARE(warnings.list(), QStringList());
    }

    // The XML of the normalised 7-8 character text is cut to 8 characters; a character outside
    // the basic plane is one character of two UTF-16 units and must stay whole.
    void normalisedTextKeepsCharactersWhole_data()
    {
        // Counted in UTF-16 units the rows would come out differently: the first has 7 + 2 = 9
        // units, and a cut at 8 would split the pair. Eight astral characters are 16 units and
        // must pass uncut.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("xml");
        const QString face = QStringLiteral("\U0001F600");
        QTest::newRow("7 letters and 1 astral")
                << QStringLiteral("1234567") + face << QStringLiteral("1234567") + face;
        QTest::newRow("8 astral") << face.repeated(8) << face.repeated(8);
        QTest::newRow("9 astral, cut") << face.repeated(9) << face.repeated(8);
        QTest::newRow("10 letters, cut")
                << QStringLiteral("1234567890") << QStringLiteral("12345678");
    }
    void normalisedTextKeepsCharactersWhole()
    {
        QFETCH(QString, text);
        QFETCH(QString, xml);
        E21_CType root;
        GewSt1D_BS_67939_CType item;
        // The text is set in full; the cut is looked for in the written XML.
        item.BS.E4101103.setValue(text);
        root.GewSt1D_BS.append(item);
        QString error;
        const QString out = QString::fromUtf8(documentOf(root, false, &error));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The closing tag is part of the search, so a text cut too late fails as well as one cut
        // too early.
        const QString expected = QStringLiteral("<E4101103>") + xml + QStringLiteral("</E4101103>");
        QVERIFY2(out.contains(expected), qPrintable(out));
    }

    // Each row is the path of an object in the known document that receives the unknown key. The
    // empty path means the root, beside E21.
    void deeplyNestedUnknownKeys_data()
    {
        QTest::addColumn<QStringList>("where");
        QTest::newRow("beside E21") << QStringList();
        QTest::newRow("in E21") << QStringList {QStringLiteral("E21")};
        QTest::newRow("in a record")
                << QStringList {QStringLiteral("E21"), QStringLiteral("Vorsatz")};
        QTest::newRow("in a leaf") << QStringList {QStringLiteral("E21"), QStringLiteral("Vorsatz"),
                                                   QStringLiteral("AbsName")};
        QTest::newRow("in a list item") << QStringList {
                QStringLiteral("E21"), QStringLiteral("GewSt1D_BS_Array"), QStringLiteral("0")};
    }
    void deeplyNestedUnknownKeys()
    {
        QFETCH(QStringList, where);
        const QJsonObject known =
                object(R"({"E21":{"Version":2020,"GewSt1D_BS_Array":[{"Gemeinde":{"value":"7"}}],)"
                       R"("Vorsatz":{"AbsName":{"value":"Name"}}}})");
        // Qt's parser refuses nesting beyond 1024 levels; stay just below it.
        const int depth = 1000 - where.size();
        // Built from the inside out, with objects on even turns and arrays on odd ones: 1, then
        // {"Unbekannt":1}, then [{"Unbekannt":1}]. The opening and closing brackets are chosen by
        // the same test, so they match.
        QByteArray deep = "1";
        for (int i = 0; i < depth; ++i)
            deep = (i % 2 ? "[" : "{\"Unbekannt\":") + deep + (i % 2 ? "]" : "}");
        const QJsonObject nested = QJsonDocument::fromJson("{\"x\":" + deep + "}").object();
        // Shows that the parser accepted the depth. An empty object would make the rest pass
        // without testing any nesting.
        QVERIFY(!nested.isEmpty());
        // The unknown key is added to a copy of the existing object, so its known keys stay and
        // must still be read.
        QJsonObject parent = valueAt(known, where).toObject();
        parent.insert(QStringLiteral("Unbekannt"), nested);
        const QJsonObject doc = withValueAt(known, where, parent).toObject();

        E21_CType root, plain;
        Warnings warnings;
        root.readJSON(doc);
        plain.readJSON(known);
        // Covers both reads: unknown keys are skipped without a word at any depth.
        QCOMPARE(warnings.list(), QStringList());
        QCOMPARE(root, plain);
        // Two empty roots would also be equal, so one known value is checked by itself.
        QCOMPARE(root.Vorsatz.AbsName.getValue(), QStringLiteral("Name"));
    }

    void hugeTextInEveryLeaf()
    {
        const QJsonObject templ = jsonOf(E21_CType(), true);
        QList<QStringList> paths;
        leafPaths(templ, {}, paths);
        // Guards against a template that lost its leaves, with which the loop below would test
        // little or nothing.
        QVERIFY2(paths.size() >= 60, qPrintable(QString::number(paths.size())));
        // The digits overflow a number, and the tail is difficult for XML: a letter outside ASCII,
        // the sequence ]]> which may not stand bare in text, and U+0001 which XML 1.0 does not
        // allow at all. The total is 100005 characters.
        const QString huge = QString(100000, QLatin1Char('7')) + QStringLiteral("\u00e4]]>\u0001");
        QJsonValue doc = templ;
        QStringList expected;
        for (const QStringList &path : paths) {
            doc = withValueAt(
                    doc, path,
                    QJsonObject {{QStringLiteral("alias"), huge}, {QStringLiteral("value"), huge}});
            // Number leaves are the ones that report text they cannot parse; dates, enumerations
            // and the ID number read as empty silently. The alias holds the same text and adds no
            // second warning.
            if (isNumberLeaf(templ, path))
                expected << parseWarning(path.last(), huge);
        }
        E21_CType root;
        Warnings warnings;
        QElapsedTimer timer;
        timer.start();
        root.readJSON(doc.toObject());
        // One warning per number leaf; the paths here come in key order, not schema order.
        QStringList got = warnings.take();
        got.sort();
        expected.sort();
        QCOMPARE(got, expected);
        QString error;
        const QByteArray xml = documentOf(root, false, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // At least one leaf must reach the XML with all its digits, so an output that dropped or
        // shortened everything would fail.
        QVERIFY(xml.contains(QByteArray(100000, '7')));
        // Text leaves keep the text whole; the stored form reads back equal.
        QCOMPARE(root.Vorsatz.AbsName.getValue(), huge);
        QCOMPARE(root.GewSt1D.Mitwirk.E4103101.getAlias().toString(), huge);
        QJsonObject back;
        root.writeJSON(back, false);
        E21_CType again;
        again.readJSON(back);
        QCOMPARE(again, root);
        // The second read is silent too, so the refused texts of the number leaves are not carried
        // into the stored form.
        QCOMPARE(warnings.list(), QStringList());
        std::printf("FIGURES %d leaves with 2 x %d characters each: read, XML (%.1f MB) and JSON "
                    "round trip "
                    "in %lld ms\n",
                    int(paths.size()), int(huge.size()), xml.size() / 1e6, timer.elapsed());
    }

    // A row with both flags false is refused by every number leaf. Leaves that are neither
    // unsigned nor wide refuse all rows, since no value here is a whole number from -2147483648 to
    // 2147483647.
    void numberOutOfRange_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("text"); // as the warning quotes it
        QTest::addColumn<bool>("unsignedAccepts");
        QTest::addColumn<bool>("wideAccepts"); // the figures held in 64 bits
        // 2147483648 is one above the largest int but fits both an unsigned int and 64 bits.
        QTest::newRow("text 2^31") << QJsonValue(QStringLiteral("2147483648"))
                                   << QStringLiteral("2147483648") << true << true;
        QTest::newRow("text -2^31-1") << QJsonValue(QStringLiteral("-2147483649"))
                                      << QStringLiteral("-2147483649") << false << true;
        // 4294967296 is one above the largest unsigned int, so only the 64-bit figures take it.
        QTest::newRow("text 2^32") << QJsonValue(QStringLiteral("4294967296"))
                                   << QStringLiteral("4294967296") << false << true;
        QTest::newRow("text 2^63") << QJsonValue(QStringLiteral("9223372036854775808"))
                                   << QStringLiteral("9223372036854775808") << false << false;
        QTest::newRow("text 20 digits") << QJsonValue(QStringLiteral("99999999999999999999"))
                                        << QStringLiteral("99999999999999999999") << false << false;
        QTest::newRow("number 2^31")
                << QJsonValue(2147483648.0) << QStringLiteral("2147483648") << true << true;
        QTest::newRow("number -2^31-1")
                << QJsonValue(-2147483649.0) << QStringLiteral("-2147483649") << false << true;
        // A double from 2^53 on may be a rounded whole number: no figure is taken from it.
        QTest::newRow("number 2^53") << QJsonValue(9007199254740992.0)
                                     << QStringLiteral("9007199254740992") << false << false;
        QTest::newRow("number 1e300")
                << QJsonValue(1e300) << QStringLiteral("1e+300") << false << false;
        QTest::newRow("number 1.5") << QJsonValue(1.5) << QStringLiteral("1.5") << false << false;
        QTest::newRow("text 1.5") << QJsonValue(QStringLiteral("1.5")) << QStringLiteral("1.5")
                                  << false << false;
        QTest::newRow("text 0x10")
                << QJsonValue(QStringLiteral("0x10")) << QStringLiteral("0x10") << false << false;
    }
    void numberOutOfRange()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, text);
        QFETCH(bool, unsignedAccepts);
        QFETCH(bool, wideAccepts);
        // Keys of the figures held in 64 bits. A leaf that is widened must be added here, or its
        // accepted values will be expected to fail.
        const QStringList wide = {QStringLiteral("Gemeinde"), QStringLiteral("E4100920"),
                                  QStringLiteral("E4100921"), QStringLiteral("E4100911"),
                                  QStringLiteral("E4101003"), QStringLiteral("E4101008")};
        const QJsonObject templ = jsonOf(E21_CType(), true);
        QList<QStringList> paths;
        leafPaths(templ, {}, paths);
        int numbers = 0;
        for (const QStringList &path : paths) {
            if (!isNumberLeaf(templ, path))
                continue;
            ++numbers;
            const bool isUnsigned = path.last() == QLatin1String("Unterfallart");
            // The document holds the version and this one leaf, so a warning or a stored value can
            // come from nowhere else. The records and lists on the way are created by withValueAt.
            const QJsonObject doc =
                    withValueAt(QJsonObject {{QStringLiteral("E21"),
                                              QJsonObject {{QStringLiteral("Version"), 2020}}}},
                                path, QJsonObject {{QStringLiteral("value"), value}})
                            .toObject();
            E21_CType root;
            Warnings warnings;
            root.readJSON(doc);
            QJsonObject back;
            root.writeJSON(back, false);
            const QString where = path.join(QLatin1Char('/'));
            // For the text -2147483649 the wide leaves keep the number, while Unterfallart refuses
            // it with the toUInt message and the remaining leaves with the toInt one. A wide leaf
            // that refuses a value, such as 2^63, also warns with the toInt wording.
            if ((isUnsigned && unsignedAccepts) || (wide.contains(path.last()) && wideAccepts)) {
                // In range for the unsigned parse: reading takes the number as it stands (the
                // refusal of the highest bit belongs to setValue, not to reading text).
                QCOMPARE(valueAt(back, path).toObject().value(QStringLiteral("value")).toString(),
                         text);
                QCOMPARE(warnings.take(), QStringList());
                continue;
            }
            // Value 0 without the print-zero flag: nothing of the leaf is stored or written.
            QVERIFY2(valueAt(back, path).toObject().isEmpty(), qPrintable(where));
            QString error;
            // Searches for the opening tag, so even an empty element or a printed zero would be
            // found.
            QVERIFY2(!documentOf(root, false, &error).contains(("<" + path.last() + ">").toUtf8()),
                     qPrintable(where));
            QCOMPARE(warnings.take(), QStringList {parseWarning(path.last(), text)});
        }
        // Shows that the loop met the number leaves at all. The count has to change when the model
        // gains or loses one.
        QCOMPARE(numbers, 10);
    }

    void wrongJsonTypeEverywhere_data()
    {
        // The wrong type depends on the position: the text 12 and the number 12 are valid for a
        // number leaf, and the object with a value key is a valid leaf without an alias.
        QTest::addColumn<QJsonValue>("wrong");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
        QTest::newRow("true") << QJsonValue(true);
        QTest::newRow("number") << QJsonValue(12.0);
        QTest::newRow("text") << QJsonValue(QStringLiteral("12"));
        QTest::newRow("array") << QJsonValue(QJsonArray {1, QStringLiteral("x")});
        QTest::newRow("object") << QJsonValue(QJsonObject {{QStringLiteral("value"), 1}});
    }
    void wrongJsonTypeEverywhere()
    {
        QFETCH(QJsonValue, wrong);
        const QJsonObject templ = jsonOf(E21_CType(), true);
        // Every key of the template, at every depth.
        QList<QStringList> positions;
        // Unlike leafPaths this walk lists records, lists and list items too, and goes on into the
        // alias and value of a leaf. It is a std::function because the lambda has to call itself
        // by name.
        std::function<void(const QJsonValue &, const QStringList &)> walk =
                [&](const QJsonValue &v, const QStringList &path) {
                    if (!path.isEmpty())
                        positions << path;
                    if (v.isArray()) {
                        const QJsonArray a = v.toArray();
                        for (int i = 0; i < a.size(); ++i)
                            walk(a.at(i), path + QStringList {QString::number(i)});
                    } else if (v.isObject()) {
                        const QJsonObject o = v.toObject();
                        for (auto it = o.begin(); it != o.end(); ++it)
                            walk(it.value(), path + QStringList {it.key()});
                    }
                };
        walk(templ, {});
        // Sixty leaves alone give 180 positions, as each counts itself, its alias and its value;
        // records and lists come on top.
        QVERIFY(positions.size() > 200);
        for (const QStringList &path : positions) {
            // Starts from the untouched template every time, so exactly one position is wrong in
            // each document.
            const QJsonObject doc = withValueAt(templ, path, wrong).toObject();
            E21_CType root;
            Warnings warnings;
            root.readJSON(doc);
            QString error;
            documentOf(root, false, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QStringList expected;
            // Only a number leaf's "value" that is no decimal text or whole number in range is
            // reported; every other wrong type reads as empty, silently.
            const QStringList leaf = path.mid(0, path.size() - 1);
            // Replacing the whole leaf or its alias is silent even for a number leaf; the warning
            // belongs to the value key alone.
            if (path.last() == QLatin1String("value") && isNumberLeaf(templ, leaf)) {
                const bool isText = wrong.isString();
                const bool isNumber = wrong.isDouble();
                if (!isText && !isNumber) {
                    // A QJsonDocument holds an array or an object, not a bare value, so the value
                    // is wrapped in an array and the outer brackets are cut off: [true] gives true
                    // and [[1,"x"]] gives [1,"x"].
                    const QByteArray a =
                            QJsonDocument(QJsonArray {wrong}).toJson(QJsonDocument::Compact);
                    expected << parseWarning(leaf.last(),
                                             QString::fromUtf8(a.mid(1, a.size() - 2)));
                }
            }
            // The message names the position and the warnings found, since one row covers more
            // than 200 positions.
            QVERIFY2(warnings.list() == expected,
                     qPrintable(path.join(QLatin1Char('/')) + QStringLiteral(": ")
                                + warnings.list().join(QStringLiteral(" | "))));
        }
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included after it.
QUELVO_TEST_MAIN(TestHostile)
#include "tst_hostile.moc"
