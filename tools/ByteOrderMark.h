// The one reader of byte order marks, shared by the decoder and the look at an input's start.
#pragma once

#include <QtGlobal>

namespace Quelvo::GSTZ::Tool {

/// The byte order mark that opens an input: its length and the width and order of the units
/// it announces (width 1 for UTF-8 and for no mark at all).
struct Mark
{
    int length = 0;
    int width = 1;
    bool little = false;
    const char *name = nullptr; ///< "UTF-16LE", ...; null for UTF-8 and for none
};

/// The one reader of byte order marks: UTF-32 first, whose little-endian mark begins as
/// UTF-16's does. With @p xml, a document without a mark is known by how its first "<?" (or
/// "<") is written, as XML documents of UTF-16 and UTF-32 may be.
Mark markOf(const unsigned char *p, qsizetype size, bool xml = false);

} // namespace Quelvo::GSTZ::Tool
