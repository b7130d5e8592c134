/*
 * Returns the version string compiled into this source, whatever headers a caller used.
 */
#include "gstz/Version.h"

const char *Quelvo::GSTZ::libraryVersion()
{
    return QUELVO_GSTZ_VERSION_STRING;
}
