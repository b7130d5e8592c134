#pragma once
// The check of the CSV reader's fuzz target, shared with the corpus replay test.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace Quelvo::GSTZ::Fuzz {

/// Reads @p data as the CSV file of replace-parts in either encoding. Windows-1252 decodes every
/// byte to one character; the rows read, written again as fields, read back the same, and so
/// does each cell guarded against formulas; parts read from it are one per row, read into a
/// declaration, and every finding on them names its row.
/// Returns the first breach, or an empty text.
QString checkCsv(const uint8_t *data, size_t size);

} // namespace Quelvo::GSTZ::Fuzz
