// JSON text with the keys in the form's order. QJsonObject keeps its keys sorted, so the text is
// written here, laid out byte for byte as QJsonDocument::toJson(QJsonDocument::Indented) lays it
// out; only the order of the keys of records differs.

#include "gstz/Fields.h"
#include "gstz/RootNames_p.h"
#include "gstz/v2020/E21_CType.h"

#include "record/Check.h"
#include "record/RecordEngine.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {

void indent(QByteArray &out, int level)
{
    // Four spaces a level, as Qt's Indented form has them; level 0 adds nothing.
    out.append(4 * level, ' ');
}

// A scalar as Qt writes it: the one element of a compact array, without its brackets.
QByteArray scalarText(const QJsonValue &value)
{
    // QJsonDocument takes only an array or an object at its top, hence the array around the
    // scalar. The text "a" comes out as ["a"], five bytes, and mid(1, 3) leaves the quoted text
    // with Qt's own escaping.
    const QByteArray text = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

// Declared ahead because writeObject and writeValue call each other.
void writeValue(const QJsonValue &value, int level, QByteArray &out);

void writeKey(const QString &key, int level, QByteArray &out)
{
    indent(out, level);
    out += scalarText(key);
    out += ": ";
}

// The members of an object in the order given, then its other keys in Qt's order.
template<class WriteFirst>
void writeObject(const QJsonObject &object, int level, QByteArray &out, const QStringList &first,
                 WriteFirst &&writeFirst)
{
    out += "{\n";
    bool any = false;
    // The comma goes before each member but the first, so keys that are skipped leave no stray
    // comma.
    auto separate = [&] {
        if (any)
            out += ",\n";
        any = true;
    };
    // Each name found in the object is written as often as it is listed, so the names must be
    // distinct.
    for (const QString &key : first) {
        const auto it = object.constFind(key);
        if (it == object.constEnd())
            continue;
        separate();
        writeKey(key, level + 1, out);
        // The key and its colon are out already: the callback must write exactly one value,
        // without indenting its start.
        writeFirst(key, it.value());
    }
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (first.contains(it.key()))
            continue;
        separate();
        writeKey(it.key(), level + 1, out);
        writeValue(it.value(), level + 1, out);
    }
    // An empty object keeps the line break after its brace but gets no second one: "{", a new
    // line, the indented "}".
    if (any)
        out += '\n';
    indent(out, level);
    out += '}';
}

void writeArray(const QJsonArray &array, int level, QByteArray &out,
                const std::function<void(const QJsonValue &)> &writeItem)
{
    out += "[\n";
    for (int i = 0; i < array.size(); ++i) {
        if (i > 0)
            out += ",\n";
        indent(out, level + 1);
        // The callback writes the item for level + 1; its first line is already indented.
        writeItem(array.at(i));
    }
    if (!array.isEmpty())
        out += '\n';
    indent(out, level);
    out += ']';
}

void writeValue(const QJsonValue &value, int level, QByteArray &out)
{
    // With no leading keys the callback is never called, and the members keep Qt's order.
    if (value.isObject())
        writeObject(value.toObject(), level, out, {}, [](const QString &, const QJsonValue &) {});
    else if (value.isArray())
        writeArray(value.toArray(), level, out,
                   [&](const QJsonValue &item) { writeValue(item, level + 1, out); });
    else
        out += scalarText(value);
}

template<class M>
void writeElement(const QJsonValue &value, int level, QByteArray &out);

// Record R's object: its members in schema order, after @p own (keys the record reads itself).
template<class R>
void writeRecord(const QJsonObject &object, int level, QByteArray &out, const QStringList &own = {})
{
    const QStringList first = own + Record::jsonKeys<R>();
    writeObject(object, level, out, first, [&](const QString &key, const QJsonValue &value) {
        // The fields are visited to the end for each key; this flag stops a later field from
        // writing the value a second time.
        bool written = own.contains(key);
        if (written)
            writeValue(value, level + 1, out);
        Record::forEachField<R>([&](const auto &f) {
            using F = Record::FieldOf<decltype(f)>;
            {
                if (written)
                    return;
                if constexpr (F::repeated) {
                    if (key != f.arrayKey())
                        return;
                    written = true;
                    // A value that is not the array the schema expects is still written as it
                    // stands, so nothing is lost from the text.
                    if (!value.isArray()) {
                        writeValue(value, level + 1, out);
                        return;
                    }
                    // For a record at level 1, the key and closing bracket stand at level 2 (8
                    // spaces) and the items at level 3 (12 spaces).
                    writeArray(value.toArray(), level + 1, out, [&](const QJsonValue &item) {
                        writeElement<typename F::Item>(item, level + 2, out);
                    });
                } else {
                    if (key != f.name())
                        return;
                    written = true;
                    writeElement<typename F::Type>(value, level + 1, out);
                }
            }
        });
    });
}

template<class M>
void writeElement(const QJsonValue &value, int level, QByteArray &out)
{
    // Only record types instantiate writeRecord; a record field holding something other than an
    // object falls through to the plain form.
    if constexpr (Record::IsRecord<M>::value) {
        if (value.isObject()) {
            writeRecord<M>(value.toObject(), level, out);
            return;
        }
    }
    writeValue(value, level, out);
}

} // namespace

QByteArray formOrderJSON(const QJsonObject &document)
{
    using Detail::rootName;
    QByteArray out;
    writeObject(document, 0, out, {rootName()}, [&](const QString &, const QJsonValue &value) {
        // The root's value belongs to a key at level 1, so its own members stand at level 2, the
        // version key first.
        if (value.isObject())
            writeRecord<E21_CType>(value.toObject(), 1, out, {Detail::versionKey()});
        else
            writeValue(value, 1, out);
    });
    // Qt's Indented text ends in a line break too.
    out += '\n';
    return out;
}

} // namespace Quelvo::EXML::GSTZ::V2020
