#pragma once
// One fuzz input, checked end to end. Shared by the libFuzzer target and the corpus replay test.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace QuelvoFuzz {

/// Parses @p data as JSON, reads it into the root and into some inner records, and checks what
/// must hold for any input. Returns the first breach, or an empty text when every check holds.
/// A difference the storage rules allow starts with "stated exception: ": the JSON of one
/// round may still hold an item or enumeration that is non-empty only through an empty alias
/// or empty items of its own; the second round is the fixed point.
QString checkInput(const uint8_t *data, size_t size);

/// True for what checkInput() describes as a stated exception.
bool isStatedException(const QString &failure);

} // namespace QuelvoFuzz
