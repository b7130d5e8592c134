#pragma once
// The record contract, once, for every record class that QUELVO_RECORD describes. For the sources
// of declaration libraries (QUELVO_RECORD_DEFINE); a host needs only record/Record.h.
//
// Every operation walks the member table in schema order (forEachField, allFields), which
// leaves out a member whose type is no element class.

#include "record/Record.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QXmlStreamWriter>

namespace Quelvo::Record {

/// The member table of record @p R.
template<class R>
auto fields()
{
    return quelvoRecordFields(static_cast<const R *>(nullptr));
}

/// What a field of the member table is, as constants: FieldOf<decltype(f)>::repeated, ::Item.
template<class F>
using FieldOf = std::decay_t<F>;

/// Calls @p f on each field of @p R, in schema order. A member whose type is no element class is
/// skipped here, the one place for it: QUELVO_RECORD has already stopped the build with its one
/// error, and no walk may add pages of template errors to it.
template<class R, class F>
void forEachField(F &&f)
{
    std::apply(
            [&](const auto &...fs) {
                const auto visit = [&](const auto &field) {
                    if constexpr (FieldOf<decltype(field)>::isElement)
                        f(field);
                };
                (visit(fs), ...);
            },
            fields<R>());
}

/// Calls @p f on each field of @p R, in schema order, until it returns false; true when it
/// never did. Skips what forEachField skips.
template<class R, class F>
bool allFields(F &&f)
{
    return std::apply(
            [&](const auto &...fs) {
                const auto visit = [&](const auto &field) {
                    if constexpr (FieldOf<decltype(field)>::isElement)
                        return bool(f(field));
                    else
                        return true;
                };
                return (visit(fs) && ...);
            },
            fields<R>());
}

/// True when @p R is described by QUELVO_RECORD.
template<class R, class = void>
struct IsRecord : std::false_type
{ };
template<class R>
struct IsRecord<R, std::void_t<decltype(quelvoRecordFields(static_cast<const R *>(nullptr)))>>
    : std::true_type
{ };

// ---- comparison and emptiness ---------------------------------------------------------------

template<class R>
bool equal(const R &a, const R &b)
{
    if (&a == &b)
        return true;
    // !(x != y) rather than x == y: a record compares a member through its operator!=, so that a
    // list is compared by SafeArray::operator!= (its equal()), as every record always has.
    return allFields<R>([&](const auto &f) { return !(a.*f.ptr != b.*f.ptr); });
}

// Identical to a == R(): a leaf is empty exactly when it equals its default, a list when it
// holds no item; asking the members avoids building a default record per call.
template<class R>
bool isEmpty(const R &r)
{
    return allFields<R>([&](const auto &f) { return (r.*f.ptr).isEmpty(); });
}

template<class R>
bool isEmptyXML(const R &r)
{
    return allFields<R>([&](const auto &f) {
        if constexpr (FieldOf<decltype(f)>::repeated) {
            for (const auto &item : (r.*f.ptr).items()) {
                if (!item.isEmptyXML())
                    return false;
            }
            return true;
        } else {
            return (r.*f.ptr).isEmptyXML();
        }
    });
}

// ---- JSON -----------------------------------------------------------------------------------

template<class R>
void readJSON(R &r, const QJsonObject &json)
{
    forEachField<R>([&](const auto &f) {
        if constexpr (FieldOf<decltype(f)>::repeated) {
            const auto it = json.constFind(f.arrayKey());
            if (it == json.constEnd())
                return;
            const QJsonArray array = it.value().toArray();
            auto &list = r.*f.ptr;
            list.clear();
            // Room for the items kept, at once: growing item by item would copy them all
            // repeatedly and leave up to half the block unused.
            list.reserve(array.size());
            for (const QJsonValue element : array) {
                typename FieldOf<decltype(f)>::Item item;
                item.readJSON(element.toObject());
                list.append(item);
            }
        } else {
            const auto it = json.constFind(f.name());
            if (it != json.constEnd())
                (r.*f.ptr).readJSON(it.value().toObject());
        }
    });
}

template<class R>
void writeJSON(const R &r, QJsonObject &json, bool writeEmpty)
{
    forEachField<R>([&](const auto &f) {
        if constexpr (FieldOf<decltype(f)>::repeated) {
            const auto &list = r.*f.ptr;
            if (!writeEmpty && list.isEmpty())
                return;
            QJsonArray array;
            if (writeEmpty) {
                // A template shows one item of every list: the one change this const call makes.
                list.prepareTemplate();
                for (const auto &item : list.items()) {
                    QJsonObject object;
                    item.writeJSON(object, true);
                    array.append(object);
                }
            } else {
                for (const auto &item : list.items()) {
                    if (item.isEmpty())
                        continue;
                    QJsonObject object;
                    item.writeJSON(object, false);
                    array.append(object);
                }
            }
            if (!array.isEmpty())
                json.insert(f.arrayKey(), array);
        } else {
            const auto &m = r.*f.ptr;
            if (!writeEmpty && m.isEmpty())
                return;
            QJsonObject sub;
            m.writeJSON(sub, writeEmpty);
            if (writeEmpty || !sub.isEmpty())
                json.insert(f.name(), sub);
        }
    });
}

// ---- XML ------------------------------------------------------------------------------------

/// An element of the XML walk that is started only when the first leaf below it writes
/// something, so that deciding whether a subtree is XML-empty costs no second visit of it. Each
/// lives on the stack of the record being written; when one is started, so are all outer ones.
struct PendingElement
{
    QString (*name)();
    PendingElement *outer;
    bool started;
};

/// Starts @p element and the outer elements not yet started, outermost first.
inline void startPending(PendingElement *element, QXmlStreamWriter &writer)
{
    if (!element || element->started)
        return;
    startPending(element->outer, writer);
    writer.writeStartElement(element->name());
    element->started = true;
}

template<class R>
void writeXMLMembers(const R &r, QXmlStreamWriter &writer, PendingElement *inside);

template<class M>
void writeXMLElement(const M &m, QString (*name)(), QXmlStreamWriter &writer,
                     PendingElement *inside)
{
    if constexpr (IsRecord<M>::value) {
        PendingElement element {name, inside, false};
        writeXMLMembers(m, writer, &element);
        if (element.started) // else nothing below it was written: no element
            writer.writeEndElement();
    } else {
        // A leaf, or an element class of its own kind: it knows whether it writes anything.
        if (m.isEmptyXML())
            return;
        startPending(inside, writer);
        writer.writeStartElement(name());
        m.writeXML(writer);
        writer.writeEndElement();
    }
}

template<class R>
void writeXMLMembers(const R &r, QXmlStreamWriter &writer, PendingElement *inside)
{
    forEachField<R>([&](const auto &f) {
        if constexpr (FieldOf<decltype(f)>::repeated) {
            for (const auto &item : (r.*f.ptr).items())
                writeXMLElement(item, f.name, writer, inside);
        } else {
            writeXMLElement(r.*f.ptr, f.name, writer, inside);
        }
    });
}

/// Writes the members of @p r inside the element the caller has started.
template<class R>
void writeXML(const R &r, QXmlStreamWriter &writer)
{
    writeXMLMembers(r, writer, nullptr);
}

} // namespace Quelvo::Record

/// The nine operations that no record changes, for a record that writes its own JSON and XML
/// (the root of a declaration).
#define QUELVO_RECORD_DEFINE_BASE(R) \
    static_assert(::Quelvo::Record::IsRecord<R>::value, \
                  #R " is described by QUELVO_RECORD in its header"); \
    QUELVO_DEFINE_VALUE_SEMANTICS(R) \
    bool R::operator==(const R &o) const \
    { \
        return ::Quelvo::Record::equal(*this, o); \
    } \
    bool R::isEmpty() const \
    { \
        return ::Quelvo::Record::isEmpty(*this); \
    } \
    bool R::isEmptyXML() const \
    { \
        return ::Quelvo::Record::isEmptyXML(*this); \
    }

/// All twelve operations of an ordinary record.
#define QUELVO_RECORD_DEFINE(R) \
    QUELVO_RECORD_DEFINE_BASE(R) \
    void R::readJSON(const QJsonObject &j) \
    { \
        ::Quelvo::Record::readJSON(*this, j); \
    } \
    void R::writeJSON(QJsonObject &j, bool e) const \
    { \
        ::Quelvo::Record::writeJSON(*this, j, e); \
    } \
    void R::writeXML(QXmlStreamWriter &w) const \
    { \
        ::Quelvo::Record::writeXML(*this, w); \
    }
