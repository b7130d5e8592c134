// Bounded repetition: the list template and the rules of a record for its repeated member.

#include "testutil.h"

#include "gstz/v2020/Abweichung_1183934400_CType.h"
#include "gstz/v2020/E21_CType.h"
#include "gstz/v2020/Untern_m214851172_CType.h"
#include "gstz/v2020/Zerl_MS_m1774989455_CType.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>

using namespace Quelvo::EXML::GSTZ::V2020;
using namespace TestUtil;

// Appends six items to a list of five and gives the figures of the items kept.
using AppendSix = std::function<QList<int>()>;
// Needed for the AppendSix column: QTest stores table values in a QVariant, which accepts only
// declared metatypes.
Q_DECLARE_METATYPE(AppendSix)

namespace {

// The figure serves as the item's mark, by which the tests tell which items were kept and in what
// order. Without a text E4101601 stays unset and appears in no output.
Zerl_m1497392813_CType scale(int figure, const char *text = nullptr)
{
    Zerl_m1497392813_CType z;
    z.Zerlegungsmassstab.setValue(1);
    z.E4100911.setValue(figure);
    if (text)
        z.E4101601.setValue(QString::fromUtf8(text));
    return z;
}

// Builds the JSON for a list with figures counted from 1: a count of 2 gives
// {"Zerl_Array":[{"E4100911":{"value":"1"}},{"E4100911":{"value":"2"}}]}, and 0 gives an empty
// array. The figures are written as strings.
QByteArray zerlArray(int count)
{
    QByteArray items;
    for (int i = 0; i < count; ++i)
        items += (i ? "," : "") + QByteArray(R"({"E4100911":{"value":")")
                + QByteArray::number(i + 1) + "\"}}";
    return "{\"Zerl_Array\":[" + items + "]}";
}

} // namespace

// QTest runs the private slots as tests and feeds each one that has a _data partner row by row.
// The class has no fields, so each test builds its own lists and none relies on an earlier one.
class TestSafeArray : public QObject
{
    Q_OBJECT

private slots:
    void limitConstants()
    {
        // The constant is the number of items allowed, not the last index: with 5 the items sit at
        // 0 to 4. It is unsigned, hence the u, as QCOMPARE wants the same type on both sides.
        QCOMPARE(Abweichung_1183934400_CType::Zerl_maxIndex, 5u);
        QCOMPARE(Zerl_MS_m1774989455_CType::Zerl_maxIndex, 5u);
        QCOMPARE(E21_CType::GewSt1D_BS_maxIndex, 99999u);
    }

    void appendRefusesBeyondLimit_data()
    {
        QTest::addColumn<AppendSix>("appendSix");
        QTest::addColumn<QList<int>>("kept");
        QTest::addColumn<QString>("warning");
        // The row holds a function, not a finished list, so the appends run inside the test, after
        // its Warnings object exists. Run here, they would give their warnings too early to be
        // caught.
        const AppendSix abweichung = [] {
            Abweichung_1183934400_CType a;
            for (int i = 1; i <= 6; ++i)
                a.Zerl.append(scale(i));
            QList<int> figures;
            for (const auto &z : a.Zerl)
                figures << z.E4100911.getValue();
            return figures;
        };
        const AppendSix zerlMs = [] {
            Zerl_MS_m1774989455_CType ms;
            for (int i = 1; i <= 6; ++i) {
                Zerl_821636403_CType z;
                z.E4101003.setValue(i);
                ms.Zerl.append(z);
            }
            QList<int> figures;
            for (const auto &z : ms.Zerl)
                figures << z.E4101003.getValue();
            return figures;
        };
        // The sixth item is the one refused; the first five stay in their order.
        QTest::newRow("Abweichung") << abweichung << QList<int> {1, 2, 3, 4, 5}
                                    << limitWarning("Zerl_m1497392813_CType", 5);
        QTest::newRow("Zerl_MS") << zerlMs << QList<int> {1, 2, 3, 4, 5}
                                 << limitWarning("Zerl_821636403_CType", 5);
        // Any record class can be listed; the warning names it as it names the three lists.
        const AppendSix anyRecord = [] {
            // The limit is a template argument, so a small list of another record class can be
            // tried as well: three appends at a limit of 2 keep 1 and 2.
            Quelvo::SafeArray<Untern_m214851172_CType, 2> list;
            for (int i = 1; i <= 3; ++i) {
                Untern_m214851172_CType u;
                u.E4100301.setValue(QString::number(i));
                list.append(u);
            }
            QList<int> kept;
            for (const auto &u : list)
                kept << u.E4100301.getValue().toInt();
            return kept;
        };
        QTest::newRow("any record class")
                << anyRecord << QList<int> {1, 2} << limitWarning("Untern_m214851172_CType", 2);
    }

    void appendRefusesBeyondLimit()
    {
        QFETCH(AppendSix, appendSix);
        QFETCH(QList<int>, kept);
        QFETCH(QString, warning);
        // Must be created before appendSix() runs. Comparing the whole list then checks that one
        // refused item gives exactly one warning.
        Warnings warnings;
        QCOMPARE(appendSix(), kept);
        QCOMPARE(warnings.take(), QStringList {warning});
    }

    void rootLimit()
    {
        E21_CType root;
        GewSt1D_BS_67939_CType part;
        part.Gemeinde.setValue(9162000);
        // Fills the list exactly to its limit before warnings are collected, so the single append
        // after it is the first one too many.
        for (unsigned int i = 0; i < E21_CType::GewSt1D_BS_maxIndex; ++i)
            root.GewSt1D_BS.append(part);
        Warnings warnings;
        root.GewSt1D_BS.append(part);
        QCOMPARE(root.GewSt1D_BS.count(), 99999);
        QCOMPARE(warnings.take(), QStringList {limitWarning("GewSt1D_BS_67939_CType", 99999)});
    }

    void readReplacesTheList_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QList<int>>("figures");
        QTest::addColumn<int>("warnings");
        // Items 6 and 7 are each refused with a warning of their own, which makes 2.
        QTest::newRow("seven: five kept") << zerlArray(7) << QList<int> {1, 2, 3, 4, 5} << 2;
        QTest::newRow("one replaces three") << zerlArray(1) << QList<int> {1} << 0;
        QTest::newRow("empty array empties") << zerlArray(0) << QList<int> {} << 0;
        // Anything but an array under the key counts as an empty array, so the old items go. An
        // object is not taken as a list of one, as the next row shows.
        QTest::newRow("number empties") << QByteArray(R"({"Zerl_Array":5})") << QList<int> {} << 0;
        QTest::newRow("object empties")
                << QByteArray(R"({"Zerl_Array":{"E4100911":{"value":"3"}}})") << QList<int> {} << 0;
        // The 7 is no object and is read as {}, but it still takes a place in the list: a default
        // item with figure 0, followed by the 8.
        QTest::newRow("element of wrong type is a default item")
                << QByteArray(R"({"Zerl_Array":[7,{"E4100911":{"value":"8"}}]})")
                << QList<int> {0, 8} << 0;
        // The list is read from Zerl_Array. The member's own name Zerl is an unknown key here, so
        // the three items stay.
        QTest::newRow("missing key keeps the items")
                << QByteArray(R"({"Zerl":[]})") << QList<int> {10, 20, 30} << 0;
    }

    void readReplacesTheList()
    {
        QFETCH(QByteArray, json);
        QFETCH(QList<int>, figures);
        QFETCH(int, warnings);
        Abweichung_1183934400_CType a;
        // Three items stand in the list beforehand so that replacing differs from adding: if the
        // read only appended, the first row would give 10, 20, 30, 1, 2.
        for (int f : {10, 20, 30})
            a.Zerl.append(scale(f));
        Warnings log;
        a.readJSON(object(json));
        QList<int> actual;
        for (const auto &z : a.Zerl)
            actual << z.E4100911.getValue();
        QCOMPARE(actual, figures);
        QCOMPARE(log.take().size(), warnings);
    }

    void writeJsonLeavesOutEmptyItems()
    {
        Abweichung_1183934400_CType a;
        // Default items count for isEmpty(), because the list holds something, but JSON drops
        // them, and with none left the key goes too.
        a.Zerl.append(Zerl_m1497392813_CType());
        a.Zerl.append(Zerl_m1497392813_CType());
        QVERIFY(!a.isEmpty());
        QCOMPARE(compact(jsonOf(a)), QByteArray("{}"));
        // The third item becomes the first in the array. Positions are not kept in JSON when empty
        // items stand before it.
        a.Zerl.append(scale(4));
        QCOMPARE(compact(jsonOf(a)),
                 QByteArray(R"({"Zerl_Array":[{"E4100911":{"value":"4"},)"
                            R"("Zerlegungsmassstab":{"value":"Zerl1"}}]})"));
    }

    void writeJsonTemplateAppendsOneDefaultItem()
    {
        Abweichung_1183934400_CType a;
        const QByteArray expected(R"({"Zerl_Array":[{"E4100911":{"alias":"","value":"0"},)"
                                  R"("E4101601":{"alias":"","value":""},)"
                                  R"("E4101602":{"alias":"","value":"None"},)"
                                  R"("Zerlegungsmassstab":{"alias":"","value":"None"}}]})");
        // Writing the template changes the record: the empty list receives one default item, so
        // that the item's members appear in the output. Afterwards isEmpty() is false while
        // isEmptyXML() is still true.
        QCOMPARE(compact(jsonOf(a, true)), expected);
        QCOMPARE(a.Zerl.count(), 1);
        QVERIFY(a.Zerl.at(0) == Zerl_m1497392813_CType());
        QVERIFY(!a.isEmpty());
        QVERIFY(a.isEmptyXML());
        // A second template finds the list already filled and adds nothing, so the output and the
        // count stay the same.
        QCOMPARE(compact(jsonOf(a, true)), expected);
        QCOMPARE(a.Zerl.count(), 1);
    }

    void writeJsonTemplateOnConstObject()
    {
        // The item is added even through a const record, so const does not mean that the count
        // stays as it was.
        const Zerl_MS_m1774989455_CType ms;
        QJsonObject json;
        ms.writeJSON(json, true);
        QCOMPARE(ms.Zerl.count(), 1);
    }

    // Copies share items; writing a template into one must not reach the other at any depth.
    void writeJsonTemplateLeavesCopiesAlone()
    {
        E21_CType original;
        GewSt1D_BS_67939_CType part;
        part.Gemeinde.setValue(1);
        original.GewSt1D_BS.append(part);
        original.GewSt1D_BS.append(part);
        // A further copy made before the template is written. It gives the original something to
        // be compared with at the end.
        const E21_CType snapshot = original;
        E21_CType copy = original;
        QJsonObject json;
        copy.writeJSON(json, true);
        // Two paths are checked: a list inside the items of another list, and a list inside plain
        // nested members. In the copy both gain an item; in the original and the snapshot both
        // must stay at 0.
        QCOMPARE(copy.GewSt1D_BS.at(0).BS.Zerl_MS.Zerl.count(), 1);
        QCOMPARE(copy.GewSt1D.Ang_Zerl.Abweichung.Zerl.count(), 1);
        QCOMPARE(original.GewSt1D_BS.at(0).BS.Zerl_MS.Zerl.count(), 0);
        QCOMPARE(original.GewSt1D_BS.at(1).BS.Zerl_MS.Zerl.count(), 0);
        QCOMPARE(original.GewSt1D.Ang_Zerl.Abweichung.Zerl.count(), 0);
        QCOMPARE(snapshot.GewSt1D_BS.at(0).BS.Zerl_MS.Zerl.count(), 0);
        QVERIFY(original == snapshot);
        QVERIFY(original != copy);
    }

    void writeXmlOneElementPerItem()
    {
        Abweichung_1183934400_CType a;
        a.Zerl.append(scale(1));
        Zerl_m1497392813_CType aliased;
        // An item with only an alias is empty for XML. Placed between two filled items, it must
        // leave no Zerl element, so three items give two elements.
        aliased.E4100911.setAlias(QStringLiteral("only an alias"));
        a.Zerl.append(aliased);
        a.Zerl.append(scale(3, "Lohn"));
        QCOMPARE(xmlOf(a),
                 QStringLiteral("<Zerl><Zerlegungsmassstab>Zerl1</Zerlegungsmassstab>"
                                "<E4100911>1</E4100911></Zerl>"
                                "<Zerl><Zerlegungsmassstab>Zerl1</Zerlegungsmassstab>"
                                "<E4101601>Lohn</E4101601><E4100911>3</E4100911></Zerl>"));
        // When each item is empty for XML, the whole record is, even though its list has a count
        // of 1.
        Abweichung_1183934400_CType onlyEmpty;
        onlyEmpty.Zerl.append(aliased);
        QVERIFY(onlyEmpty.isEmptyXML());
        QCOMPARE(xmlOf(onlyEmpty), QString());
    }

    void equalityKeepsOrder()
    {
        Abweichung_1183934400_CType ab, ba;
        ab.Zerl.append(scale(1));
        ab.Zerl.append(scale(2));
        ba.Zerl.append(scale(2));
        ba.Zerl.append(scale(1));
        QVERIFY(ab != ba);
        // The list's own equal() follows the same rule as the record: the same items in another
        // order are not equal.
        QVERIFY(!ab.Zerl.equal(ba.Zerl));
        const Abweichung_1183934400_CType copy = ab;
        QVERIFY(copy == ab);
        QVERIFY(ab.Zerl.equal(ab.Zerl));
        // A list is empty by count, not by content: one default item is enough to make it
        // non-empty.
        Quelvo::SafeArray<Zerl_m1497392813_CType, 5> empty;
        QVERIFY(empty.isEmpty());
        empty.append(Zerl_m1497392813_CType());
        QVERIFY(!empty.isEmpty());
        ab.clear();
        QVERIFY(ab.Zerl.isEmpty());
        QVERIFY(ab == Abweichung_1183934400_CType());
    }

    void reserveKeepsItemsAndLimit()
    {
        Abweichung_1183934400_CType a;
        a.Zerl.append(scale(1));
        // Reserving changes neither the count nor the limit. The request for 1000 is cut to 5, as
        // the capacity below shows.
        a.Zerl.reserve(1000); // room for at most the limit
        QCOMPARE(a.Zerl.count(), 1);
        QCOMPARE(a.Zerl.items().capacity(), 5);
        Warnings warnings;
        // Figures 2 to 5 fill the list and 6 is refused, hence one warning.
        for (int i = 2; i <= 6; ++i)
            a.Zerl.append(scale(i));
        QCOMPARE(a.Zerl.count(), 5);
        QCOMPARE(warnings.take().size(), 1);
    }

    void appendKeepsACopy()
    {
        Abweichung_1183934400_CType a;
        Zerl_m1497392813_CType local = scale(1);
        a.Zerl.append(local);
        // Changed after the append: the list must still show 1, as it holds its own copy.
        local.E4100911.setValue(99);
        QCOMPARE(a.Zerl.at(0).E4100911.getValue(), 1);
        // Changing an item in place detaches it from copies.
        const Abweichung_1183934400_CType copy = a;
        a.Zerl[0].E4100911.setValue(2);
        QCOMPARE(copy.Zerl.at(0).E4100911.getValue(), 1);
    }

    // Range-for and <algorithm> change the items in place, in this list only, and nothing they
    // offer adds an item: the count stays and the limit holds.
    void mutableIterationKeepsTheLimit()
    {
        E21_CType d;
        for (int i = 0; i < 3; ++i)
            d.GewSt1D_BS.append(GewSt1D_BS_67939_CType());
        // Taken before the loop, so this copy may share its items with d. Writing through begin()
        // has to detach first, or the numbers would show up here too.
        const E21_CType before = d;
        int number = 0;
        for (auto &p : d.GewSt1D_BS)
            p.Gemeinde.setValue(++number);
        QCOMPARE(d.GewSt1D_BS.at(2).Gemeinde.getValue(), 3u);
        QVERIFY(before.GewSt1D_BS.at(2).Gemeinde.isValueDefault()); // the copy kept its items
        // The figures 1, 2, 3 become 3, 2, 1, so the search below finds 2 at index 1.
        std::reverse(d.GewSt1D_BS.begin(), d.GewSt1D_BS.end());
        QCOMPARE(d.GewSt1D_BS.at(0).Gemeinde.getValue(), 3u);
        using List = decltype(d.GewSt1D_BS);
        const auto it =
                std::find_if(d.GewSt1D_BS.cbegin(), d.GewSt1D_BS.cend(),
                             [](List::const_reference p) { return p.Gemeinde.getValue() == 2; });
        QCOMPARE(it - d.GewSt1D_BS.cbegin(), List::difference_type(1));
        QCOMPARE(d.GewSt1D_BS.count(), 3);

        // A full list: every item changed through the iterators, none added.
        Abweichung_1183934400_CType a;
        for (int i = 1; i <= 5; ++i)
            a.Zerl.append(scale(i));
        Warnings warnings;
        // std::fill and std::sort only assign and move items that are already there. The list is
        // full, so an algorithm that added one would set off a warning.
        std::fill(a.Zerl.begin(), a.Zerl.end(), scale(7));
        std::sort(a.Zerl.begin(), a.Zerl.end(), [](const auto &x, const auto &y) {
            return x.E4100911.getValue() < y.E4100911.getValue();
        });
        QCOMPARE(a.Zerl.count(), 5);
        QCOMPARE(a.Zerl.at(4).E4100911.getValue(), 7);
        a.Zerl.append(scale(8));
        QCOMPARE(a.Zerl.count(), 5);
        // The one warning comes from append(scale(8)); fill and sort gave none.
        QCOMPARE(warnings.take().size(), 1);
    }
};

// The usual container names, and no way to grow the list but append().
namespace ListTraits {
using List = Quelvo::SafeArray<Zerl_m1497392813_CType, 5>;
// Tells at compile time whether a list has push_back. This general form says no; the special one
// below is chosen only if the call compiles, and a call that does not is no error. Inserts and
// Resizes work the same way.
template<class L, class = void>
struct Grows : std::false_type
{ };
template<class L>
struct Grows<L,
             std::void_t<decltype(std::declval<L &>().push_back(
                     std::declval<Zerl_m1497392813_CType>()))>> : std::true_type
{ };
template<class L, class = void>
struct Inserts : std::false_type
{ };
template<class L>
struct Inserts<L,
               std::void_t<decltype(std::declval<L &>().insert(
                       std::declval<L &>().begin(), Zerl_m1497392813_CType()))>> : std::true_type
{ };
template<class L, class = void>
struct Resizes : std::false_type
{ };
template<class L>
struct Resizes<L, std::void_t<decltype(std::declval<L &>().resize(6))>> : std::true_type
{ };
static_assert(std::is_same_v<List::value_type, Zerl_m1497392813_CType>);
static_assert(std::is_same_v<List::reference, Zerl_m1497392813_CType &>);
static_assert(std::is_same_v<List::size_type, int>);
static_assert(std::is_same_v<decltype(*std::declval<List &>().begin()), List::reference>);
// std::sort needs random access iterators.
static_assert(std::is_same_v<std::iterator_traits<List::iterator>::iterator_category,
                             std::random_access_iterator_tag>);
static_assert(List::max_size() == 5);
// Checked while compiling: giving the list a push_back, an insert or a resize that accepts these
// calls stops the build, since each could lead past the limit that append() keeps.
static_assert(!Grows<List>::value && !Inserts<List>::value && !Resizes<List>::value,
              "append() is the only way to add an item");
} // namespace ListTraits

// As Q_OBJECT stands in a .cpp, the moc output is included below, after the class it describes.
QUELVO_TEST_MAIN(TestSafeArray)
#include "tst_safearray.moc"
