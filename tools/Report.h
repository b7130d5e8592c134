#pragma once

#include "Schema.h"
#include "common/Finding.h"

#include <QByteArray>
#include <QString>

namespace Quelvo::GSTZ::Tool {

/// One self-contained HTML5 page of @p declaration for a person to look at before it is sent:
/// the findings at the top, each linked to the place it concerns (marked there), then the
/// header, the general information, the apportionment settings with their scales, the
/// assistance and the municipality parts with their shares per scale (tables split by scale, so
/// that A4 holds every figure), and a bar chart per scale. Its figures come from
/// analyseFigures(). Nothing is loaded from outside and no script runs; every text of the
/// document is escaped and isolated against bidirectional controls. The texts come through
/// QCoreApplication::translate() in the contexts "gstz report" and "gstz labels", the way it
/// writes numbers from the translation's language; the bytes depend on nothing else (no locale
/// setting, no time).
QByteArray reportOf(const Declaration &declaration, const Quelvo::Findings &findings);

} // namespace Quelvo::GSTZ::Tool
