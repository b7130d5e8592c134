#pragma once
// Decimal text of a whole number, read the same way under every Qt version: Qt's own
// conversions accept Unicode white space around the digits in one major and not in the other,
// and a figure must not change with the library a host happens to link.

#include <QCoreApplication>
#include <QString>

#include <cmath>
#include <limits>
#include <type_traits>

namespace Quelvo::EXML {

/// The white space a number's text may carry before and after its digits: the ASCII blanks
/// that QString::toInt() skips under Qt 5 and Qt 6 alike (space, tab, line feed, vertical tab,
/// form feed, carriage return). Other Unicode spaces (U+00A0, U+2003, U+3000, ...) are no part of
/// a number: Qt 5 skips them and Qt 6 does not, and a tree must not change with the major.
constexpr bool isNumberSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

/// The whole number of type @p V that @p text gives in decimal, as QString::toInt() reads ASCII
/// text: number white space around it, one optional sign ("-" only for a signed type) right
/// before the digits 0 to 9. @p ok is false for any other text (a NUL, which Qt 6 takes at the
/// end, included) and for a number beyond @p V; the result is then 0. The one rule for every
/// number the library reads from text, enumerations' numbers included.
template<class V>
V parseDecimal(const QString &text, bool *ok)
{
    static_assert(std::is_integral_v<V> && sizeof(V) <= 8, "parseDecimal: a built-in integer");
    *ok = false;
    const QChar *s = text.constData();
    int begin = 0;
    int end = int(text.size());
    while (begin < end && isNumberSpace(s[begin].unicode()))
        ++begin;
    while (end > begin && isNumberSpace(s[end - 1].unicode()))
        --end;
    bool negative = false;
    if (begin < end && (s[begin] == QLatin1Char('+') || s[begin] == QLatin1Char('-'))) {
        negative = s[begin] == QLatin1Char('-');
        ++begin;
    }
    if (begin == end || (negative && std::is_unsigned_v<V>))
        return 0;
    // The magnitude the type can hold in the direction of the sign.
    unsigned long long limit = (unsigned long long)std::numeric_limits<V>::max();
    if constexpr (std::is_signed_v<V>)
        limit += negative ? 1 : 0;
    unsigned long long magnitude = 0;
    for (int i = begin; i < end; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return 0;
        const unsigned digit = unsigned(c - u'0');
        if (magnitude > (limit - digit) / 10)
            return 0;
        magnitude = magnitude * 10 + digit;
    }
    *ok = true;
    if (!negative)
        return V(magnitude);
    // -(magnitude) without overflow, also for the type's minimum.
    return V(-(long long)(magnitude - 1) - 1);
}

/// @p d is a whole number that integer type @p V holds (a JSON number for a number leaf), and
/// below 2^53 in magnitude: from there on a double may be the rounded form of another number,
/// and no figure is taken from it. The upper bound is compared as max + 1, which a double holds
/// exactly.
template<class V>
bool wholeIn(double d)
{
    constexpr double exact = 9007199254740992.0; // 2^53
    return std::floor(d) == d && d >= double(std::numeric_limits<V>::min())
            && d < double(std::numeric_limits<V>::max()) + 1.0 && d > -exact && d < exact;
}

/// The position (from 1) and code of the first character of @p text that no decimal number can
/// hold (neither a digit, a sign nor number white space), or 0 when there is none.
inline int foreignCharacter(const QString &text, uint *code)
{
    for (int i = 0; i < int(text.size()); ++i) {
        const char16_t c = text.at(i).unicode();
        if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || isNumberSpace(c))
            continue;
        *code = c;
        if (QChar::isHighSurrogate(c) && i + 1 < int(text.size())
            && text.at(i + 1).isLowSurrogate())
            *code = QChar::surrogateToUcs4(c, text.at(i + 1).unicode());
        return i + 1;
    }
    return 0;
}

/// For a message about a number's text: names the first character that is neither a digit, a
/// sign nor the white space a number may carry, by its code, since a blank of another kind
/// (U+00A0) looks like a space when printed; empty when there is none, or when it is a visible
/// ASCII character, which speaks for itself ("12a").
inline QString foreignNote(const QString &text)
{
    uint code = 0;
    const int at = foreignCharacter(text, &code);
    if (at == 0 || (code > 0x20 && code < 0x7F))
        return QString();
    return QCoreApplication::translate("Quelvo::Check",
                                       " (U+%1 at character %2; a number may carry only spaces, "
                                       "tabs and line breaks around its digits)")
            .arg(QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')))
            .arg(at);
}

} // namespace Quelvo::EXML
