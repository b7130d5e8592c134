// The municipality parts as CSV: the table of columns, made from the catalogue's part columns
// and bound to their leaves by member pointers, their labels, and the writer of the table.
#include "Parts.h"

#include "PartsCells_p.h"

#include "gstz/Catalogue.h"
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

} // namespace Quelvo::GSTZ::Tool
