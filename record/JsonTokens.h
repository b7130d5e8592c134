#pragma once
// The tokens of a JSON text that the grammar scanner (record/JsonGrammar.h) reads by
// themselves: numbers, escapes, and what stands at a fault. Each reads from a place of the
// text and gives a fault code (record/JsonFault.h), never a message.

#include "record/JsonFault.h"
#include "record/Utf8.h"

#include <QByteArray>

#include <cmath>

namespace Quelvo::Record::JsonGrammarDetail {

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool isHex(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

inline bool isWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_';
}

/// The length of the UTF-8 sequence at @p s[@p i] of @p n bytes, or 0 where the bytes there
/// are none.
inline int utf8At(const char *s, int n, int i)
{
    return utf8Length(reinterpret_cast<const unsigned char *>(s), i, n);
}

/// What stands at @p s[@p i], for a message: a character, a control character by its code,
/// the end of the document.
inline JsonFound foundAt(const char *s, int n, int i)
{
    JsonFound f;
    if (i >= n)
        return f;
    const unsigned char c = static_cast<unsigned char>(s[i]);
    f.unit = c;
    if (c < 0x20 || c == 0x7F) {
        f.kind = JsonFound::Kind::Control;
        return f;
    }
    const int length = utf8At(s, n, i);
    if (length == 0) {
        f.kind = JsonFound::Kind::Byte;
        return f;
    }
    // A word or a number is shown whole: "True", "NaN", "0x1F".
    int end = i + length;
    if (isWordChar(s[i]) || s[i] == '+' || s[i] == '.' || s[i] == '-') {
        while (end < n && end - i < 40
               && (isWordChar(s[end]) || s[end] == '.' || s[end] == '+' || s[end] == '-'))
            ++end;
    }
    f.kind = JsonFound::Kind::Text;
    f.text = QByteArray(s + i, end - i);
    return f;
}

/// Past the digits at @p s[@p i]; false where none stands there.
inline bool scanDigits(const char *s, int n, int &i)
{
    if (i >= n || !isDigit(s[i]))
        return false;
    while (i < n && isDigit(s[i]))
        ++i;
    return true;
}

/// Past the number at @p s[@p i]: -? (0 | [1-9][0-9]*) (\.[0-9]+)? ([eE][+-]?[0-9]+)?, of a
/// size a double holds; else the fault of the number that begins there.
inline JsonFault scanNumber(const char *s, int n, int &i)
{
    const int from = i;
    const auto at = [&](char c) {
        return i < n && s[i] == c;
    };
    if (at('-'))
        ++i;
    if (at('0')) {
        ++i;
        if (i < n && isDigit(s[i]))
            return JsonFault::NumberLeadingZero;
    } else if (!scanDigits(s, n, i)) {
        return JsonFault::NumberMinus;
    }
    if (at('.')) {
        ++i;
        if (!scanDigits(s, n, i))
            return JsonFault::NumberFraction;
    }
    if (at('e') || at('E')) {
        ++i;
        if (at('+') || at('-'))
            ++i;
        if (!scanDigits(s, n, i))
            return JsonFault::NumberExponent;
    }
    // The grammar has no limit, a reader has: a number too large or too small for a double
    // Qt's parser refuses with the document, so it is refused here, at the number (0 and the
    // denormals stand).
    bool ok = false;
    const double value = QByteArray::fromRawData(s + from, i - from).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return JsonFault::NumberRange;
    return JsonFault::None;
}

/// The length of the "\\u" escape at @p s[@p i] as far as it reads as text on one line, for a
/// message: its printable ASCII characters, at most six, up to the first that is not (a
/// control, a byte of a longer character).
inline int escapeShown(const char *s, int n, int i)
{
    int end = i;
    while (end < n && end - i < 6 && static_cast<unsigned char>(s[end]) >= 0x20
           && static_cast<unsigned char>(s[end]) < 0x7F)
        ++end;
    return end - i;
}

/// The four hex digits of "\u" at @p s[@p i] (the backslash), or -1.
inline int hexAt(const char *s, int n, int i)
{
    if (i + 6 > n || s[i] != '\\' || s[i + 1] != 'u')
        return -1;
    int v = 0;
    for (int k = i + 2; k < i + 6; ++k) {
        const char h = s[k];
        if (!isHex(h))
            return -1;
        v = v * 16 + (isDigit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
    }
    return v;
}

/// Past the escape at the backslash @p s[@p i] when sound; else its fault, with the bytes the
/// message shows in [@p from, @p from + @p length), @p i left at the backslash (UnclosedString:
/// the text ends after it). A backslash before a control character or a byte that is no UTF-8
/// is passed over, so that the next step names that character where it stands.
inline JsonFault scanEscape(const char *s, int n, int &i, int *from, int *length)
{
    if (i + 1 >= n)
        return JsonFault::UnclosedString;
    const char e = s[i + 1];
    if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r'
        || e == 't') {
        i += 2;
        return JsonFault::None;
    }
    if (e != 'u') {
        // Any other character after a backslash is an escape JSON lacks.
        const int size = static_cast<unsigned char>(e) < 0x20 ? 0 : utf8At(s, n, i + 1);
        if (size == 0) {
            ++i;
            return JsonFault::None;
        }
        *from = i + 1;
        *length = size;
        return JsonFault::BadEscape;
    }
    const int unit = hexAt(s, n, i);
    if (unit < 0) {
        *from = i;
        *length = escapeShown(s, n, i);
        return JsonFault::BadUnicodeEscape;
    }
    // Half of a character outside the Basic Multilingual Plane stands only with its other
    // half; alone, it is no character, and XML could not carry it.
    *from = i + 2;
    *length = 4;
    if (unit >= 0xDC00 && unit <= 0xDFFF)
        return JsonFault::LoneLowSurrogate;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        const int second = hexAt(s, n, i + 6);
        if (second < 0xDC00 || second > 0xDFFF)
            return JsonFault::LoneHighSurrogate;
        i += 12;
        return JsonFault::None;
    }
    i += 6;
    return JsonFault::None;
}

} // namespace Quelvo::Record::JsonGrammarDetail
