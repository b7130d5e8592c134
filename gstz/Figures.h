#pragma once
// One analysis of the declaration's figures: per scale index the total the apportionment
// settings give (E4100911), the exact sum over the municipality parts (E4101003), the difference,
// the parts that give it and each part's share; per list of scales (a part's, the settings'):
// its figures, a scale given twice, a figure without a scale; and the parts that repeat another
// part's number or official municipality key. check, summary, report and diff take their
// numbers from here and compute none of their own.

#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/E21_CType.h"

#include <QChar>
#include <QJsonObject>
#include <QString>
#include <QVector>

namespace Quelvo::EXML::GSTZ::V2020 {

/// A whole number held exactly in 128 bits (two's complement, on every compiler: no __int128
/// needed): a sum of 64-bit figures, however many, up to 2^64 of them. Never wraps within that
/// range; shown only as decimal text, never as a narrowed number.
class QUELVO_GSTZ_EXPORT ExactNumber
{
public:
    constexpr ExactNumber() = default;
    /// @p value exactly; implicit, so that a figure adds to a sum as it is.
    ExactNumber(qint64 value);

    /// Adds @p other, exactly.
    ExactNumber &operator+=(const ExactNumber &other);
    /// Subtracts @p other, exactly.
    ExactNumber &operator-=(const ExactNumber &other);
    /// The exact sum of @p a and @p b.
    friend ExactNumber operator+(ExactNumber a, const ExactNumber &b) { return a += b; }
    /// The exact difference of @p a and @p b.
    friend ExactNumber operator-(ExactNumber a, const ExactNumber &b) { return a -= b; }
    /// The number with its sign turned.
    ExactNumber operator-() const;

    /// Whether @p a and @p b are the same number.
    friend bool operator==(const ExactNumber &a, const ExactNumber &b)
    {
        return a.m_high == b.m_high && a.m_low == b.m_low;
    }
    /// Whether @p a and @p b are different numbers.
    friend bool operator!=(const ExactNumber &a, const ExactNumber &b) { return !(a == b); }
    /// Whether @p a is less than @p b (and so on for the other comparisons).
    friend bool operator<(const ExactNumber &a, const ExactNumber &b)
    {
        return a.m_high < b.m_high || (a.m_high == b.m_high && a.m_low < b.m_low);
    }
    /// Whether @p a is greater than @p b.
    friend bool operator>(const ExactNumber &a, const ExactNumber &b) { return b < a; }
    /// Whether @p a is at most @p b.
    friend bool operator<=(const ExactNumber &a, const ExactNumber &b) { return !(b < a); }
    /// Whether @p a is at least @p b.
    friend bool operator>=(const ExactNumber &a, const ExactNumber &b) { return !(a < b); }

    /// -1, 0 or 1.
    int sign() const;
    /// Whether the number is 0.
    bool isZero() const { return m_high == 0 && m_low == 0; }
    /// Whether the number lies in the range of qint64.
    bool fitsInt64() const;
    /// The number as qint64; only meaningful where fitsInt64().
    qint64 toInt64() const;

    /// Decimal text: "-" before a negative number, no leading zeros, no separators
    /// ("2450000", "18446744073709551614", "-1"). What the machine forms carry.
    QString toString() const;
    /// Decimal text with @p separator between groups of three digits ("2.450.000" for '.');
    /// toString() where @p separator is null.
    QString toString(QChar separator) const;

    /// The upper half: the number is high * 2^64 + low.
    qint64 high() const { return m_high; }
    /// The lower half, without sign.
    quint64 low() const { return m_low; }

private:
    quint64 m_low = 0;
    qint64 m_high = 0;
};

/// A share in hundredths of a percent (5633 for 56.33 %), @p part of @p whole, rounded half up;
/// -1 where no share is shown: @p whole not positive, @p part negative or beyond @p whole.
QUELVO_GSTZ_EXPORT int shareOf(const ExactNumber &part, const ExactNumber &whole);

/// A share of shareOf() as text with two decimals and @p decimalPoint ("56.33", "56,33"), no
/// percent sign; empty for -1.
QUELVO_GSTZ_EXPORT QString shareText(int share, QChar decimalPoint = QLatin1Char('.'));

/// One item of a list of scales (a part's BS.Zerl_MS.Zerl_Array, or the settings'
/// GewSt1D.Ang_Zerl.Abweichung.Zerl_Array).
struct ScaleItem
{
    int item =
            0; ///< its position in the list, from 0 (its path counts from 1: Zerl_Array[item + 1])
    int index = 0; ///< the scale index it names, 1 to 5 (Zerl1 .. Zerl5); 0 where it names none
    QString code; ///< the index as the XML writes it ("Zerl1"); empty where it names none
    bool filled =
            false; ///< whether it gives a figure (E4101003 in a part, E4100911 in the settings)
    qint64 figure = 0; ///< its figure, 0 where not filled
    /// For an item naming a scale an earlier item of the same list named: that item's position
    /// (both are sent); -1 otherwise.
    int firstItem = -1;
    /// A figure without a scale: filled, and no index named (sent without saying what it
    /// apportions; counted in no scale's sum).
    bool withoutScale() const { return filled && index == 0; }
};

/// One list of scales, every item in order.
struct ScaleList
{
    QVector<ScaleItem> items; ///< the list's items, in order
    /// The positions of the items that name a scale a second time (firstItem >= 0), in order.
    QUELVO_GSTZ_EXPORT QVector<int> twice() const;
    /// The positions of the items with a figure and no scale, in order.
    QUELVO_GSTZ_EXPORT QVector<int> withoutScale() const;
};

/// A part's list of scales: BS.Zerl_MS.Zerl_Array.
QUELVO_GSTZ_EXPORT ScaleList scaleListOf(const Zerl_MS_m1774989455_CType &list);
/// The settings' list of scales: GewSt1D.Ang_Zerl.Abweichung.Zerl_Array.
QUELVO_GSTZ_EXPORT ScaleList scaleListOf(const Abweichung_1183934400_CType &list);

/// One municipality part (an item of GewSt1D_BS_Array) and its figures.
struct PartFigures
{
    int part =
            0; ///< its position in GewSt1D_BS_Array, from 0 (its path: GewSt1D_BS_Array[part + 1])
    QString number; ///< its number ("Gemeinde") as the XML writes it; empty where none
    QString key; ///< its official municipality key (BS.E4101103) as the XML writes it; empty where
                 ///< none
    ScaleList scales; ///< its BS.Zerl_MS.Zerl_Array
    /// The earlier part with the same number, -1 where none (or no number): one municipality is
    /// one part of the form.
    int sameNumberAs = -1;
    /// The earlier part with the same official municipality key, -1 where none (or no key).
    int sameKeyAs = -1;
};

/// A part's figures under one scale index.
struct PartShare
{
    int part = 0; ///< position in GewSt1D_BS_Array, from 0
    ExactNumber figure; ///< the sum of its figures of this index (more than one where given twice)
    int figures = 0; ///< how many of its items give a figure of this index (2 or more: given twice)
    int share = -1; ///< figure's share of the scale's sum, as shareOf()
};

/// One scale index as the declaration uses it.
struct ScaleFigures
{
    int index = 0; ///< 1 to 5
    QString code; ///< "Zerl1"
    QString text; ///< E4101601 of the first settings item naming this index, as the XML writes it
    QString unit; ///< E4101602 of that item, as the XML writes it ("€"); empty where none
    /// The settings item whose E4100911 is the total: the first naming this index with a figure;
    /// -1 where the settings give no total for this index.
    int totalItem = -1;
    /// Whether the settings give a total for this index.
    bool totalGiven() const { return totalItem >= 0; }
    ExactNumber total; ///< E4100911 of totalItem; 0 where none is given
    /// The exact sum of every E4101003 of this index in every part: every figure the XML
    /// carries, a scale given twice in a part counted twice.
    ExactNumber sum;
    /// sum - total; 0 where no total is given.
    ExactNumber difference() const { return totalGiven() ? sum - total : ExactNumber(); }
    /// The parts that give a figure of this index, in the parts' order.
    QVector<PartShare> parts;
};

/// The analysis of a whole declaration.
struct FigureAnalysis
{
    /// Every scale index that a part or the settings name, in index order.
    QVector<ScaleFigures> scales;
    /// Every part, in order.
    QVector<PartFigures> parts;
    /// The settings' list of scales (GewSt1D.Ang_Zerl.Abweichung.Zerl_Array).
    ScaleList settings;
    /// The exact sum of the parts' figures that name no scale (counted in no scale's sum).
    ExactNumber unscaledSum;
    /// The scale of @p index, or nullptr where none names it.
    QUELVO_GSTZ_EXPORT const ScaleFigures *scale(int index) const;
};

/// Analyses @p declaration's figures as writeXML() writes them: a figure counts where its
/// element is written (not isEmptyXML()). Linear in the parts (a hash for the repeated numbers
/// and keys).
QUELVO_GSTZ_EXPORT FigureAnalysis analyseFigures(const E21_CType &declaration);

/// Only the parts' numbers and keys, with sameNumberAs and sameKeyAs; no figures. For check.
QUELVO_GSTZ_EXPORT QVector<PartFigures> repeatedParts(const E21_CType &declaration);

/// The analysis for machines (gstz summary --json), every figure as decimal text, exact:
/// {"scales": [{"index": "Zerl1", "text": "Arbeitslöhne", "unit": "€", "total": "2450000",
///   "sum": "2450000", "difference": "0", "parts": 3}],
///  "settings": [{"item": 1, "index": "Zerl1", "figure": "2450000"}],
///  "unscaledSum": "0",
///  "parts": [{"part": 1, "Gemeinde": "1", "E4101103": "09162000",
///   "figures": [{"item": 1, "index": "Zerl1", "figure": "1380000"}],
///   "shares": [{"index": "Zerl1", "figure": "1380000", "share": "56.33"}]}]}.
/// "total" and "difference" are null where no total is given; "share" null where none is
/// shown; an item's "index" null for a scale not named, its "figure" null where none is given;
/// a part's "sameNumberAs" and "sameKeyAs" and an item's "firstItem" only where set. Positions
/// ("part", "item", "sameNumberAs", ...) count from 1, as paths do.
QUELVO_GSTZ_EXPORT QJsonObject figuresJSON(const FigureAnalysis &analysis);

} // namespace Quelvo::EXML::GSTZ::V2020
