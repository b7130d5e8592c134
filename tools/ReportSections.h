#pragma once
// The sections of gstz report's form: the fields the catalogue marks as sections, each with the
// function that writes it.

#include "ReportFigures.h"

#include <QVector>

namespace Quelvo::GSTZ::Tool::Report {

/// One section of the page: the place of the field it shows, and what writes it.
struct Section
{
    Quelvo::Path place;
    void (*write)(Page &page, const Declaration &d, const FigureAnalysis &a) = nullptr;
};

/// The writer of each field that the catalogue marks as a section (FieldRole::Section), made
/// once: the one table from such a field to what shows it.
const QVector<Section> &sectionWriters();

/// The sections' places in the order the page shows them: the catalogue's sections in schema
/// order, the header ("Vorsatz") first, as the paper form prints it above the rest.
QVector<Quelvo::Path> sectionOrder();

/// Every section in sectionOrder(), each by its writer; the sections that lie in one record
/// below the root ("GewSt1D") stand together in a block with that record's id.
void formSections(Page &page, const Declaration &d, const FigureAnalysis &a);

} // namespace Quelvo::GSTZ::Tool::Report
