#pragma once
// Finding, what a check or a reader finds, lives with the leaf types that report its kinds
// (common/Finding.h); this header keeps the engine's include path for hosts.

#include "common/Finding.h"
