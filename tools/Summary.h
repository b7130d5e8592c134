#pragma once

#include "Schema.h"

#include <QByteArray>
#include <QString>

namespace Quelvo::GSTZ::Tool {

/// A short account of @p declaration for a person checking it before it is sent: the header's
/// main fields, the company, the kind of apportionment with its scales, and one table row per
/// municipality part, aligned for a terminal of @p width columns (80 at least): no line is
/// wider. Where the parts' table is wider, its places come first and the scales' figures follow
/// in tables that repeat each part's number and town; a long text wraps between words. Values
/// appear as their XML text; "-" marks an empty one. The fields' labels are those of the report
/// (FieldLabels.h). The figures are grouped as the reader writes them: "1,380,000", under a
/// German locale "1.380.000". The sums are the figures' analysis (gstz/Figures.h), exact at any
/// size; where the settings give a total the parts do not add up to, a row says the difference.
QString summaryOf(const Declaration &declaration, int width = 80);

/// The figures' analysis of @p declaration for machines (gstz summary --json): figuresJSON(),
/// indented; every figure as decimal text, in no locale's form.
QByteArray summaryJSON(const Declaration &declaration);

} // namespace Quelvo::GSTZ::Tool
