// JSON text to the tree and to five inner records, every property on every input: slower,
// for the corners that need several rounds, copies and the template.

#include "harness.h"
#include "target.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Quelvo::GSTZ::Fuzz::initTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Quelvo::GSTZ::Fuzz::judge(Quelvo::GSTZ::Fuzz::checkDeep(data, size));
    return 0;
}
