#pragma once
// What every fuzz target does with the result of its check: a breach aborts with its
// description, so that libFuzzer saves the input. A stated exception of the storage rules is
// counted and reported at exit; with QUELVO_FUZZ_STRICT set it aborts too, to find such inputs.

#include <QString>

namespace Quelvo::GSTZ::Fuzz {

/// For LLVMFuzzerInitialize: arranges the report at exit.
void initTarget();

/// Aborts on a breach; counts a stated exception.
void judge(const QString &failure);

} // namespace Quelvo::GSTZ::Fuzz
