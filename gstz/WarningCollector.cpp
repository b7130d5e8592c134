/*
 * Puts a receiver in the current thread's warning slot and turns each call into a finding. Each
 * collector restores the pointer it saved, so nested ones must end in reverse order, on the thread
 * that made them.
 */
#include "WarningCollector.h"

#include <QStringList>

namespace Quelvo::GSTZ {

// SafeArray, below the findings, names this kind by its number.
static_assert(int(Quelvo::Finding::Kind::OverLimit) == 5, "the list limit's finding kind");

WarningCollector::WarningCollector(int keep)
    : m_receiver(this), m_previous(Quelvo::threadWarningReceiver()), m_keep(qMax(0, keep))
{
    Quelvo::threadWarningReceiver() = &m_receiver;
}

WarningCollector::~WarningCollector()
{
    Quelvo::threadWarningReceiver() = m_previous;
}

const Quelvo::Findings &WarningCollector::findings() const
{
    return m_findings;
}

const QStringList &WarningCollector::messages() const
{
    return m_messages;
}

int WarningCollector::count() const
{
    return m_count;
}

int WarningCollector::dropped() const
{
    return m_count - int(m_findings.size());
}

void WarningCollector::clear()
{
    m_findings.clear();
    m_messages.clear();
    m_count = 0;
}

void WarningCollector::Receiver::receive(int kind, const QString &where, const QString &message,
                                         const QString &detail)
{
    WarningCollector &c = *m_owner;
    // Counted before the limit check, so dropped() can subtract: with m_keep 2 and five calls, it
    // gives 5 - 2 = 3.
    ++c.m_count;
    if (int(c.m_findings.size()) >= c.m_keep)
        return;
    c.m_findings.append(Quelvo::Finding {where, Quelvo::Finding::Kind(kind),
                                         detail.isEmpty() ? message : detail});
    // Notices add no text, so an index into m_messages need not match one in m_findings.
    if (!message.isEmpty())
        c.m_messages.append(message);
}

} // namespace Quelvo::GSTZ
