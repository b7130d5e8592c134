#pragma once

#include "gstz/quelvo_gstz_export.h"

#include <QLocale>

class QTranslator;

namespace Quelvo::GSTZ {

/// Installs the library's translation of its finding messages for the languages of @p locale
/// (German: "de") into the running application, so that checkJSON(), checkTree() and readXML()
/// word their messages in that language from then on; kinds and paths stay as they are. Call it
/// once, after the QCoreApplication is made:
///
///     QCoreApplication app(argc, argv);
///     Quelvo::GSTZ::installTranslation();   // the system's language, where there is one
///
/// Returns the translator, which belongs to the application (delete it to go back to English),
/// or nullptr, the messages staying English, when there is no application or no translation for
/// those languages. The library's own warnings in Qt's log keep their fixed texts.
QUELVO_GSTZ_EXPORT QTranslator *installTranslation(const QLocale &locale = QLocale());

} // namespace Quelvo::GSTZ
