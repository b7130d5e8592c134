// The one analysis of the figures through the public API: exact sums beyond 64 bits as decimal
// text, shares rounded half up, and what a declaration's lists and parts give.

#include "gstz/Figures.h"
#include "gstz/v2020/E21_CType.h"
#include "testutil.h"

#include <QJsonArray>

#include <limits>

using namespace Quelvo::EXML::GSTZ::V2020;

// QTest::addColumn and QFETCH carry values in a QVariant, which needs the type declared. The macro
// has to stand at global scope, before the first use.
Q_DECLARE_METATYPE(Quelvo::EXML::GSTZ::V2020::ExactNumber)

namespace {

constexpr qint64 max64 = std::numeric_limits<qint64>::max();
constexpr qint64 min64 = std::numeric_limits<qint64>::min();

// An empty index leaves Zerlegungsmassstab unset, which makes a figure without a scale; the
// pointer itself must not be null.
Zerl_821636403_CType partScale(const char *index, qint64 figure)
{
    Zerl_821636403_CType z;
    if (*index)
        z.Zerlegungsmassstab.setValue(QString::fromLatin1(index));
    z.E4101003.setValue(figure);
    return z;
}

// The scales are appended in the order given, so the positions the analysis reports can be read
// off the call.
GewSt1D_BS_67939_CType part(qint64 number, const char *key,
                            std::initializer_list<Zerl_821636403_CType> scales)
{
    GewSt1D_BS_67939_CType p;
    p.Gemeinde.setValue(number);
    p.BS.E4101103.setValue(QString::fromLatin1(key));
    for (const auto &s : scales)
        p.BS.Zerl_MS.Zerl.append(s);
    return p;
}

} // namespace

class TestAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void exactNumbers_data()
    {
        QTest::addColumn<QVector<qint64>>("added");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<bool>("fits");
        QTest::newRow("nothing") << QVector<qint64>() << "0"
                                 << "0" << true;
        QTest::newRow("minus one") << QVector<qint64> {-1} << "-1"
                                   << "-1" << true;
        QTest::newRow("three digits") << QVector<qint64> {999} << "999"
                                      << "999" << true;
        QTest::newRow("the example") << QVector<qint64> {1380000, 650000, 420000} << "2450000"
                                     << "2.450.000" << true;
        QTest::newRow("negative, grouped") << QVector<qint64> {-1000} << "-1000"
                                           << "-1.000" << true;
        // The ends are not symmetric: -2^63 fits into 64 bits but +2^63 does not, as "lowest" and
        // "one past the top" show.
        QTest::newRow("64-bit ends") << QVector<qint64> {max64} << "9223372036854775807"
                                     << "9.223.372.036.854.775.807" << true;
        QTest::newRow("lowest") << QVector<qint64> {min64} << "-9223372036854775808"
                                << "-9.223.372.036.854.775.808" << true;
        QTest::newRow("2^63 - 1 twice") << QVector<qint64> {max64, max64} << "18446744073709551614"
                                        << "18.446.744.073.709.551.614" << false;
        QTest::newRow("one past the top") << QVector<qint64> {max64, 1} << "9223372036854775808"
                                          << "9.223.372.036.854.775.808" << false;
        QTest::newRow("-2^63 twice") << QVector<qint64> {min64, min64} << "-18446744073709551616"
                                     << "-18.446.744.073.709.551.616" << false;
        // -2^63 + (2^63 - 1) + 1 = 0: whether a number fits is judged by the result, not by the
        // size of what was added.
        QTest::newRow("ends cancel") << QVector<qint64> {min64, max64, 1} << "0"
                                     << "0" << true;
        // 99999 times five makes the 499995 summands; their sum has 25 digits, far beyond 64 bits,
        // and also checks the grouping over many groups.
        QTest::newRow("99999 parts of five figures of 2^63 - 1")
                << QVector<qint64>(499995, max64) << "4611639901567203629620965"
                << "4.611.639.901.567.203.629.620.965" << false;
    }
    void exactNumbers()
    {
        QFETCH(QVector<qint64>, added);
        QFETCH(QString, text);
        QFETCH(QString, grouped);
        QFETCH(bool, fits);
        ExactNumber n;
        for (qint64 v : added)
            n += v;
        QCOMPARE(n.toString(), text);
        QCOMPARE(n.toString(QLatin1Char('.')), grouped);
        QCOMPARE(n.fitsInt64(), fits);
        // The expected sign is read from the expected text, so the data needs no column for it.
        QCOMPARE(n.sign(), text == QLatin1String("0") ? 0 : text.startsWith(u'-') ? -1 : 1);
        // Taking every figure away again gives nothing: no step wrapped.
        ExactNumber back = n;
        for (qint64 v : added)
            back -= v;
        QVERIFY(back.isZero());
        // For the lowest 64-bit value the negation, 9223372036854775808, no longer fits into 64
        // bits, so it has to be formed in the wider number.
        QCOMPARE((-n).toString(),
                 text == QLatin1String("0")      ? text
                         : text.startsWith(u'-') ? text.mid(1)
                                                 : QLatin1Char('-') + text);
        // toInt64 is asked only for numbers that fit.
        if (fits)
            QCOMPARE(QString::number(n.toInt64()), text);
    }

    void comparisons()
    {
        // In plain 64-bit arithmetic max64 + 1 would wrap to a negative number and min64 + min64
        // to 0, and the comparisons would come out the wrong way round.
        const ExactNumber top = ExactNumber(max64) + 1;
        QVERIFY(ExactNumber(max64) < top);
        QVERIFY(ExactNumber(-1) < ExactNumber(0));
        QVERIFY(ExactNumber(min64) < ExactNumber(-1));
        QVERIFY(ExactNumber(min64) + ExactNumber(min64) < ExactNumber(min64));
        QVERIFY(top > ExactNumber(0) && top >= top && top <= top && top != ExactNumber(max64));
    }

    void shares_data()
    {
        QTest::addColumn<ExactNumber>("part");
        QTest::addColumn<ExactNumber>("whole");
        QTest::addColumn<int>("share");
        QTest::addColumn<QString>("text");
        // A share counts hundredths of a percent: 1380000 / 2450000 is 56.3265 %, which rounds to
        // 5633.
        QTest::newRow("example, Munich")
                << ExactNumber(1380000) << ExactNumber(2450000) << 5633 << "56.33";
        QTest::newRow("a third") << ExactNumber(1) << ExactNumber(3) << 3333 << "33.33";
        QTest::newRow("two thirds, rounded up")
                << ExactNumber(2) << ExactNumber(3) << 6667 << "66.67";
        // 1 / 20000 is exactly half a hundredth of a percent and goes up to 1; with 20001 it lies
        // just below the half and becomes 0.
        QTest::newRow("half a hundredth, up")
                << ExactNumber(1) << ExactNumber(20000) << 1 << "0.01";
        QTest::newRow("below half a hundredth")
                << ExactNumber(1) << ExactNumber(20001) << 0 << "0.00";
        QTest::newRow("all") << ExactNumber(7) << ExactNumber(7) << 10000 << "100.00";
        QTest::newRow("none") << ExactNumber(0) << ExactNumber(7) << 0 << "0.00";
        // Multiplying this part by 10000 before dividing would overflow 64 bits, so the
        // calculation has to be done in ExactNumber's range.
        QTest::newRow("half of 2^64 - 2")
                << ExactNumber(max64) << ExactNumber(max64) + max64 << 5000 << "50.00";
        // -1 means that there is no share, and its text is empty; a true share of nothing is 0 and
        // reads "0.00". This covers a whole that is not positive, a negative part and a part
        // larger than the whole.
        QTest::newRow("no positive whole") << ExactNumber(1) << ExactNumber(0) << -1 << "";
        QTest::newRow("negative whole") << ExactNumber(-1) << ExactNumber(-2) << -1 << "";
        QTest::newRow("negative part") << ExactNumber(-1) << ExactNumber(2) << -1 << "";
        QTest::newRow("part beyond the whole") << ExactNumber(3) << ExactNumber(2) << -1 << "";
    }
    void shares()
    {
        QFETCH(ExactNumber, part);
        QFETCH(ExactNumber, whole);
        QFETCH(int, share);
        QFETCH(QString, text);
        QCOMPARE(shareOf(part, whole), share);
        QCOMPARE(shareText(share), text);
        QCOMPARE(shareText(share, QLatin1Char(',')), QString(text).replace(u'.', u','));
    }

    // One declaration with what the analysis tells apart: a scale given twice in the settings
    // and in a part, a figure without a scale, an index only the settings name, a part number
    // and a key given twice.
    void declaration()
    {
        E21_CType d;
        // A reference, so that the items appended below land in the declaration itself.
        auto &given = d.GewSt1D.Ang_Zerl.Abweichung.Zerl;
        Zerl_m1497392813_CType g;
        g.Zerlegungsmassstab.setValue(QStringLiteral("Zerl1"));
        g.E4101601.setValue(QStringLiteral("Arbeitslöhne"));
        given.append(g); // names Zerl1, no total
        // The same g is changed and appended again. It keeps its Zerl1, so item 1 repeats the
        // scale of item 0, now with a total and another text.
        g.E4100911.setValue(100);
        g.E4101601.setValue(QStringLiteral("second text"));
        given.append(g); // Zerl1 again, with the total
        Zerl_m1497392813_CType only;
        only.Zerlegungsmassstab.setValue(QStringLiteral("Zerl4"));
        only.E4100911.setValue(5);
        given.append(only);
        d.GewSt1D_BS.append(part(1, "09162000", {partScale("Zerl1", 60), partScale("Zerl1", 1)}));
        d.GewSt1D_BS.append(part(2, "09162000", {partScale("", 7), partScale("Zerl2", max64)}));
        d.GewSt1D_BS.append(
                part(1, "09761000", {partScale("Zerl1", 40), partScale("Zerl2", max64)}));

        const FigureAnalysis a = analyseFigures(d);
        // Positions inside the analysis count from 0. The list names the repetition, and firstItem
        // leads from it back to the first occurrence.
        QCOMPARE(a.settings.twice(), QVector<int> {1});
        QCOMPARE(a.settings.items.at(1).firstItem, 0);
        QCOMPARE(a.parts.at(0).scales.twice(), QVector<int> {1});
        QCOMPARE(a.parts.at(1).scales.withoutScale(), QVector<int> {0});
        // The 7 without a scale is summed apart and enters no scale's sum.
        QCOMPARE(a.unscaledSum.toString(), QStringLiteral("7"));
        // Number and key are compared independently: part 1 repeats only the key of part 0, part 2
        // only its number. -1 stands for no earlier match.
        QCOMPARE(a.parts.at(1).sameKeyAs, 0);
        QCOMPARE(a.parts.at(1).sameNumberAs, -1);
        QCOMPARE(a.parts.at(2).sameNumberAs, 0);
        QCOMPARE(a.parts.at(2).sameKeyAs, -1);
        QCOMPARE(repeatedParts(d).at(2).sameNumberAs, 0);

        // Zerl1, Zerl2 and Zerl4: a scale counts when either the settings or a part names it.
        // scale() takes the number in the index, not a position, so scale(4) finds the third entry
        // and scale(3) none.
        QCOMPARE(a.scales.size(), 3);
        const ScaleFigures *zerl1 = a.scale(1);
        QVERIFY(zerl1);
        QCOMPARE(zerl1->text, QStringLiteral("Arbeitslöhne")); // the first item's
        QCOMPARE(zerl1->totalItem, 1); // the first with a figure
        QCOMPARE(zerl1->total.toString(), QStringLiteral("100"));
        // 60 + 1 + 40 = 101, so a figure given twice in one part counts both times. The difference
        // is sum minus total, 101 - 100 = 1.
        QCOMPARE(zerl1->sum.toString(), QStringLiteral("101"));
        QCOMPARE(zerl1->difference().toString(), QStringLiteral("1"));
        QCOMPARE(zerl1->parts.size(), 2);
        QCOMPARE(zerl1->parts.at(0).figures, 2);
        QCOMPARE(zerl1->parts.at(0).figure.toString(), QStringLiteral("61"));
        // 61 of 101 is 60.396 %, rounded to 6040.
        QCOMPARE(zerl1->parts.at(0).share, 6040);
        // Only parts with a figure for the scale are listed. Part 1 has none for Zerl1, so the
        // second entry refers to part 2 of the declaration.
        QCOMPARE(zerl1->parts.at(1).part, 2);
        const ScaleFigures *zerl2 = a.scale(2);
        QVERIFY(zerl2 && !zerl2->totalGiven());
        QCOMPARE(zerl2->sum.toString(), QStringLiteral("18446744073709551614"));
        // Without a given total there is nothing to compare with, so the difference is zero even
        // though the sum is not.
        QVERIFY(zerl2->difference().isZero());
        QCOMPARE(zerl2->parts.at(0).share, 5000);
        const ScaleFigures *zerl4 = a.scale(4);
        QVERIFY(zerl4 && zerl4->parts.isEmpty());
        // No part uses Zerl4, so its sum is 0 and the difference 0 - 5.
        QCOMPARE(zerl4->difference().toString(), QStringLiteral("-5"));
        QVERIFY(!a.scale(3));

        // For machines: the same numbers as text, positions from 1.
        const QJsonObject json = figuresJSON(a);
        const QJsonObject first = json.value(QStringLiteral("scales")).toArray().at(0).toObject();
        // Sums are text because a JSON number is commonly read as a double, which cannot hold
        // 18446744073709551614 exactly.
        QCOMPARE(first.value(QStringLiteral("sum")).toString(), QStringLiteral("101"));
        QCOMPARE(first.value(QStringLiteral("difference")).toString(), QStringLiteral("1"));
        QCOMPARE(first.value(QStringLiteral("parts")).toInt(), 2);
        const QJsonObject second = json.value(QStringLiteral("scales")).toArray().at(1).toObject();
        // A total that was not given must be present as null: isNull() is false for a missing key.
        QVERIFY(second.value(QStringLiteral("total")).isNull());
        QCOMPARE(second.value(QStringLiteral("sum")).toString(),
                 QStringLiteral("18446744073709551614"));
        const QJsonObject third = json.value(QStringLiteral("parts")).toArray().at(2).toObject();
        // The 0 of sameNumberAs in the analysis becomes 1 here.
        QCOMPARE(third.value(QStringLiteral("sameNumberAs")).toInt(), 1);
        // 40 of 101 is 39.604 %, the rest to the 60.40 of the first part.
        QCOMPARE(third.value(QStringLiteral("shares"))
                         .toArray()
                         .at(0)
                         .toObject()
                         .value(QStringLiteral("share")),
                 QJsonValue(QStringLiteral("39.60")));
    }

    void emptyDeclaration()
    {
        // A declaration with nothing filled in is valid input and gives empty lists, not an error.
        const FigureAnalysis a = analyseFigures(E21_CType());
        QVERIFY(a.scales.isEmpty() && a.parts.isEmpty() && a.settings.items.isEmpty());
        QCOMPARE(figuresJSON(a).value(QStringLiteral("scales")).toArray().size(), 0);
    }
};

QUELVO_TEST_MAIN(TestAnalysis)
#include "tst_analysis.moc"
