// Bytes as the file the converter reads: no crash, and a clean error for anything that is not
// a declaration.

#include "converter.h"
#include "target.h"

QUELVO_FUZZ_TARGET(checkConverterRead)
