#pragma once

#include "Schema.h"
#include "common/Path.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Quelvo::GSTZ::Tool {

/// One difference between two declarations. @p before and @p after are a leaf's value as the
/// form shows it or its alias (a string), a list item or record added or removed (its JSON
/// object, each leaf's value as the form shows it), an item that moved (its positions, numbers),
/// or null for "not there".
struct Change
{
    Quelvo::Path path; ///< E21.GewSt1D_BS_Array[3].BS.E4101002
    QJsonValue before;
    QJsonValue after;
    /// The municipality part the change lies in or is (an empty path for none), and what a
    /// person knows it by, its key and town (" (14511000 Chemnitz)"; empty for neither): the
    /// place reads E21.GewSt1D_BS_Array[3] (14511000 Chemnitz).BS.E4101002.
    Quelvo::Path named;
    QString name;
    bool wholePart = false; ///< a municipality part added or removed
    /// For the number ("Gemeinde") of a municipality part on both sides, the part's position in
    /// A from 0, so that the lines say a run of parts renumbered by one offset once; else -1.
    int part = -1;
};

/// What changed from @p a to @p b, compared as their XML compares: each tree is taken as its
/// XML reads back, so what the XML cannot carry is no difference. In schema order. Municipality
/// parts are one only by the same municipality key, or, both without one, by their "Gemeinde"
/// number and then by position; a key repeated pairs its parts by number, then position. Scales
/// are matched by their index, then by position. Each pair not matched by its key is named in
/// @p notes. Paths count the items of @p a, those of added items count in @p b.
QVector<Change> diffOf(const Declaration &a, const Declaration &b, QStringList *notes);

/// One line "PLACE: OLD -> NEW" per change: texts quoted, "(none)" for not there, positions as
/// [N], records as compact JSON; a municipality part removed is "PLACE: removed". Parts next to
/// each other whose numbers all moved by one offset are one line, where the first one's number
/// stands: PART..[N] (KEY TOWN).Gemeinde: "FIRST".."LAST" -> "FIRST'".."LAST'" (OFFSET).
QByteArray changeLines(const QVector<Change> &changes);

/// {"changes": [{"path": …, "old": …, "new": …}], "notes": [...]}, indented: the path as it
/// counts, without the names of the parts.
QByteArray changesJSON(const QVector<Change> &changes, const QStringList &notes);

} // namespace Quelvo::GSTZ::Tool
