// Bytes as the file the converter reads: no crash, and a clean error for anything that is not
// a declaration.

#include "converter.h"
#include "target.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Quelvo::GSTZ::Fuzz::initTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Quelvo::GSTZ::Fuzz::judge(Quelvo::GSTZ::Fuzz::checkConverterRead(data, size));
    return 0;
}
