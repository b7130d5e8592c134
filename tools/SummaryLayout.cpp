// The summary's text layout: measuring, padding and wrapping texts, and fitting a table to
// its room.
#include "SummaryLayout.h"

#include "Terminal.h"

#include <QTextBoundaryFinder>

namespace Quelvo::GSTZ::Tool::SummaryLayout {

/// The columns @p text takes on a terminal: one per character, none for a combining mark or
/// an invisible format character, two for a wide East Asian one.
int columnsOf(QStringView text)
{
    int n = 0;
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
            continue;
        case QChar::Other_Format:
            if (c != 0xad) // a soft hyphen is shown
                continue;
            break;
        default:
            break;
        }
        const bool wide = (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0xa4cf)
                || (c >= 0xac00 && c <= 0xd7a3) || (c >= 0xf900 && c <= 0xfaff)
                || (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xff60)
                || (c >= 0xffe0 && c <= 0xffe6) || (c >= 0x1f300 && c <= 0x1f64f)
                || (c >= 0x1f900 && c <= 0x1f9ff) || (c >= 0x20000 && c <= 0x3fffd);
        n += wide ? 2 : 1;
    }
    return n;
}

QString padded(const QString &text, int width, bool right)
{
    const QString fill(qMax(0, width - columnsOf(text)), QLatin1Char(' '));
    return right ? fill + text : text + fill;
}

/// @p word cut into pieces of at most @p width columns, never inside a character with its marks.
QStringList pieces(const QString &word, int width)
{
    QStringList out;
    QString piece;
    int used = 0;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    qsizetype from = 0;
    for (qsizetype to = graphemes.toNextBoundary(); to > 0; to = graphemes.toNextBoundary()) {
        const QString g = word.mid(from, to - from);
        const int w = columnsOf(g);
        if (used + w > width && !piece.isEmpty()) {
            out << piece;
            piece.clear();
            used = 0;
        }
        piece += g;
        used += w;
        from = to;
    }
    if (!piece.isEmpty() || out.isEmpty())
        out << piece;
    return out;
}

/// @p text in lines of at most @p width columns, broken between words; a word wider than that
/// is cut.
QStringList wrapped(const QString &text, int width)
{
    if (columnsOf(text) <= width)
        return {text};
    QStringList lines;
    QString line;
    int used = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int w = columnsOf(word);
        if (!line.isEmpty() && used + 1 + w <= width) {
            line += QLatin1Char(' ') + word;
            used += 1 + w;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line.clear();
        used = 0;
        if (w <= width) {
            line = word;
            used = w;
            continue;
        }
        QStringList cut = pieces(word, width);
        line = cut.takeLast();
        used = columnsOf(line);
        lines << cut;
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

/// The widest word of @p text, in columns.
int widestWord(const QString &text)
{
    int widest = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, columnsOf(word));
    return widest;
}

Table Table::of(const QVector<int> &picked) const
{
    QVector<Column> columns;
    for (int c : picked)
        columns << m_columns.at(c);
    Table t(columns);
    for (const Row &row : m_rows) {
        Row r {{}, row.label};
        bool beside = false; // a label row with nothing beside its label is left out
        for (int c : picked) {
            r.cells << row.cells.value(c);
            beside = beside || (r.cells.size() > 1 && !r.cells.last().isEmpty());
        }
        if (!row.label || beside)
            t.m_rows << r;
    }
    return t;
}

QString Table::render(const QString &indent, int room) const
{
    QVector<int> widths = natural();
    fit(widths, room - total(QVector<int>(widths.size(), 0), columnsOf(indent)));
    QString out;
    for (const Row &row : m_rows) {
        QVector<QStringList> lines;
        qsizetype height = 1;
        int span = 1; // the columns the first cell takes
        if (row.label) {
            int w = widths.value(0);
            while (span < row.cells.size() && w < columnsOf(row.cells.at(0))
                   && row.cells.at(span).isEmpty())
                w += 2 + widths.at(span++);
        }
        for (int c = 0; c < row.cells.size(); ++c) {
            int w = widths.at(c);
            for (int k = 1; c == 0 && k < span; ++k)
                w += 2 + widths.at(k);
            lines << (c > 0 && c < span ? QStringList() : wrapped(row.cells.at(c), w));
            height = qMax(height, qsizetype(lines.last().size()));
        }
        for (qsizetype l = 0; l < height; ++l) {
            QString line = indent;
            for (int c = 0; c < row.cells.size(); ++c) {
                if (c > 0 && c < span)
                    continue;
                int w = widths.at(c);
                for (int k = 1; c == 0 && k < span; ++k)
                    w += 2 + widths.at(k);
                if (c > 0)
                    line += QStringLiteral("  ");
                const bool right = m_columns.at(c).right && !(c == 0 && span > 1);
                line += padded(lines.at(c).value(l), w, right);
            }
            out += stripEnd(line) + QLatin1Char('\n');
        }
    }
    return out;
}

QString Table::stripEnd(QString line)
{
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

int Table::total(const QVector<int> &widths, int indent)
{
    int sum = indent + 2 * qMax(0, int(widths.size()) - 1);
    for (int w : widths)
        sum += w;
    return sum;
}

QVector<int> Table::natural() const
{
    QVector<int> widths(m_columns.size(), 0);
    for (const Row &row : m_rows) {
        for (int c = row.label ? 1 : 0; c < row.cells.size(); ++c)
            widths[c] = qMax(widths[c], columnsOf(row.cells.at(c)));
    }
    // A label wider than the cells it may run on over widens the first column.
    for (const Row &row : m_rows) {
        if (!row.label || row.cells.isEmpty())
            continue;
        int w = widths.value(0);
        for (int c = 1; c < row.cells.size() && row.cells.at(c).isEmpty(); ++c)
            w += 2 + widths.at(c);
        widths[0] += qMax(0, columnsOf(row.cells.at(0)) - w);
    }
    return widths;
}

void Table::fit(QVector<int> &widths, int room) const
{
    QVector<int> words(widths.size(), 0);
    for (const Row &row : m_rows) {
        for (int c = 0; c < row.cells.size(); ++c) {
            if (m_columns.at(c).yields > 0)
                words[c] = qMax(words[c], widestWord(row.cells.at(c)));
        }
    }
    int excess = -room;
    for (int w : widths)
        excess += w;
    constexpr int narrowest = 4;
    constexpr int levels = 3;
    for (int pass = 0; pass <= levels && excess > 0; ++pass) {
        // Pass N: the columns that yield at levels 1 to N + 1, down to their widest word;
        // the last pass: all of them down to a few columns, words cut.
        const auto floorOf = [&](int c) {
            const int yields = m_columns.at(c).yields;
            if (yields == 0 || (pass < levels && yields > pass + 1))
                return widths.at(c);
            return pass < levels ? qMin(widths.at(c), qMax(words.at(c), narrowest)) : narrowest;
        };
        while (excess > 0) {
            int widest = -1;
            for (int c = 0; c < widths.size(); ++c) {
                if (widths.at(c) > floorOf(c) && (widest < 0 || widths.at(c) > widths.at(widest)))
                    widest = c;
            }
            if (widest < 0)
                break;
            // Down to the next narrower column's width at once, so that a long text costs
            // a few steps, not one per column; columns of one width give way in turn.
            int next = floorOf(widest);
            for (int c = 0; c < widths.size(); ++c) {
                if (c != widest && widths.at(c) <= widths.at(widest) && widths.at(c) > next
                    && floorOf(c) < widths.at(c))
                    next = widths.at(c) == widths.at(widest) ? widths.at(c) - 1 : widths.at(c);
            }
            const int step = qMax(1, qMin(excess, widths.at(widest) - next));
            widths[widest] -= step;
            excess -= step;
        }
    }
}

} // namespace Quelvo::GSTZ::Tool::SummaryLayout
