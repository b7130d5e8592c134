// The field catalogue: the member table walked once, each member joined with what its header's
// mark and doc comment say (FieldMeanings_p.h, made from the headers).

#include "gstz/Catalogue.h"
#include "FieldMeanings_p.h"
#include "gstz/RootNames_p.h"

#include "record/Check.h"

#include <QHash>

#include <iterator>
#include <tuple>

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {

// Walks the members of R depth first, appending each entry before the entries below it, so the
// result keeps schema order. The path and section of the enclosing entry come in from the caller.
template<class R>
void catalogueMembers(const QString &path, const QString &section, QVector<CatalogueEntry> &out)
{
    constexpr auto &declared = Detail::Meanings<R>::members;
    static_assert(std::size(declared) == std::tuple_size_v<decltype(Record::fields<R>())>,
                  "every member of a record carries its label and meaning in its header");
    std::size_t index = 0;
    Record::forEachField<R>([&](const auto &f) {
        using F = Record::FieldOf<decltype(f)>;
        // The index moves on for every field, even one whose name does not match, so one wrong
        // name cannot shift the labels of the fields after it.
        const Detail::Meaning &m = declared[index++];
        CatalogueEntry e;
        e.element = f.name();
        // The table is the headers' members in their order; a name that differs is a fault of
        // the generator, shown as an entry without label and meaning.
        if (e.element == QLatin1String(m.member)) {
            e.label = m.label;
            e.roles = FieldRoles(int(m.roles));
            e.meaning = QString::fromUtf8(m.text);
        }
        // A member marked Section starts its own section; any other inherits the one it lies in,
        // which is empty directly below the root.
        e.section = e.roles.testFlag(FieldRole::Section) ? e.element : section;
        if constexpr (F::repeated) {
            e.path = path + QLatin1Char('.') + f.arrayKey();
            // The path and section are copied out before e is moved into the list, because the
            // recursion below still needs them.
            const QString item = e.path + QStringLiteral("[1..%1]").arg(F::Type::maxCount);
            const QString within = e.section;
            out.append(std::move(e));
            if constexpr (Record::IsRecord<typename F::Item>::value)
                catalogueMembers<typename F::Item>(item, within, out);
        } else {
            e.path = path + QLatin1Char('.') + f.name();
            const QString inner = e.path;
            const QString within = e.section;
            out.append(std::move(e));
            if constexpr (Record::IsRecord<typename F::Type>::value)
                catalogueMembers<typename F::Type>(inner, within, out);
        }
    });
}

// The root and its version are no members the walk would meet, so they are added by hand before
// it, without roles or section.
QVector<CatalogueEntry> makeCatalogue()
{
    using Root = Detail::Meanings<E21_CType>;
    QVector<CatalogueEntry> out;
    CatalogueEntry root;
    root.path = root.element = Detail::rootName();
    root.label = Root::label;
    root.meaning = QString::fromUtf8(Root::itself);
    out.append(root);
    CatalogueEntry version;
    version.path = Detail::rootName() + QLatin1Char('.') + Detail::versionKey();
    version.element = Detail::versionKey();
    version.label = Root::versionLabel;
    version.meaning = QStringLiteral("The schema version; a document of another one is not read.");
    out.append(version);
    catalogueMembers<E21_CType>(Detail::rootName(), QString(), out);
    return out;
}

} // namespace

const QVector<CatalogueEntry> &catalogue()
{
    // Built once, on the first call, and constant from then on, so pointers that catalogueEntry()
    // hands out into it stay valid.
    static const QVector<CatalogueEntry> entries = makeCatalogue();
    return entries;
}

const CatalogueEntry *catalogueEntry(QStringView element)
{
    static const QHash<QString, int> byElement = [] {
        QHash<QString, int> out;
        const QVector<CatalogueEntry> &entries = catalogue();
        // Inserting replaces an earlier value: if entries 5 and 9 share a name, 9 goes in first
        // and 5 then overwrites it.
        for (int i = entries.size() - 1; i >= 0; --i) // the first one stays
            out.insert(entries.at(i).element, i);
        return out;
    }();
    // No entry has index -1, so it marks an unknown name.
    const int i = byElement.value(element.toString(), -1);
    return i < 0 ? nullptr : &catalogue().at(i);
}

QVector<CatalogueEntry> catalogueEntries(FieldRole role)
{
    QVector<CatalogueEntry> out;
    for (const CatalogueEntry &e : catalogue()) {
        if (e.roles.testFlag(role))
            out.append(e);
    }
    return out;
}

} // namespace Quelvo::EXML::GSTZ::V2020
