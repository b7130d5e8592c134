#include "Warnings.h"

namespace Quelvo {

WarningReceiver::~WarningReceiver() = default;

WarningReceiver *&threadWarningReceiver()
{
    // Per thread: a collector sees what its own thread's operations warn about, no other's.
    thread_local WarningReceiver *receiver = nullptr;
    return receiver;
}

void libraryWarning(int kind, const QString &where, const QString &message, const QString &detail)
{
    if (WarningReceiver *r = threadWarningReceiver()) {
        r->receive(kind, where, message, detail);
        return;
    }
    QMessageLogger().warning().noquote() << message;
}

void libraryNotice(int kind, const QString &where, const QString &detail)
{
    if (WarningReceiver *r = threadWarningReceiver())
        r->receive(kind, where, QString(), detail);
}

} // namespace Quelvo
