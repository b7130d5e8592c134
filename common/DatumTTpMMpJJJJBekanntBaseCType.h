#pragma once

#include "Facets.h"
#include "ValueElement.h"
#include "common/quelvo_common_export.h"

#include <QDate>

namespace Quelvo::EXML {

/// A known date, written "dd.MM.yyyy" in XML and JSON. Text that is no such date reads as the
/// null date (empty). Years outside 1 to 9999 have no such text and are not kept by JSON.
struct DatumTTpMMpJJJJBekanntBaseCType_Traits
{
    using Value = QDate;
    static constexpr const char *typeName() { return "DatumTTpMMpJJJJBekanntBaseCType"; }
    using Facets = NoFacets;
    static bool isDefault(const QDate &v) { return v.isNull(); }
    static QString toText(const QDate &v);
    static QDate fromText(const QString &t);
    static QString toXMLText(const QDate &v) { return toText(v); }
};

/// A date leaf: a QDate, written and stored as "dd.MM.yyyy"; a null date is empty.
using DatumTTpMMpJJJJBekanntBaseCType = ValueElement<DatumTTpMMpJJJJBekanntBaseCType_Traits>;
extern template class QUELVO_COMMON_EXPORT ValueElement<DatumTTpMMpJJJJBekanntBaseCType_Traits>;

} // namespace Quelvo::EXML
