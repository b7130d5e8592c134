// libFuzzer entry point: any breach of the checks aborts with its description. Inputs that
// show a stated exception of the storage rules are counted; with QUELVO_FUZZ_STRICT set they
// abort too, to find such inputs.

#include "harness.h"

#include <cstdio>
#include <cstdlib>

namespace {

unsigned long long statedExceptions = 0;
QString firstStated;

void report()
{
    if (statedExceptions)
        std::fprintf(stderr, "quelvo fuzz: %llu inputs showed a stated exception, first: %s\n",
                     statedExceptions, firstStated.toUtf8().constData());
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
    if (!strict && QuelvoFuzz::isStatedException(failure)) {
        if (statedExceptions++ == 0)
            firstStated = failure.left(300);
        return 0;
    }
    std::fprintf(stderr, "quelvo fuzz breach: %s\n", failure.toUtf8().constData());
    std::abort();
}
