// JSON text to the tree, the cheap check on every input: the fast target.

#include "harness.h"
#include "target.h"

QUELVO_FUZZ_TARGET(checkRoot)
