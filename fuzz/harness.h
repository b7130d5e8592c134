#pragma once
// One fuzz input, checked end to end. Shared by the libFuzzer target and the corpus replay test.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace QuelvoFuzz {

/// Parses @p data as JSON, reads it into the root and into some inner records, and checks what
/// must hold for any input. Returns the first breach, or an empty text when every check holds.
/// A breach that is one of the library's known faults starts with "known fault: ".
QString checkInput(const uint8_t *data, size_t size);

/// True for a breach that checkInput() describes as a known fault.
bool isKnownFault(const QString &failure);

} // namespace QuelvoFuzz
