/*
 * Gathers the findings on a declaration and turns them, or the table of its fields, into text or
 * indented JSON. JSON input is checked in two stages, first the document and then the tree read
 * from it; for XML, the findings its reader left in XmlSource take the place of the first stage.
 * The field listings pair each field description with its catalogue entry, which supplies the
 * label.
 */
#include "Findings.h"
#include "Terminal.h"

#include "FieldLabels.h"

#include "Schema.h"
#include "gstz/Catalogue.h"
#include "gstz/Check.h"
#include "gstz/Fields.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

using namespace Quelvo::GSTZ::Tool::Schema;

namespace Quelvo::GSTZ::Tool {

Quelvo::Findings checkDocument(const QJsonDocument &document)
{
    if (!document.isObject())
        return {Quelvo::Finding {
                declarationAt().text(), Quelvo::Finding::Kind::WrongRoot,
                QCoreApplication::translate(
                        "gstz", "the document is no object {\"E21\": …}: nothing is read")}};
    Quelvo::Findings findings = checkJSON(document.object());
    // A wrong root ends the check: the tree is read and checked only after the document check has
    // raised no such finding.
    for (const Quelvo::Finding &f : findings) {
        if (f.kind == Quelvo::Finding::Kind::WrongRoot)
            return findings;
    }
    Declaration declaration;
    declaration.readJSON(document.object());
    findings += checkTree(declaration);
    return findings;
}

QString warningLine(const QString &text)
{
    return QCoreApplication::translate("gstz", "warning: %1").arg(text);
}

QByteArray findingLines(const Quelvo::Findings &findings, bool asWarnings)
{
    QByteArray out;
    for (const Quelvo::Finding &f : findings) {
        const QString line = f.path + QStringLiteral(": ") + f.message;
        // The mark goes around the finished "PATH: MESSAGE", so a translation decides where the
        // whole line stands in it. Each finding ends with a newline, and no findings give an empty
        // result.
        out += (asWarnings ? warningLine(line) : line).toUtf8() + '\n';
    }
    return out;
}

QByteArray findingsJSON(const Quelvo::Findings &findings)
{
    // QJsonObject keeps its keys sorted, so the output has kind, message, path whatever the order
    // written here. Without findings the array is still there, empty.
    QJsonArray array;
    for (const Quelvo::Finding &f : findings)
        array.append(QJsonObject {{QStringLiteral("path"), f.path},
                                  {QStringLiteral("kind"), kindName(f.kind)},
                                  {QStringLiteral("message"), f.message}});
    return QJsonDocument(QJsonObject {{QStringLiteral("findings"), array}})
            .toJson(QJsonDocument::Indented);
}

QByteArray failureJSON(const QString &error, bool unreadable, const XmlSource &xml)
{
    // A single finding already carries its own kind and place, as when the top level of a JSON
    // text is no object; it is passed on unchanged, and the error text and the unreadable flag are
    // not used. Otherwise one finding is built from them, at an empty path.
    if (xml.findings.size() == 1)
        return findingsJSON(xml.findings);
    QJsonObject finding {{QStringLiteral("path"), QString()},
                         {QStringLiteral("kind"),
                          unreadable ? QStringLiteral("Unreadable")
                                     : kindName(Quelvo::Finding::Kind::NotWellFormed)},
                         {QStringLiteral("message"), error}};
    return QJsonDocument(QJsonObject {{QStringLiteral("findings"), QJsonArray {finding}}})
            .toJson(QJsonDocument::Indented);
}

Quelvo::Findings droppedItems(const QJsonObject &document, const XmlSource &xml)
{
    Quelvo::Findings dropped;
    // XML findings were recorded during reading, whereas a JSON document is checked again here.
    // Findings of other kinds are passed over.
    for (const Quelvo::Finding &f : xml.isXml ? xml.findings : checkJSON(document)) {
        if (f.kind == Quelvo::Finding::Kind::OverLimit)
            dropped.append(f);
    }
    return dropped;
}

void hintFindings(const QString &path, const Declaration &declaration, const QJsonObject &document,
                  const XmlSource &xml)
{
    // The text check needs the raw bytes in xml.data: a key given twice can no longer be seen in
    // the parsed document. So the caller must pass the XmlSource that the reading filled, for JSON
    // too.
    const Quelvo::Findings read =
            xml.isXml ? xml.findings : checkJSONText(xml.data) + checkJSON(document);
    // What the summary leaves out is said, as every reading command says it.
    for (const Quelvo::Finding &f : read) {
        if (f.kind == Quelvo::Finding::Kind::OverLimit)
            printLine(stderr, warningLine(f.path + QStringLiteral(": ") + f.message));
    }
    // Dropped items are counted as well, though already printed above: two findings from reading,
    // one of them OverLimit, and one from the tree give one warning line and a count of 3. A count
    // of 0 prints nothing more.
    const int count = int(read.size() + checkTree(declaration).size());
    // Only the name shown is replaced; the suggested command keeps "-" as it was given. The texts
    // below are filled by one arg() call with several strings, so a "%2" within a file name is not
    // taken for a placeholder.
    const QString name = path == QLatin1String("-") ? QStringLiteral("<stdin>") : path;
    if (count == 1)
        printLine(stderr,
                  QStringLiteral("gstz: ")
                          + QCoreApplication::translate(
                                    "gstz",
                                    "%1 has 1 finding, which the summary does not show; "
                                    "see it with: gstz check %2")
                                    .arg(name, path));
    else if (count > 1)
        printLine(stderr,
                  QStringLiteral("gstz: ")
                          + QCoreApplication::translate(
                                    "gstz",
                                    "%1 has %2 findings, which the summary does not show; "
                                    "see them with: gstz check %3")
                                    .arg(name, QString::number(count), path));
}

namespace {

// A negative value means that the facet is absent, so a 0 is still written. With minLength 1,
// maxLength 10 and the rest at -1 the result is "minLength 1, maxLength 10"; with no facet it is
// empty, which lets the caller leave out the separator.
QString facetsOf(const FieldDescription &d)
{
    QStringList facets;
    if (d.minLength >= 0)
        facets.append(QStringLiteral("minLength %1").arg(d.minLength));
    if (d.maxLength >= 0)
        facets.append(QStringLiteral("maxLength %1").arg(d.maxLength));
    if (d.maxDigits >= 0)
        facets.append(QStringLiteral("maxDigits %1").arg(d.maxDigits));
    if (d.maxItems >= 0)
        facets.append(QStringLiteral("at most %1 items").arg(d.maxItems));
    return facets.join(QStringLiteral(", "));
}

/// The catalogue's entry of each of @p fields: the one at its path, in the same order; an item
/// of a list, which the catalogue does not list apart from the list, by the list's.
QVector<const CatalogueEntry *> entriesOf(const QVector<FieldDescription> &fields)
{
    // The result points into this vector rather than copying its entries, so the pointers hold
    // only as long as the catalogue stays in place.
    const QVector<CatalogueEntry> &entries = catalogue();
    QVector<const CatalogueEntry *> out;
    out.reserve(fields.size());
    qsizetype next = 0;
    const CatalogueEntry *entry = nullptr;
    for (const FieldDescription &d : fields) {
        // Both lists are walked once, in step. For fields L, an item of L, and B against entries L
        // and B, the item matches nothing and keeps L's entry, then B moves on. This relies on
        // every entry having its field, in the same order: an entry without one would hold the
        // walk there, and all later fields would get the last entry matched. Before the first
        // match the entry is null, which the callers test for.
        if (next < entries.size() && entries.at(next).path == d.path)
            entry = &entries.at(next++);
        out.append(entry);
    }
    return out;
}

} // namespace

QByteArray fieldsText()
{
    QByteArray out;
    const QVector<FieldDescription> fields = describeFields();
    const QVector<const CatalogueEntry *> entries = entriesOf(fields);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const FieldDescription &d = fields.at(i);
        const CatalogueEntry *entry = entries.at(i);
        // The label is in the user's language here, unlike in fieldsJSON(). The brackets are
        // written even when it is empty, so the parts of a line keep their order.
        QString line = d.path + QStringLiteral("  <") + d.element + QStringLiteral(">  [")
                + (entry ? fieldLabel(entry->element) : QString()) + QStringLiteral("]  ") + d.type;
        const QString facets = facetsOf(d);
        if (!facets.isEmpty())
            line += QStringLiteral("; ") + facets;
        // Names and codes are parallel lists: codes must have at least as many items as names, as
        // both listings index them together.
        if (!d.names.isEmpty()) {
            QStringList pairs;
            for (int i = 0; i < d.names.size(); ++i)
                pairs.append(d.names.at(i) + QStringLiteral(" = ") + d.codes.at(i));
            line += QStringLiteral("; ") + pairs.join(QStringLiteral(", "));
        }
        line += QStringLiteral("  -- ") + d.meaning;
        out += line.toUtf8() + '\n';
    }
    return out;
}

// Absent facets get no key at all, rather than a -1 that a reader of the JSON would have to know.
// The item limit is left to the caller: fieldsJSON() adds maxItems itself.
void insertFacets(QJsonObject *o, const FieldDescription &d)
{
    if (d.minLength >= 0)
        o->insert(QStringLiteral("minLength"), d.minLength);
    if (d.maxLength >= 0)
        o->insert(QStringLiteral("maxLength"), d.maxLength);
    if (d.maxDigits >= 0)
        o->insert(QStringLiteral("maxDigits"), d.maxDigits);
}

QByteArray fieldsJSON()
{
    QJsonArray array;
    const QVector<FieldDescription> fields = describeFields();
    const QVector<const CatalogueEntry *> entries = entriesOf(fields);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const FieldDescription &d = fields.at(i);
        // The label is taken from the source text, untranslated, so it does not change with the
        // user's language. A null label source becomes an empty string.
        QJsonObject o {{QStringLiteral("path"), d.path},
                       {QStringLiteral("element"), d.element},
                       {QStringLiteral("type"), d.type},
                       {QStringLiteral("label"),
                        entries.at(i) ? QString::fromUtf8(fieldLabelSource(entries.at(i)->element))
                                      : QString()},
                       {QStringLiteral("meaning"), d.meaning}};
        insertFacets(&o, d);
        if (d.maxItems >= 0)
            o.insert(QStringLiteral("maxItems"), d.maxItems);
        if (!d.names.isEmpty()) {
            QJsonArray values;
            for (int i = 0; i < d.names.size(); ++i)
                values.append(QJsonObject {{QStringLiteral("name"), d.names.at(i)},
                                           {QStringLiteral("code"), d.codes.at(i)}});
            o.insert(QStringLiteral("values"), values);
        }
        array.append(o);
    }
    return QJsonDocument(QJsonObject {{QStringLiteral("fields"), array}})
            .toJson(QJsonDocument::Indented);
}

} // namespace Quelvo::GSTZ::Tool
