#pragma once
// Internal to the library: the record contract, once, for any record given its member table.
//
// A record's source lists its members in schema order,
//
//     const auto members = Quelvo::Record::members(QUELVO_MEMBER(R, E4100301), ...,
//                                                  QUELVO_REPEATED(R, Zerl));
//     QUELVO_RECORD_DEFINE(R, members)
//
// and the engine runs every operation over that table. Element names and keys are QString
// literals: starting an element or looking up a key builds no string.

#include "Record.h"
#include "safearray/SafeArray.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QXmlStreamWriter>

#include <tuple>

namespace Quelvo {

namespace Detail {
// The one change a const writeJSON makes: the storage of a repeated member.
struct RepeatedAccess
{
    template<class T, int N>
    static QVector<T> &storage(const SafeArray<T, N> &a)
    {
        return a.m_items;
    }
};
} // namespace Detail

namespace Record {

/// A value, enumeration or record member: element name and JSON key are its name.
template<class R, class M>
struct Member
{
    M R::*ptr;
    QString name;
};

/// A repeated member: one element "name" per item, the JSON array under "name_Array".
template<class R, class T, int N>
struct Repeated
{
    SafeArray<T, N> R::*ptr;
    QString name;
    QString key;
};

template<class R, class M>
Member<R, M> member(M R::*ptr, QString name)
{
    return {ptr, std::move(name)};
}

template<class R, class T, int N>
Repeated<R, T, N> repeated(SafeArray<T, N> R::*ptr, QString name, QString key)
{
    return {ptr, std::move(name), std::move(key)};
}

template<class... F>
std::tuple<F...> members(F... fields)
{
    return {std::move(fields)...};
}

// ---- per member ----------------------------------------------------------------------------

template<class R, class M>
bool isEmptyXML(const R &r, const Member<R, M> &f)
{
    return (r.*f.ptr).isEmptyXML();
}

template<class R, class T, int N>
bool isEmptyXML(const R &r, const Repeated<R, T, N> &f)
{
    for (const T &item : (r.*f.ptr).items()) {
        if (!item.isEmptyXML())
            return false;
    }
    return true;
}

template<class R, class M>
void readJSON(R &r, const QJsonObject &json, const Member<R, M> &f)
{
    const auto it = json.constFind(f.name);
    if (it != json.constEnd())
        (r.*f.ptr).readJSON(it.value().toObject());
}

template<class R, class T, int N>
void readJSON(R &r, const QJsonObject &json, const Repeated<R, T, N> &f)
{
    const auto it = json.constFind(f.key);
    if (it == json.constEnd())
        return;
    const QJsonArray array = it.value().toArray();
    SafeArray<T, N> &list = r.*f.ptr;
    list.clear();
    // Room for the items kept, at once: growing item by item would copy them all repeatedly and
    // leave up to half the block unused.
    list.reserve(array.size());
    for (const QJsonValue element : array) {
        T item;
        item.readJSON(element.toObject());
        list.append(item);
    }
}

template<class R, class M>
void writeJSON(const R &r, QJsonObject &json, bool writeEmpty, const Member<R, M> &f)
{
    const M &m = r.*f.ptr;
    if (!writeEmpty && m.isEmpty())
        return;
    QJsonObject sub;
    m.writeJSON(sub, writeEmpty);
    if (writeEmpty || !sub.isEmpty())
        json.insert(f.name, sub);
}

template<class R, class T, int N>
void writeJSON(const R &r, QJsonObject &json, bool writeEmpty, const Repeated<R, T, N> &f)
{
    const SafeArray<T, N> &list = r.*f.ptr;
    const bool wasEmpty = list.isEmpty();
    if (!writeEmpty && wasEmpty)
        return;
    QJsonArray array;
    if (writeEmpty) {
        QVector<T> &items = Detail::RepeatedAccess::storage(list);
        if (wasEmpty)
            items.append(T());
        // Writing a template may append default items further down. Copies share items
        // until one changes, so this list detaches first: the change must not reach a copy.
        items.detach();
        for (T &item : items) {
            QJsonObject object;
            item.writeJSON(object, true);
            array.append(object);
        }
    } else {
        for (const T &item : list.items()) {
            if (item.isEmpty())
                continue;
            QJsonObject object;
            item.writeJSON(object, false);
            array.append(object);
        }
    }
    if (!array.isEmpty())
        json.insert(f.key, array);
}

template<class R, class M>
void writeXML(const R &r, QXmlStreamWriter &w, const Member<R, M> &f)
{
    const M &m = r.*f.ptr;
    if (m.isEmptyXML())
        return;
    w.writeStartElement(f.name);
    m.writeXML(w);
    w.writeEndElement();
}

template<class R, class T, int N>
void writeXML(const R &r, QXmlStreamWriter &w, const Repeated<R, T, N> &f)
{
    for (const T &item : (r.*f.ptr).items()) {
        if (item.isEmptyXML())
            continue;
        w.writeStartElement(f.name);
        item.writeXML(w);
        w.writeEndElement();
    }
}

// ---- whole records -------------------------------------------------------------------------

template<class R, class Table>
bool equal(const R &a, const R &b, const Table &table)
{
    if (&a == &b)
        return true;
    return std::apply([&](const auto &...f) { return (!(a.*f.ptr != b.*f.ptr) && ...); }, table);
}

// Identical to a == R(): a leaf is empty exactly when it equals its default, a list when it
// holds no item; asking the members avoids building a default record per call.
template<class R, class Table>
bool isEmpty(const R &r, const Table &table)
{
    return std::apply([&](const auto &...f) { return ((r.*f.ptr).isEmpty() && ...); }, table);
}

template<class R, class Table>
bool isEmptyXML(const R &r, const Table &table)
{
    return std::apply([&](const auto &...f) { return (isEmptyXML(r, f) && ...); }, table);
}

template<class R, class Table>
void readJSON(R &r, const QJsonObject &json, const Table &table)
{
    std::apply([&](const auto &...f) { (readJSON(r, json, f), ...); }, table);
}

template<class R, class Table>
void writeJSON(const R &r, QJsonObject &json, bool writeEmpty, const Table &table)
{
    std::apply([&](const auto &...f) { (writeJSON(r, json, writeEmpty, f), ...); }, table);
}

template<class R, class Table>
void writeXML(const R &r, QXmlStreamWriter &w, const Table &table)
{
    std::apply([&](const auto &...f) { (writeXML(r, w, f), ...); }, table);
}

} // namespace Record
} // namespace Quelvo

#define QUELVO_MEMBER(R, m) ::Quelvo::Record::member(&R::m, QStringLiteral(#m))
#define QUELVO_REPEATED(R, m) \
    ::Quelvo::Record::repeated(&R::m, QStringLiteral(#m), QStringLiteral(#m "_Array"))

// The nine operations that no record changes.
#define QUELVO_RECORD_DEFINE_BASE(R, TABLE) \
    R::R() = default; \
    R::R(const R &) = default; \
    R::~R() = default; \
    R &R::operator=(const R &) = default; \
    bool R::operator==(const R &o) const \
    { \
        return ::Quelvo::Record::equal(*this, o, TABLE); \
    } \
    bool R::operator!=(const R &o) const \
    { \
        return !(*this == o); \
    } \
    void R::clear() \
    { \
        *this = R(); \
    } \
    bool R::isEmpty() const \
    { \
        return ::Quelvo::Record::isEmpty(*this, TABLE); \
    } \
    bool R::isEmptyXML() const \
    { \
        return ::Quelvo::Record::isEmptyXML(*this, TABLE); \
    }

// All twelve operations of an ordinary record.
#define QUELVO_RECORD_DEFINE(R, TABLE) \
    QUELVO_RECORD_DEFINE_BASE(R, TABLE) \
    void R::readJSON(const QJsonObject &j) \
    { \
        ::Quelvo::Record::readJSON(*this, j, TABLE); \
    } \
    void R::writeJSON(QJsonObject &j, bool e) const \
    { \
        ::Quelvo::Record::writeJSON(*this, j, e, TABLE); \
    } \
    void R::writeXML(QXmlStreamWriter &w) const \
    { \
        ::Quelvo::Record::writeXML(*this, w, TABLE); \
    }
