#pragma once
// The fields gstz summary shows: each by its place, how it stands in its section and how its
// value is read from the typed tree. The one table from a field the catalogue marks for the
// summary (FieldRole::Summary) to what shows it.

#include "EnumText.h"
#include "Schema.h"
#include "SummaryLayout.h"

#include "common/Path.h"

#include <QString>
#include <QVector>

namespace Quelvo::GSTZ::Tool::SummaryFields {

/// What stands for a value that would not be written: "-".
inline QString none()
{
    return QStringLiteral("-");
}

/// A leaf as written to XML, or "-" when it would not be written.
template<class Leaf>
QString text(const Leaf &leaf)
{
    return leaf.isEmptyXML() ? none() : leaf.toXMLString();
}

/// How the summary speaks to its reader. In English: figures as "1,380,000", an enumeration as
/// its code and enumerator ("01 Veranlagung"), the parts' columns by element. A German reader
/// gets "1.380.000", the enumeration as text ("1 = § 29 Abs. 1 Nr. 1 GewStG (Regelfall)") and
/// every column by its label. No line is wider than @c width columns.
struct Style
{
    QChar group;
    bool readable = false;
    int width = 80;

    QString figure(const Schema::ExactNumber &n) const { return n.toString(group); }

    template<class Leaf>
    QString coded(const Leaf &leaf) const
    {
        if (leaf.isEmptyXML())
            return none();
        const QString name = leaf.toString();
        if (readable)
            return enumShown(leaf.toXMLString(), name);
        return name.isEmpty() || name == leaf.toXMLString()
                ? leaf.toXMLString()
                : leaf.toXMLString() + QLatin1Char(' ') + name;
    }

    /// The head of the parts' column of the member at @p place: its element, or its label.
    QString column(const Quelvo::Path &place) const;
};

/// How a field stands in its section.
enum class Stand {
    Row, ///< a row of its own: a label, then the value
    Joined, ///< in the row before, behind ", "
    Beside, ///< beside the field before, behind " " (a town after its postal code)
    Heading, ///< the heading of the table of the list in it
    Column, ///< a column of its list's table, one row per item
    Figures, ///< the figures per scale index: columns the figures' analysis gives
};

/// One field the summary shows.
struct Field
{
    /// Its place; an item of a list at its first position stands for every item.
    Quelvo::Path place;
    Stand stand = Stand::Row;
    /// Whose label heads its row or column: the field's own, or that of a place beside it.
    Quelvo::Path head;
    /// A head of the summary's own in place of a label, kept by QT_TRANSLATE_NOOP("gstz", ...).
    const char *ownHead = nullptr;
    /// How its column stands and gives way, for a Column.
    SummaryLayout::Column shape;
    /// Its value as the summary writes it, of item @p item (from 0) of the list it lies in;
    /// nullptr for the heading and the figures, which the summary lays out itself.
    QString (*value)(const Declaration &d, const Schema::FigureAnalysis &a, const Style &style,
                     int item) = nullptr;
};

/// Every field the summary shows, in schema order (the catalogue's), made once.
const QVector<Field> &fields();

/// The fields of fields() that lie in @p place and stand as @p stand.
QVector<Field> fieldsIn(const Quelvo::Path &place, Stand stand);

} // namespace Quelvo::GSTZ::Tool::SummaryFields
