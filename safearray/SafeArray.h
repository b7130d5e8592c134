#pragma once

#include <QByteArray>
#include <QDebug>
#include <QVector>

namespace Quelvo {

/// The fully qualified class name of a record that a SafeArray holds, for the limit warning;
/// each item class specialises it with QUELVO_DECLARE_QUALIFIED_NAME.
template<class T>
struct QualifiedName;

#define QUELVO_DECLARE_QUALIFIED_NAME(QualifiedType) \
    template<> \
    struct Quelvo::QualifiedName<QualifiedType> \
    { \
        static constexpr const char *value = #QualifiedType; \
    };

namespace Detail {
struct RepeatedAccess;
}

/// An ordered list of at most @p N records of type @p T: a repeated element of the schema.
/// Items beyond the limit are refused with a warning instead of failing. Copies share their
/// items (Qt's implicit sharing) until one of them changes.
template<class T, int N>
class SafeArray
{
    static_assert(N > 0, "a SafeArray holds at least one item");

public:
    using const_iterator = typename QVector<T>::const_iterator;

    /// The largest number of items.
    static constexpr int maxCount = N;

    /// No items.
    SafeArray() = default;
    SafeArray(const SafeArray &other) = default;
    ~SafeArray() = default;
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
    bool operator==(const SafeArray &other) const { return equal(other); }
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
    int size() const { return m_items.size(); }
    /// The item at position @p i (0 <= i < count()).
    const T &at(int i) const { return m_items.at(i); }
    const T &operator[](int i) const { return m_items.at(i); }
    /// The item at position @p i, for changing it in place; detaches it from copies first.
    T &operator[](int i) { return m_items[i]; }
    const_iterator begin() const { return m_items.cbegin(); }
    const_iterator end() const { return m_items.cend(); }

private:
    friend struct Detail::RepeatedAccess;

    static void warnLimit()
    {
        static const QByteArray name = QByteArray("Quelvo::SafeArray<class ")
                + QualifiedName<T>::value + ',' + QByteArray::number(N) + ">::append";
        QMessageLogger().warning() << QStringLiteral(
                "Arraygrenze \u00fcberschritten! Neues Item wird nicht angehaengt.")
                                   << name.constData() << 138;
    }

    // mutable: a record's writeJSON with writeEmpty true appends a template item to an empty
    // list although it is const, and must do so without undefined behaviour on const objects.
    mutable QVector<T> m_items;
};

} // namespace Quelvo
