#pragma once
// The check of the check-API fuzz target, shared with the corpus replay test.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace Quelvo::GSTZ::Fuzz {

/// Parses @p data as JSON and checks it: checking a document or a tree twice gives the same
/// findings, every finding has a path and a message, and the JSON a tree writes, when the tree
/// passes its own check, gives no JSON findings. Returns the first breach, or an empty text.
QString checkFindings(const uint8_t *data, size_t size);

} // namespace Quelvo::GSTZ::Fuzz
