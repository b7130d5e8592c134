// The record contract, on the worked record "Untern" and its neighbours in "Allg".

#include "testutil.h"

#include "gstz/Catalogue.h"
#include "gstz/v2020/Allg_2116135800_CType.h"
#include "gstz/v2020/Untern_m214851172_CType.h"

#include <functional>

using namespace Quelvo::EXML::GSTZ::V2020;
using namespace TestUtil;

using ChangeAllg = std::function<void(Allg_2116135800_CType &)>;
// The rows of isEmptyIsEqualityWithDefault_data() hold functions of this type. QTest passes table
// cells through QVariant, which needs the type declared here, outside any namespace or class.
Q_DECLARE_METATYPE(ChangeAllg)

class TestRecord : public QObject
{
    Q_OBJECT

private:
    // Gives a new record by value on each call, so a test can change its copy without touching
    // another's. Of the record's three leaves E4100401 stays empty, which lets the tests see
    // whether an empty member is left out.
    static Untern_m214851172_CType worked()
    {
        Untern_m214851172_CType u;
        u.E4100301.setValue(QStringLiteral("Muster Bau GmbH"));
        // The number 1 picks the entry that the tests below expect as X in XML and as Ja in JSON.
        u.E4100013.setValue(1);
        return u;
    }

private slots:
    void writesMembersInOrderAndSkipsXmlEmpty()
    {
        Untern_m214851172_CType u = worked();
        QCOMPARE(xmlOf(u),
                 QStringLiteral("<E4100301>Muster Bau GmbH</E4100301><E4100013>X</E4100013>"));
        // Set last, yet expected between the other two: the order of the output comes from the
        // record, not from the order of the calls.
        u.E4100401.setValue(QStringLiteral("GmbH"));
        QCOMPARE(xmlOf(u),
                 QStringLiteral("<E4100301>Muster Bau GmbH</E4100301><E4100401>GmbH</E4100401>"
                                "<E4100013>X</E4100013>"));
        QCOMPARE(xmlOf(Untern_m214851172_CType()), QString());
        QVERIFY(Untern_m214851172_CType().isEmptyXML());
    }

    void writeJsonSkipsEmptyMembers()
    {
        // QJsonObject keeps its keys sorted, so E4100013 comes first here although the XML has it
        // last.
        QCOMPARE(compact(jsonOf(worked())),
                 QByteArray(
                         R"({"E4100013":{"value":"Ja"},"E4100301":{"value":"Muster Bau GmbH"}})"));
        // writeJSON() adds to the object it gets. An empty record must leave a key that is not its
        // own alone and add none.
        QJsonObject json = object(R"({"other":1})");
        Untern_m214851172_CType().writeJSON(json, false);
        QCOMPARE(compact(json), QByteArray(R"({"other":1})"));
    }

    // The template of "Allg" holds each member the member table has below it, as a record or a
    // leaf with its alias; the worked record's leaves also against a hand list, which names a
    // member it does not know.
    void writeJsonTemplateReachesEveryLeaf()
    {
        const QJsonObject allg = jsonOf(Allg_2116135800_CType(), true);
        const QString base = QStringLiteral("E21.GewSt1D.Allg.");
        int reached = 0;
        for (const CatalogueEntry &e : catalogue()) {
            // Paths outside Allg are passed over. For the rest the base, with its closing dot, is
            // cut off so that the first step is a member of Allg.
            if (!e.path.startsWith(base))
                continue;
            QJsonObject at = allg;
            const QStringList steps = e.path.mid(base.size()).split(QLatin1Char('.'));
            for (const QString &step : steps) {
                // Checked at each step because toObject() turns a value of another type into {},
                // and the walk would go on from there with the cause lost.
                QVERIFY2(at.value(step).isObject(), qPrintable(e.path + ": not in the template"));
                at = at.value(step).toObject();
            }
            // A leaf has both keys and a record neither, so equality accepts either shape and
            // fails on a leaf with only one of them.
            QVERIFY2(at.contains(QStringLiteral("alias")) == at.contains(QStringLiteral("value")),
                     qPrintable(e.path));
            ++reached;
        }
        // Without a lower bound the test would also pass when no path matched the base.
        QVERIFY(reached > 10);

        const QHash<QString, QByteArray> hand = {
                {QStringLiteral("E4100301"), R"({"alias":"","value":""})"},
                {QStringLiteral("E4100401"), R"({"alias":"","value":""})"},
                {QStringLiteral("E4100013"), R"({"alias":"","value":"None"})"},
        };
        const QJsonObject untern = jsonOf(Untern_m214851172_CType(), true);
        for (auto it = untern.begin(); it != untern.end(); ++it) {
            QVERIFY2(hand.contains(it.key()),
                     qPrintable(it.key() + ": in the template of Untern, not in this test's list"));
            QCOMPARE(compact(it.value().toObject()), hand.value(it.key()));
        }
        // The loop showed that the list knows each key of the template; equal sizes then show that
        // the template lacks none of the list.
        QCOMPARE(untern.size(), hand.size());
    }

    void writeJsonReplacesOwnKeysOnly()
    {
        // One own key with a value of the wrong type, one own key that the record leaves empty,
        // and one foreign key: the first is replaced, the other two stay as they are.
        QJsonObject json = object(R"({"E4100301":5,"E4100401":{"value":"old"},"other":[1]})");
        worked().writeJSON(json, false);
        QCOMPARE(compact(json),
                 QByteArray(R"({"E4100013":{"value":"Ja"},"E4100301":{"value":"Muster Bau GmbH"},)"
                            R"("E4100401":{"value":"old"},"other":[1]})"));
    }

    void readJsonMerges()
    {
        Untern_m214851172_CType u = worked();
        u.E4100401.setValue(QStringLiteral("KG"));
        const Untern_m214851172_CType before = u;
        u.readJSON(QJsonObject());
        QCOMPARE(u, before);
        // Only the key that is present changes its leaf. KG and Ja stay since their keys are
        // absent, and the unknown key has no effect.
        u.readJSON(object(R"({"E4100301":{"value":"Neu AG"},"unknown":{"value":"x"}})"));
        QCOMPARE(u.E4100301.getValue(), QStringLiteral("Neu AG"));
        QCOMPARE(u.E4100401.getValue(), QStringLiteral("KG"));
        QCOMPARE(u.E4100013.getValue().toString(), QStringLiteral("Ja"));
    }

    void readJsonRoundTrip()
    {
        Untern_m214851172_CType back;
        back.readJSON(jsonOf(worked()));
        QCOMPARE(back, worked());
    }

    void wrongTypedKey_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The rows are raw JSON that the test pastes in after a key, which is why the text row
        // brings its own quotes.
        QTest::newRow("string") << QByteArray(R"("text")");
        QTest::newRow("number") << QByteArray("5");
        QTest::newRow("array") << QByteArray(R"([{"value":"x"}])");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("bool") << QByteArray("true");
    }

    // A value that is no object reads as {}: nothing for a text or a record, None for an
    // enumeration, whose alias stays.
    void wrongTypedKey()
    {
        QFETCH(QByteArray, json);
        Allg_2116135800_CType allg;
        allg.Untern = worked();
        // The alias tells a value that falls back to None from a leaf that is cleared whole.
        allg.Untern.E4100013.setAlias(QStringLiteral("A1"));
        const Allg_2116135800_CType before = allg;

        allg.readJSON(object(QByteArray("{\"Untern\":") + json + "}"));
        QCOMPARE(allg, before);
        allg.Untern.readJSON(object(QByteArray("{\"E4100301\":") + json + "}"));
        QCOMPARE(allg, before);

        allg.Untern.readJSON(object(QByteArray("{\"E4100013\":") + json + "}"));
        QCOMPARE(allg.Untern.E4100013.getValue().toString(), QStringLiteral("None"));
        QCOMPARE(allg.Untern.E4100013.getAlias(), QVariant(QStringLiteral("A1")));
        QCOMPARE(allg.Untern.E4100301, before.Untern.E4100301);
    }

    void equalityCountsAliases()
    {
        const Untern_m214851172_CType u = worked();
        QVERIFY(u == u);
        QVERIFY(Untern_m214851172_CType() == Untern_m214851172_CType());
        Untern_m214851172_CType aliased;
        aliased.E4100401.setAlias(QStringLiteral("K1"));
        QVERIFY(aliased != Untern_m214851172_CType());
        QVERIFY(!aliased.isEmpty());
        // The alias counts for isEmpty() but not for isEmptyXML(): a leaf without a value gets no
        // element that could carry it, while JSON still writes it.
        QVERIFY(aliased.isEmptyXML());
        QCOMPARE(xmlOf(aliased), QString());
        QCOMPARE(compact(jsonOf(aliased)), QByteArray(R"({"E4100401":{"alias":"K1"}})"));

        Allg_2116135800_CType allg;
        allg.Untern = aliased;
        QCOMPARE(xmlOf(allg), QString());
        QVERIFY(!allg.isEmpty());
    }

    void clearReturnsToDefault()
    {
        Allg_2116135800_CType allg;
        allg.Untern = worked();
        allg.Erg_Ang.E4100929.setValue(QStringLiteral("Anmerkung"), QStringLiteral("A"));
        allg.clear();
        QVERIFY(allg == Allg_2116135800_CType());
        QVERIFY(allg.isEmpty());
        QVERIFY(allg.isEmptyXML());
    }

    void copiesAreIndependent()
    {
        Untern_m214851172_CType original = worked();
        Untern_m214851172_CType copy(original);
        QCOMPARE(copy, original);
        copy.E4100301.setValue(QStringLiteral("Andere GmbH"));
        QCOMPARE(original.E4100301.getValue(), QStringLiteral("Muster Bau GmbH"));
        Untern_m214851172_CType assigned;
        assigned = original;
        QCOMPARE(assigned, original);
        // No self-test needed: member-wise assignment of itself (through a reference, which
        // clang does not take for a slip).
        const Untern_m214851172_CType &self = assigned;
        assigned = self;
        QCOMPARE(assigned, original);
    }

    void isEmptyIsEqualityWithDefault_data()
    {
        QTest::addColumn<ChangeAllg>("change");
        QTest::addColumn<bool>("empty");
        QTest::newRow("untouched") << ChangeAllg([](auto &) {}) << true;
        // A valid QVariant counts as an alias whatever it holds, so 0 here and the empty text in
        // the next row make the record non-empty; the invalid QVariant of the last row does not.
        QTest::newRow("alias 0 on a text")
                << ChangeAllg([](auto &a) { a.Untern.E4100301.setAlias(QVariant(0)); }) << false;
        QTest::newRow("empty alias on a yes mark")
                << ChangeAllg([](auto &a) { a.Untern.E4100013.setAlias(QStringLiteral("")); })
                << false;
        QTest::newRow("legal form set")
                << ChangeAllg([](auto &a) { a.Rechtsf.E4100810.setValue(2); }) << false;
        QTest::newRow("empty text set, equal to none")
                << ChangeAllg([](auto &a) { a.Abw_Empf.E4100925.setValue(QStringLiteral("")); })
                << true;
        QTest::newRow("invalid alias on a yes code")
                << ChangeAllg([](auto &a) { a.Erg_Ang.E4100928.setAlias(QVariant()); }) << true;
    }

    void isEmptyIsEqualityWithDefault()
    {
        QFETCH(ChangeAllg, change);
        QFETCH(bool, empty);
        Allg_2116135800_CType allg;
        change(allg);
        // The first comparison ties isEmpty() to the equality operator, the second to the row:
        // without it both could go wrong alike and pass.
        QCOMPARE(allg.isEmpty(), allg == Allg_2116135800_CType());
        QCOMPARE(allg.isEmpty(), empty);
    }
};

QUELVO_TEST_MAIN(TestRecord)
#include "tst_record.moc"
