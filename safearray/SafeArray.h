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
/// Items beyond the limit are refused with a warning instead of failing. Copies share their
/// items (Qt's implicit sharing) until one of them changes.
template<class T, int N>
class SafeArray
{
    static_assert(N > 0, "a SafeArray holds at least one item");

public:
    /// Iterates over the items in order, for range-for.
    using const_iterator = typename QVector<T>::const_iterator;

    /// The largest number of items.
    static constexpr int maxCount = N;

    /// No items.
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

    /// No item is held.
    bool isEmpty() const { return m_items.isEmpty(); }
    /// Removes all items.
    void clear() { m_items.clear(); }

    /// The items, in order.
    const QVector<T> &items() const { return m_items; }
    /// The number of items.
    int count() const { return m_items.size(); }
    /// The number of items, as count().
    int size() const { return m_items.size(); }
    /// The item at position @p i (0 <= i < count()).
    const T &at(int i) const { return m_items.at(i); }
    /// The item at position @p i (0 <= i < count()), as at().
    const T &operator[](int i) const { return m_items.at(i); }
    /// The item at position @p i, for changing it in place; detaches it from copies first.
    T &operator[](int i) { return m_items[i]; }
    /// The first item.
    const_iterator begin() const { return m_items.cbegin(); }
    /// Past the last item.
    const_iterator end() const { return m_items.cend(); }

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
        // 5: Quelvo::Finding::Kind::OverLimit (the finding is a layer above).
        ::Quelvo::libraryWarning(
                5, QString::fromLatin1(name.left(name.lastIndexOf("::"))),
                Detail::debugText(QStringLiteral("Arraygrenze \u00fcberschritten! Neues Item "
                                                 "wird nicht angehaengt."),
                                  name.constData(), 138),
                QStringLiteral("the list holds %1 items, its limit: the item appended is "
                               "dropped")
                        .arg(N));
    }

    // mutable: prepareTemplate() changes a list inside a const call, which must not be undefined
    // behaviour on const objects.
    mutable QVector<T> m_items;
};

} // namespace Quelvo
