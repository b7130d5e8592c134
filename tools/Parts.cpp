// The municipality parts as CSV: the table of columns, made from the catalogue's part columns
// and bound to their leaves by member pointers, their labels, and the writer of the table.
#include "Parts.h"

#include "Parts_p.h"

#include "gstz/Catalogue.h"
#include "record/FindingBound.h"
#include "record/LeafTextChecks.h"
#include "record/RecordEngine.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTranslator>

#include <algorithm>
#include <utility>

using Quelvo::GSTZ::Tool::Declaration;

// The earlier headings are a resource of this static library: it must be registered by name.
static void registerPartsResources()
{
    Q_INIT_RESOURCE(parts);
}

namespace Quelvo::GSTZ::Tool {

namespace PartsTable {

namespace {

using Schema::PartScale;
using Schema::ScaleIndex;
using Site = decltype(MunicipalityPart::BS);
using SiteScales = decltype(Site::Zerl_MS);
using Partners = decltype(Site::PersG_EU);

// A leaf's cell as the JSON form of its record writes the value: a number only when the form
// prints it, an enumeration by its name where the leaf is not empty (with an alias alone, the
// name of its empty value).
template<class T>
QString cellText(const T &leaf)
{
    constexpr Leaf::Family family = Leaf::familyOf<T>();
    if constexpr (family == Leaf::Family::Number)
        return leaf.isEmptyXML() ? QString() : leaf.toString();
    else if constexpr (family == Leaf::Family::Enumeration)
        return leaf.isEmpty() ? QString() : leaf.toString();
    else
        return leaf.isValueDefault() ? QString() : leaf.toString();
}

// A cell written into its leaf as the JSON form's reader reads a text: a number that says zero
// printed as it was given, an enumeration by its name or number without a warning of its own.
template<class T>
void writeCell(T &leaf, const QString &text)
{
    constexpr Leaf::Family family = Leaf::familyOf<T>();
    if constexpr (family == Leaf::Family::Number) {
        leaf.fromString(text);
        bool ok = false;
        if (!text.isEmpty() && leaf.getValue() == 0)
            EXML::parseDecimal<typename T::Value>(text, &ok);
        leaf.setDruckNull(ok);
    } else if constexpr (family == Leaf::Family::Enumeration) {
        leaf.setValue(T::Value::fromString(text));
    } else {
        leaf.fromString(text);
    }
}

// The checks the JSON form's check makes of a leaf's text, by the leaf's family.
template<class T>
void checkCell(const QString &text, const CellAdd &add)
{
    constexpr Leaf::Family family = Leaf::familyOf<T>();
    if constexpr (family == Leaf::Family::Number)
        Check::checkNumberText<T>(text, add);
    else if constexpr (family == Leaf::Family::Enumeration)
        Check::checkEnumText<T>(text, add);
    else if constexpr (family == Leaf::Family::Date)
        Check::checkDateText(text, add);
    else if constexpr (family == Leaf::Family::IdNumber)
        Check::checkIdNumberText(text, add);
}

// The leaf a part reaches through @p Members, one member pointer a step.
template<auto... Members>
struct PartLeaf
{
    template<class P>
    static auto &of(P &part)
    {
        return (part.*....*Members);
    }
    using Type = std::decay_t<decltype(of(std::declval<MunicipalityPart &>()))>;

    static Quelvo::Path place(int part) { return (partAt(part) / ... / Members).path(); }
    static QString read(const MunicipalityPart &p) { return cellText(of(p)); }
    // The postal code as the form shows it: five digits.
    static QString readXml(const MunicipalityPart &p) { return of(p).toXMLString(); }
    static void write(MunicipalityPart &p, const QString &text) { writeCell(of(p), text); }
    static void check(const QString &text, const CellAdd &add) { checkCell<Type>(text, add); }
};

template<auto... Members>
Column leafColumn(Kind kind, bool optional, Use use = Use::Other)
{
    using L = PartLeaf<Members...>;
    Column c;
    c.key = L::place(0).last().name;
    c.kind = kind;
    c.optional = optional;
    c.use = use;
    c.place = &L::place;
    c.read = use == Use::Postal ? &L::readXml : &L::read;
    c.write = &L::write;
    c.check = &L::check;
    return c;
}

// The element name of member @p member of @p R, a list's too (not its JSON key).
template<class R, class M>
QString fieldName(M R::*member)
{
    QString name;
    Record::forEachField<R>([&](const auto &f) {
        if constexpr (std::is_same_v<decltype(f.ptr), M R::*>) {
            if (f.ptr == member)
                name = f.name();
        }
    });
    return name;
}

// How each leaf a part's column may hold is read, written and told apart: the catalogue says
// which of them are columns and in what order. A field newly marked as a column needs its row
// here (tst_csv names a marked field without one).
QVector<Column> leafColumns()
{
    return {
            leafColumn<&MunicipalityPart::Gemeinde>(Kind::Number, false, Use::Number),
            leafColumn<&MunicipalityPart::BS, &Site::E4101009>(Kind::Code, false, Use::Postal),
            leafColumn<&MunicipalityPart::BS, &Site::E4101002>(Kind::Text, false, Use::Town),
            leafColumn<&MunicipalityPart::BS, &Site::E4101102>(Kind::Text, false),
            leafColumn<&MunicipalityPart::BS, &Site::E4101103>(Kind::Code, false, Use::Key),
            leafColumn<&MunicipalityPart::BS, &Site::E4101301>(Kind::Code, false),
            leafColumn<&MunicipalityPart::BS, &Site::E4101010>(Kind::Code, true),
            leafColumn<&MunicipalityPart::BS, &Site::PersG_EU, &Partners::E4101008>(Kind::Figure,
                                                                                    true),
    };
}

// The headings earlier versions wrote, by column key (csv-former-headings.txt).
QHash<QString, QString> formerHeadings()
{
    registerPartsResources();
    QHash<QString, QString> out;
    QFile file(QStringLiteral(":/gstz/csv-former-headings.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int semicolon = int(line.indexOf(QLatin1Char(';')));
        if (!line.startsWith(QLatin1Char('#')) && semicolon > 0)
            out.insert(line.left(semicolon), line.mid(semicolon + 1).trimmed());
    }
    return out;
}

QVector<Column> makeColumns(QStringList *unboundOut = nullptr)
{
    const QVector<Column> leaves = leafColumns();
    const QHash<QString, QString> former = formerHeadings();
    // The scale list's entry stands for one column per index; its items' fields, the index and
    // the figure, are what those columns hold.
    const QString scaleList = fieldName(&SiteScales::Zerl);
    const QSet<QString> inScales {fieldName(&PartScale::Zerlegungsmassstab),
                                  fieldName(&PartScale::E4101003)};
    QVector<Column> out;
    QStringList unbound;
    for (const Schema::CatalogueEntry &e :
         Schema::catalogueEntries(Schema::FieldRole::PartColumn)) {
        if (e.element == scaleList) {
            for (int n = 1; n <= int(SiteScales::Zerl_maxIndex); ++n) {
                Column c;
                c.key = ScaleIndex::Value::fromInt(n).toString();
                c.label = e.label;
                c.kind = Kind::Scale;
                c.optional = true;
                c.scale = n;
                out << c;
            }
            continue;
        }
        const auto leaf = std::find_if(leaves.begin(), leaves.end(),
                                       [&](const Column &c) { return c.key == e.element; });
        if (leaf != leaves.end()) {
            out << *leaf;
            out.last().label = e.label;
        } else if (!inScales.contains(e.element)) {
            unbound << e.element;
        }
    }
    for (Column &c : out)
        c.former = former.value(c.key);
    if (unboundOut)
        *unboundOut = unbound;
    return out;
}

} // namespace

const QVector<Column> &columns()
{
    static const QVector<Column> table = makeColumns();
    return table;
}

QStringList unboundPartColumns()
{
    QStringList unbound;
    makeColumns(&unbound);
    return unbound;
}

int columnOf(Use use)
{
    static const QHash<int, int> at = [] {
        QHash<int, int> out;
        for (int i = 0; i < columns().size(); ++i)
            out.insert(int(columns().at(i).use), i);
        return out;
    }();
    return at.value(int(use), -1);
}

Quelvo::Record::At<MunicipalityPart> partAt(int part)
{
    return (declarationAt() / &Declaration::GewSt1D_BS)[part];
}

Quelvo::Path figurePlace(int part, int item)
{
    return ((partAt(part) / &MunicipalityPart::BS / &Site::Zerl_MS / &SiteScales::Zerl)[item]
            / &PartScale::E4101003)
            .path();
}

// The label of a column in the catalogue, in English as the sources write it, or translated by
// @p translator: a scale's column is the label of the scale and its number.
QString labelOf(const Column &c, const QTranslator *translator)
{
    const char *source = c.label ? c.label : "";
    QString text = translator ? translator->translate(Schema::labelContext, source) : QString();
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    return c.scale > 0 ? text + QLatin1Char(' ') + QString::number(c.scale) : text;
}

QString englishLabel(const Column &c)
{
    return labelOf(c, nullptr);
}

// The German label, whatever the user's language: a sheet headed so reads back anywhere.
QString germanLabel(const Column &c)
{
    static const QTranslator *german = [] {
        static QTranslator translator;
        return translator.load(QStringLiteral(":/gstz/translations/gstz_de.qm")) ? &translator
                                                                                 : nullptr;
    }();
    return labelOf(c, german);
}

} // namespace PartsTable

namespace {

using namespace PartsTable;
using Schema::PartScale;

const QChar separator = QLatin1Char(';');

QString indexOf(const PartScale &scale)
{
    return cellText(scale.Zerlegungsmassstab);
}

// The figure of the first scale of @p index in @p part.
QString figureOf(const MunicipalityPart &part, const QString &index)
{
    for (const PartScale &scale : part.BS.Zerl_MS.Zerl) {
        if (indexOf(scale) == index)
            return cellText(scale.E4101003);
    }
    return QString();
}

// The columns the declaration uses: the fixed ones, the scale indexes its settings or parts
// name, the optional leaves any part fills.
QVector<const Column *> usedColumns(const Declaration &declaration)
{
    QSet<QString> used;
    for (const auto &total : declaration.GewSt1D.Ang_Zerl.Abweichung.Zerl)
        used << cellText(total.Zerlegungsmassstab);
    for (const MunicipalityPart &part : declaration.GewSt1D_BS) {
        for (const PartScale &scale : part.BS.Zerl_MS.Zerl)
            used << indexOf(scale);
        for (const Column &c : columns()) {
            if (c.optional && c.read && !c.read(part).isEmpty())
                used << c.key;
        }
    }
    QVector<const Column *> chosen;
    for (const Column &c : columns()) {
        if (!c.optional || used.contains(c.key))
            chosen << &c;
    }
    return chosen;
}

QString rowOf(const QStringList &cells)
{
    QStringList fields;
    for (const QString &cell : cells)
        fields << csvField(cell, separator);
    return fields.join(separator) + QStringLiteral("\r\n");
}

} // namespace

QByteArray partsCsv(const Declaration &declaration, bool labels)
{
    const QVector<const Column *> chosen = usedColumns(declaration);
    QStringList header;
    for (const Column *c : chosen)
        header << (labels ? germanLabel(*c) : c->key);
    QString text = QChar(0xfeff) + rowOf(header);
    for (const MunicipalityPart &part : declaration.GewSt1D_BS) {
        QStringList cells;
        for (const Column *c : chosen) {
            const QString cell = c->read ? c->read(part) : figureOf(part, c->key);
            // Every column: a declaration with findings may hold any text in a key or a figure.
            cells << guardedText(cell);
        }
        text += rowOf(cells);
    }
    return text.toUtf8();
}

void replacePartsOf(Declaration *declaration, const CsvParts &parts)
{
    auto &list = declaration->GewSt1D_BS;
    list.clear();
    list.reserve(int(parts.cells.size()));
    const QVector<Column> &table = columns();
    for (int i = 0; i < parts.cells.size(); ++i) {
        const QStringList &cells = parts.cells.at(i);
        MunicipalityPart part;
        // In schema order, as the JSON form's reader reads a part: its warnings come so too.
        for (int c = 0; c < table.size(); ++c) {
            const Column &column = table.at(c);
            if (column.write && !cells.at(c).isEmpty()) {
                column.write(part, cells.at(c));
            } else if (column.scale == 1) {
                for (int s : parts.scales.at(i)) {
                    PartScale scale;
                    scale.Zerlegungsmassstab.setValue(
                            Schema::ScaleIndex::Value::fromInt(table.at(s).scale));
                    writeCell(scale.E4101003, cells.at(s));
                    part.BS.Zerl_MS.Zerl.append(scale);
                }
            }
        }
        list.append(part);
    }
}

Quelvo::Findings cellFindings(const CsvParts &parts)
{
    Quelvo::Findings findings;
    Record::FindingBound bound;
    // The cell's place, made only for a finding: a clean file costs none.
    std::function<Quelvo::Path()> place;
    const CellAdd add = [&](Quelvo::Finding::Kind kind, QString message) {
        const Quelvo::Path at = place();
        bound.add(findings, at.parent().text(),
                  Quelvo::Finding {at.text(), kind, std::move(message)});
    };
    const QVector<Column> &table = columns();
    for (int i = 0; i < parts.cells.size(); ++i) {
        const QStringList &cells = parts.cells.at(i);
        for (int c = 0; c < table.size(); ++c) {
            const Column &column = table.at(c);
            if (column.check && !cells.at(c).isEmpty()) {
                place = [&column, i] {
                    return column.place(i);
                };
                column.check(cells.at(c), add);
            } else if (column.scale == 1) {
                const QVector<int> &scales = parts.scales.at(i);
                for (int k = 0; k < scales.size(); ++k) {
                    place = [i, k] {
                        return figurePlace(i, k);
                    };
                    checkCell<decltype(PartScale::E4101003)>(cells.at(scales.at(k)), add);
                }
            }
        }
    }
    return findings;
}

namespace {

template<class T>
void aliasesIn(const T &node, const Quelvo::Path &at, QStringList *lines);

// The aliases below record @p r, its members in the order of their keys and a list's items
// counted without the empty ones, as the lines have always listed them (the JSON form's way).
template<class R>
void recordAliases(const R &r, const Quelvo::Path &at, QStringList *lines)
{
    QVector<std::pair<QString, std::function<void()>>> members;
    Record::forEachField<R>([&](const auto &f) {
        using F = Record::FieldOf<decltype(f)>;
        const auto &member = r.*(f.ptr);
        if constexpr (F::repeated) {
            const Quelvo::Path list = at.child(f.arrayKey());
            members.append({f.arrayKey(), [&member, list, lines] {
                                int position = 0;
                                for (const auto &item : member) {
                                    if (!item.isEmpty())
                                        aliasesIn(item, list.item(++position), lines);
                                }
                            }});
        } else {
            const Quelvo::Path place = at.child(f.name());
            members.append({f.name(), [&member, place, lines] {
                                aliasesIn(member, place, lines);
                            }});
        }
    });
    std::stable_sort(members.begin(), members.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &m : members)
        m.second();
}

template<class T>
void aliasesIn(const T &node, const Quelvo::Path &at, QStringList *lines)
{
    if constexpr (Record::IsRecord<T>::value) {
        recordAliases(node, at, lines);
    } else {
        const QString alias = node.getAlias().isValid() ? node.getAlias().toString() : QString();
        if (!alias.isEmpty())
            *lines << at.text()
                            + QCoreApplication::translate("gstz",
                                                          ": its alias \"%1\" has no column")
                                      .arg(alias);
    }
}

// What the scales of part @p i lose or reorder in the figure columns.
void scalesUncarried(const MunicipalityPart &part, int i, QStringList *lines)
{
    QStringList seen;
    bool ordered = true;
    // Counted as the JSON form lists the scales, which leaves an empty one out: the lines have
    // always named them so.
    int k = 0;
    for (const PartScale &scale : part.BS.Zerl_MS.Zerl) {
        if (scale.isEmpty())
            continue;
        const QString at = figurePlace(i, k++).parent().text() + QStringLiteral(": ");
        const QString index = indexOf(scale);
        if (index.isEmpty())
            *lines << at
                            + QCoreApplication::translate(
                                    "gstz", "a scale without its index has no column");
        else if (seen.contains(index))
            *lines << at
                            + QCoreApplication::translate("gstz", "a second %1 has no column")
                                      .arg(index);
        else if (cellText(scale.E4101003).isEmpty())
            *lines << at
                            + QCoreApplication::translate("gstz",
                                                          "%1 without a figure is an empty cell")
                                      .arg(index);
        if (!index.isEmpty() && !seen.isEmpty() && index < seen.constLast())
            ordered = false;
        if (!index.isEmpty())
            seen << index;
    }
    // The message names the place below the part itself: its text is translated so.
    if (!ordered)
        *lines << partAt(i).text()
                        + QCoreApplication::translate(
                                "gstz",
                                ".BS.Zerl_MS: the scales are not in the order of their "
                                "indexes, as the columns are");
}

} // namespace

QStringList uncarriedByCsv(const Declaration &declaration)
{
    QStringList lines;
    for (int i = 0; i < declaration.GewSt1D_BS.size(); ++i) {
        aliasesIn(declaration.GewSt1D_BS.at(i), partAt(i).path(), &lines);
        scalesUncarried(declaration.GewSt1D_BS.at(i), i, &lines);
    }
    return lines;
}
} // namespace Quelvo::GSTZ::Tool
