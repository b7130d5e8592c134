/*
 * Diverts Qt's log output into one process-wide list while a MessageScope lives, leaving out
 * warnings with a known prefix. The constructor installs the handler and empties the list,
 * firstUnexpected() reads its head, and the destructor puts the previous handler back.
 */
#include "messages.h"

namespace Quelvo::GSTZ::Fuzz {

namespace {

QStringList &unexpectedMessages()
{
    static QStringList list;
    return list;
}

bool isKnownWarning(const QString &msg)
{
    static const QString prefixes[] = {
            QStringLiteral("\"QString::toInt() failed with\" "),
            QStringLiteral("\"QString::toUInt() failed with\" "),
            QStringLiteral("\"Arraygrenze \u00fcberschritten! Neues Item wird nicht angehaengt.\" "
                           "Quelvo::SafeArray<class "),
            QStringLiteral("Negative Werte nicht erlaubt."),
    };
    for (const QString &p : prefixes) {
        if (msg.startsWith(p))
            return true;
    }
    return false;
}

void collect(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    // A known prefix excuses a warning only; the same text at another level is kept.
    if (type != QtWarningMsg || !isKnownWarning(msg))
        unexpectedMessages() << msg.left(200);
}

} // namespace

MessageScope::MessageScope() : m_previous(qInstallMessageHandler(&collect))
{
    unexpectedMessages().clear();
}

MessageScope::~MessageScope()
{
    qInstallMessageHandler(m_previous);
}

QString MessageScope::firstUnexpected() const
{
    return unexpectedMessages().value(0);
}

} // namespace Quelvo::GSTZ::Fuzz
