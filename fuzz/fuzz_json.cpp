// JSON text to the tree, the cheap check on every input: the fast target.

#include "harness.h"
#include "target.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QuelvoFuzz::initTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QuelvoFuzz::judge(QuelvoFuzz::checkRoot(data, size));
    return 0;
}
