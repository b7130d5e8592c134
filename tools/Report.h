#pragma once

#include "gstz/v2020/E21_CType.h"
#include "record/Finding.h"

#include <QByteArray>
#include <QString>

namespace Quelvo::GSTZ::Tool {

/// One self-contained HTML5 page of @p declaration for a person to look at before it is sent:
/// the findings at the top, each linked to the place it concerns (marked there), then the
/// header, the company, the apportionment settings with their scales, the assistance and the
/// municipality parts with their shares per scale, and a bar chart per scale. Nothing is loaded
/// from outside and no script runs; every text of the document is escaped. The labels come
/// through QCoreApplication::translate() in the context "gstz report"; the bytes depend on
/// nothing else (no locale, no time).
QByteArray reportOf(const Quelvo::EXML::GSTZ::V2020::E21_CType &declaration,
                    const Quelvo::Findings &findings);

} // namespace Quelvo::GSTZ::Tool
