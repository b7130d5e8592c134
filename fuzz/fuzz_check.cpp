// JSON text through the check API: stable findings, and sound documents from sound trees.

#include "checkapi.h"
#include "target.h"

QUELVO_FUZZ_TARGET(checkFindings)
