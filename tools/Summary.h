#pragma once

#include "gstz/v2020/E21_CType.h"

#include <QString>

namespace Quelvo::GSTZ::Tool {

/// A short account of @p declaration for a person checking it before it is sent: the header's
/// main fields, the company, the kind of apportionment with its scales, and one table row per
/// municipality part, aligned for a terminal. Values appear as their XML text; "-" marks an
/// empty one.
QString summaryOf(const Quelvo::EXML::GSTZ::V2020::E21_CType &declaration);

} // namespace Quelvo::GSTZ::Tool
