#include "target.h"

#include "harness.h"

#include <cstdio>
#include <cstdlib>

namespace QuelvoFuzz {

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

void initTarget()
{
    std::atexit(&report);
}

void judge(const QString &failure)
{
    static const bool strict = std::getenv("QUELVO_FUZZ_STRICT") != nullptr;
    if (failure.isEmpty())
        return;
    if (!strict && isStatedException(failure)) {
        if (statedExceptions++ == 0)
            firstStated = failure.left(300);
        return;
    }
    std::fprintf(stderr, "quelvo fuzz breach: %s\n", failure.toUtf8().constData());
    std::abort();
}

} // namespace QuelvoFuzz
