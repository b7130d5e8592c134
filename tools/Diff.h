#pragma once

#include "gstz/v2020/E21_CType.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Quelvo::GSTZ::Tool {

/// One difference between two declarations. @p before and @p after are a leaf's JSON value or
/// alias (a string), a list item or record added or removed (its JSON object), an item that
/// moved (its positions, numbers), or null for "not there".
struct Change
{
    QString path;
    QJsonValue before;
    QJsonValue after;
};

/// What changed from @p a to @p b, compared as their XML compares: each tree is taken as its
/// XML reads back, so what the XML cannot carry is no difference. In schema order; municipality
/// parts are matched by their "Gemeinde" number and scales by their index where these are
/// unique on both sides, the others by position among themselves (each such pair is named in
/// @p notes). Paths count the items of @p a, those of added items count in @p b.
QVector<Change> diffOf(const Quelvo::EXML::GSTZ::V2020::E21_CType &a,
                       const Quelvo::EXML::GSTZ::V2020::E21_CType &b, QStringList *notes);

/// One line "PATH: OLD -> NEW" per change: texts quoted, "(none)" for not there, positions as
/// [N], records as compact JSON.
QByteArray changeLines(const QVector<Change> &changes);

/// {"changes": [{"path": …, "old": …, "new": …}], "notes": [...]}, indented.
QByteArray changesJSON(const QVector<Change> &changes, const QStringList &notes);

} // namespace Quelvo::GSTZ::Tool
