// JSON text to the tree, the cheap check on every input: the fast target.

#include "harness.h"
#include "target.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Quelvo::GSTZ::Fuzz::initTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Quelvo::GSTZ::Fuzz::judge(Quelvo::GSTZ::Fuzz::checkRoot(data, size));
    return 0;
}
