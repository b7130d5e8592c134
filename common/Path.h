#pragma once
// A place in a declaration as steps, and the text findings name it by.

#include "common/quelvo_common_export.h"

#include <QString>
#include <QStringView>
#include <QVector>

#include <qglobal.h>

namespace Quelvo {

/// A place in a declaration: the root element and the members below it, each with, for an item
/// of a list, its position counted from 1. Its text() is the form of Finding::path, and
/// fromText() reads that form back, so that a host or a tool can place a finding without
/// parsing the text itself.
class QUELVO_COMMON_EXPORT Path
{
public:
    /// One step: a member's name (a list's JSON key, "Zerl_Array"), or a key a document held.
    struct Step
    {
        QString name; ///< the member's name or JSON key, or the document's key
        int index = 0; ///< the item's position from 1; 0 for no item

        /// The same name and position.
        bool operator==(const Step &o) const { return index == o.index && name == o.name; }
        /// Another name or position.
        bool operator!=(const Step &o) const { return !(*this == o); }
    };

    /// No place: no step.
    Path() = default;
    /// The root element @p root ("E21").
    explicit Path(const QString &root);

    /// The path that @p text names ("E21.GewSt1D_BS_Array[2].BS", quoted keys as text() writes
    /// them); an empty path, and @p ok false, for a text that text() does not write.
    static Path fromText(QStringView text, bool *ok = nullptr);
    /// "E21.GewSt1D_BS_Array[2].BS"; a name that is empty or holds a character of this form (a
    /// dot, a bracket, a quote, a backslash, a blank) stands quoted in brackets: E21["a.b"].
    QString text() const;

    /// This path and then member @p name.
    Path child(const QString &name) const;
    /// This path at item @p position (from 1) of the list it ends in.
    Path item(int position) const;
    /// One step up: an item's list, a member's record; no place above the root.
    Path parent() const;
    /// This path and each place above it, the nearest first, the root last.
    QVector<Path> selfAndAbove() const;
    /// Whether @p other is this place or lies below it.
    bool contains(const Path &other) const;

    /// No place: no step.
    bool isEmpty() const { return m_steps.isEmpty(); }
    /// The steps from the root.
    const QVector<Step> &steps() const { return m_steps; }
    /// The last step; a default Step for no place.
    Step last() const { return m_steps.isEmpty() ? Step() : m_steps.last(); }

    /// The same steps.
    bool operator==(const Path &o) const { return m_steps == o.m_steps; }
    /// Other steps.
    bool operator!=(const Path &o) const { return !(*this == o); }

private:
    QVector<Step> m_steps;
};

/// A hash of @p path for QHash and QSet.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
QUELVO_COMMON_EXPORT size_t qHash(const Path &path, size_t seed = 0);
#else
QUELVO_COMMON_EXPORT uint qHash(const Path &path, uint seed = 0);
#endif

} // namespace Quelvo
