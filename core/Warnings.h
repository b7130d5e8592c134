#pragma once
// The one way the library's own operations warn: to the receiver a host set on the current
// thread (a collector of findings), or else to Qt's log, as qWarning() writes it.

#include "core/quelvo_core_export.h"

#include <QDebug>
#include <QString>

namespace Quelvo {

/// The finding kinds that layers below the findings raise, numbered as Quelvo::Finding::Kind
/// numbers them (common/Finding.h checks that the two agree).
namespace WarningKind {
/// An item beyond a list's limit: dropped (Finding::Kind::OverLimit).
inline constexpr int OverLimit = 5;
} // namespace WarningKind

/// What takes the library's warnings on one thread in place of Qt's log.
class QUELVO_CORE_EXPORT WarningReceiver
{
public:
    virtual ~WarningReceiver();
    /// One warning: @p kind is a Quelvo::Finding::Kind, @p where the path or the type that
    /// raised it, @p message the text Qt's log would show (empty for a notice, which only a
    /// receiver gets), @p detail what a finding says.
    virtual void receive(int kind, const QString &where, const QString &message,
                         const QString &detail) = 0;
};

/// Where an operation that walks a document is, for the warnings its leaves raise meanwhile:
/// their findings get this path in place of the leaf's type.
class QUELVO_CORE_EXPORT WarningPlace
{
public:
    virtual ~WarningPlace();
    /// The path of the place, built only when a warning is received.
    virtual QString path() const = 0;
};

/// The place of the current thread, or null. Set and reset by a reader around each leaf.
QUELVO_CORE_EXPORT const WarningPlace *&threadWarningPlace();

/// The receiver of the current thread, or null: Qt's log. Set and reset by a collector
/// (Quelvo::GSTZ::WarningCollector), which restores the one before it.
QUELVO_CORE_EXPORT WarningReceiver *&threadWarningReceiver();

/// A warning of the library: to the thread's receiver, else to Qt's log as the text @p message.
QUELVO_CORE_EXPORT void libraryWarning(int kind, const QString &where, const QString &message,
                                       const QString &detail = QString());

/// What only a receiver is told: a value dropped without a warning in Qt's log (an unknown
/// name, an invalid date); nothing happens when no receiver is set.
QUELVO_CORE_EXPORT void libraryNotice(int kind, const QString &where, const QString &detail);

namespace Detail {

/// @p parts as QDebug streams them into a warning, quotes and spaces included: the same text
/// as QMessageLogger().warning() << parts... writes.
template<class... Parts>
QString debugText(const Parts &...parts)
{
    QString out;
    {
        QDebug d(&out);
        ((d << parts), ...);
    }
    if (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

} // namespace Detail

} // namespace Quelvo
