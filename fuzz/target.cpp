/*
 * Turns a check's result into the fuzzer's outcome: an empty text returns, a stated exception is
 * tallied unless strict mode is on, and anything else prints and aborts. The tally is printed by
 * the exit handler that initTarget() registers.
 */
#include "target.h"

#include "harness.h"

#include <cstdio>
#include <cstdlib>

namespace Quelvo::GSTZ::Fuzz {

namespace {

struct Tally
{
    const char *what;
    unsigned long long count = 0;
    QString first;
};
Tally stated {"a stated exception", 0, {}};

void report()
{
    for (const Tally *t : {&stated}) {
        if (t->count)
            std::fprintf(stderr, "quelvo fuzz: %llu inputs showed %s, first: %s\n", t->count,
                         t->what, t->first.toUtf8().constData());
    }
}

void count(Tally &t, const QString &failure)
{
    if (t.count++ == 0)
        t.first = failure.left(300);
}

} // namespace

void initTarget()
{
    std::atexit(&report);
}

void judge(const QString &failure)
{
    // Read once per process; even an empty value switches strict mode on.
    static const bool strict = std::getenv("QUELVO_FUZZ_STRICT") != nullptr;
    if (failure.isEmpty())
        return;
    if (!strict && isStatedException(failure))
        return count(stated, failure);
    std::fprintf(stderr, "quelvo fuzz breach: %s\n", failure.toUtf8().constData());
    std::abort();
}

} // namespace Quelvo::GSTZ::Fuzz
