// The enumeration element classes: one table per rule, the classes as rows.

#include "testutil.h"

#include "common/Ja1BaseCType.h"
#include "gstz/v2020/Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType.h"
#include "gstz/v2020/Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType.h"
#include "gstz/v2020/Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType.h"
#include "gstz/v2020/Enum_Vorsatz_Vorgang_CType.h"

#include <QMetaEnum>

#include <functional>
#include <type_traits>

using namespace Quelvo::EXML::GSTZ::V2020;
using namespace TestUtil;

using Units = Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType;
using Art = Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType;
using Vorgang = Enum_Vorsatz_Vorgang_CType;
using Index = Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType;

namespace {

// Tells at compile time whether a class has fromXMLString(). This is the general answer, no; the
// specialisation below takes over when the call compiles.
template<class E, class = void>
struct HasFromXml : std::false_type
{ };
// std::void_t turns the type of the call into void if the expression is valid, which matches the
// default argument above. If it is not valid, the specialisation drops out without an error.
// declval gives a non-const reference because the call changes the object.
template<class E>
struct HasFromXml<E, std::void_t<decltype(std::declval<E &>().fromXMLString(QString()))>>
    : std::true_type
{ };

// What the tables need of a class, behind one face.
struct Probe
{
    // Points to the static meta object of the class, which lives as long as the program, so
    // nothing has to be freed.
    const QMetaObject *meta;
    std::function<QString(const QString &)> fromXml; // empty for a class without codes
    std::function<QString(const QString &)> setText;
    // Values travel as plain int and results as text, because each class has its own Type and the
    // tables need one common signature.
    std::function<QString(int)> setInt;
    std::function<QString(int)> xmlText;
    std::function<bool(int)> roundTrip;
    std::function<void()> fresh;
    std::function<void()> signatures;
};

// Turns a class into a Probe. The lambdas capture nothing: the class is fixed by the template
// parameter and each call makes its own objects, so rows cannot influence one another.
template<class E>
Probe probe()
{
    Probe p;
    p.meta = &E::staticMetaObject;
    // Has to be if constexpr: for a class without the method the branch is discarded, whereas an
    // ordinary if would not compile. fromXml then stays an empty std::function.
    if constexpr (HasFromXml<E>::value) {
        p.fromXml = [](const QString &text) {
            E e;
            // Starts from value 1 with an alias. Text that cannot be read must then lead to None
            // instead of leaving the old value, and a changed alias is reported by a text that no
            // row expects.
            e.setValue(1, QStringLiteral("kept"));
            e.fromXMLString(text);
            return e.getAlias() == QVariant(QStringLiteral("kept")) ? e.toString()
                                                                    : QStringLiteral("alias lost");
        };
    }
    p.setText = [](const QString &text) {
        E e;
        // The earlier value makes a failed conversion visible: the result must be None and not the
        // old enumerator. setInt below starts the same way.
        e.setValue(1);
        e.setValue(text);
        return e.toString();
    };
    p.setInt = [](int v) {
        E e;
        e.setValue(1);
        e.setValue(v);
        return e.toString();
    };
    p.xmlText = [](int v) {
        E e;
        e.setValue(v);
        return xmlOf(e);
    };
    p.roundTrip = [](int v) {
        E e;
        // Builds the Value directly instead of passing the int, so the list check of setValue(int)
        // plays no part. The alias goes along, and back must match in both.
        e.setValue(typename E::Value(typename E::Type(v)), QStringLiteral("a"));
        E back;
        back.readJSON(jsonOf(e));
        return back == e;
    };
    p.fresh = [] {
        const E e;
        QVERIFY(e.isEmpty());
        QVERIFY(e.isEmptyXML());
        QVERIFY(e.isValueDefault());
        QCOMPARE(e.toString(), QStringLiteral("None"));
        QCOMPARE(e.toXMLString(), QStringLiteral("None"));
        QCOMPARE(compact(jsonOf(e, true)), QByteArray(R"({"alias":"","value":"None"})"));
        // An enumeration without a value still writes None in normal mode; only the alias key is
        // left out while no alias is set.
        QCOMPARE(compact(jsonOf(e, false)), QByteArray(R"({"value":"None"})"));
    };
    p.signatures = [] {
        // A host relies on these forms: a reference it may keep, and setValue({}) or
        // setValue(Type::X) converting to the Value as for any ordinary parameter.
        using Value = typename E::Value;
        // These checks fail at compile time, so a changed type or a getter returning by value
        // stops the build.
        static_assert(std::is_same_v<Value, Quelvo::EnumType<typename E::Type>>);
        static_assert(std::is_same_v<decltype(std::declval<const E &>().getValue()),
                                     const Quelvo::EnumType<typename E::Type> &>);
        // Assigning to a typed member pointer selects one overload and demands its exact
        // signature. A single method with a default alias argument would not do, since default
        // arguments are not part of a function's type.
        void (E::*byText)(const QString &) = &E::setValue;
        void (E::*byTextAlias)(const QString &, const QVariant &) = &E::setValue;
        void (E::*byInt)(int) = &E::setValue;
        void (E::*byIntAlias)(int, const QVariant &) = &E::setValue;
        Q_UNUSED(byText)
        Q_UNUSED(byTextAlias)
        Q_UNUSED(byInt)
        Q_UNUSED(byIntAlias)

        E e;
        // The address is kept across the setValue() calls below: the leaf has to change its value
        // in place, so that a host holding the reference sees the new one.
        const Value *held = &e.getValue();
        e.setValue(typename E::Type(1));
        QCOMPARE(held, &e.getValue());
        QCOMPARE(held->toInt(), 1);
        // Empty braces could also initialise a QString or an int, so that this line compiles shows
        // that the overloads do not clash.
        e.setValue({});
        QVERIFY(e.isValueDefault());
        e.setValue(Value(typename E::Type(1)), QStringLiteral("a"));
        QCOMPARE(held->toInt(), 1);
        QCOMPARE(e.getAlias(), QVariant(QStringLiteral("a")));
        // With an alias argument both parts are replaced: the value returns to its default while
        // the alias changes from a to b.
        e.setValue({}, QStringLiteral("b"));
        QVERIFY(e.isValueDefault());
        QCOMPARE(e.getAlias(), QVariant(QStringLiteral("b")));
        // The copy holds its own value.
        E copy = e;
        // If the two objects shared their value, e would now show 1 as well; instead it must keep
        // its default and its address.
        copy.setValue(1);
        QCOMPARE(held, &e.getValue());
        QVERIFY(e.isValueDefault());
        QCOMPARE(copy.getValue().toInt(), 1);
    };
    return p;
}

const QMap<QString, Probe> &probes()
{
    // Built once on first use and then shared by the tests. The map is const, so a mistyped class
    // name in a row does not add an entry but returns an empty Probe, whose functions cannot be
    // called.
    static const QMap<QString, Probe> all {
            {QStringLiteral("Units"), probe<Units>()},
            {QStringLiteral("Art"), probe<Art>()},
            {QStringLiteral("Vorgang"), probe<Vorgang>()},
            {QStringLiteral("Index"), probe<Index>()},
            {QStringLiteral("Ja1"), probe<Quelvo::EXML::Ja1BaseCType>()}};
    return all;
}

void classColumn()
{
    // The first column of most tables: the key under which probes() finds the class.
    QTest::addColumn<QString>("cls");
}

} // namespace

// Runs the same rules over several enumeration classes by looking up a Probe by name, so that the
// rows and not the code say which class is meant. The rules concern four ways in, namely XML text,
// plain text, number and JSON, which differ in what they accept. XML codes such as the percent
// sign are understood only by fromXMLString(), whereas enumerator names and decimal numbers also
// work elsewhere. What is not recognised ends as None.
class TestEnums : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: the code tables answer on the first call of the process.
    void codesFromFirstCall()
    {
        // Qt Test runs the slots in the order of their declaration, so this one must stay at the
        // top. It uses Units directly, without going through probes().
        QCOMPARE(Units().toXMLString(), QStringLiteral("None"));
        Units euro;
        euro.setValue(Units::Type::Euro);
        QCOMPARE(euro.toXMLString(), QString(QChar(0x20AC)));
        // The table is one object, built at load, not per call.
        QCOMPARE(&Units::xmlCodes(), &Units::xmlCodes());
        // Ten matches the enumerators listed for Units in metaObject_data(), None included, so a
        // new unit has to be added in both places.
        QCOMPARE(Units::xmlCodes().size(), 10);
    }

    void metaObject_data()
    {
        classColumn();
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("keys");
        // The meta object reports the fully qualified class name, so the namespace is part of the
        // expected text.
        const QString ns = QStringLiteral("Quelvo::EXML::GSTZ::V2020::");
        QTest::newRow("Units") << "Units"
                               << ns
                        + QStringLiteral("Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType")
                               << QStringList {"None", "Prozent", "Euro", "Anz", "cbm",
                                               "km",   "kwh",     "Min",  "qm",  "Std"};
        QTest::newRow("Art") << "Art"
                             << ns + QStringLiteral("Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType")
                             << QStringList {"None",
                                             "Par_29_Absatz_1_Nummer_1_GewStG_Regelfall",
                                             "Par_29_Absatz_1_Nummer_2_Buchstabe_a_GewStG",
                                             "Par_29_Absatz_1_Nummer_2_Buchstabe_b_GewStG",
                                             "Par_33_Absatz_1_GewStG",
                                             "Par_33_Absatz_2_GewStG"};
        QTest::newRow("Vorgang") << "Vorgang" << ns + QStringLiteral("Enum_Vorsatz_Vorgang_CType")
                                 << QStringList {"None", "Veranlagung",
                                                 "Veranlagung_und_Festsetzung_von_Vorauszahlungen"};
        QTest::newRow("Index") << "Index"
                               << ns
                        + QStringLiteral("Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType")
                               << QStringList {"None", "Zerl1", "Zerl2", "Zerl3", "Zerl4", "Zerl5"};
    }

    void metaObject()
    {
        QFETCH(QString, cls);
        QFETCH(QString, className);
        QFETCH(QStringList, keys);
        const QMetaObject *meta = probes()[cls].meta;
        QCOMPARE(QString::fromLatin1(meta->className()), className);
        QCOMPARE(meta->enumeratorCount(), 1);
        // These counts include base classes. Deriving from QObject would bring in its objectName
        // property and its signals, and both checks would fail.
        QCOMPARE(meta->propertyCount(), 0);
        QCOMPARE(meta->methodCount(), 0);
        const QMetaEnum me = meta->enumerator(meta->indexOfEnumerator("Type"));
        QVERIFY(me.isValid());
        QStringList actual;
        for (int i = 0; i < me.keyCount(); ++i)
            actual << QString::fromLatin1(me.key(i));
        // The keys are compared in declaration order. The names are also what JSON stores, so
        // renaming an enumerator would make saved data unreadable.
        QCOMPARE(actual, keys);
    }

    void freshObject_data()
    {
        classColumn();
        // The class name doubles as the row's tag, and freshObject() and signatures() use that tag
        // for the lookup instead of fetching a column.
        for (const QString &c : probes().keys())
            QTest::newRow(qPrintable(c)) << c;
    }

    void freshObject() { probes()[QTest::currentDataTag()].fresh(); }

    void signatures_data() { freshObject_data(); }

    void signatures() { probes()[QTest::currentDataTag()].signatures(); }

    void fromXMLString_data()
    {
        classColumn();
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("units: code") << "Units"
                                     << "%"
                                     << "Prozent";
        QTest::newRow("units: euro sign") << "Units" << QStringLiteral("\u20ac") << "Euro";
        // Codes match in any case: KWH is found as kwh.
        QTest::newRow("units: code in capitals") << "Units"
                                                 << "KWH"
                                                 << "kwh";
        // The text is not trimmed first, so a code with blanks around it is not recognised.
        QTest::newRow("units: padded code") << "Units"
                                            << " % "
                                            << "None";
        QTest::newRow("units: name") << "Units"
                                     << "Prozent"
                                     << "Prozent";
        // 1 is no code of this class, so it is taken as the number of an enumerator, here Prozent.
        QTest::newRow("units: number") << "Units"
                                       << "1"
                                       << "Prozent";
        // Unlike codes, names must match exactly. The code of Euro is the currency sign, so EURO
        // fits neither and gives None.
        QTest::newRow("units: name in capitals") << "Units"
                                                 << "EURO"
                                                 << "None";
        QTest::newRow("units: none in any case") << "Units"
                                                 << "nOnE"
                                                 << "None";
        QTest::newRow("units: empty") << "Units"
                                      << ""
                                      << "None";
        QTest::newRow("units: blank") << "Units"
                                      << "  \t"
                                      << "None";
        QTest::newRow("procedure: code") << "Vorgang"
                                         << "04"
                                         << "Veranlagung_und_Festsetzung_von_Vorauszahlungen";
        // The code is 04, so a bare 4 does not match it and is read as the number, with the same
        // result.
        QTest::newRow("procedure: number") << "Vorgang"
                                           << "4"
                                           << "Veranlagung_und_Festsetzung_von_Vorauszahlungen";
        // Vorgang has the values 1 and 4 besides None. A number in the gap must not be stored.
        QTest::newRow("procedure: no enumerator") << "Vorgang"
                                                  << "2"
                                                  << "None";
        QTest::newRow("kind: code") << "Art"
                                    << "3"
                                    << "Par_29_Absatz_1_Nummer_2_Buchstabe_b_GewStG";
        QTest::newRow("yes code: lower case") << "Ja1"
                                              << "1"
                                              << "Ja";
    }

    // The alias is never touched; the probe reports "alias lost" otherwise.
    void fromXMLString()
    {
        QFETCH(QString, cls);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(probes()[cls].fromXml(text), expected);
    }

    // An empty std::function converts to false. This would start to fail if Index were given a
    // fromXMLString().
    void noFromXMLStringWithoutCodes() { QVERIFY(!probes()[QStringLiteral("Index")].fromXml); }

    void setValueText_data()
    {
        classColumn();
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The same text gives Prozent in fromXMLString(); setValue() knows only names and numbers.
        QTest::newRow("units: code is no name") << "Units"
                                                << "%"
                                                << "None";
        QTest::newRow("units: name") << "Units"
                                     << "Euro"
                                     << "Euro";
        QTest::newRow("units: number") << "Units"
                                       << "2"
                                       << "Euro";
        QTest::newRow("units: unknown word") << "Units"
                                             << "Liter"
                                             << "None";
        // Read as the decimal number 4, not as a code, so the leading zero does no harm.
        QTest::newRow("procedure: leading zero")
                << "Vorgang"
                << "04"
                << "Veranlagung_und_Festsetzung_von_Vorauszahlungen";
        QTest::newRow("index: name") << "Index"
                                     << "Zerl4"
                                     << "Zerl4";
        QTest::newRow("index: out of list") << "Index"
                                            << "6"
                                            << "None";
    }

    void setValueText()
    {
        QFETCH(QString, cls);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(probes()[cls].setText(text), expected);
    }

    void setValueInt_data()
    {
        classColumn();
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        // 2 and 3 lie between two valid values, so checking only the smallest and largest would
        // wrongly accept them.
        QTest::newRow("procedure: 2") << "Vorgang" << 2 << "None";
        QTest::newRow("procedure: 3") << "Vorgang" << 3 << "None";
        QTest::newRow("procedure: 4")
                << "Vorgang" << 4 << "Veranlagung_und_Festsetzung_von_Vorauszahlungen";
        QTest::newRow("kind: 6") << "Art" << 6 << "None";
        QTest::newRow("units: 42") << "Units" << 42 << "None";
        QTest::newRow("units: -1") << "Units" << -1 << "None";
        QTest::newRow("index: 5") << "Index" << 5 << "Zerl5";
    }

    void setValueInt()
    {
        QFETCH(QString, cls);
        QFETCH(int, value);
        QFETCH(QString, expected);
        QCOMPARE(probes()[cls].setInt(value), expected);
    }

    void xmlText_data()
    {
        classColumn();
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("xml");
        // The position in this list is the enumerator's value: entry 2 is the euro sign, entry 9
        // is Std. None only fills position 0, so the loop starts at 1.
        const QStringList units {
                "None", "%",  QStringLiteral("\u20ac"), "Anz", "cbm", "km", "kwh", "Min",
                "qm",   "Std"};
        for (int v = 1; v < units.size(); ++v)
            QTest::addRow("units %d", v) << "Units" << v << units[v];
        // Both classes have exactly the values 1 to 5. Art writes the bare digit, while Index has
        // no codes and writes the enumerator's name.
        for (int v = 1; v <= 5; ++v) {
            QTest::addRow("kind %d", v) << "Art" << v << QString::number(v);
            QTest::addRow("index %d", v) << "Index" << v << QStringLiteral("Zerl%1").arg(v);
        }
        QTest::newRow("procedure 1") << "Vorgang" << 1 << "01";
        QTest::newRow("procedure 4") << "Vorgang" << 4 << "04";
    }

    void xmlText()
    {
        QFETCH(QString, cls);
        QFETCH(int, value);
        QFETCH(QString, xml);
        QCOMPARE(probes()[cls].xmlText(value), xml);
    }

    void jsonRoundTripOfEveryValue_data()
    {
        classColumn();
        QTest::addColumn<int>("value");
        // The rows come from the meta objects, so a new enumerator is covered without touching
        // this test.
        for (const QString &c : probes().keys()) {
            const QMetaObject *meta = probes()[c].meta;
            const QMetaEnum me = meta->enumerator(meta->indexOfEnumerator("Type"));
            // i is only the position of a key. Its value can differ: the third key of Vorgang has
            // the value 4, which is why me.value(i) goes into the row.
            for (int i = 0; i < me.keyCount(); ++i)
                QTest::addRow("%s %s", qPrintable(c), me.key(i)) << c << me.value(i);
        }
    }

    void jsonRoundTripOfEveryValue()
    {
        QFETCH(QString, cls);
        QFETCH(int, value);
        QVERIFY(probes()[cls].roundTrip(value));
    }

    void aliasRules()
    {
        Units u;
        // An alias without a value counts as content and is kept in JSON, but there is nothing to
        // write in XML.
        u.setAlias(QStringLiteral("A7"));
        QVERIFY(!u.isEmpty());
        QVERIFY(u.isEmptyXML());
        QCOMPARE(compact(jsonOf(u)), QByteArray(R"({"alias":"A7","value":"None"})"));

        Units prozent;
        prozent.setValue(Units::Type::Prozent, QStringLiteral("p"));
        QCOMPARE(xmlOf(prozent), QStringLiteral(R"(<T alias="p">%</T>)"));

        // An alias that was never set is an invalid QVariant, while an empty string is a valid
        // one. The two must stay distinguishable.
        Units invalidAlias, emptyAlias;
        emptyAlias.setAlias(QString());
        QVERIFY(invalidAlias != emptyAlias);
    }

    void readJSON_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QVariant>("alias");
        // A missing value and a missing alias are treated differently: without the value key the
        // leaf falls back to None, without the alias key the old alias stays, as the next row
        // shows.
        QTest::newRow("no value key")
                << QByteArray(R"({"alias":"b"})") << "None" << QVariant(QStringLiteral("b"));
        QTest::newRow("no alias key keeps it")
                << QByteArray(R"({"value":"Euro"})") << "Euro" << QVariant(QStringLiteral("old"));
        QTest::newRow("empty alias")
                << QByteArray(R"({"alias":"","value":"None"})") << "None" << QVariant(QString());
        // The value has to be text. The JSON number 2 is not taken as Euro, although the text "2"
        // would be.
        QTest::newRow("number under value")
                << QByteArray(R"({"value":2})") << "None" << QVariant(QStringLiteral("old"));
        QTest::newRow("decimal text")
                << QByteArray(R"({"value":"9"})") << "Std" << QVariant(QStringLiteral("old"));
        // Codes belong to XML alone, so the percent sign is an unknown name here.
        QTest::newRow("code is not read")
                << QByteArray(R"({"value":"%"})") << "None" << QVariant(QStringLiteral("old"));
    }

    void readJSON()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, value);
        QFETCH(QVariant, alias);
        Units u;
        // Starts with a value and an alias that differ from the defaults, so that each row shows
        // what was reset and what was kept.
        u.setValue(Units::Type::km, QStringLiteral("old"));
        u.readJSON(object(json));
        QCOMPARE(u.toString(), value);
        QCOMPARE(u.getAlias(), alias);
        // Holds for the row with None and an empty alias too, because a valid but empty alias
        // still counts as content.
        QCOMPARE(u.isEmpty(), false);
    }

    void valueOutsideTheList()
    {
        Warnings warnings;
        Units u;
        // Wrapping the number in a Value gets past the check that turns setValue(42) into None, so
        // the leaf really holds a number without a name or code.
        u.setValue(Units::Value(Units::Type(42)));
        QCOMPARE(u.toXMLString(), QString());
        QCOMPARE(warnings.take(), QStringList {QStringLiteral(R"("unsupported type.")")});
        QCOMPARE(u.toString(), QString());
        QCOMPARE(jsonOf(u).value(QStringLiteral("value")).toString(), QString());
        QCOMPARE(xmlOf(u), QString());
        // take() emptied the list above, so this counts only what the calls since then reported:
        // one warning for the three of them together.
        QCOMPARE(warnings.take().size(), 1);

        Index i;
        // Index has no code table, so a value outside its list gives empty text as well, but
        // without a warning.
        i.setValue(Index::Value(Index::Type(9)));
        QCOMPARE(i.toXMLString(), QString());
        QVERIFY(warnings.list().isEmpty());
    }
};

QUELVO_TEST_MAIN(TestEnums)
#include "tst_enums.moc"
