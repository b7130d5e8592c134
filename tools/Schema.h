#pragma once
// The schema version the converter reads and writes, named here once: the rest of tools/ says
// Declaration for the root and Schema:: for the version's other classes and its checks, so a
// new version changes this file and what really differs.

#include "gstz/Check.h"
#include "gstz/Fields.h"
#include "gstz/Figures.h"
#include "gstz/Names.h"
#include "gstz/XmlReader.h"
#include "gstz/v2020/E21_CType.h"
#include "record/TypedPath.h"

namespace Quelvo::GSTZ::Tool {

/// The classes and checks of the schema version the converter speaks.
namespace Schema = Quelvo::EXML::GSTZ::V2020;

/// The root of one declaration, "E21".
using Declaration = Schema::E21_CType;

/// The root's place, from which the converter builds every other by member pointers:
/// declarationAt() / &Declaration::GewSt1D_BS gives "E21.GewSt1D_BS_Array".
inline Quelvo::Record::At<Declaration> declarationAt()
{
    return Quelvo::Record::At<Declaration>(QStringLiteral("E21"));
}

} // namespace Quelvo::GSTZ::Tool
