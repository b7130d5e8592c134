// libFuzzer entry point: any breach of the checks aborts with its description. The library's
// known faults are counted instead, unless QUELVO_FUZZ_STRICT is set (to check a fix).

#include "harness.h"

#include <cstdio>
#include <cstdlib>

namespace {

unsigned long long knownFaults = 0;
QString firstKnown;

void report()
{
    if (knownFaults)
        std::fprintf(stderr, "quelvo fuzz: %llu inputs showed known faults, first: %s\n",
                     knownFaults, firstKnown.toUtf8().constData());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::atexit(&report);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool strict = std::getenv("QUELVO_FUZZ_STRICT") != nullptr;
    const QString failure = QuelvoFuzz::checkInput(data, size);
    if (failure.isEmpty())
        return 0;
    if (!strict && QuelvoFuzz::isKnownFault(failure)) {
        if (knownFaults++ == 0)
            firstKnown = failure.left(300);
        return 0;
    }
    std::fprintf(stderr, "quelvo fuzz breach: %s\n", failure.toUtf8().constData());
    std::abort();
}
