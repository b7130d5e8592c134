#pragma once
// The one strict reading of UTF-8 that every reader of the family shares (JSON text, XML,
// CSV), so that none admits a byte another refuses, and the one reading of the byte order mark
// that opens an input.

#include <QtGlobal>

#include <algorithm>
#include <initializer_list>

namespace Quelvo::Record {

/// The length (1 to 4) of the UTF-8 sequence that starts at @p p[@p i] of a text of @p n bytes,
/// or 0 where the bytes there are none: a continuation byte first, an overlong form, a
/// surrogate, a value beyond U+10FFFF, a sequence cut short by the end.
inline int utf8Length(const unsigned char *p, qsizetype i, qsizetype n)
{
    const unsigned char b = p[i];
    if (b < 0x80)
        return 1;
    // The length of the sequence and the range of its second byte, which excludes overlong
    // forms, surrogates and code points beyond U+10FFFF.
    int length = 0;
    unsigned char low = 0x80, high = 0xbf;
    if (b >= 0xc2 && b <= 0xdf)
        length = 2;
    else if (b >= 0xe0 && b <= 0xef)
        length = 3, low = b == 0xe0 ? 0xa0 : 0x80, high = b == 0xed ? 0x9f : 0xbf;
    else if (b >= 0xf0 && b <= 0xf4)
        length = 4, low = b == 0xf0 ? 0x90 : 0x80, high = b == 0xf4 ? 0x8f : 0xbf;
    else
        return 0;
    if (i + length > n || p[i + 1] < low || p[i + 1] > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if ((p[i + k] & 0xc0) != 0x80)
            return 0;
    }
    return length;
}

/// The offset of the first byte of the @p n bytes at @p p that is no part of a UTF-8 sequence,
/// or -1 where all of them are UTF-8.
inline qsizetype firstBadUtf8(const unsigned char *p, qsizetype n)
{
    for (qsizetype i = 0; i < n;) {
        const int length = utf8Length(p, i, n);
        if (length == 0)
            return i;
        i += length;
    }
    return -1;
}

/// The byte order mark that opens an input: its length in bytes and the width (1, 2 or 4) and
/// order of the units it announces (width 1 for UTF-8 and for no mark at all).
struct ByteOrderMark
{
    int length = 0;
    int width = 1;
    bool little = false;
    const char *name = nullptr; ///< "UTF-16LE", ...; null for UTF-8 and for none
};

/// The byte order mark at the start of the @p size bytes at @p p: UTF-32 first, whose
/// little-endian mark begins as UTF-16's does. With @p xml, a document without a mark is known
/// by how its first "<?" (or "<") is written, as XML documents of UTF-16 and UTF-32 may be.
inline ByteOrderMark byteOrderMark(const unsigned char *p, qsizetype size, bool xml = false)
{
    const auto starts = [&](std::initializer_list<unsigned char> bytes) {
        return size >= qsizetype(bytes.size()) && std::equal(bytes.begin(), bytes.end(), p);
    };
    if (starts({0x00, 0x00, 0xfe, 0xff}))
        return {4, 4, false, "UTF-32BE"};
    if (starts({0xff, 0xfe, 0x00, 0x00}))
        return {4, 4, true, "UTF-32LE"};
    if (starts({0xfe, 0xff}))
        return {2, 2, false, "UTF-16BE"};
    if (starts({0xff, 0xfe}))
        return {2, 2, true, "UTF-16LE"};
    if (starts({0xef, 0xbb, 0xbf}))
        return {3, 1, false, nullptr};
    if (xml && starts({0x00, 0x00, 0x00, '<'}))
        return {0, 4, false, "UTF-32BE"};
    if (xml && starts({'<', 0x00, 0x00, 0x00}))
        return {0, 4, true, "UTF-32LE"};
    if (xml && starts({0x00, '<', 0x00, '?'}))
        return {0, 2, false, "UTF-16BE"};
    if (xml && starts({'<', 0x00, '?', 0x00}))
        return {0, 2, true, "UTF-16LE"};
    return {};
}

/// The length of the UTF-8 byte order mark that opens the @p size bytes at @p p: 3, or 0 where
/// none does. The mark is no part of the text.
inline int utf8MarkLength(const char *p, qsizetype size)
{
    const ByteOrderMark mark = byteOrderMark(reinterpret_cast<const unsigned char *>(p), size);
    return mark.width == 1 ? mark.length : 0;
}

} // namespace Quelvo::Record
