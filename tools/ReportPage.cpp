#include "ReportPage.h"
#include "Schema.h"

#include "gstz/Figures.h"

#include <QCoreApplication>
#include <QLocale>

namespace Quelvo::GSTZ::Tool::Report {

namespace {

// U+20AC takes the three-byte branch and gives E2 82 AC. The caller must not pass surrogates,
// which UTF-8 does not allow; appendEscaped() has replaced them by then.
void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

/// The reference HTML needs for a markup character, else nullptr.
const char *reference(char32_t c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&#39;";
    default:
        return nullptr;
    }
}

// Tab, line feed and carriage return are the control characters let through. The mask test catches
// the last two code points of every plane, such as U+FFFE and U+1FFFF.
bool carriedByHtml(char32_t c)
{
    return !((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x7F && c < 0xA0)
             || (c & 0xFFFE) == 0xFFFE || (c >= 0xFDD0 && c <= 0xFDEF));
}

/// @p digits (no sign) in groups of three, from the right.
QString grouped(QStringView digits, const QString &separator)
{
    if (separator.isEmpty())
        return digits.toString();
    QString out;
    const qsizetype n = digits.size();
    // A separator goes where the number of digits left is a multiple of three: in "1380000" before
    // positions 1 and 4, giving "1.380.000". The test for i > 0 keeps "138000" from starting with
    // one.
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits.at(i);
    }
    return out;
}

} // namespace

void appendEscaped(QByteArray &out, QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        // A valid pair becomes one code point and uses up two units. A surrogate without its
        // partner becomes U+FFFD.
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(c)) {
            c = 0xFFFD;
        }
        if (const char *ref = reference(c)) {
            out += ref;
            continue;
        }
        appendUtf8(out, carriedByHtml(c) ? c : 0xFFFD);
    }
}

QString translated(const char *text)
{
    return QCoreApplication::translate("gstz report", text);
}

QByteArray idOf(const Quelvo::Path &place)
{
    // Only members are shown, and their names need no quoting: a step's name stands as it is.
    QByteArray id;
    for (const Quelvo::Path::Step &step : place.steps()) {
        if (!id.isEmpty())
            id += '.';
        id += step.name.toUtf8();
        if (step.index > 0)
            id += '-' + QByteArray::number(step.index);
    }
    return id;
}

// Without a translation the source text "en" comes back, which selects plain digits.
Numbers Numbers::ofPage()
{
    //: The language code of the page: the translation's own ("de").
    return Numbers(QCoreApplication::translate("gstz report", "en"));
}

Numbers::Numbers(const QString &language)
{
    // Every language writes numbers as its readers do; English is spelled out, so that the page
    // does not depend on the locale data of a Qt version. Machines read the figures from
    // gstz summary --json.
    if (language == QLatin1String("en")) {
        m_group = QStringLiteral(",");
        return;
    }
    const QLocale locale(language);
    m_group = QString(locale.groupSeparator());
    m_decimal = QString(locale.decimalPoint());
}

QString Numbers::figure(const QString &decimal) const
{
    // The sign is taken off before grouping, because it would count as a digit: "-138000" would
    // become "-.138.000".
    const bool negative = decimal.startsWith(QLatin1Char('-'));
    const QStringView digits = QStringView(decimal).mid(negative ? 1 : 0);
    return (negative ? QStringLiteral("-") : QString()) + grouped(digits, m_group);
}

QString Numbers::figure(qint64 value) const
{
    return figure(QString::number(value));
}

QString Numbers::difference(const QString &decimal) const
{
    // Zero gets no sign, so "5" becomes "+5" while "0" and "-5" stay as they are.
    const bool positive = !decimal.startsWith(QLatin1Char('-')) && decimal != QLatin1String("0");
    return (positive ? QStringLiteral("+") : QString()) + figure(decimal);
}

QString Numbers::share(qint64 hundredths) const
{
    return Schema::shareText(int(hundredths), m_decimal.at(0));
}

void Page::value(const QString &s)
{
    out += "<bdi>";
    appendEscaped(out, s);
    out += "</bdi>";
}

void Page::open(const char *tag, const QByteArray &id, const char *attributes)
{
    out += '<';
    out += tag;
    if (!id.isEmpty()) {
        out += " id=\"";
        out += id;
        out += '"';
    }
    out += attributes;
    if (!id.isEmpty() && m_wanted.contains(id))
        m_anchors.insert(id, Anchor {out.size(), out.size() + 1});
    out += '>';
}

// Does nothing for an id that was not opened or that no finding may point at, so callers need not
// check first.
void Page::markHere(const QByteArray &id)
{
    const auto it = m_anchors.find(id);
    if (it != m_anchors.end())
        it->mark = out.size();
}

} // namespace Quelvo::GSTZ::Tool::Report
