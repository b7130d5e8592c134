#pragma once
// What the library may log while it reads hostile input, for every fuzz property.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Quelvo::GSTZ::Fuzz {

/// Collects, while it lives, every message that is not one of the warnings the library gives
/// for bad input (a number that does not convert, a list beyond its limit, a refused negative
/// value). Such a message is a breach.
class MessageScope
{
public:
    MessageScope();
    ~MessageScope();
    MessageScope(const MessageScope &) = delete;
    MessageScope &operator=(const MessageScope &) = delete;

    /// The first unexpected message, or an empty text.
    QString firstUnexpected() const;

private:
    QtMessageHandler m_previous;
};

} // namespace Quelvo::GSTZ::Fuzz
