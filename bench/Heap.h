#pragma once
// Heap accounting: malloc calls, to show where an operation builds objects it need not build,
// and the bytes the allocator holds. Both need glibc; CMake finds out whether they are there
// (not in sanitizer builds, whose allocator glibc does not see).

namespace Heap {

/// True when malloc, calloc and realloc calls are counted.
bool callsCounted();
/// The malloc, calloc and realloc calls of the process so far (0 when not counted).
unsigned long long calls();

/// True when bytesInUse() measures.
bool bytesMeasured();
/// The heap bytes held after returning free memory to the system, chunk headers and rounding
/// included; -1 when not measured.
long long bytesInUse();

} // namespace Heap
