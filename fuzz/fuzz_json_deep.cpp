// JSON text to the tree and to five inner records, every property on every input: slower,
// for the corners that need several rounds, copies and the template.

#include "harness.h"
#include "target.h"

QUELVO_FUZZ_TARGET(checkDeep)
