/*
 * Hands messages to the receiver that the current thread has set. Both accessors return a
 * reference to a thread-local pointer, so a caller sets and restores it by plain assignment. The
 * pointers own nothing: an object must outlive the time it is set.
 */
#include "Warnings.h"

namespace Quelvo {

WarningReceiver::~WarningReceiver() = default;
WarningPlace::~WarningPlace() = default;

const WarningPlace *&threadWarningPlace()
{
    thread_local const WarningPlace *place = nullptr;
    return place;
}

WarningReceiver *&threadWarningReceiver()
{
    // Per thread: a collector sees what its own thread's operations warn about, no other's.
    thread_local WarningReceiver *receiver = nullptr;
    return receiver;
}

void libraryWarning(int kind, const QString &where, const QString &message, const QString &detail)
{
    if (WarningReceiver *r = threadWarningReceiver()) {
        const WarningPlace *place = threadWarningPlace();
        // A set place takes precedence over the caller's type name.
        r->receive(kind, place ? place->path() : where, message, detail);
        return;
    }
    QMessageLogger().warning().noquote() << message;
}

void libraryNotice(int kind, const QString &where, const QString &detail)
{
    if (WarningReceiver *r = threadWarningReceiver()) {
        const WarningPlace *place = threadWarningPlace();
        r->receive(kind, place ? place->path() : where, QString(), detail);
    }
}

} // namespace Quelvo
