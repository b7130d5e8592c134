#pragma once
// The one strict reading of UTF-8 that every reader of the family shares (JSON text, XML,
// CSV), so that none admits a byte another refuses.

#include <QtGlobal>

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

} // namespace Quelvo::Record
