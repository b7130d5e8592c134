#pragma once

#include "core/Warnings.h"

#include <QByteArray>
#include <QDebug>
#include <QVector>

#include <type_traits>

namespace Quelvo {

namespace SafeArrayDetail {

/// The fully qualified name of @p T as the limit warning writes it: a class type with the prefix
/// "class ", as the compiler of the original Windows build named template arguments in its
/// function names, which hosts match in their logs. Read from the compiler's own name of this
/// function, so that it holds for any T without the item class declaring anything.
template<class T>
QByteArray typeName()
{
#if defined(_MSC_VER)
    // "class QByteArray __cdecl Quelvo::SafeArrayDetail::typeName<class X>(void)"
    const QByteArray signature(__FUNCSIG__);
    const int from = signature.indexOf("typeName<") + 9;
    return signature.mid(from, signature.lastIndexOf(">(") - from);
#else
    // GCC: "... typeName() [with T = X]", Clang: "... typeName() [T = X]"
    const QByteArray signature(__PRETTY_FUNCTION__);
    const int from = signature.indexOf("T = ") + 4;
    int to = signature.indexOf(';', from);
    if (to < 0)
        to = signature.lastIndexOf(']');
    const QByteArray name = signature.mid(from, to - from);
    if (std::is_class_v<T>)
        return "class " + name;
    if (std::is_union_v<T>)
        return "union " + name;
    if (std::is_enum_v<T>)
        return "enum " + name;
    return name;
#endif
}

} // namespace SafeArrayDetail

/// An ordered list of at most @p N items of type @p T (a record class): a repeated element of
/// the schema.
/// Items beyond the limit are refused with a warning instead of failing: append() is the only
/// way in, and nothing else changes the number of items but clear(). The items themselves can be
/// changed in place, through operator[] or the iterators, with range-for and the standard
/// algorithms (sort, find_if, ...). Copies share their items (Qt's implicit sharing) until one
/// of them changes; as with Qt's containers, the non-const begin(), end() and operator[] make
/// this list's own copy first, so iterate a list that is not to change through const
/// (std::as_const, cbegin()).
template<class T, int N>
class SafeArray
{
    static_assert(N > 0, "a SafeArray holds at least one item");

public:
    /// The item type, a record class.
    using value_type = T;
    /// Counts and positions: int, as Qt's containers count.
    using size_type = int;
    /// The distance between two iterators.
    using difference_type = typename QVector<T>::difference_type;
    /// An item, changeable in place.
    using reference = T &;
    /// An item, read only.
    using const_reference = const T &;
    /// Points to an item, changeable in place.
    using pointer = T *;
    /// Points to an item, read only.
    using const_pointer = const T *;
    /// Walks the items in order and changes them in place (random access); it cannot add any.
    using iterator = typename QVector<T>::iterator;
    /// Walks the items in order, read only (random access).
    using const_iterator = typename QVector<T>::const_iterator;

    /// The limit N: append() refuses the item beyond it.
    static constexpr int maxCount = N;

    /// An empty list.
    SafeArray() = default;
    /// A copy; the items are shared until one of the lists changes.
    SafeArray(const SafeArray &other) = default;
    ~SafeArray() = default;
    /// Takes the items of @p other, shared until one of the lists changes.
    SafeArray &operator=(const SafeArray &other) = default;

    /// Adds a copy of @p item at the end while fewer than N items are held; otherwise writes
    /// the limit warning and leaves the list unchanged.
    void append(const T &item)
    {
        if (m_items.size() < N)
            m_items.append(item);
        else
            warnLimit();
    }

    /// Same items in the same order (T::operator==).
    bool equal(const SafeArray &other) const { return this == &other || m_items == other.m_items; }
    /// Same items in the same order, as equal().
    bool operator==(const SafeArray &other) const { return equal(other); }
    /// Not equal().
    bool operator!=(const SafeArray &other) const { return !equal(other); }

    /// Makes room for @p n items (at most N) at once, so that appending them neither copies the
    /// items again nor leaves part of the block unused; the items and the count stay.
    void reserve(int n) { m_items.reserve(n < N ? n : N); }

    /// No item is held (a held item counts even when it is empty).
    bool isEmpty() const { return m_items.isEmpty(); }
    /// No item is held, as isEmpty(), for generic code.
    bool empty() const { return m_items.isEmpty(); }
    /// Removes all items; copies keep theirs.
    void clear() { m_items.clear(); }

    /// The items, in order, read only: the list's storage, shared with copies.
    const QVector<T> &items() const { return m_items; }
    /// How many items are held: 0 to N, the items that writeXML() and writeJSON() go through.
    int count() const { return m_items.size(); }
    /// How many items are held, as count(), for the standard algorithms and generic code.
    int size() const { return m_items.size(); }
    /// The limit N, for generic code: the most items the list ever holds.
    static constexpr int max_size() { return N; }
    /// The item at position @p i, read only; @p i must be 0 to count() - 1.
    const T &at(int i) const { return m_items.at(i); }
    /// The item at position @p i, read only, as at().
    const T &operator[](int i) const { return m_items.at(i); }
    /// The item at position @p i, for changing it in place; makes this list's own copy first.
    T &operator[](int i) { return m_items[i]; }
    /// The first item, changeable; makes this list's own copy first. end() when empty.
    iterator begin() { return m_items.begin(); }
    /// Past the last item, changeable; makes this list's own copy first.
    iterator end() { return m_items.end(); }
    /// The first item, read only; end() when empty.
    const_iterator begin() const { return m_items.cbegin(); }
    /// Past the last item, read only.
    const_iterator end() const { return m_items.cend(); }
    /// The first item, read only, on any list: iterates without making a copy.
    const_iterator cbegin() const { return m_items.cbegin(); }
    /// Past the last item, read only, on any list.
    const_iterator cend() const { return m_items.cend(); }

    /// For a template written by the holding record's writeJSON with writeEmpty true, a const
    /// operation: an empty list gets one default item, and the storage detaches from copies, so
    /// that templates written further down change this list only. The one change a const call
    /// makes to a list.
    void prepareTemplate() const
    {
        if (m_items.isEmpty())
            m_items.append(T());
        m_items.detach();
    }

private:
    static void warnLimit()
    {
        // "138" is the source line the original Windows build logged with its warning; hosts
        // match the whole text in their logs, so it stays.
        static const QByteArray name = "Quelvo::SafeArray<" + SafeArrayDetail::typeName<T>() + ','
                + QByteArray::number(N) + ">::append";
        // The texts are the same for every item dropped: made once, so that a document far
        // beyond the limit costs no formatting per item.
        static const QString where = QString::fromLatin1(name.left(name.lastIndexOf("::")));
        static const QString text = Detail::debugText(
                QStringLiteral("Arraygrenze \u00fcberschritten! Neues Item wird nicht angehaengt."),
                name.constData(), 138);
        static const QString detail =
                QStringLiteral("the list holds %1 items, its limit: the item appended is dropped")
                        .arg(N);
        ::Quelvo::libraryWarning(::Quelvo::WarningKind::OverLimit, where, text, detail);
    }

    // mutable: prepareTemplate() changes a list inside a const call, which must not be undefined
    // behaviour on const objects.
    mutable QVector<T> m_items;
};

} // namespace Quelvo
