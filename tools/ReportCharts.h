#pragma once
// The charts of gstz report: per scale, the parts' shares as bars in SVG.

#include "ReportFigures.h"

namespace Quelvo::GSTZ::Tool::Report {

/// A bar chart per scale the parts name, sorted by share: the largest parts, then the others
/// as one bar.
void chartsSection(Page &page, const Declaration &d, const FigureAnalysis &a);

} // namespace Quelvo::GSTZ::Tool::Report
