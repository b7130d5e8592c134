#pragma once
// The schema version the fuzz targets drive, named here once: the other files of fuzz/ say
// Declaration and Schema::.

#include "gstz/Check.h"
#include "gstz/XmlReader.h"
#include "gstz/v2020/E21_CType.h"

namespace Quelvo::GSTZ::Fuzz {

/// The classes and checks of the schema version the targets read and write.
namespace Schema = Quelvo::EXML::GSTZ::V2020;

/// The root of one declaration, "E21".
using Declaration = Schema::E21_CType;

} // namespace Quelvo::GSTZ::Fuzz
