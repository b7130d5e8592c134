#include "Diff.h"

#include "gstz/XmlReader.h"
#include "record/RecordEngine.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamWriter>

#include <algorithm>
#include <type_traits>
#include <vector>

using namespace Quelvo::EXML::GSTZ::V2020;

namespace Quelvo::GSTZ::Tool {

namespace {

/// @p d as its XML reads back: what the XML cannot carry is gone, as for a declaration sent.
E21_CType asSent(const E21_CType &d)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    d.writeXML(writer);
    writer.writeEndDocument();
    E21_CType read;
    readXML(xml, read);
    return read;
}

// The key an item is matched by, and its name; other lists match by position.
QString keyOf(const GewSt1D_BS_67939_CType &part)
{
    return part.Gemeinde.isEmptyXML() ? QString() : part.Gemeinde.toXMLString();
}
QString keyOf(const Zerl_821636403_CType &scale)
{
    return scale.Zerlegungsmassstab.isEmptyXML() ? QString()
                                                 : scale.Zerlegungsmassstab.toXMLString();
}
QString keyOf(const Zerl_m1497392813_CType &scale)
{
    return scale.Zerlegungsmassstab.isEmptyXML() ? QString()
                                                 : scale.Zerlegungsmassstab.toXMLString();
}
template<class T>
QString keyOf(const T &)
{
    return QString();
}
QString keyName(const GewSt1D_BS_67939_CType *)
{
    return QStringLiteral("Gemeinde");
}
template<class T>
QString keyName(const T *)
{
    return QStringLiteral("Zerlegungsmassstab");
}

template<class N>
QJsonObject jsonOf(const N &node)
{
    QJsonObject json;
    node.writeJSON(json, false);
    return json;
}

/// The positions in @p sequence (a permutation of 0..n-1: where each matched item of A stands
/// among the matched items of B) that stay: a longest increasing run through it, and of those
/// the one that keeps the most items in place, so that a swap moves the two items swapped. The
/// others are the items that moved.
std::vector<bool> staying(const std::vector<int> &sequence)
{
    const int n = int(sequence.size());
    // Best run ending at each value: (length, items in place), over a Fenwick tree of prefix
    // maxima keyed by the value, with the position that reaches it.
    struct Best
    {
        int length = 0;
        int fixed = 0;
        int at = -1;
        bool operator<(const Best &o) const
        {
            return length != o.length ? length < o.length : fixed < o.fixed;
        }
    };
    std::vector<Best> tree(size_t(n) + 1);
    std::vector<int> previous(size_t(n), -1);
    Best overall;
    for (int k = 0; k < n; ++k) {
        const int value = sequence.at(k);
        Best before;
        for (int i = value; i > 0; i -= i & -i)
            before = std::max(before, tree.at(i));
        const Best here {before.length + 1, before.fixed + (value == k ? 1 : 0), k};
        previous[k] = before.at;
        for (int i = value + 1; i <= n; i += i & -i)
            tree[i] = std::max(tree.at(i), here);
        overall = std::max(overall, here);
    }
    std::vector<bool> kept(size_t(n), false);
    for (int k = overall.at; k >= 0; k = previous.at(k))
        kept[k] = true;
    return kept;
}

QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

class Differ
{
public:
    explicit Differ(QStringList *notes) : m_notes(notes) { }

    QVector<Change> changes;

    template<class R>
    void record(const R &x, const R &y, const QString &path)
    {
        Quelvo::Record::forEachField<R>([&](const auto &f) {
            using F = Quelvo::Record::FieldOf<decltype(f)>;
            if constexpr (F::repeated)
                list((x.*f.ptr).items(), (y.*f.ptr).items(),
                     path + QLatin1Char('.') + f.arrayKey());
            else
                member(x.*f.ptr, y.*f.ptr, path + QLatin1Char('.') + f.name());
        });
    }

private:
    template<class M>
    void member(const M &x, const M &y, const QString &path)
    {
        if constexpr (Quelvo::Record::IsRecord<M>::value) {
            const bool noX = x.isEmptyXML();
            const bool noY = y.isEmptyXML();
            if (noX && noY)
                return;
            if (noX || noY)
                changes.append({path, noX ? QJsonValue() : QJsonValue(jsonOf(x)),
                                noY ? QJsonValue() : QJsonValue(jsonOf(y))});
            else
                record(x, y, path);
        } else {
            // Compared as written to XML, shown as stored in JSON (an enumeration by its name),
            // as the records added or removed are.
            if (x.isEmptyXML() != y.isEmptyXML() || x.toXMLString() != y.toXMLString())
                changes.append({path, valueOf(x), valueOf(y)});
            const QJsonValue ax = aliasOf(x);
            const QJsonValue ay = aliasOf(y);
            if (ax != ay)
                changes.append({path + QStringLiteral(".alias"), ax, ay});
        }
    }

    template<class L>
    static QJsonValue valueOf(const L &leaf)
    {
        if (leaf.isEmptyXML())
            return QJsonValue();
        QJsonObject json;
        leaf.writeJSON(json, false);
        return json.value(QStringLiteral("value"));
    }

    template<class L>
    static QJsonValue aliasOf(const L &leaf)
    {
        const QString alias = leaf.getAlias().isValid() ? leaf.getAlias().toString() : QString();
        return leaf.isEmptyXML() || alias.isEmpty() ? QJsonValue() : QJsonValue(alias);
    }

    template<class T>
    void list(const QVector<T> &x, const QVector<T> &y, const QString &path)
    {
        const int nx = int(x.size());
        const int ny = int(y.size());
        auto at = [&](int i) -> QString {
            return path + QLatin1Char('[') + QString::number(i + 1) + QLatin1Char(']');
        };

        // A key unique on both sides pairs its items; the rest pair by position among themselves.
        std::vector<QString> kx(static_cast<size_t>(nx)), ky(static_cast<size_t>(ny));
        QHash<QString, int> countX, countY, placeY;
        for (int i = 0; i < nx; ++i) {
            kx[i] = keyOf(x.at(i));
            if (!kx.at(i).isEmpty())
                ++countX[kx.at(i)];
        }
        for (int j = 0; j < ny; ++j) {
            ky[j] = keyOf(y.at(j));
            if (!ky.at(j).isEmpty()) {
                ++countY[ky.at(j)];
                placeY.insert(ky.at(j), j);
            }
        }
        std::vector<int> pair(size_t(nx), -1);
        std::vector<bool> taken(size_t(ny), false);
        for (int i = 0; i < nx; ++i) {
            const QString &k = kx.at(i);
            if (!k.isEmpty() && countX.value(k) == 1 && countY.value(k) == 1) {
                pair[i] = placeY.value(k);
                taken[pair.at(i)] = true;
            }
        }
        QVector<int> restX, restY;
        for (int i = 0; i < nx; ++i) {
            if (pair.at(i) < 0)
                restX.append(i);
        }
        for (int j = 0; j < ny; ++j) {
            if (!taken.at(j))
                restY.append(j);
        }
        const QString name = keyName(static_cast<const T *>(nullptr));
        for (int t = 0; t < int(std::min(restX.size(), restY.size())); ++t) {
            const int i = restX.at(t);
            const int j = restY.at(t);
            pair[i] = j;
            taken[j] = true;
            if (m_notes && hasKey<T>())
                m_notes->append(
                        QCoreApplication::translate("gstz diff",
                                                    "%1 of A and [%2] of B matched by position: %3")
                                .arg(at(i), QString::number(j + 1),
                                     why(name, kx.at(i), ky.at(j), countX, countY)));
        }

        // Where each matched item stands among the matched ones, in A and in B.
        std::vector<int> matched, rankInY(size_t(ny), -1), targets;
        for (int i = 0; i < nx; ++i) {
            if (pair.at(i) >= 0) {
                matched.push_back(i);
                rankInY[pair.at(i)] = 0;
            }
        }
        for (int j = 0, r = 0; j < ny; ++j) {
            if (rankInY.at(j) >= 0)
                rankInY[j] = r++;
        }
        for (int i : matched)
            targets.push_back(rankInY.at(pair.at(i)));
        const std::vector<bool> stays = staying(targets);
        std::vector<bool> moved(size_t(nx), false);
        for (int m = 0; m < int(matched.size()); ++m)
            moved[matched.at(m)] = !stays.at(m);

        for (int i = 0; i < nx; ++i) {
            if (pair.at(i) < 0) {
                changes.append({at(i), jsonOf(x.at(i)), QJsonValue()});
                continue;
            }
            if (moved.at(i))
                changes.append({at(i), i + 1, pair.at(i) + 1});
            if (x.at(i) != y.at(pair.at(i)))
                record(x.at(i), y.at(pair.at(i)), at(i));
        }
        for (int j = 0; j < ny; ++j) {
            if (!taken.at(j))
                changes.append({at(j), QJsonValue(), jsonOf(y.at(j))});
        }
    }

    template<class T>
    static bool hasKey()
    {
        return std::is_same_v<
                       T,
                       GewSt1D_BS_67939_CType> || std::is_same_v<T, Zerl_821636403_CType> || std::is_same_v<T, Zerl_m1497392813_CType>;
    }

    static QString why(const QString &name, const QString &kx, const QString &ky,
                       const QHash<QString, int> &countX, const QHash<QString, int> &countY)
    {
        if (kx.isEmpty() || ky.isEmpty())
            return QCoreApplication::translate("gstz diff", "no %1 on %2")
                    .arg(name,
                         kx.isEmpty() && ky.isEmpty()
                                 ? QCoreApplication::translate("gstz diff", "either side")
                                 : kx.isEmpty()
                                 ? QCoreApplication::translate("gstz diff", "A's side")
                                 : QCoreApplication::translate("gstz diff", "B's side"));
        if (countX.value(kx) > 1 || countY.value(kx) > 1)
            return QCoreApplication::translate("gstz diff", "%1 %2 is repeated")
                    .arg(name, quoted(kx));
        if (countX.value(ky) > 1 || countY.value(ky) > 1)
            return QCoreApplication::translate("gstz diff", "%1 %2 is repeated")
                    .arg(name, quoted(ky));
        return QCoreApplication::translate("gstz diff",
                                           "%1 %2 and %3 are each found on one side only")
                .arg(name, quoted(kx), quoted(ky));
    }

    QStringList *m_notes;
};

QByteArray valueText(const QJsonValue &v)
{
    if (v.isNull() || v.isUndefined())
        return "(none)";
    if (v.isString())
        return quoted(v.toString()).toUtf8();
    if (v.isDouble())
        return '[' + QByteArray::number(v.toInt()) + ']';
    return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}

} // namespace

QVector<Change> diffOf(const E21_CType &a, const E21_CType &b, QStringList *notes)
{
    Differ differ(notes);
    const E21_CType x = asSent(a);
    const E21_CType y = asSent(b);
    if (x != y)
        differ.record(x, y, QStringLiteral("E21"));
    return differ.changes;
}

QByteArray changeLines(const QVector<Change> &changes)
{
    QByteArray out;
    for (const Change &c : changes)
        out += c.path.toUtf8() + ": " + valueText(c.before) + " -> " + valueText(c.after) + '\n';
    return out;
}

QByteArray changesJSON(const QVector<Change> &changes, const QStringList &notes)
{
    QJsonArray array;
    for (const Change &c : changes)
        array.append(QJsonObject {
                {QStringLiteral("path"), c.path},
                {QStringLiteral("old"), c.before.isUndefined() ? QJsonValue() : c.before},
                {QStringLiteral("new"), c.after.isUndefined() ? QJsonValue() : c.after}});
    return QJsonDocument(QJsonObject {{QStringLiteral("changes"), array},
                                      {QStringLiteral("notes"), QJsonArray::fromStringList(notes)}})
            .toJson(QJsonDocument::Indented);
}

} // namespace Quelvo::GSTZ::Tool
