// The byte order marks of the converter's inputs: the family's one reader (record/Utf8.h), shared
// by the decoder and the look at an input's start.
#pragma once

#include "record/Utf8.h"

namespace Quelvo::GSTZ::Tool {

/// The byte order mark that opens an input: its length and the width and order of the units
/// it announces (width 1 for UTF-8 and for no mark at all).
using Mark = Quelvo::Record::ByteOrderMark;

/// The mark at the start of the @p size bytes at @p p; with @p xml, a document without a mark
/// is known by how its first "<?" (or "<") is written, as XML documents of UTF-16 and UTF-32
/// may be.
inline Mark markOf(const unsigned char *p, qsizetype size, bool xml = false)
{
    return Quelvo::Record::byteOrderMark(p, size, xml);
}

} // namespace Quelvo::GSTZ::Tool
