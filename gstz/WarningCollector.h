#pragma once
// Collecting the library's own warnings as findings, for a host that wants to learn what a
// value set in code or a document read lost, without a message handler of its own.

#include "common/Finding.h"
#include "core/Warnings.h"
#include "gstz/quelvo_gstz_export.h"

namespace Quelvo::GSTZ {

/// While it lives, gathers the warnings the library's own operations raise on the current
/// thread as findings, in place of Qt's log (which then gets none of them): a number text that
/// does not convert (BadNumber), a value beyond the type (BadNumber, Range), an item beyond a
/// list's limit (OverLimit), an enumeration value without its XML code (BadEnumeration); and,
/// beyond what Qt's log ever showed, an enumerator name or a date that a setter drops as empty
/// (BadEnumeration, BadDate). Each finding's path is the leaf's type (the operations of a leaf
/// know no place in a tree), or the list's for a list. Other threads, and Qt's own warnings,
/// are not touched. Collectors nest: the innermost gathers, and the one before it is restored
/// when it ends. Memory is bounded: the first @p keep findings are kept, the rest only counted.
class QUELVO_GSTZ_EXPORT WarningCollector
{
public:
    /// Starts gathering on the current thread; keeps at most @p keep findings.
    explicit WarningCollector(int keep = 1000);
    /// Stops gathering: the thread's warnings go where they went before.
    ~WarningCollector();
    WarningCollector(const WarningCollector &) = delete;
    WarningCollector &operator=(const WarningCollector &) = delete;

    /// The findings kept so far, in the order raised.
    const Quelvo::Findings &findings() const;
    /// The texts Qt's log would have shown for the findings kept, in order (notices have none).
    const QStringList &messages() const;
    /// How many warnings and notices came, kept or not.
    int count() const;
    /// How many came beyond the ones kept.
    int dropped() const;
    /// Forgets what was gathered; gathering goes on.
    void clear();

private:
    class Receiver : public Quelvo::WarningReceiver
    {
    public:
        explicit Receiver(WarningCollector *owner) : m_owner(owner) { }
        void receive(int kind, const QString &where, const QString &message,
                     const QString &detail) override;

    private:
        WarningCollector *m_owner;
    };

    Receiver m_receiver;
    Quelvo::WarningReceiver *m_previous;
    Quelvo::Findings m_findings;
    QStringList m_messages;
    int m_keep;
    int m_count = 0;
};

} // namespace Quelvo::GSTZ
