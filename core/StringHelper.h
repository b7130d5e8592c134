#pragma once

#include "core/quelvo_core_export.h"

#include <QString>

namespace Quelvo {

/// Text helpers shared by every declaration of the family.
class QUELVO_CORE_EXPORT StringHelper
{
public:
    /// Nothing to assign: the class holds no state.
    StringHelper &operator=(const StringHelper &) { return *this; }
    /// Nothing to assign: the class holds no state.
    StringHelper &operator=(StringHelper &&) noexcept { return *this; }

    /// The text in Unicode normalisation form C, without the characters XML 1.0 cannot carry;
    /// with @p strict, also without white space at both ends.
    static QString normalized(const QString &text, bool strict);

    /// The text without the characters XML 1.0 cannot carry (C0 controls other than tab, line
    /// feed and carriage return, U+FFFE, U+FFFF, unpaired surrogates). Returns @p text itself,
    /// shared and unchanged, when it holds none of them.
    static QString xmlSafe(const QString &text);

    /// True when @p text holds a character that xmlSafe() would remove.
    static bool hasXmlInvalid(const QString &text);
};

} // namespace Quelvo
