#pragma once

#include "common/Path.h"

#include <QString>
#include <QStringView>

namespace Quelvo::GSTZ::Tool {

/// The short label of the member named @p member ("StNr", "E4101009", "Zerl", "GewSt1D_BS"; a
/// JSON key with "_Array" is taken without it), in English as the sources write it; nullptr for
/// a name no record of the declaration has. Every member of every record has one, and so has
/// the root, "E21". The texts are marked with QT_TRANSLATE_NOOP in the context "gstz labels".
const char *fieldLabelSource(QStringView member);

/// fieldLabelSource() in the user's language (QCoreApplication::translate, context
/// "gstz labels"); empty for a name no record has.
QString fieldLabel(QStringView member);

/// The label of the member that place @p place ends in (a list's label for an item of it),
/// in English as the sources write it; nullptr where the step is not a member.
const char *fieldLabelSource(const Quelvo::Path &place);

/// fieldLabelSource() of @p place in the user's language; empty where the step is not a member.
QString fieldLabel(const Quelvo::Path &place);

} // namespace Quelvo::GSTZ::Tool
