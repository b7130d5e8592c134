#pragma once
// The municipality parts of gstz report: one row per part with its place and, per scale, its
// figure and share. Wide tables are split by scale, so that a printed page holds every column.

#include "ReportFigures.h"

namespace Quelvo::GSTZ::Tool::Report {

/// The section of the parts: the first table with the parts' places and their first scales,
/// then a table per further group of scales, each repeating the part's number and town.
void partsSection(Page &page, const Declaration &d, const FigureAnalysis &a);

} // namespace Quelvo::GSTZ::Tool::Report
