#include "Heap.h"

#include <cstddef>

#ifdef QUELVO_BENCH_HAVE_MALLINFO2
#include <malloc.h>
#endif

namespace {
unsigned long long g_calls = 0;
} // namespace

#ifdef QUELVO_BENCH_COUNT_MALLOC
// glibc's own entry points: the replacements count a call and hand it on. Exported explicitly:
// with hidden visibility the shared libraries would keep calling glibc's malloc.
#define QUELVO_BENCH_EXPORTED __attribute__((visibility("default")))
extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);
QUELVO_BENCH_EXPORTED void *malloc(std::size_t size) noexcept
{
    ++g_calls;
    return __libc_malloc(size);
}
QUELVO_BENCH_EXPORTED void *calloc(std::size_t n, std::size_t size) noexcept
{
    ++g_calls;
    return __libc_calloc(n, size);
}
QUELVO_BENCH_EXPORTED void *realloc(void *p, std::size_t size) noexcept
{
    ++g_calls;
    return __libc_realloc(p, size);
}
}
#endif

namespace Heap {

bool callsCounted()
{
#ifdef QUELVO_BENCH_COUNT_MALLOC
    return true;
#else
    return false;
#endif
}

unsigned long long calls()
{
    return g_calls;
}

bool bytesMeasured()
{
#ifdef QUELVO_BENCH_HAVE_MALLINFO2
    return true;
#else
    return false;
#endif
}

long long bytesInUse()
{
#ifdef QUELVO_BENCH_HAVE_MALLINFO2
    malloc_trim(0);
    const struct mallinfo2 mi = mallinfo2();
    return static_cast<long long>(mi.uordblks + mi.hblkhd);
#else
    return -1;
#endif
}

} // namespace Heap
