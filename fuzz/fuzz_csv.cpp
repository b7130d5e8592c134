// Bytes as the CSV file of replace-parts: no crash, rows that survive being written again, and
// every finding on the parts named by its row.

#include "csvcheck.h"
#include "target.h"

QUELVO_FUZZ_TARGET(checkCsv)
