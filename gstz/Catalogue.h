#pragma once
// The field catalogue: every member of every record of the declaration with its path, its
// element, its label and the roles the converter gives it, as the record headers declare them.
// `gstz fields`, the converter's labels and whatever picks fields by role look them up here.

#include "gstz/quelvo_gstz_export.h"

#include <QFlags>
#include <QString>
#include <QStringView>
#include <QVector>

namespace Quelvo::EXML::GSTZ::V2020 {

/// What the converter does with a field beyond reading and writing it.
enum class FieldRole : unsigned {
    Section = 0x1, ///< opens a group of the form: the header, general information, ...
    Summary = 0x2, ///< `gstz summary` shows it
    PartColumn = 0x4, ///< a column of the municipality parts' table (`gstz parts`, its CSV)
};
Q_DECLARE_FLAGS(FieldRoles, FieldRole)
Q_DECLARE_OPERATORS_FOR_FLAGS(FieldRoles)

/// The translation context of the labels: QCoreApplication::translate(labelContext, label),
/// with the converter's translations (gstz_de.qm) loaded.
inline constexpr char labelContext[] = "gstz labels";

/// One entry of the catalogue: a member of a record, or the root, or its version.
struct CatalogueEntry
{
    QString path; ///< JSON path as describeFields() writes it: "E21.GewSt1D_BS_Array[1..99999].BS"
    QString element; ///< the member's name, its XML element ("BS"; the root "E21", "Version")
    const char *label = nullptr; ///< short label in English, marked in labelContext
    FieldRoles roles; ///< the roles its mark names
    QString section; ///< the Section entry it lies in, or is ("Vorsatz"); empty above them
    QString meaning; ///< what it holds, as the member's doc comment says
};

/// Every entry, in schema order: the root, its version, then each member depth first; a list's
/// members follow the list's own entry.
QUELVO_GSTZ_EXPORT const QVector<CatalogueEntry> &catalogue();

/// The first entry, in schema order, of the member named @p element ("E4101009"; a name two
/// records share labels both alike); nullptr for a name no record has.
QUELVO_GSTZ_EXPORT const CatalogueEntry *catalogueEntry(QStringView element);

/// The entries with @p role, in schema order.
QUELVO_GSTZ_EXPORT QVector<CatalogueEntry> catalogueEntries(FieldRole role);

} // namespace Quelvo::EXML::GSTZ::V2020
