// The summary's text layout: the columns a text takes on a terminal, lines wrapped to a room,
// and tables whose columns give way when they are wider than it.
#pragma once

#include "Terminal.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

namespace Quelvo::GSTZ::Tool::SummaryLayout {

/// The columns @p text takes on a terminal: one per character, none for a combining mark or
/// an invisible format character, two for a wide East Asian one.
int columnsOf(QStringView text);

QString padded(const QString &text, int width, bool right);

/// @p text in lines of at most @p width columns, broken between words; a word wider than that
/// is cut.
QStringList wrapped(const QString &text, int width);

/// The widest word of @p text, in columns.
int widestWord(const QString &text);

/// How a column of a table stands and gives way when the table is wider than its room.
struct Column
{
    bool right = false; ///< aligned right (a figure)
    int yields = 0; ///< 0: never wraps; else wraps, the columns of 1 before those of 2 and 3
};

/// Columns padded to their widest cell; the columns flagged in @p right align right. Rendered
/// wider than its room, the columns that may wrap give way, the widest first: broken between
/// words down to their widest word, then cut, so that no line is wider than the room.
class Table
{
public:
    explicit Table(QVector<Column> columns) : m_columns(std::move(columns)) { }
    /// A row; a @p label row's first cell may run on over the empty cells after it.
    void add(const QStringList &row, bool label = false)
    {
        QStringList shown;
        for (const QString &cell : row)
            shown << visibleText(cell); // measured as the terminal will show it
        m_rows.append({shown, label});
    }
    /// Replaces the cell @p column of the first row.
    void setHead(int column, const QString &text) { m_rows[0].cells[column] = visibleText(text); }

    /// The table of the columns @p picked, in that order; a label row whose other cells are
    /// empty there is left out.
    Table of(const QVector<int> &picked) const;

    /// The columns it takes with no cell wrapped, @p indent included.
    int naturalWidth(int indent) const { return total(natural(), indent); }

    QString render(const QString &indent, int room) const;

private:
    struct Row
    {
        QStringList cells;
        bool label = false;
    };

    static QString stripEnd(QString line);

    static int total(const QVector<int> &widths, int indent);

    QVector<int> natural() const;

    /// Narrows the columns that yield until their widths add up to @p room: the widest first,
    /// each down to its widest word; then, where that is not enough, below it.
    void fit(QVector<int> &widths, int room) const;

    QVector<Row> m_rows;
    QVector<Column> m_columns;
};

} // namespace Quelvo::GSTZ::Tool::SummaryLayout
