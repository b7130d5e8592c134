#pragma once
// The check of the converter's input fuzz target, shared with the corpus replay test.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace Quelvo::GSTZ::Fuzz {

/// Gives @p data to the converter as the file it reads, once by path and once as standard
/// input. Both readings must agree; a JSON object whose "E21" object has "Version" 2020 reads
/// into the declaration as the library reads it, anything else gives a one-line error that
/// names the input and leaves the declaration as it was. Returns the first breach, or an
/// empty text.
QString checkConverterRead(const uint8_t *data, size_t size);

} // namespace Quelvo::GSTZ::Fuzz
