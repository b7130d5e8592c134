#include "core/StringHelper.h"

namespace Quelvo {

namespace {

// Length of the XML-invalid run starting at i: 0 when text[i] may stay.
inline int invalidAt(const QChar *s, int i, int n)
{
    const ushort c = s[i].unicode();
    if (c < 0x20)
        return (c == 0x9 || c == 0xA || c == 0xD) ? 0 : 1;
    if (c < 0xD800)
        return 0;
    if (c <= 0xDBFF) // high surrogate: valid only when a low one follows
        return (i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode())) ? 0 : 1;
    if (c <= 0xDFFF) // low surrogate: valid only after a high one
        return (i > 0 && QChar::isHighSurrogate(s[i - 1].unicode())) ? 0 : 1;
    return (c == 0xFFFE || c == 0xFFFF) ? 1 : 0;
}

} // namespace

bool StringHelper::hasXmlInvalid(const QString &text)
{
    const QChar *s = text.constData();
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        if (invalidAt(s, i, n))
            return true;
    }
    return false;
}

QString StringHelper::xmlSafe(const QString &text)
{
    if (!hasXmlInvalid(text))
        return text;
    const QChar *s = text.constData();
    const int n = text.size();
    QString out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        if (!invalidAt(s, i, n))
            out.append(s[i]);
    }
    return out;
}

QString StringHelper::normalized(const QString &text, bool strict)
{
    // Remove first: normalisation must not see unpaired surrogates.
    QString t = xmlSafe(text).normalized(QString::NormalizationForm_C);
    return strict ? t.trimmed() : t;
}

} // namespace Quelvo
