#include "Report.h"

#include "record/RecordEngine.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringView>
#include <QVector>

#include <algorithm>
#include <limits>
#include <type_traits>

using namespace Quelvo::EXML::GSTZ::V2020;

namespace Quelvo::GSTZ::Tool {

namespace {

// ---- text --------------------------------------------------------------------------------------

/// Appends @p text as HTML text or attribute value, UTF-8. Markup characters become references;
/// what HTML may not carry (controls, lone surrogates, noncharacters) becomes U+FFFD, so that the
/// bytes do not depend on how a Qt version encodes it.
void appendEscaped(QByteArray &out, QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(c)) {
            c = 0xFFFD;
        }
        switch (c) {
        case '&':
            out += "&amp;";
            continue;
        case '<':
            out += "&lt;";
            continue;
        case '>':
            out += "&gt;";
            continue;
        case '"':
            out += "&quot;";
            continue;
        case '\'':
            out += "&#39;";
            continue;
        default:
            break;
        }
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x7F && c < 0xA0)
            || (c & 0xFFFE) == 0xFFFE || (c >= 0xFDD0 && c <= 0xFDEF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
}

/// A label kept by QT_TRANSLATE_NOOP(), translated where it is shown.
QString label(const char *text)
{
    return QCoreApplication::translate("gstz report", text);
}

/// The id of the page element that shows what @p path names: the path with its list positions
/// as "-N", so that a fragment needs no escaping.
QByteArray idOf(const QString &path)
{
    QByteArray id = path.toUtf8();
    id.replace('[', '-');
    id.replace("]", "");
    return id;
}

/// @p path and each path above it, the longest first: E21.a[2].b, E21.a[2], E21.a, E21.
QStringList pathAndParents(const QString &path)
{
    QStringList out {path};
    QString p = path;
    for (qsizetype cut = p.size() - 1; cut > 0; --cut) {
        if (p.at(cut) == QLatin1Char('.') || p.at(cut) == QLatin1Char('[')) {
            p.truncate(cut);
            out.append(p);
        }
    }
    return out;
}

// ---- figures -----------------------------------------------------------------------------------

template<class V>
qint64 wide(V value)
{
    if constexpr (std::is_unsigned_v<V> && sizeof(V) >= sizeof(qint64))
        return value > V(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                             : qint64(value);
    else
        return qint64(value);
}

/// A sum that says when it left the 64-bit range instead of wrapping.
struct Sum
{
    qint64 value = 0;
    bool overflow = false;

    void add(qint64 v)
    {
        if ((v > 0 && value > std::numeric_limits<qint64>::max() - v)
            || (v < 0 && value < std::numeric_limits<qint64>::min() - v))
            overflow = true;
        else
            value += v;
    }
};

/// Hundredths of a percent of @p part in @p total, rounded half up; -1 where no share is shown.
/// Long division by repeated addition: exact for any 64-bit pair, no wider type needed (the
/// 32-bit build has none).
qint64 basisPoints(qint64 part, qint64 total)
{
    if (total <= 0 || part < 0 || part > total)
        return -1;
    if (part == total)
        return 10000;
    const quint64 t = quint64(total);
    quint64 rest = quint64(part);
    qint64 points = 0;
    for (int digit = 0; digit < 5; ++digit) {
        int d = 0;
        quint64 acc = 0;
        for (int k = 0; k < 10; ++k) {
            acc += rest; // both below t <= 2^63: no wrap
            if (acc >= t) {
                acc -= t;
                ++d;
            }
        }
        rest = acc;
        if (digit < 4)
            points = points * 10 + d;
        else if (d >= 5)
            ++points;
    }
    return points;
}

/// @p hundredths as "12.34".
QString fixed2(qint64 hundredths)
{
    const QString cents = QString::number(hundredths % 100);
    return QString::number(hundredths / 100) + QLatin1Char('.')
            + (cents.size() < 2 ? QLatin1String("0") : QLatin1String("")) + cents;
}

QString signedText(qint64 v)
{
    return v > 0 ? QLatin1Char('+') + QString::number(v) : QString::number(v);
}

// ---- leaves ------------------------------------------------------------------------------------

template<class L, class = void>
struct IsEnumeration : std::false_type
{ };
template<class L>
struct IsEnumeration<L, std::void_t<typename L::Type>> : std::is_enum<typename L::Type>
{ };

/// What a leaf shows: its XML text, an enumeration's name beside its code; empty when the leaf
/// writes nothing.
template<class L>
QString shown(const L &leaf)
{
    if (leaf.isEmptyXML())
        return QString();
    QString text = leaf.toXMLString();
    if constexpr (IsEnumeration<L>::value) {
        const QString name = leaf.toString();
        if (!name.isEmpty() && name != text)
            text += QLatin1Char(' ') + name;
    }
    return text;
}

template<class L>
QString aliasOf(const L &leaf)
{
    return leaf.getAlias().isValid() ? leaf.getAlias().toString() : QString();
}

/// The English label of a field, by its member name; empty where the name is all there is.
QString fieldLabel(const QString &name)
{
    static const QHash<QString, const char *> labels = {
            {QStringLiteral("Unterfallart"), QT_TRANSLATE_NOOP("gstz report", "Sub-case")},
            {QStringLiteral("Vorgang"), QT_TRANSLATE_NOOP("gstz report", "Procedure")},
            {QStringLiteral("StNr"), QT_TRANSLATE_NOOP("gstz report", "Tax number")},
            {QStringLiteral("Ordnungsbegriff"), QT_TRANSLATE_NOOP("gstz report", "Reference")},
            {QStringLiteral("ID"), QT_TRANSLATE_NOOP("gstz report", "Identification number")},
            {QStringLiteral("IDEhefrau"),
             QT_TRANSLATE_NOOP("gstz report", "Identification number of the spouse")},
            {QStringLiteral("Zeitraum"), QT_TRANSLATE_NOOP("gstz report", "Period")},
            {QStringLiteral("AbsName"), QT_TRANSLATE_NOOP("gstz report", "Sender")},
            {QStringLiteral("AbsStr"), QT_TRANSLATE_NOOP("gstz report", "Sender's street")},
            {QStringLiteral("AbsPlz"), QT_TRANSLATE_NOOP("gstz report", "Sender's postal code")},
            {QStringLiteral("AbsOrt"), QT_TRANSLATE_NOOP("gstz report", "Sender's town")},
            {QStringLiteral("Copyright"), QT_TRANSLATE_NOOP("gstz report", "Software")},
            {QStringLiteral("TeleNummer"), QT_TRANSLATE_NOOP("gstz report", "Telephone")},
            {QStringLiteral("OrdNrArt"), QT_TRANSLATE_NOOP("gstz report", "Kind of number")},
            {QStringLiteral("Rueckuebermittlung"), QT_TRANSLATE_NOOP("gstz report", "Return")},
            {QStringLiteral("Bescheid"), QT_TRANSLATE_NOOP("gstz report", "Notice")},
            {QStringLiteral("Untern"), QT_TRANSLATE_NOOP("gstz report", "Company")},
            {QStringLiteral("E4100301"), QT_TRANSLATE_NOOP("gstz report", "Name")},
            {QStringLiteral("E4100401"), QT_TRANSLATE_NOOP("gstz report", "Legal form (text)")},
            {QStringLiteral("Abw_Empf"), QT_TRANSLATE_NOOP("gstz report", "Other recipient")},
            {QStringLiteral("Rechtsf"), QT_TRANSLATE_NOOP("gstz report", "Legal form")},
            {QStringLiteral("E4100810"), QT_TRANSLATE_NOOP("gstz report", "Legal form")},
            {QStringLiteral("Erg_Ang"), QT_TRANSLATE_NOOP("gstz report", "Further statements")},
            {QStringLiteral("Art"), QT_TRANSLATE_NOOP("gstz report", "Kind")},
            {QStringLiteral("E4100922"), QT_TRANSLATE_NOOP("gstz report", "Kind of apportionment")},
            {QStringLiteral("E4103101"), QT_TRANSLATE_NOOP("gstz report", "Name")},
            {QStringLiteral("E4103201"), QT_TRANSLATE_NOOP("gstz report", "Street")},
            {QStringLiteral("E4103301"), QT_TRANSLATE_NOOP("gstz report", "Town")},
            {QStringLiteral("E4103401"), QT_TRANSLATE_NOOP("gstz report", "Telephone")},
            {QStringLiteral("E4103519"), QT_TRANSLATE_NOOP("gstz report", "Date")},
    };
    const auto it = labels.constFind(name);
    return it == labels.constEnd() ? QString() : label(it.value());
}

// ---- the page ----------------------------------------------------------------------------------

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
    explicit Page(QSet<QByteArray> wanted) : m_wanted(std::move(wanted)) { }

    QByteArray out;

    void text(const QString &s) { appendEscaped(out, s); }

    /// True when a finding may point at @p id, so that an element which is written only for a
    /// finding (an empty field, an id on a cell) is written.
    bool wanted(const QByteArray &id) const { return m_wanted.contains(id); }

    /// <tag id="id" attributes>; the mark goes right after it unless markHere() moves it.
    void open(const char *tag, const QByteArray &id, const char *attributes = "")
    {
        out += '<';
        out += tag;
        if (!id.isEmpty()) {
            out += " id=\"";
            out += id;
            out += '"';
        }
        out += attributes;
        if (!id.isEmpty() && m_wanted.contains(id))
            m_anchors.insert(id, Anchor {out.size(), out.size() + 1});
        out += '>';
    }
    /// The mark of @p id goes here (inside the first cell of a row, say).
    void markHere(const QByteArray &id)
    {
        const auto it = m_anchors.find(id);
        if (it != m_anchors.end())
            it->mark = out.size();
    }
    bool has(const QByteArray &id) const { return m_anchors.contains(id); }
    const Anchor anchor(const QByteArray &id) const { return m_anchors.value(id); }

private:
    QSet<QByteArray> m_wanted;
    QHash<QByteArray, Anchor> m_anchors;
};

// ---- generic field lists -----------------------------------------------------------------------

/// Rows of a two-column table: each leaf of @p r that writes XML (or that a finding names), in
/// schema order, each record below as a heading row with its leaves. Lists are left to the
/// caller.
template<class R>
void fieldRows(Page &page, const R &r, const QString &at)
{
    Quelvo::Record::forEachField<R>([&](const auto &f) {
        using F = Quelvo::Record::FieldOf<decltype(f)>;
        if constexpr (!F::repeated) {
            const auto &m = r.*f.ptr;
            const QString name = f.name();
            const QString path = at + QLatin1Char('.') + name;
            const QByteArray id = idOf(path);
            if (m.isEmptyXML() && !page.wanted(id))
                return;
            const QString english = fieldLabel(name);
            if constexpr (Quelvo::Record::IsRecord<typename F::Type>::value) {
                page.open("tr", id, " class=\"group\"");
                page.out += "<th colspan=\"2\">";
                page.markHere(id);
                if (!english.isEmpty()) {
                    page.text(english);
                    page.out += ' ';
                }
                page.out += "<code>";
                page.text(name);
                page.out += "</code></th></tr>\n";
                fieldRows(page, m, path);
            } else {
                page.open("tr", id);
                page.out += "<th>";
                if (!english.isEmpty()) {
                    page.text(english);
                    page.out += ' ';
                }
                page.out += "<code>";
                page.text(name);
                page.out += "</code></th><td>";
                page.markHere(id);
                const QString value = shown(m);
                if (value.isEmpty())
                    page.out += "<span class=\"none\">&#8211;</span>";
                else
                    page.text(value);
                const QString alias = aliasOf(m);
                if (!alias.isEmpty()) {
                    page.out += " <span class=\"alias\">";
                    page.text(QCoreApplication::translate("gstz report", "alias:"));
                    page.out += ' ';
                    page.text(alias);
                    page.out += "</span>";
                }
                page.out += "</td></tr>\n";
            }
        }
    });
}

/// A section of the form: a heading and the field table of @p r.
template<class R>
void fieldSection(Page &page, const R &r, const QString &path, const QString &title,
                  const char *element)
{
    const QByteArray id = idOf(path);
    page.open("section", id);
    page.out += "<h2>";
    page.markHere(id);
    page.text(title);
    page.out += " <code>";
    page.out += element;
    page.out += "</code></h2>\n";
    const qsizetype before = page.out.size();
    page.out += "<table class=\"fields\"><tbody>\n";
    const qsizetype rows = page.out.size();
    fieldRows(page, r, path);
    if (page.out.size() == rows) {
        page.out.truncate(before);
        page.out += "<p class=\"none\">";
        page.text(QCoreApplication::translate("gstz report", "Nothing filled in."));
        page.out += "</p>\n";
    } else {
        page.out += "</tbody></table>\n";
    }
    page.out += "</section>\n";
}

// ---- scales ------------------------------------------------------------------------------------

/// One scale index as the parts use it: a column of the parts table and a chart.
struct Scale
{
    int index = 0;
    QString code; ///< "Zerl1"
    QString text; ///< the settings' text of the scale, when given
    QVector<int> item; ///< per part, the position of its scale of this index (-1: none)
    QVector<qint64> figure; ///< per part, its figure (0 when none)
    QVector<bool> filled; ///< per part, whether its scale gives a figure
    Sum total;
};

/// A remark beside the findings: what the page shows that is worth a look but breaks nothing.
struct Note
{
    QString path;
    QString text;
};

struct Analysis
{
    QVector<Scale> scales; ///< in index order
    QVector<Note> notes;
    bool optional[3] = {false, false, false}; ///< E4101301, E4101010, PersG_EU.E4101008 used
};

QString partPath(int i)
{
    return QStringLiteral("E21.GewSt1D_BS_Array[%1]").arg(i + 1);
}

const QString settingsScales = QStringLiteral("E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array");

Analysis analyse(const E21_CType &d)
{
    Analysis a;
    const auto &parts = d.GewSt1D_BS.items();
    const int n = int(parts.size());
    QMap<int, int> column; // scale index -> position in a.scales
    for (int i = 0; i < n; ++i) {
        const BS_m1777064254_CType &bs = parts.at(i).BS;
        a.optional[0] = a.optional[0] || !bs.E4101301.isEmptyXML();
        a.optional[1] = a.optional[1] || !bs.E4101010.isEmptyXML();
        a.optional[2] = a.optional[2] || !bs.PersG_EU.E4101008.isEmptyXML();
        for (const Zerl_821636403_CType &scale : bs.Zerl_MS.Zerl) {
            if (!scale.Zerlegungsmassstab.isEmptyXML())
                column.insert(scale.Zerlegungsmassstab.getValue().toInt(), 0);
        }
    }
    int c = 0;
    for (auto it = column.begin(); it != column.end(); ++it, ++c) {
        it.value() = c;
        Scale s;
        s.index = it.key();
        s.item.fill(-1, n);
        s.figure.fill(0, n);
        s.filled.fill(false, n);
        a.scales.append(s);
    }
    for (int i = 0; i < n; ++i) {
        const auto &scales = parts.at(i).BS.Zerl_MS.Zerl.items();
        for (int k = 0; k < int(scales.size()); ++k) {
            const Zerl_821636403_CType &scale = scales.at(k);
            const QString at =
                    partPath(i) + QStringLiteral(".BS.Zerl_MS.Zerl_Array[%1]").arg(k + 1);
            if (scale.Zerlegungsmassstab.isEmptyXML()) {
                if (!scale.E4101003.isEmptyXML())
                    a.notes.append({at,
                                    QCoreApplication::translate(
                                            "gstz report",
                                            "a figure without a scale index: not in the "
                                            "table's totals")});
                continue;
            }
            Scale &s = a.scales[column.value(scale.Zerlegungsmassstab.getValue().toInt())];
            s.code = scale.Zerlegungsmassstab.toXMLString();
            if (s.item.at(i) >= 0) {
                a.notes.append({at,
                                QCoreApplication::translate(
                                        "gstz report",
                                        "a second scale %1 in this part: the table shows the "
                                        "first, the totals count the first only")
                                        .arg(s.code)});
                continue;
            }
            s.item[i] = k;
            s.filled[i] = !scale.E4101003.isEmptyXML();
            s.figure[i] = s.filled.at(i) ? wide(scale.E4101003.getValue()) : 0;
            s.total.add(s.figure.at(i));
        }
    }
    // The settings give each scale its text and, where they give a figure, the total to check.
    const auto &given = d.GewSt1D.Ang_Zerl.Abweichung.Zerl.items();
    for (int k = 0; k < int(given.size()); ++k) {
        const Zerl_m1497392813_CType &g = given.at(k);
        if (g.Zerlegungsmassstab.isEmptyXML())
            continue;
        const int index = g.Zerlegungsmassstab.getValue().toInt();
        if (column.contains(index) && a.scales.at(column.value(index)).text.isEmpty())
            a.scales[column.value(index)].text = g.E4101601.toXMLString();
        if (g.E4100911.isEmptyXML())
            continue;
        const qint64 stated = wide(g.E4100911.getValue());
        const Sum parts = column.contains(index) ? a.scales.at(column.value(index)).total : Sum();
        const QString at = settingsScales + QStringLiteral("[%1]").arg(k + 1);
        if (parts.overflow)
            a.notes.append({at,
                            QCoreApplication::translate(
                                    "gstz report",
                                    "the parts' figures of %1 add up beyond the range of "
                                    "64-bit numbers")
                                    .arg(g.Zerlegungsmassstab.toXMLString())});
        else if (parts.value != stated)
            a.notes.append(
                    {at,
                     QCoreApplication::translate(
                             "gstz report",
                             "%1: the parts add up to %2, the apportionment settings "
                             "give %3 (difference %4)")
                             .arg(g.Zerlegungsmassstab.toXMLString(), QString::number(parts.value),
                                  QString::number(stated), signedText(parts.value - stated))});
    }
    return a;
}

// ---- sections ----------------------------------------------------------------------------------

void settingsSection(Page &page, const E21_CType &d, const Analysis &a)
{
    const Ang_Zerl_2116135800_CType &z = d.GewSt1D.Ang_Zerl;
    const QString path = QStringLiteral("E21.GewSt1D.Ang_Zerl");
    page.open("section", idOf(path));
    page.out += "<h2>";
    page.markHere(idOf(path));
    page.text(QCoreApplication::translate("gstz report", "Apportionment"));
    page.out += " <code>Ang_Zerl</code></h2>\n<table class=\"fields\"><tbody>\n";
    fieldRows(page, z.Art, path + QStringLiteral(".Art"));
    fieldRows(page, z.P29NR2, path + QStringLiteral(".P29NR2"));
    page.out += "</tbody></table>\n";

    page.open("h3", idOf(path + QStringLiteral(".Abweichung")));
    page.text(QCoreApplication::translate("gstz report", "Scales"));
    page.out += " <code>Abweichung</code></h3>\n";
    const auto &given = z.Abweichung.Zerl.items();
    if (given.isEmpty()) {
        page.out += "<p class=\"none\">";
        page.text(QCoreApplication::translate("gstz report", "No scales given."));
        page.out += "</p>\n";
    } else {
        page.out += "<table class=\"scales\"><thead><tr>";
        for (const char *head :
             {QT_TRANSLATE_NOOP("gstz report", "Scale"), QT_TRANSLATE_NOOP("gstz report", "Text"),
              QT_TRANSLATE_NOOP("gstz report", "Unit"),
              QT_TRANSLATE_NOOP("gstz report", "Total given"),
              QT_TRANSLATE_NOOP("gstz report", "Sum of the parts"),
              QT_TRANSLATE_NOOP("gstz report", "Difference")}) {
            page.out += "<th>";
            page.text(label(head));
            page.out += "</th>";
        }
        page.out += "</tr></thead><tbody>\n";
        for (int k = 0; k < int(given.size()); ++k) {
            const Zerl_m1497392813_CType &g = given.at(k);
            const QString at = settingsScales + QStringLiteral("[%1]").arg(k + 1);
            const QByteArray id = idOf(at);
            const int index = g.Zerlegungsmassstab.isEmptyXML()
                    ? -1
                    : g.Zerlegungsmassstab.getValue().toInt();
            const Scale *s = nullptr;
            for (const Scale &candidate : a.scales) {
                if (candidate.index == index)
                    s = &candidate;
            }
            const bool stated = !g.E4100911.isEmptyXML();
            const bool differs = stated && index >= 0
                    && (!s || s->total.overflow || s->total.value != wide(g.E4100911.getValue()));
            page.open("tr", id, differs ? " class=\"differs\"" : "");
            bool first = true;
            auto cell = [&](const char *member, const QString &value) {
                const QByteArray cellId = idOf(at + QLatin1Char('.') + QLatin1String(member));
                page.open("td", page.wanted(cellId) ? cellId : QByteArray());
                if (first) {
                    page.markHere(id);
                    first = false;
                }
                page.markHere(cellId);
                page.text(value);
                page.out += "</td>";
            };
            cell("Zerlegungsmassstab", shown(g.Zerlegungsmassstab));
            cell("E4101601", shown(g.E4101601));
            cell("E4101602", shown(g.E4101602));
            cell("E4100911", shown(g.E4100911));
            page.out += "<td>";
            if (s && !s->total.overflow)
                page.out += QByteArray::number(s->total.value);
            else if (s)
                page.text(QCoreApplication::translate("gstz report", "too large"));
            page.out += "</td><td>";
            if (differs && s && !s->total.overflow)
                page.text(signedText(s->total.value - wide(g.E4100911.getValue())));
            else if (differs)
                page.text(signedText(0 - wide(g.E4100911.getValue())));
            else if (stated && index >= 0)
                page.out += "0";
            page.out += "</td></tr>\n";
        }
        page.out += "</tbody></table>\n";
    }
    page.out += "</section>\n";
}

void partsSection(Page &page, const E21_CType &d, const Analysis &a)
{
    const auto &parts = d.GewSt1D_BS.items();
    page.open("section", "E21.GewSt1D_BS_Array");
    page.out += "<h2>";
    page.markHere("E21.GewSt1D_BS_Array");
    page.text(QCoreApplication::translate("gstz report", "Municipality parts"));
    page.out += " <code>GewSt1D_BS</code>: ";
    page.out += QByteArray::number(qlonglong(parts.size()));
    page.out += "</h2>\n";
    if (parts.isEmpty()) {
        page.out += "<p class=\"none\">";
        page.text(QCoreApplication::translate("gstz report", "No municipality parts."));
        page.out += "</p></section>\n";
        return;
    }
    page.out += "<table class=\"parts\"><thead><tr>";
    auto head = [&](const QString &text, const char *element) {
        page.out += "<th>";
        page.text(text);
        if (element) {
            page.out += text.isEmpty() ? "<code>" : "<br><code>";
            page.out += element;
            page.out += "</code>";
        }
        page.out += "</th>";
    };
    head(QCoreApplication::translate("gstz report", "No."), "Gemeinde");
    head(QCoreApplication::translate("gstz report", "Postal code"), "E4101009");
    head(QCoreApplication::translate("gstz report", "Town"), "E4101002");
    head(QCoreApplication::translate("gstz report", "Street"), "E4101102");
    head(QCoreApplication::translate("gstz report", "Municipality key"), "E4101103");
    if (a.optional[0])
        head(QString(), "E4101301");
    if (a.optional[1])
        head(QString(), "E4101010");
    if (a.optional[2])
        head(QString(), "E4101008");
    for (const Scale &s : a.scales) {
        head(s.text.isEmpty() ? s.code : s.code + QLatin1Char(' ') + s.text, nullptr);
        head(QCoreApplication::translate("gstz report", "Share (%)"), nullptr);
    }
    page.out += "</tr></thead>\n<tbody>\n";
    for (int i = 0; i < int(parts.size()); ++i) {
        const GewSt1D_BS_67939_CType &part = parts.at(i);
        const BS_m1777064254_CType &bs = part.BS;
        const QString at = partPath(i);
        const QByteArray rowId = idOf(at);
        page.open("tr", rowId);
        bool first = true;
        auto cell = [&](const QString &member, const QString &value) {
            const QByteArray cellId = member.isEmpty() ? QByteArray() : idOf(at + member);
            page.open("td", page.wanted(cellId) ? cellId : QByteArray());
            if (first) {
                page.markHere(rowId);
                first = false;
            }
            if (!cellId.isEmpty())
                page.markHere(cellId);
            page.text(value);
            page.out += "</td>";
        };
        cell(QStringLiteral(".Gemeinde"), shown(part.Gemeinde));
        cell(QStringLiteral(".BS.E4101009"), shown(bs.E4101009));
        cell(QStringLiteral(".BS.E4101002"), shown(bs.E4101002));
        cell(QStringLiteral(".BS.E4101102"), shown(bs.E4101102));
        cell(QStringLiteral(".BS.E4101103"), shown(bs.E4101103));
        if (a.optional[0])
            cell(QStringLiteral(".BS.E4101301"), shown(bs.E4101301));
        if (a.optional[1])
            cell(QStringLiteral(".BS.E4101010"), shown(bs.E4101010));
        if (a.optional[2])
            cell(QStringLiteral(".BS.PersG_EU.E4101008"), shown(bs.PersG_EU.E4101008));
        for (const Scale &s : a.scales) {
            const int k = s.item.at(i);
            if (k < 0) {
                cell(QString(), QString());
                cell(QString(), QString());
                continue;
            }
            cell(QStringLiteral(".BS.Zerl_MS.Zerl_Array[%1]").arg(k + 1),
                 shown(bs.Zerl_MS.Zerl.items().at(k).E4101003));
            const qint64 points = s.total.overflow || !s.filled.at(i)
                    ? -1
                    : basisPoints(s.figure.at(i), s.total.value);
            cell(QString(), points < 0 ? QString() : fixed2(points));
        }
        page.out += "</tr>\n";
    }
    page.out += "</tbody>\n<tfoot><tr class=\"total\"><td>";
    page.text(QCoreApplication::translate("gstz report", "Total"));
    page.out += "</td><td></td><td></td><td></td><td></td>";
    for (int o = 0; o < 3; ++o) {
        if (a.optional[o])
            page.out += "<td></td>";
    }
    for (const Scale &s : a.scales) {
        page.out += "<td>";
        if (s.total.overflow)
            page.text(QCoreApplication::translate("gstz report", "too large"));
        else
            page.out += QByteArray::number(s.total.value);
        page.out += "</td><td>";
        if (!s.total.overflow && s.total.value > 0)
            page.out += "100.00";
        page.out += "</td>";
    }
    page.out += "</tr></tfoot></table>\n</section>\n";
}

/// The bars drawn per chart before the rest is drawn as one.
constexpr int chartBars = 25;

void chartBar(Page &page, int row, const QString &name, qint64 points, const QByteArray &data)
{
    const int y = row * 20;
    const qint64 width = points * 5; // 100 % is 500 units, in hundredths
    page.out += "<g class=\"bar\"" + data + " data-share=\"" + fixed2(points).toLatin1()
            + "\"><text class=\"name\" x=\"195\" y=\"" + QByteArray::number(y + 14)
            + "\" text-anchor=\"end\">";
    page.text(name.size() > 30 ? name.left(29) + QChar(0x2026) : name);
    page.out += "</text><rect x=\"200\" y=\"" + QByteArray::number(y + 3) + "\" width=\""
            + fixed2(width).toLatin1() + "\" height=\"14\"/><text x=\""
            + fixed2(20500 + width).toLatin1() + "\" y=\"" + QByteArray::number(y + 14) + "\">"
            + fixed2(points).toLatin1() + " %</text></g>\n";
}

void chartsSection(Page &page, const E21_CType &d, const Analysis &a)
{
    if (a.scales.isEmpty())
        return;
    const auto &parts = d.GewSt1D_BS.items();
    page.out += "<section id=\"charts\"><h2>";
    page.text(QCoreApplication::translate("gstz report", "Shares per scale"));
    page.out += "</h2>\n";
    for (const Scale &s : a.scales) {
        page.out += "<figure class=\"chart\" id=\"chart-" + s.code.toUtf8().toPercentEncoding()
                + "\"><figcaption>";
        page.text(s.text.isEmpty() ? s.code : s.code + QLatin1Char(' ') + s.text);
        if (s.total.overflow || s.total.value <= 0) {
            page.out += "</figcaption><p class=\"none\">";
            page.text(QCoreApplication::translate(
                    "gstz report", "No shares: the parts' figures add up to no positive total."));
            page.out += "</p></figure>\n";
            continue;
        }
        page.text(QStringLiteral(": ")
                  + QCoreApplication::translate("gstz report", "shares of %1")
                            .arg(QString::number(s.total.value)));
        page.out += "</figcaption>\n";
        QVector<int> order;
        for (int i = 0; i < int(parts.size()); ++i) {
            if (s.filled.at(i) && s.figure.at(i) >= 0)
                order.append(i);
        }
        const auto larger = [&](int x, int y) {
            return s.figure.at(x) != s.figure.at(y) ? s.figure.at(x) > s.figure.at(y) : x < y;
        };
        const int drawn = std::min(int(order.size()), chartBars);
        std::partial_sort(order.begin(), order.begin() + drawn, order.end(), larger);
        const bool rest = order.size() > drawn;
        const int rows = drawn + (rest ? 1 : 0);
        page.out += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 780 "
                + QByteArray::number(rows * 20 + 4) + "\" width=\"780\" height=\""
                + QByteArray::number(rows * 20 + 4) + "\" role=\"img\">\n";
        for (int r = 0; r < drawn; ++r) {
            const int i = order.at(r);
            const BS_m1777064254_CType &bs = parts.at(i).BS;
            const QString name = bs.E4101002.isEmptyXML()
                    ? QCoreApplication::translate("gstz report", "No. %1")
                              .arg(shown(parts.at(i).Gemeinde))
                    : shown(bs.E4101002);
            chartBar(page, r, name, basisPoints(s.figure.at(i), s.total.value),
                     " data-part=\"" + QByteArray::number(i + 1) + '"');
        }
        if (rest) {
            Sum others;
            for (int r = drawn; r < int(order.size()); ++r)
                others.add(s.figure.at(order.at(r)));
            const int count = int(order.size()) - drawn;
            chartBar(page, drawn,
                     count == 1 ? QCoreApplication::translate("gstz report", "1 other part")
                                : QCoreApplication::translate("gstz report", "%1 other parts")
                                          .arg(count),
                     basisPoints(others.value, s.total.value),
                     " data-rest=\"" + QByteArray::number(count) + '"');
        }
        page.out += "</svg></figure>\n";
    }
    page.out += "</section>\n";
}

const char style[] = R"css(
body{font:14px/1.4 "DejaVu Sans",Arial,Helvetica,sans-serif;color:#1a1a1a;margin:2em auto;max-width:70em;padding:0 1em}
h1{font-size:1.6em;margin:0 0 .2em}h2{font-size:1.25em;margin:1.6em 0 .5em;border-bottom:1px solid #bbb}
h3{font-size:1.05em;margin:1.2em 0 .4em}.sub{color:#555;margin:0}
code{font:.85em "DejaVu Sans Mono",monospace;color:#555}
table{border-collapse:collapse;margin:.3em 0}th,td{border:1px solid #ccc;padding:.2em .45em;vertical-align:top}
th{background:#eef1f5;text-align:left;font-weight:600}
.fields th{width:22em}.group th{background:#dde3ea}
.parts td{text-align:right;white-space:nowrap}.parts td:nth-child(n+2):nth-child(-n+5){text-align:left;white-space:normal}
.parts tfoot td,.scales .differs td{font-weight:700}.scales td{text-align:right}.scales td:nth-child(-n+3){text-align:left}
.differs{background:#fff3cd}.none{color:#777}.alias{color:#666;font-size:.85em}
#findings ol,#findings ul{padding-left:1.6em}.ok{color:#155724;font-weight:600}
[data-finding]{background:#fde2e2;outline:2px solid #c0392b}
section[data-finding],div[data-finding]{background:none;outline:none;border-left:4px solid #c0392b;padding-left:.6em}:target{outline:3px solid #1f6fb2}
.mark{color:#c0392b;font-weight:700;text-decoration:none;margin-right:.3em}
.chart{margin:1em 0;break-inside:avoid;page-break-inside:avoid}.chart svg{max-width:100%;height:auto}
.chart rect{fill:#2f6fa7}.chart [data-rest] rect{fill:#9aa7b4}.chart text{font-size:12px;fill:#1a1a1a}
figcaption{font-weight:600;margin-bottom:.3em}
@page{size:A4;margin:14mm 12mm}
@media print{body{margin:0;max-width:none;font-size:10pt}thead{display:table-header-group}
.parts{font-size:8.5pt}.parts th,.parts td{padding:.15em .35em}
tfoot{display:table-row-group}tr,th,td{break-inside:avoid;page-break-inside:avoid}
h2,h3{break-after:avoid;page-break-after:avoid}a{color:inherit;text-decoration:none}
.chart{break-before:auto}}
)css";

} // namespace

QByteArray reportOf(const E21_CType &d, const Quelvo::Findings &findings)
{
    const Analysis analysis = analyse(d);

    // Each finding and note points at the nearest place the page shows: the field, else its row
    // or record, else its section.
    QSet<QByteArray> wanted;
    QVector<QByteArrayList> candidates;
    auto addCandidates = [&](const QString &path) {
        QByteArrayList ids;
        for (const QString &p : pathAndParents(path))
            ids.append(idOf(p));
        for (const QByteArray &id : ids)
            wanted.insert(id);
        candidates.append(ids);
    };
    for (const Quelvo::Finding &f : findings)
        addCandidates(f.path);
    for (const Note &n : analysis.notes)
        addCandidates(n.path);
    wanted.insert("E21");

    Page page(wanted);
    const Vorsatz_67939_CType &v = d.Vorsatz;
    fieldSection(page, v, QStringLiteral("E21.Vorsatz"),
                 QCoreApplication::translate("gstz report", "Header"), "Vorsatz");
    page.open("div", "E21.GewSt1D");
    fieldSection(page, d.GewSt1D.Allg, QStringLiteral("E21.GewSt1D.Allg"),
                 QCoreApplication::translate("gstz report", "Company"), "Allg");
    settingsSection(page, d, analysis);
    fieldSection(page, d.GewSt1D.Mitwirk, QStringLiteral("E21.GewSt1D.Mitwirk"),
                 QCoreApplication::translate("gstz report", "Assistance"), "Mitwirk");
    page.out += "</div>\n";
    partsSection(page, d, analysis);
    chartsSection(page, d, analysis);

    // The head, with what it says of the declaration and its findings.
    const QString company = shown(d.GewSt1D.Allg.Untern.E4100301);
    QByteArray head = "<!DOCTYPE html>\n<html lang=\"";
    //: The language code of the page: the translation's own ("de").
    appendEscaped(head, QCoreApplication::translate("gstz report", "en"));
    head += "\">\n<head>\n<meta charset=\"utf-8\">\n"
            // Nothing is fetched and no script runs, whatever a text of the document holds.
            "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
            "style-src 'unsafe-inline'\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    appendEscaped(head,
                  company.isEmpty()
                          ? QCoreApplication::translate("gstz report", "GewSt 1 D declaration")
                          : QCoreApplication::translate("gstz report", "GewSt 1 D declaration")
                                  + QStringLiteral(": ") + company);
    head += "</title>\n<style>";
    head += style;
    head += "</style>\n</head>\n<body>\n<header id=\"E21\"><h1>";
    appendEscaped(head, QCoreApplication::translate("gstz report", "GewSt 1 D declaration"));
    head += "</h1>\n<p class=\"sub\">";
    QStringList facts {
            QCoreApplication::translate("gstz report", "E21, version %1").arg(E21_CType::Version)};
    if (!company.isEmpty())
        facts << company;
    if (!v.StNr.isEmptyXML())
        facts << QCoreApplication::translate("gstz report", "tax number %1").arg(shown(v.StNr));
    if (!v.Zeitraum.isEmptyXML())
        facts << QCoreApplication::translate("gstz report", "period %1").arg(shown(v.Zeitraum));
    appendEscaped(head, facts.join(QStringLiteral(" \u00b7 ")));
    head += "</p></header>\n<section id=\"findings\"><h2>";

    QVector<QPair<qsizetype, QByteArray>> inserts;
    QHash<QByteArray, QVector<int>> marks;
    QVector<QByteArray> targets;
    for (const QByteArrayList &ids : candidates) {
        QByteArray target = "E21";
        for (const QByteArray &id : ids) {
            if (page.has(id)) {
                target = id;
                break;
            }
        }
        targets.append(target);
    }
    if (findings.isEmpty()) {
        appendEscaped(head, QCoreApplication::translate("gstz report", "Findings"));
        head += "</h2>\n<p class=\"ok\">";
        appendEscaped(
                head,
                QCoreApplication::translate(
                        "gstz report", "No findings: the declaration breaks none of the checks."));
        head += "</p>\n";
    } else {
        appendEscaped(
                head,
                QCoreApplication::translate("gstz report", "Findings: %1").arg(findings.size()));
        head += "</h2>\n<ol>\n";
        for (int i = 0; i < int(findings.size()); ++i) {
            const QByteArray number = QByteArray::number(i + 1);
            head += "<li id=\"finding-" + number + "\"><a href=\"#" + targets.at(i) + "\"><code>";
            appendEscaped(head, findings.at(i).path);
            head += "</code></a>: ";
            appendEscaped(head, findings.at(i).message);
            head += "</li>\n";
            if (targets.at(i) != "E21")
                marks[targets.at(i)].append(i + 1);
        }
        head += "</ol>\n";
    }
    if (!analysis.notes.isEmpty()) {
        head += "<h3>";
        appendEscaped(head, QCoreApplication::translate("gstz report", "Notes"));
        head += "</h3>\n<ul class=\"notes\">\n";
        for (int i = 0; i < int(analysis.notes.size()); ++i) {
            head += "<li><a href=\"#" + targets.at(int(findings.size()) + i) + "\"><code>";
            appendEscaped(head, analysis.notes.at(i).path);
            head += "</code></a>: ";
            appendEscaped(head, analysis.notes.at(i).text);
            head += "</li>\n";
        }
        head += "</ul>\n";
    }
    head += "</section>\n";

    // The flags and marks go into the body at the places the anchors kept, in one pass.
    for (auto it = marks.cbegin(); it != marks.cend(); ++it) {
        const Anchor anchor = page.anchor(it.key());
        QByteArray numbers;
        QByteArray links;
        for (int n : it.value()) {
            const QByteArray number = QByteArray::number(n);
            numbers += (numbers.isEmpty() ? "" : " ") + number;
            links += "<a class=\"mark\" href=\"#finding-" + number + "\">[" + number + "]</a>";
        }
        inserts.append({anchor.attributes, " data-finding=\"" + numbers + '"'});
        inserts.append({anchor.mark, links});
    }
    // Two marks may share a place (a row's and its first cell's): their order is fixed too.
    std::sort(inserts.begin(), inserts.end());
    QByteArray out = head;
    out.reserve(head.size() + page.out.size() + 64 * inserts.size() + 32);
    qsizetype from = 0;
    for (const auto &insert : inserts) {
        out.append(page.out.constData() + from, insert.first - from);
        out += insert.second;
        from = insert.first;
    }
    out.append(page.out.constData() + from, page.out.size() - from);
    out += "</body>\n</html>\n";
    return out;
}

} // namespace Quelvo::GSTZ::Tool
