// JSON text through the check API: stable findings, and sound documents from sound trees.

#include "checkapi.h"
#include "target.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Quelvo::GSTZ::Fuzz::initTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Quelvo::GSTZ::Fuzz::judge(Quelvo::GSTZ::Fuzz::checkFindings(data, size));
    return 0;
}
