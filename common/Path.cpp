#include "common/Path.h"

#include <QHash>

namespace Quelvo {

namespace {

bool isFormCharacter(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char('[') || c == QLatin1Char(']')
            || c == QLatin1Char('"') || c == QLatin1Char('\\') || c.isSpace();
}

bool isPlainName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (isFormCharacter(c))
            return false;
    }
    return true;
}

// Reads one step at @p i of @p text into @p out: a plain name, or a quoted one, then an index.
bool readStep(QStringView text, qsizetype &i, Path::Step &out)
{
    const qsizetype n = text.size();
    if (i + 1 < n && text.at(i) == QLatin1Char('[') && text.at(i + 1) == QLatin1Char('"')) {
        i += 2;
        for (;; ++i) {
            if (i >= n)
                return false;
            const QChar c = text.at(i);
            if (c == QLatin1Char('"'))
                break;
            if (c == QLatin1Char('\\')) {
                if (++i >= n)
                    return false;
            }
            out.name += text.at(i);
        }
        if (++i >= n || text.at(i) != QLatin1Char(']'))
            return false;
        ++i;
        // A quoted name is one a plain step could not carry.
        if (isPlainName(out.name))
            return false;
    } else {
        const qsizetype start = i;
        while (i < n && !isFormCharacter(text.at(i)))
            ++i;
        if (i == start)
            return false;
        out.name = text.mid(start, i - start).toString();
    }
    if (i < n && text.at(i) == QLatin1Char('[')
        && (i + 1 >= n || text.at(i + 1) != QLatin1Char('"'))) {
        qint64 index = 0;
        qsizetype j = i + 1;
        // No leading zero and no more digits than an int holds: text() writes neither.
        while (j < n && text.at(j) >= QLatin1Char('0') && text.at(j) <= QLatin1Char('9')) {
            if (j - i > 9 || (j == i + 1 && text.at(j) == QLatin1Char('0')))
                return false;
            index = index * 10 + (text.at(j).unicode() - '0');
            ++j;
        }
        if (j == i + 1 || j >= n || text.at(j) != QLatin1Char(']'))
            return false;
        out.index = int(index);
        i = j + 1;
    }
    return true;
}

} // namespace

Path::Path(const QString &root) : m_steps {Step {root, 0}} { }

Path Path::fromText(QStringView text, bool *ok)
{
    Path path;
    qsizetype i = 0;
    bool good = !text.isEmpty();
    while (good && i < text.size()) {
        const bool quoted = text.at(i) == QLatin1Char('[');
        if (!path.isEmpty() && !quoted) {
            good = text.at(i) == QLatin1Char('.');
            ++i;
        }
        Step step;
        good = good && readStep(text, i, step);
        path.m_steps.append(step);
    }
    if (!good)
        path = Path();
    if (ok)
        *ok = good;
    return path;
}

QString Path::text() const
{
    QString t;
    for (const Step &s : m_steps) {
        if (!isPlainName(s.name)) {
            QString escaped = s.name;
            escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
            escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
            t += QStringLiteral("[\"") + escaped + QStringLiteral("\"]");
        } else {
            if (!t.isEmpty())
                t += QLatin1Char('.');
            t += s.name;
        }
        if (s.index > 0)
            t += QLatin1Char('[') + QString::number(s.index) + QLatin1Char(']');
    }
    return t;
}

Path Path::child(const QString &name) const
{
    Path p = *this;
    p.m_steps.append(Step {name, 0});
    return p;
}

Path Path::item(int position) const
{
    Path p = *this;
    if (!p.m_steps.isEmpty())
        p.m_steps.last().index = position;
    return p;
}

Path Path::parent() const
{
    Path p = *this;
    if (p.m_steps.isEmpty())
        return p;
    if (p.m_steps.last().index > 0)
        p.m_steps.last().index = 0;
    else
        p.m_steps.removeLast();
    return p;
}

QVector<Path> Path::selfAndAbove() const
{
    QVector<Path> out;
    for (Path p = *this; !p.isEmpty(); p = p.parent())
        out.append(p);
    return out;
}

bool Path::contains(const Path &other) const
{
    const qsizetype n = m_steps.size();
    if (n == 0 || other.m_steps.size() < n)
        return false;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (m_steps.at(i) != other.m_steps.at(i))
            return false;
    }
    // A list contains its items; an item only itself and what lies below it.
    const Step &mine = m_steps.at(n - 1);
    const Step &theirs = other.m_steps.at(n - 1);
    return mine.name == theirs.name && (mine.index == 0 || mine.index == theirs.index);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
size_t qHash(const Path &path, size_t seed)
#else
uint qHash(const Path &path, uint seed)
#endif
{
    for (const Path::Step &s : path.steps())
        seed = ::qHash(s.name, seed) ^ ::qHash(s.index, seed + 0x9e3779b9U);
    return seed;
}

} // namespace Quelvo
