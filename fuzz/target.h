#pragma once
// What every fuzz target does with the result of its check: a breach aborts with its
// description, so that libFuzzer saves the input. A stated exception of the storage rules is
// counted and reported at exit; with QUELVO_FUZZ_STRICT set it aborts too, to find such inputs.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace Quelvo::GSTZ::Fuzz {

/// For LLVMFuzzerInitialize: arranges the report at exit.
void initTarget();

/// Aborts on a breach; counts a stated exception.
void judge(const QString &failure);

} // namespace Quelvo::GSTZ::Fuzz

/// The entry points of a fuzz target whose property is CHECK(data, size), a function of
/// Quelvo::GSTZ::Fuzz returning the first breach or an empty text.
#define QUELVO_FUZZ_TARGET(CHECK) \
    extern "C" int LLVMFuzzerInitialize(int *, char ***) \
    { \
        Quelvo::GSTZ::Fuzz::initTarget(); \
        return 0; \
    } \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) \
    { \
        Quelvo::GSTZ::Fuzz::judge(Quelvo::GSTZ::Fuzz::CHECK(data, size)); \
        return 0; \
    }
