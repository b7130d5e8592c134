#include "gstz/Translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace Quelvo::GSTZ {

QTranslator *installTranslation(const QLocale &locale)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    // The .qm files are built into the library, so that a host needs no path to find them.
    auto *translator = new QTranslator(app);
    if (!translator->load(locale, QStringLiteral("quelvo_gstz"), QStringLiteral("_"),
                          QStringLiteral(":/quelvo_gstz/translations"))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace Quelvo::GSTZ
