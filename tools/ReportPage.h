#pragma once
// The page builder of gstz report: escaping, the page's numbers in its language, element ids
// and the anchors that findings point at.

#include "common/Path.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Quelvo::GSTZ::Tool::Report {

/// Appends @p text as HTML text or attribute value, UTF-8. Markup characters become references;
/// what HTML may not carry (controls, lone surrogates, noncharacters) becomes U+FFFD, so that the
/// bytes do not depend on how a Qt version encodes it.
void appendEscaped(QByteArray &out, QStringView text);

/// A text of the page itself, kept by QT_TRANSLATE_NOOP("gstz report", …), in the user's language.
QString translated(const char *text);

/// The id of the page element that shows place @p place: its text with the list positions as
/// "-N" ("E21.GewSt1D_BS_Array-2.BS"), so that a fragment needs no escaping.
QByteArray idOf(const Quelvo::Path &place);

/// How the page writes its numbers: in the page's language, its digit groups and decimal sign
/// ("1,380,000" and "56.33" in English, "1.380.000" and "56,33" in German). Taken from the
/// page's language code alone, so that the bytes depend on the translation, not the locale.
class Numbers
{
public:
    /// The style of the language the "gstz report" translation names.
    static Numbers ofPage();
    /// @p language as a language code ("en", "de").
    explicit Numbers(const QString &language);

    /// A whole number given as decimal text (a sign, then digits), grouped: "-1.380.000".
    QString figure(const QString &decimal) const;
    QString figure(qint64 value) const;
    /// The same with a "+" before a positive number: a difference.
    QString difference(const QString &decimal) const;
    /// @p hundredths of a percent as a share with two decimals: "56,33".
    QString share(qint64 hundredths) const;

private:
    QString m_group;
    QString m_decimal = QStringLiteral(".");
};

/// Where a finding can point: the end of an element's start tag (for its flag) and the place of
/// its mark.
struct Anchor
{
    qsizetype attributes = -1;
    qsizetype mark = -1;
};

/// The body being written, with the places that findings point at. Only the ids some finding or
/// note may resolve to are remembered: the rest are never looked up.
class Page
{
public:
    Page(QSet<QByteArray> wanted, Numbers numbers)
        : numbers(std::move(numbers)), m_wanted(std::move(wanted))
    { }

    QByteArray out;
    const Numbers numbers;

    /// A text of the page's own, escaped.
    void text(const QString &s) { appendEscaped(out, s); }
    /// A text from the document, escaped and isolated, so that bidirectional controls or
    /// right-to-left letters in it cannot reorder what stands around it.
    void value(const QString &s);
    /// A label kept by QT_TRANSLATE_NOOP("gstz report", …), translated.
    void label(const char *source) { text(translated(source)); }

    /// True when a finding may point at @p id, so that an element which is written only for a
    /// finding (an empty field, an id on a cell) is written.
    bool wanted(const QByteArray &id) const { return m_wanted.contains(id); }

    /// <tag id="id" attributes>; the mark goes right after it unless markHere() moves it.
    void open(const char *tag, const QByteArray &id, const char *attributes = "");
    /// The mark of @p id goes here (inside the first cell of a row, say).
    void markHere(const QByteArray &id);
    bool has(const QByteArray &id) const { return m_anchors.contains(id); }
    Anchor anchor(const QByteArray &id) const { return m_anchors.value(id); }

private:
    QSet<QByteArray> m_wanted;
    QHash<QByteArray, Anchor> m_anchors;
};

} // namespace Quelvo::GSTZ::Tool::Report
