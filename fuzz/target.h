#pragma once
// What every fuzz target does with the result of its check: a breach aborts with its
// description, so that libFuzzer saves the input. A stated exception of the storage rules is
// counted and reported at exit; with QUELVO_FUZZ_STRICT set it aborts too, to find such inputs.
// An open finding (reported, not yet fixed) is a breach; with QUELVO_FUZZ_COUNT_OPEN set it is
// counted instead, so that a long run goes on to find others.

#include <QString>

namespace QuelvoFuzz {

/// For LLVMFuzzerInitialize: arranges the report at exit.
void initTarget();

/// Aborts on a breach; counts a stated exception, and an open finding if so asked.
void judge(const QString &failure);

} // namespace QuelvoFuzz
