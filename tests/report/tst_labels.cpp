// The one table of field labels and the readable texts of enumerators: every field the JSON
// form has is labelled, every enumerator reads as words.

#include "testutil.h"
#include "tools/EnumText.h"
#include "tools/FieldLabels.h"
#include "tools/Findings.h"

#include "gstz/Fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

using namespace Quelvo::GSTZ::Tool;

// Checks that the labels and enumerator texts a reader sees are complete and worded as expected.
// Two tests sweep the whole field description, so a field added later is covered without a new
// row. The other three are tables: Qt Test runs a slot once per row of the _data slot named after
// it, and QFETCH looks a column up by name and type, so the two must change together. The tests
// share no state.
class TestLabels : public QObject
{
    Q_OBJECT

private slots:
    // Whatever `gstz fields` lists has its label, so no page shows a bare E-number.
    void everyFieldLabelled()
    {
        const QJsonArray fields = QJsonDocument::fromJson(fieldsJSON())
                                          .object()
                                          .value(QStringLiteral("fields"))
                                          .toArray();
        // JSON that does not parse, or that lacks the "fields" key, becomes an empty array without
        // an error, and the loop below would then pass having checked nothing. The lower bound
        // rules that out.
        QVERIFY(fields.size() > 80);
        // A field left out of the JSON would not reach the loop, so the count is held against the
        // description's.
        QCOMPARE(fields.size(), Quelvo::EXML::GSTZ::V2020::describeFields().size());
        for (const QJsonValue &f : fields) {
            const QString path = f.toObject().value(QStringLiteral("path")).toString();
            QVERIFY2(!f.toObject().value(QStringLiteral("label")).toString().isEmpty(),
                     qPrintable(path));
        }
    }

    void paths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("label");
        QTest::newRow("a leaf") << "E21.Vorsatz.StNr"
                                << "Tax number";
        QTest::newRow("a leaf in a list item") << "E21.GewSt1D_BS_Array[2].BS.E4101009"
                                               << "Postal code";
        // The index plays no part in the label: item 2 reads the same as the list's bare key in
        // the next row.
        QTest::newRow("a list item") << "E21.GewSt1D_BS_Array[2]"
                                     << "Municipalities";
        QTest::newRow("a list's key") << "E21.GewSt1D_BS_Array"
                                      << "Municipalities";
        QTest::newRow("a bare member name") << "E4103520"
                                            << "Reference of the assistant";
        QTest::newRow("the root") << "E21"
                                  << "Declaration";
        // A path that names no field gives an empty label, not its parent's: StNr is labelled, its
        // alias is not.
        QTest::newRow("an alias") << "E21.Vorsatz.StNr.alias"
                                  << "";
        QTest::newRow("a key no record has") << "E21.Vorsatz.Strasse"
                                             << "";
    }

    void paths()
    {
        QFETCH(QString, path);
        QFETCH(QString, label);
        QCOMPARE(fieldLabel(Quelvo::Path::fromText(path)), label);
    }

    void enumerators_data()
    {
        QTest::addColumn<QString>("enumerator");
        QTest::addColumn<QString>("text");
        // Par_29 turns into § 29, Absatz_1 into Abs. 1, Nummer_1 into Nr. 1, and the closing
        // Regelfall goes into brackets.
        QTest::newRow("the rule") << "Par_29_Absatz_1_Nummer_1_GewStG_Regelfall"
                                  << "§ 29 Abs. 1 Nr. 1 GewStG (Regelfall)";
        QTest::newRow("a letter") << "Par_29_Absatz_1_Nummer_2_Buchstabe_b_GewStG"
                                  << "§ 29 Abs. 1 Nr. 2 Buchst. b GewStG";
        QTest::newRow("section 33") << "Par_33_Absatz_2_GewStG"
                                    << "§ 33 Abs. 2 GewStG";
        QTest::newRow("words") << "Veranlagung_und_Festsetzung_von_Vorauszahlungen"
                               << "Veranlagung und Festsetzung von Vorauszahlungen";
        // There is no underscore to replace here, yet the text differs from the name; the single
        // word in the next row comes back unchanged.
        QTest::newRow("a unit") << "kwh"
                                << "Kilowattstunden";
        QTest::newRow("one word") << "Personengesellschaft"
                                  << "Personengesellschaft";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void enumerators()
    {
        QFETCH(QString, enumerator);
        QFETCH(QString, text);
        QCOMPARE(enumText(enumerator), text);
    }

    // Every enumerator the fields list names reads without an identifier's underscore.
    void everyEnumeratorReadable()
    {
        int seen = 0;
        for (const auto &f : Quelvo::EXML::GSTZ::V2020::describeFields()) {
            for (const QString &name : f.names) {
                const QString text = enumText(name);
                // An empty text holds no underscore either, so emptiness needs its own test.
                QVERIFY2(!text.isEmpty() && !text.contains(QLatin1Char('_')), qPrintable(name));
                ++seen;
            }
        }
        // Guards against a description without names, for which the inner loop would check
        // nothing.
        QVERIFY(seen > 20);
    }

    void shown_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("enumerator");
        QTest::addColumn<QString>("shown");
        QTest::newRow("code and text") << "1"
                                       << "Par_29_Absatz_1_Nummer_1_GewStG_Regelfall"
                                       << "1 = § 29 Abs. 1 Nr. 1 GewStG (Regelfall)";
        // Code and name are equal, so the text stands once, not as "Zerl1 = Zerl1".
        QTest::newRow("the name is the code") << "Zerl1"
                                              << "Zerl1"
                                              << "Zerl1";
        QTest::newRow("no name") << "07"
                                 << ""
                                 << "07";
        // Without a code the result is empty even though a name is given.
        QTest::newRow("nothing written") << ""
                                         << "Veranlagung"
                                         << "";
    }

    void shown()
    {
        QFETCH(QString, code);
        QFETCH(QString, enumerator);
        QFETCH(QString, shown);
        QCOMPARE(enumShown(code, enumerator), shown);
    }
};

QUELVO_TEST_MAIN(TestLabels)
#include "tst_labels.moc"
