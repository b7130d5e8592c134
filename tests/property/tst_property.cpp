// Properties of randomly built whole declarations (seeded, so every failure can be replayed):
// the XML is well-formed and carries exactly the input minus what XML cannot hold, the JSON
// form reads back to an equal tree, and isEmpty() is equality with a default object.

#include "randomtree.h"
#include "testutil.h"
#include "treewalk.h"

#include "common/DatumTTpMMpJJJJBekanntBaseCType.h"
#include "common/IDNrBaseCType.h"
#include "gstz/Fields.h"
#include "gstz/XmlReader.h"

#include <QDate>
#include <QJsonDocument>
#include <QXmlStreamReader>

using namespace TreeWalk;
using namespace TestUtil;
using Quelvo::EXML::NumberElement;
using Quelvo::EXML::ValueElement;
using RandomTree::Policy;

namespace {

// The characters XML 1.0 can carry, by code point; an independent statement of the rule.
QString xmlCarried(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        if (c.isSurrogate())
            continue;
        const ushort u = c.unicode();
        if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF)
            || (u >= 0xE000 && u <= 0xFFFD))
            out += c;
    }
    return out;
}

// Fills every leaf, record and list of a tree at random, walking the hand-written member lists
// so that a member the library's table leaves out is filled all the same.
struct Filler
{
    RandomTree::Filler values;

    template<class T>
    void operator()(const QString &, ValueElement<T> &leaf)
    {
        values.leaf(leaf);
    }

    template<class T>
    void operator()(const QString &, NumberElement<T> &leaf)
    {
        values.leaf(leaf);
    }

    template<class T, int N>
    void operator()(const QString &, Quelvo::SafeArray<T, N> &list)
    {
        values.list(list, [this](T &item) { (*this)(QString(), item); });
    }

    template<class T>
    void operator()(const QString &, T &node)
    {
        if constexpr (IsEnum<T>::value)
            values.leaf(node);
        else if (!values.skipRecord())
            members(node, *this);
    }
};

// The element path of every member the hand-written lists name, "E21/Vorsatz/StNr", as the
// library's field catalogue spells it; a list and its item are one path.
struct Paths
{
    QString at;
    QSet<QString> &out;

    void leaf(const QString &name) { out.insert(at + QLatin1Char('/') + name); }
    template<class T>
    void operator()(const QString &name, ValueElement<T> &)
    {
        leaf(name);
    }
    template<class T>
    void operator()(const QString &name, NumberElement<T> &)
    {
        leaf(name);
    }
    template<class T, int N>
    void operator()(const QString &name, Quelvo::SafeArray<T, N> &)
    {
        T item;
        (*this)(name, item);
    }
    template<class T>
    void operator()(const QString &name, T &node)
    {
        leaf(name);
        if constexpr (!IsEnum<T>::value) {
            Paths inner {at + QLatin1Char('/') + name, out};
            members(node, inner);
        }
    }
};

// The leaf lines XML must carry, in document order: "+record", "-", "name|alias=text".
struct ExpectedXml
{
    QStringList lines;

    void addLeaf(const QString &name, const QVariant &alias, QString text)
    {
        QString line = name;
        if (alias.isValid() && !alias.toString().isEmpty())
            line += QStringLiteral("|alias=") + xmlCarried(alias.toString());
        lines << line + QLatin1Char('=') + text;
    }

    // Cut to 8 characters (code points), never inside a surrogate pair.
    static QString cutTo8(const QString &t)
    {
        const QVector<uint> cps = t.toUcs4();
        // The char32_t overload: Qt 6 deprecates the uint one, Qt 5.15 has both.
        return cps.size() > 8
                ? QString::fromUcs4(reinterpret_cast<const char32_t *>(cps.constData()), 8)
                          .simplified()
                : t;
    }

    template<class T>
    void operator()(const QString &name, ValueElement<T> &leaf)
    {
        using V = typename T::Value;
        if (leaf.isValueDefault())
            return;
        QString text;
        if constexpr (std::is_same_v<T, String_MinL7_MaxL8_Muster91555_CType_Traits>) {
            text = cutTo8(
                    xmlCarried(leaf.getValue()).normalized(QString::NormalizationForm_C).trimmed());
        } else if constexpr (std::is_same_v<V, QString>) {
            text = xmlCarried(leaf.getValue());
        } else if constexpr (std::is_same_v<V, QDate>) {
            text = leaf.getValue().toString(QStringLiteral("dd.MM.yyyy"));
        } else {
            text = QString::number(leaf.getValue().getValue()).rightJustified(11, QLatin1Char('0'));
        }
        addLeaf(name, leaf.getAlias(), text);
    }

    template<class T>
    void operator()(const QString &name, NumberElement<T> &leaf)
    {
        if (leaf.isValueDefault() && !leaf.isDruckNull())
            return;
        using F = typename T::Facets;
        int width = 0;
        if constexpr (std::is_same_v<F, Quelvo::EXML::LengthFacets<5, 5>>)
            width = 5;
        else if constexpr (std::is_same_v<F, Quelvo::EXML::LengthFacets<4, 4>>)
            width = 4;
        else if constexpr (std::is_same_v<F, Quelvo::EXML::LengthFacets<2, 2>>)
            width = 2;
        QString text = QString::number(leaf.getValue());
        if (leaf.getValue() >= 0)
            text = text.rightJustified(width, QLatin1Char('0'));
        addLeaf(name, leaf.getAlias(), text);
    }

    template<class T, int N>
    void operator()(const QString &name, Quelvo::SafeArray<T, N> &list)
    {
        for (int i = 0; i < list.count(); ++i)
            (*this)(name, list[i]);
    }

    template<class T>
    void operator()(const QString &name, T &node)
    {
        if constexpr (IsEnum<T>::value) {
            if (!node.isValueDefault())
                addLeaf(name, node.getAlias(), node.toXMLString());
        } else {
            ExpectedXml inner;
            members(node, inner);
            if (!inner.lines.isEmpty())
                lines << QLatin1Char('+') + name << inner.lines << QStringLiteral("-");
        }
    }
};

// @p lines without the leaves that hold no text, and the records left empty by them: the XML
// writes such a leaf (an alias alone, a text XML cannot carry) as an empty element, which reads
// back as no value and is not written again.
QStringList withoutEmptyLeaves(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines) {
        if (line.endsWith(QLatin1Char('='))) // no text (no piece of a random text is "=")
            continue;
        if (line == QLatin1String("-") && !out.isEmpty() && out.last().startsWith(QLatin1Char('+'))
            && !out.last().contains(QLatin1Char(' '))) {
            out.removeLast();
            continue;
        }
        out << line;
    }
    return out;
}

// The same lines read back from the XML; an element without child elements is a leaf.
QStringList linesOf(const QByteArray &xml, QString *error)
{
    QStringList lines;
    QXmlStreamReader r(xml);
    QStringList open;
    QString text, pendingLeaf;
    bool hasChild = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && open.isEmpty()) { // the root, a record even when empty
            const QXmlStreamAttributes a = r.attributes();
            // xmlns reaches the reader as the namespace, not as an attribute.
            lines << QStringLiteral("+%1 version=%2 xmlns=%3 (%4 attribute)")
                             .arg(r.name(), a.value(QStringLiteral("version")), r.namespaceUri())
                             .arg(a.size());
            open << r.name().toString();
            hasChild = true;
        } else if (r.isStartElement()) {
            if (!hasChild) { // the parent is a record
                lines << QLatin1Char('+') + open.last();
            }
            open << r.name().toString();
            hasChild = false;
            text.clear();
            pendingLeaf = r.name().toString();
            const QXmlStreamAttributes a = r.attributes();
            if (a.hasAttribute(QStringLiteral("alias")))
                // toString(): Qt 6's value() is a QStringView, which QString has no operator+ for.
                pendingLeaf +=
                        QStringLiteral("|alias=") + a.value(QStringLiteral("alias")).toString();
            if (a.size() > (a.hasAttribute(QStringLiteral("alias")) ? 1 : 0) && open.size() > 1)
                *error = QStringLiteral("unexpected attribute in ") + open.last();
        } else if (r.isCharacters()) {
            text += r.text();
        } else if (r.isEndElement()) {
            if (!hasChild)
                lines << pendingLeaf + QLatin1Char('=') + text;
            else
                lines << QStringLiteral("-");
            open.removeLast();
            hasChild = true; // the parent has a child element
        }
        if (r.isStartElement())
            continue;
    }
    if (r.hasError())
        *error = QStringLiteral("ill-formed XML: %1 at %2:%3")
                         .arg(r.errorString())
                         .arg(r.lineNumber())
                         .arg(r.columnNumber());
    return lines;
}

// The tree as its JSON form keeps it. The flag is kept only where it matters, on a zero (the
// value text "0" brings it back); and repeated items that are empty as data are not stored,
// which is the one loss the JSON form has by design.
// An item whose content is only such items is empty once they are left out. With
// hollowItemsKept, the storage rule for such an item: it is not empty as data, so it is stored,
// as {}, and comes back as an empty item, which the next write leaves out.
struct AfterJson
{
    bool hollowItemsKept = false;
    template<class T>
    void operator()(const QString &, ValueElement<T> &)
    { }
    template<class T>
    void operator()(const QString &, NumberElement<T> &leaf)
    {
        if (!leaf.isValueDefault())
            leaf.setDruckNull(false);
    }
    template<class T, int N>
    void operator()(const QString &, Quelvo::SafeArray<T, N> &list)
    {
        Quelvo::SafeArray<T, N> kept;
        for (const T &item : list) {
            if (item.isEmpty())
                continue;
            T copy = item;
            (*this)(QString(), copy);
            if (copy.isEmpty() && !hollowItemsKept)
                continue;
            kept.append(copy);
        }
        list = kept;
    }
    template<class T>
    void operator()(const QString &, T &node)
    {
        if constexpr (!IsEnum<T>::value)
            members(node, *this);
    }
};

// isEmpty() against equality with a default object, on every node.
struct EmptinessCheck
{
    QStringList failures;

    template<class T>
    void check(const QString &name, const T &node)
    {
        if (node.isEmpty() != (node == T()))
            failures << name;
    }
    template<class T>
    void operator()(const QString &name, ValueElement<T> &leaf)
    {
        check(name, leaf);
    }
    template<class T>
    void operator()(const QString &name, NumberElement<T> &leaf)
    {
        check(name, leaf);
    }
    template<class T, int N>
    void operator()(const QString &name, Quelvo::SafeArray<T, N> &list)
    {
        for (int i = 0; i < list.count(); ++i) {
            (*this)(name, list[i]);
        }
    }
    template<class T>
    void operator()(const QString &name, T &node)
    {
        check(name, node);
        if constexpr (!IsEnum<T>::value)
            members(node, *this);
    }
};

// A line for a failure message, with every character outside printable ASCII as \uXXXX.
QString visible(const QString &line)
{
    QString out;
    for (const QChar c : line.left(300)) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

QString brief(const QJsonObject &json)
{
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact).left(600));
}

} // namespace

class TestProperty : public QObject
{
    Q_OBJECT

private:
    static constexpr int treesPerRow = 100;

    static void rows() { RandomTree::addSeedRows(); }

private slots:
    // The hand-written lists name the members the library describes, no more and no fewer: a
    // member missing from them would never be filled here, and so never tested.
    void handListsNameEveryMember()
    {
        QSet<QString> named;
        E21_CType root;
        Paths paths {QStringLiteral("E21"), named};
        members(root, paths);
        QSet<QString> described;
        for (const Quelvo::EXML::GSTZ::V2020::FieldDescription &f :
             Quelvo::EXML::GSTZ::V2020::describeFields())
            described.insert(f.element);
        described.remove(QStringLiteral("E21"));
        described.remove(QStringLiteral("E21/@version"));
        QStringList notNamed = QSet<QString>(described).subtract(named).values();
        QStringList notDescribed = QSet<QString>(named).subtract(described).values();
        notNamed.sort();
        notDescribed.sort();
        QVERIFY2(notNamed.isEmpty(),
                 qPrintable(QStringLiteral("not in treewalk.h: ")
                            + notNamed.join(QLatin1String(", "))));
        QVERIFY2(notDescribed.isEmpty(),
                 qPrintable(QStringLiteral("not described: ")
                            + notDescribed.join(QLatin1String(", "))));
    }

    void xmlCarriesExactlyTheInput_data() { rows(); }
    void xmlCarriesExactlyTheInput()
    {
        QFETCH(quint32, seed);
        QFETCH(int, emptyPercent);
        RandomTree::Rng rng(seed);
        for (int n = 0; n < treesPerRow; ++n) {
            E21_CType root;
            Filler fill {{rng, {Policy::Texts::Hostile, Policy::Aliases::Any, emptyPercent}}};
            members(root, fill);
            QString error;
            const QByteArray xml = documentOf(root, false, &error);
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("tree %1: %2").arg(n).arg(error)));
            const QStringList actual = linesOf(xml, &error);
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("tree %1: %2").arg(n).arg(error)));
            ExpectedXml expected;
            members(root, expected);
            const QStringList exact =
                    QStringList {QStringLiteral("+E21 version=2020 xmlns=http://finkonsens.de/"
                                                "elster/elstererklaerung/gewstz/e21/v2020 "
                                                "(1 attribute)")}
                    + expected.lines + QStringList {QStringLiteral("-")};
            // What we write, we read back: our own reader finds nothing to report, and the
            // tree it reads writes the same bytes, line breaks at a text's ends included.
            Quelvo::EXML::GSTZ::V2020::E21_CType back;
            const Quelvo::Findings findings = Quelvo::EXML::GSTZ::V2020::readXML(xml, back);
            QVERIFY2(findings.isEmpty(),
                     qPrintable(QStringLiteral("tree %1: %2: %3")
                                        .arg(n)
                                        .arg(findings.value(0).path, findings.value(0).message)));
            const QByteArray again = documentOf(back, false, &error);
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("tree %1: %2").arg(n).arg(error)));
            const QStringList readBack = withoutEmptyLeaves(linesOf(again, &error));
            const QStringList want = withoutEmptyLeaves(exact);
            for (int i = 0; i < qMin(readBack.size(), want.size()); ++i) {
                QVERIFY2(readBack.at(i) == want.at(i),
                         qPrintable(QStringLiteral("tree %1 read back, line %2: got %3, want %4")
                                            .arg(n)
                                            .arg(i)
                                            .arg(visible(readBack.at(i)), visible(want.at(i)))));
            }
            QCOMPARE(readBack.size(), want.size());
            if (actual == exact)
                continue;
            for (int i = 0; i < qMin(actual.size(), exact.size()); ++i) {
                if (actual.at(i) != exact.at(i))
                    QFAIL(qPrintable(QStringLiteral("tree %1, line %2: got %3, want %4")
                                             .arg(n)
                                             .arg(i)
                                             .arg(visible(actual.at(i)), visible(exact.at(i)))));
            }
            QFAIL(qPrintable(QStringLiteral("tree %1: %2 lines, want %3")
                                     .arg(n)
                                     .arg(actual.size())
                                     .arg(exact.size())));
        }
    }

    void jsonReadsBackEqual_data() { rows(); }
    void jsonReadsBackEqual()
    {
        QFETCH(quint32, seed);
        QFETCH(int, emptyPercent);
        RandomTree::Rng rng(seed);
        int notFixed = 0;
        for (int n = 0; n < treesPerRow; ++n) {
            E21_CType root;
            Filler fill {{rng, {Policy::Texts::Hostile, Policy::Aliases::Texts, emptyPercent}}};
            members(root, fill);
            QJsonObject first;
            root.writeJSON(first, false);
            E21_CType back;
            back.readJSON(first);
            const auto want = [&root](bool hollowItemsKept) {
                E21_CType t = root;
                AfterJson afterJson {hollowItemsKept};
                members(t, afterJson);
                return t;
            };
            if (back == want(false)) {
                QJsonObject second;
                back.writeJSON(second, false);
                QVERIFY2(
                        second == first,
                        qPrintable(QStringLiteral("tree %1 (seed %2): no fixed point: %3 became %4")
                                           .arg(n)
                                           .arg(seed)
                                           .arg(brief(first), brief(second))));
                continue;
            }
            QVERIFY2(back == want(true),
                     qPrintable(QStringLiteral("tree %1 (seed %2): %3")
                                        .arg(n)
                                        .arg(seed)
                                        .arg(brief(first))));
            ++notFixed;
        }
        // Those trees held an item of empty items: stored as {}, fixed from the second round.
        qInfo("%d of the trees kept an item of empty items for one round", notFixed);
    }

    void isEmptyIsEqualityWithDefault_data() { rows(); }
    void isEmptyIsEqualityWithDefault()
    {
        QFETCH(quint32, seed);
        QFETCH(int, emptyPercent);
        RandomTree::Rng rng(seed);
        for (int n = 0; n < treesPerRow; ++n) {
            E21_CType root;
            Filler fill {
                    {rng,
                     {Policy::Texts::Hostile, Policy::Aliases::Any, qMin(98, emptyPercent + 8)}}};
            members(root, fill);
            EmptinessCheck check;
            members(root, check);
            check.check(QStringLiteral("E21"), root);
            QVERIFY2(check.failures.isEmpty(),
                     qPrintable(QStringLiteral("tree %1 (seed %2): %3")
                                        .arg(n)
                                        .arg(seed)
                                        .arg(check.failures.join(QLatin1Char(' ')))));
        }
    }
};

QUELVO_TEST_MAIN(TestProperty)
#include "tst_property.moc"
