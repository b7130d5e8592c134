#pragma once
// The checks of the JSON fuzz target, shared with the corpus replay test. Each returns the
// first breach it finds, or an empty text when every check holds.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace Quelvo::GSTZ::Fuzz {

/// The check of the JSON target, cheap: parses @p data as JSON and reads it into the root,
/// which must write well-formed XML and JSON that reads back to the same tree (or, where the
/// storage rules drop an empty alias or an empty item, to the same JSON).
QString checkRoot(const uint8_t *data, size_t size);

/// The check of the deep JSON target: everything that must hold for any input, at about four
/// times the cost of checkRoot(): the root and five inner records, each through several rounds
/// of JSON, XML, copies and the template. A difference the storage rules allow starts with "stated
/// exception: ": the JSON of one round may still hold an item or enumeration that is non-empty only
/// through an empty alias or empty items of its own; the second round is the fixed point, or one
/// round later per level of lists whose items hold only such items.
QString checkDeep(const uint8_t *data, size_t size);

/// True for what the checks describe as a stated exception.
bool isStatedException(const QString &failure);

} // namespace Quelvo::GSTZ::Fuzz
