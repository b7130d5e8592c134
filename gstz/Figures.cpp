// The one analysis of the declaration's figures. Sums are exact in 128 bits, made of two 64-bit
// halves so that every compiler and the 32-bit build have them: 99999 parts of five figures of
// up to 2^63 - 1 each stay far below 2^127.

#include "gstz/Figures.h"

#include <QHash>
#include <QJsonArray>

#include <limits>

namespace Quelvo::EXML::GSTZ::V2020 {

// ---- ExactNumber -------------------------------------------------------------------------------

ExactNumber::ExactNumber(qint64 value) : m_low(quint64(value)), m_high(value < 0 ? -1 : 0) { }

ExactNumber &ExactNumber::operator+=(const ExactNumber &other)
{
    // Unsigned addition wraps, and a wrapped result is smaller than either addend. Adding 1 to
    // 2^64 - 1 gives low 0, which is below the old m_low, so 1 is carried into the upper half.
    const quint64 low = m_low + other.m_low;
    const quint64 carry = low < m_low ? 1 : 0;
    // Unsigned, so that no step is a signed overflow; the result is the two's complement.
    m_high = qint64(quint64(m_high) + quint64(other.m_high) + carry);
    // Stored after the carry has been derived from the old m_low. This order also keeps x += x
    // right, where other is this same object.
    m_low = low;
    return *this;
}

ExactNumber &ExactNumber::operator-=(const ExactNumber &other)
{
    // The negation is a temporary, so x -= x works too, and the borrow needs no code of its own.
    return *this += -other;
}

ExactNumber ExactNumber::operator-() const
{
    ExactNumber n;
    // Two's complement: invert both halves and add 1. The 1 reaches the upper half just when the
    // lower one becomes 0: for 1 the halves become 2^64 - 1 and -1, for 2^64 they become 0 and -1.
    n.m_low = ~m_low + 1;
    n.m_high = qint64(~quint64(m_high) + (n.m_low == 0 ? 1 : 0));
    return n;
}

int ExactNumber::sign() const
{
    // A negative upper half settles the sign; otherwise the number is 0 or positive, even where
    // the upper half is 0 and the lower is large.
    return m_high < 0 ? -1 : isZero() ? 0 : 1;
}

bool ExactNumber::fitsInt64() const
{
    constexpr quint64 top = quint64(1) << 63;
    // The upper half must merely repeat the top bit of the lower. So 2^63 (high 0, low 2^63) does
    // not fit, while -2^63 (high -1, low 2^63) does.
    return (m_high == 0 && m_low < top) || (m_high == -1 && m_low >= top);
}

qint64 ExactNumber::toInt64() const
{
    // The lower half already has the bits of the qint64: -1 is stored as low 2^64 - 1. The upper
    // half is dropped unchecked, so call fitsInt64() first.
    return qint64(m_low);
}

QString ExactNumber::toString() const
{
    return toString(QChar());
}

QString ExactNumber::toString(QChar separator) const
{
    if (isZero())
        return QStringLiteral("0");
    const bool negative = m_high < 0;
    const ExactNumber magnitude = negative ? -*this : *this;
    // Four 32-bit limbs, most significant first, divided by 10 until nothing is left. The
    // magnitude of -2^127 is 2^127 itself, read right as unsigned.
    quint32 limb[4] = {quint32(quint64(magnitude.m_high) >> 32), quint32(quint64(magnitude.m_high)),
                       quint32(magnitude.m_low >> 32), quint32(magnitude.m_low)};
    QString digits;
    for (;;) {
        quint64 rest = 0;
        bool any = false;
        for (quint32 &l : limb) {
            // The remainder is at most 9, so cur stays below 10 * 2^32 and its tenth fits back
            // into a 32-bit limb.
            const quint64 cur = (rest << 32) | l;
            l = quint32(cur / 10);
            rest = cur % 10;
            any = any || l != 0;
        }
        // A pass over the limbs leaves the lowest remaining digit as its remainder, hence the
        // prepending. For 2^32 the first pass gives 6 and leaves 429496729.
        digits.prepend(QLatin1Char(char('0' + rest)));
        if (!any)
            break;
    }
    if (!separator.isNull()) {
        // Works from the right, so an insertion does not move the places still to come: "2450000"
        // gets a separator at 4 and then at 1. Stopping at 0 keeps "450000" from starting with
        // one.
        for (int at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, separator);
    }
    // The sign is added after the grouping, so that it is not counted as a digit.
    if (negative)
        digits.prepend(QLatin1Char('-'));
    return digits;
}

int shareOf(const ExactNumber &part, const ExactNumber &whole)
{
    // Besides marking shares that are not shown, this guards the division below: with a whole of 0
    // the subtraction loop would never end.
    if (whole.sign() <= 0 || part.sign() < 0 || part > whole)
        return -1;
    // Equality is settled here because the division needs a part smaller than the whole; otherwise
    // the first step would give ten instead of a single digit.
    if (part == whole)
        return 10000;
    // Long division, one decimal digit at a time: rest < whole, so ten times it stays within
    // 128 bits, and each digit is found by at most nine subtractions.
    ExactNumber rest = part;
    int points = 0;
    for (int digit = 0; digit < 5; ++digit) {
        // Ten times the rest is built from additions, as 8 * rest + 2 * rest, since ExactNumber
        // has no multiplication.
        const ExactNumber twice = rest + rest;
        const ExactNumber eight = twice + twice + twice + twice;
        rest = eight + twice;
        int d = 0;
        while (rest >= whole) {
            rest -= whole;
            ++d;
        }
        // Four digits make the hundredths of a percent and the fifth rounds them. 1380000 of
        // 2450000 gives 5, 6, 3, 2 and then 6, so 5632 becomes 5633. A part just below the whole
        // can round up to 10000.
        if (digit < 4)
            points = points * 10 + d;
        else if (d >= 5)
            ++points;
    }
    return points;
}

QString shareText(int share, QChar decimalPoint)
{
    if (share < 0)
        return QString();
    // The remainder is padded to two digits, so 5603 reads "56.03" and 5 reads "0.05".
    return QString::number(share / 100) + decimalPoint
            + QStringLiteral("%1").arg(share % 100, 2, 10, QLatin1Char('0'));
}

// ---- the lists of scales ---------------------------------------------------------------------

namespace {

// Serves both kinds of list, whose items keep their figure in different elements; figureOf picks
// the element, and the scale is read the same way for both.
template<class List, class FigureOf>
ScaleList listOf(const List &list, FigureOf figureOf)
{
    ScaleList out;
    const auto &items = list.items();
    out.items.reserve(int(items.size()));
    int first[6] = {-1, -1, -1, -1, -1, -1}; // per index, the item that named it first
    for (int i = 0; i < int(items.size()); ++i) {
        const auto &scale = items.at(i).Zerlegungsmassstab;
        const auto &figure = figureOf(items.at(i));
        ScaleItem s;
        s.item = i;
        // An item without a scale keeps index 0 and an empty code, which is what
        // ScaleItem::withoutScale() tests.
        if (!scale.isEmptyXML()) {
            s.index = scale.getValue().toInt();
            s.code = scale.toXMLString();
        }
        // Kept apart from the figure, because a given 0 and a missing figure both leave 0 there.
        s.filled = !figure.isEmptyXML();
        s.figure = s.filled ? qint64(figure.getValue()) : 0;
        // The range test protects the array. Repeats point to the first item and not to the one
        // before: if items 0, 2 and 4 name the same scale, 2 and 4 both get firstItem 0.
        if (s.index > 0 && s.index < 6) {
            if (first[s.index] >= 0)
                s.firstItem = first[s.index];
            else
                first[s.index] = i;
        }
        out.items.append(s);
    }
    return out;
}

} // namespace

QVector<int> ScaleList::twice() const
{
    QVector<int> out;
    for (const ScaleItem &s : items) {
        if (s.firstItem >= 0)
            out.append(s.item);
    }
    return out;
}

QVector<int> ScaleList::withoutScale() const
{
    QVector<int> out;
    for (const ScaleItem &s : items) {
        if (s.withoutScale())
            out.append(s.item);
    }
    return out;
}

ScaleList scaleListOf(const Zerl_MS_m1774989455_CType &list)
{
    // The trailing return type makes the lambda return a reference to the element; a plain auto
    // would copy it.
    return listOf(
            list.Zerl, [](const Zerl_821636403_CType &z) -> const auto & { return z.E4101003; });
}

ScaleList scaleListOf(const Abweichung_1183934400_CType &list)
{
    return listOf(
            list.Zerl, [](const Zerl_m1497392813_CType &z) -> const auto & { return z.E4100911; });
}

// ---- the parts and the whole declaration ------------------------------------------------------

QVector<PartFigures> repeatedParts(const E21_CType &declaration)
{
    const auto &items = declaration.GewSt1D_BS.items();
    QVector<PartFigures> parts;
    parts.reserve(int(items.size()));
    // From the text as the XML writes it to the position of the first part that has it.
    QHash<QString, int> numbers, keys;
    for (int i = 0; i < int(items.size()); ++i) {
        const GewSt1D_BS_67939_CType &item = items.at(i);
        PartFigures p;
        p.part = i;
        // Parts without a number are never entered, so two of them do not count as repeats of each
        // other. The key below is treated likewise.
        if (!item.Gemeinde.isEmptyXML()) {
            p.number = item.Gemeinde.toXMLString();
            p.sameNumberAs = numbers.value(p.number, -1);
            // Inserted just when new, so that a third part with the same number still refers to
            // the first.
            if (p.sameNumberAs < 0)
                numbers.insert(p.number, i);
        }
        if (!item.BS.E4101103.isEmptyXML()) {
            p.key = item.BS.E4101103.toXMLString();
            p.sameKeyAs = keys.value(p.key, -1);
            if (p.sameKeyAs < 0)
                keys.insert(p.key, i);
        }
        parts.append(std::move(p));
    }
    return parts;
}

const ScaleFigures *FigureAnalysis::scale(int index) const
{
    // Searched by index because scales that nobody names are left out, so a position says nothing
    // about the index. The pointer leads into the vector and holds until that vector changes or
    // goes away.
    for (const ScaleFigures &s : scales) {
        if (s.index == index)
            return &s;
    }
    return nullptr;
}

FigureAnalysis analyseFigures(const E21_CType &declaration)
{
    FigureAnalysis a;
    // One entry per part in document order, which lets the loop over the parts below use the same
    // i for both lists. The scales in these entries are still empty here.
    a.parts = repeatedParts(declaration);
    a.settings = scaleListOf(declaration.GewSt1D.Ang_Zerl.Abweichung);
    const auto &items = declaration.GewSt1D_BS.items();
    const auto &given = declaration.GewSt1D.Ang_Zerl.Abweichung.Zerl.items();

    // The scales by index: the five indices a list can name, kept where any list names one.
    ScaleFigures scales[6];
    // Held separately because a scale can be named without a figure; its sum of 0 would not show
    // that it was used.
    bool named[6] = {false, false, false, false, false, false};
    for (const ScaleItem &s : a.settings.items) {
        if (s.index <= 0 || s.index >= 6)
            continue;
        ScaleFigures &f = scales[s.index];
        // Text and unit come from the first settings item naming the scale, even if that item has
        // no figure.
        if (!named[s.index]) {
            named[s.index] = true;
            f.code = s.code;
            const Zerl_m1497392813_CType &g = given.at(s.item);
            f.text = g.E4101601.isEmptyXML() ? QString() : g.E4101601.toXMLString();
            f.unit = g.E4101602.isEmptyXML() ? QString() : g.E4101602.toXMLString();
        }
        // The total comes from the first item with a figure, which can be a later one. If item 0
        // names Zerl1 without a figure and item 1 gives 100, the text is from item 0 and the total
        // from item 1.
        if (s.filled && !f.totalGiven()) {
            f.totalItem = s.item;
            f.total = s.figure;
        }
    }
    for (int i = 0; i < int(items.size()); ++i) {
        PartFigures &p = a.parts[i];
        p.scales = scaleListOf(items.at(i).BS.Zerl_MS);
        for (const ScaleItem &s : p.scales.items) {
            // Must stand before the range test below, which skips items with index 0.
            if (s.withoutScale())
                a.unscaledSum += s.figure;
            if (s.index <= 0 || s.index >= 6)
                continue;
            ScaleFigures &f = scales[s.index];
            // Reached for a scale the settings do not name: it gets its code here, while text,
            // unit and total stay unset.
            if (!named[s.index]) {
                named[s.index] = true;
                f.code = s.code;
            }
            if (!s.filled)
                continue;
            f.sum += s.figure;
            // Parts are visited in rising order, so looking at the last entry is enough to tell
            // whether this part already has one. Figures 100 and 50 of one scale in one part
            // become a single entry of 150 with a count of 2.
            if (f.parts.isEmpty() || f.parts.constLast().part != i)
                f.parts.append(PartShare {i, ExactNumber(), 0, -1});
            f.parts.last().figure += s.figure;
            ++f.parts.last().figures;
        }
    }
    // A separate pass, because a share needs the sum over the whole declaration, complete only
    // after the loop above. Counting up from 1 gives the result its index order.
    for (int index = 1; index < 6; ++index) {
        if (!named[index])
            continue;
        ScaleFigures &f = scales[index];
        f.index = index;
        for (PartShare &share : f.parts)
            share.share = shareOf(share.figure, f.sum);
        a.scales.append(std::move(f));
    }
    return a;
}

// ---- for machines
// --------------------------------------------------------------------------------

namespace {

QJsonValue textOrNull(const QString &text)
{
    // A default QJsonValue is null, so a missing text stays distinct from a written one.
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QJsonArray itemsJSON(const ScaleList &list)
{
    QJsonArray figures;
    for (const ScaleItem &item : list.items) {
        // Figures go out as text because a JSON number held as a double is exact only up to 2^53:
        // 9007199254740993 would turn into 9007199254740992.
        QJsonObject f {
                {QStringLiteral("item"), item.item + 1},
                {QStringLiteral("index"), textOrNull(item.code)},
                {QStringLiteral("figure"),
                 item.filled ? QJsonValue(QString::number(item.figure)) : QJsonValue()},
        };
        if (item.firstItem >= 0)
            f.insert(QStringLiteral("firstItem"), item.firstItem + 1);
        figures.append(f);
    }
    return figures;
}

} // namespace

QJsonObject figuresJSON(const FigureAnalysis &analysis)
{
    QJsonArray scales;
    for (const ScaleFigures &s : analysis.scales) {
        scales.append(QJsonObject {
                {QStringLiteral("index"), s.code},
                {QStringLiteral("text"), textOrNull(s.text)},
                {QStringLiteral("unit"), textOrNull(s.unit)},
                {QStringLiteral("total"),
                 s.totalGiven() ? QJsonValue(s.total.toString()) : QJsonValue()},
                {QStringLiteral("sum"), s.sum.toString()},
                {QStringLiteral("difference"),
                 s.totalGiven() ? QJsonValue(s.difference().toString()) : QJsonValue()},
                {QStringLiteral("parts"), int(s.parts.size())},
        });
    }
    QJsonArray parts;
    // Each scale's parts stand in the parts' order: one cursor per scale walks them along.
    QVector<int> cursor(analysis.scales.size(), 0);
    for (const PartFigures &p : analysis.parts) {
        QJsonArray figures = itemsJSON(p.scales);
        QJsonArray shares;
        for (int k = 0; k < analysis.scales.size(); ++k) {
            const ScaleFigures &s = analysis.scales.at(k);
            // A scale has at most one entry per part, so this runs once or not at all. If a scale
            // has figures in parts 0 and 2, its cursor waits on the second entry while part 1 is
            // written.
            for (; cursor[k] < s.parts.size() && s.parts.at(cursor[k]).part == p.part;
                 ++cursor[k]) {
                const PartShare &share = s.parts.at(cursor[k]);
                shares.append(QJsonObject {
                        {QStringLiteral("index"), s.code},
                        {QStringLiteral("figure"), share.figure.toString()},
                        {QStringLiteral("share"), textOrNull(shareText(share.share))},
                });
            }
        }
        QJsonObject part {
                {QStringLiteral("part"), p.part + 1},
                {QStringLiteral("Gemeinde"), textOrNull(p.number)},
                {QStringLiteral("E4101103"), textOrNull(p.key)},
                {QStringLiteral("figures"), figures},
                {QStringLiteral("shares"), shares},
        };
        // Tested with >= 0 because position 0 is a valid earlier part, written as 1.
        if (p.sameNumberAs >= 0)
            part.insert(QStringLiteral("sameNumberAs"), p.sameNumberAs + 1);
        if (p.sameKeyAs >= 0)
            part.insert(QStringLiteral("sameKeyAs"), p.sameKeyAs + 1);
        parts.append(part);
    }
    return QJsonObject {{QStringLiteral("scales"), scales},
                        {QStringLiteral("settings"), itemsJSON(analysis.settings)},
                        {QStringLiteral("unscaledSum"), analysis.unscaledSum.toString()},
                        {QStringLiteral("parts"), parts}};
}

} // namespace Quelvo::EXML::GSTZ::V2020
