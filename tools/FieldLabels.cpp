/*
 * Looks up a member's label in the catalogue and, where asked, translates it in the context "gstz
 * labels"; a place is answered through the name of its last step.
 */
#include "FieldLabels.h"

#include "Schema.h"
#include "gstz/Catalogue.h"

#include <QCoreApplication>

namespace Quelvo::GSTZ::Tool {

const char *fieldLabelSource(QStringView member)
{
    // Only the local view is shortened: "Zerl_Array" is looked up as "Zerl".
    if (member.endsWith(QLatin1String("_Array")))
        member.chop(6);
    const Schema::CatalogueEntry *entry = Schema::catalogueEntry(member);
    return entry ? entry->label : nullptr;
}

QString fieldLabel(QStringView member)
{
    const char *source = fieldLabelSource(member);
    return source ? QCoreApplication::translate("gstz labels", source) : QString();
}

const char *fieldLabelSource(const Quelvo::Path &place)
{
    return place.isEmpty() ? nullptr : fieldLabelSource(place.last().name);
}

QString fieldLabel(const Quelvo::Path &place)
{
    const char *source = fieldLabelSource(place);
    return source ? QCoreApplication::translate("gstz labels", source) : QString();
}

} // namespace Quelvo::GSTZ::Tool
