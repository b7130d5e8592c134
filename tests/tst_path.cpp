// The place of a finding as steps: its text read back, the places above it, and the typed path
// the member table builds giving the text the checks write.

#include "testutil.h"

#include "common/Path.h"
#include "gstz/Check.h"
#include "gstz/Names.h"
#include "record/TypedPath.h"

#include <QJsonDocument>

using namespace Quelvo::EXML::GSTZ::V2020;
using Quelvo::Path;

class TestPath : public QObject
{
    Q_OBJECT

private slots:
    void textReadBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("steps");
        QTest::newRow("the root") << "E21" << 1;
        QTest::newRow("an item and below")
                << "E21.GewSt1D_BS_Array[2].BS.Zerl_MS.Zerl_Array[5]" << 5;
        QTest::newRow("a dotted key") << "E21.Vorsatz[\"a.b\"]" << 3;
        QTest::newRow("an empty key") << "E21[\"\"]" << 2;
        QTest::newRow("quote and backslash") << "E21[\"a\\\"b\\\\c\"].x" << 3;
        QTest::newRow("a quoted key first") << "[\"a b\"].c" << 2;
        QTest::newRow("a blank in a key") << "E21.GewSt1D[\" BS\"]" << 3;
    }
    void textReadBack()
    {
        QFETCH(QString, text);
        QFETCH(int, steps);
        bool ok = false;
        const Path p = Path::fromText(text, &ok);
        QVERIFY(ok);
        QCOMPARE(p.steps().size(), steps);
        QCOMPARE(p.text(), text);
    }

    // What text() never writes is refused whole, so that no finding is placed at a guess.
    void textRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("a leading dot") << ".E21";
        QTest::newRow("two dots") << "E21..Vorsatz";
        QTest::newRow("a trailing dot") << "E21.";
        QTest::newRow("index 0") << "E21.A_Array[0]";
        QTest::newRow("a leading zero") << "E21.A_Array[01]";
        QTest::newRow("an index past int") << "E21.A_Array[99999999999]";
        QTest::newRow("an open bracket") << "E21.A_Array[2";
        QTest::newRow("an open quote") << "E21[\"a";
        QTest::newRow("a plain key quoted") << "E21[\"Vorsatz\"]";
        QTest::newRow("a blank") << "E21.Vor satz";
    }
    void textRefused()
    {
        QFETCH(QString, text);
        bool ok = true;
        QVERIFY(Path::fromText(text, &ok).isEmpty());
        QVERIFY(!ok);
    }

    void placesAbove()
    {
        const Path p = Path::fromText(u"E21.GewSt1D_BS_Array[2].BS");
        QStringList texts;
        for (const Path &above : p.selfAndAbove())
            texts << above.text();
        QCOMPARE(texts,
                 QStringList({"E21.GewSt1D_BS_Array[2].BS", "E21.GewSt1D_BS_Array[2]",
                              "E21.GewSt1D_BS_Array", "E21"}));
        const Path list = Path::fromText(u"E21.GewSt1D_BS_Array");
        QVERIFY(list.contains(p));
        QVERIFY(Path::fromText(u"E21.GewSt1D_BS_Array[2]").contains(p));
        QVERIFY(!Path::fromText(u"E21.GewSt1D_BS_Array[1]").contains(p));
        QVERIFY(!p.contains(list));
        // A name that begins like another is not above it.
        QVERIFY(!Path::fromText(u"E21.GewSt1D").contains(list));
    }

    // The member table names each step: the typed path of a leaf is the path of the check's
    // finding at that leaf, and every finding's path reads back to steps.
    void typedPathIsTheFindingsPath()
    {
        Declaration d;
        d.GewSt1D_BS.append(MunicipalityPart());
        MunicipalityPart part;
        PartScale scale;
        scale.E4101003.setValue(-1); // a figure below zero: a Range finding at the figure
        part.BS.Zerl_MS.Zerl.append(scale);
        d.GewSt1D_BS.append(part);

        const auto at =
                Quelvo::Record::At<Declaration>(QStringLiteral("E21")) / &Declaration::GewSt1D_BS;
        const auto figure = at[1] / &MunicipalityPart::BS / &decltype(MunicipalityPart::BS)::Zerl_MS
                / &decltype(part.BS.Zerl_MS)::Zerl;
        const QString expected = (figure[0] / &PartScale::E4101003).text();
        QCOMPARE(expected,
                 QStringLiteral("E21.GewSt1D_BS_Array[2].BS.Zerl_MS.Zerl_Array[1].E4101003"));

        bool found = false;
        for (const Quelvo::Finding &f : checkTree(d)) {
            bool ok = false;
            QCOMPARE(Path::fromText(f.path, &ok).text(), f.path);
            QVERIFY2(ok, qPrintable(f.path));
            found = found || (f.path == expected && f.kind == Quelvo::Finding::Kind::Range);
        }
        QVERIFY(found);
    }

    // Keys a document holds that no member has still make paths that read back.
    void documentKeysReadBack()
    {
        const QJsonObject doc =
                QJsonDocument::fromJson("{\"E21\": {\"Version\": 2020, \"Vorsatz\": {\"a.b\": {}, "
                                        "\"\": {}, \"x\\\"y\": {}}}}")
                        .object();
        const Quelvo::Findings findings = checkJSON(doc);
        QCOMPARE(findings.size(), 3);
        for (const Quelvo::Finding &f : findings) {
            bool ok = false;
            const Path p = Path::fromText(f.path, &ok);
            QVERIFY2(ok, qPrintable(f.path));
            QCOMPARE(p.text(), f.path);
            QCOMPARE(p.parent().text(), QStringLiteral("E21.Vorsatz"));
        }
    }
};

QUELVO_TEST_MAIN(TestPath)
#include "tst_path.moc"
