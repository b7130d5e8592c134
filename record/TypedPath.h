#pragma once
// A path built from the member table: each step names a member by its pointer, so the compiler
// checks the way down and the names come from the record's one line, never from a string.
//
//     const auto part = Record::At<E21_CType>(QStringLiteral("E21")) / &E21_CType::GewSt1D_BS;
//     part[0] / &GewSt1D_BS_67939_CType::BS    // E21.GewSt1D_BS_Array[1].BS

#include "common/Path.h"
#include "record/Record.h"

#include <tuple>
#include <type_traits>

namespace Quelvo::Record {

template<class T>
class At;
template<class T>
class AtList;

/// The member table's name of member @p member of @p R: its element name, or for a list its
/// JSON key ("Zerl_Array"). A pointer the table does not hold gives an empty name.
template<class R, class M>
QString memberName(M R::*member)
{
    QString name;
    std::apply(
            [&](const auto &...fs) {
                const auto visit = [&](const auto &f) {
                    using F = std::decay_t<decltype(f)>;
                    if constexpr (std::is_same_v<decltype(f.ptr), M R::*>) {
                        if (name.isEmpty() && f.ptr == member)
                            name = F::repeated ? f.arrayKey() : f.name();
                    }
                };
                (visit(fs), ...);
            },
            quelvoRecordFields(static_cast<const R *>(nullptr)));
    return name;
}

/// A place whose node has type @p T (a record or a leaf).
template<class T>
class At
{
public:
    /// The root element named @p root.
    explicit At(const QString &root) : m_path(root) { }
    /// The place @p path, which the caller knows to hold a @p T.
    static At fromPath(const Path &path)
    {
        At a;
        a.m_path = path;
        return a;
    }

    /// Member @p member of this record: a list gives the list, anything else the member.
    template<class M>
    auto operator/(M T::*member) const
    {
        const Path p = m_path.child(memberName(member));
        if constexpr (ElementOf<M>::repeated)
            return AtList<ElementType<M>>::fromPath(p);
        else
            return At<M>::fromPath(p);
    }

    /// The place as steps.
    const Path &path() const { return m_path; }
    /// The place's text, as Finding::path writes it.
    QString text() const { return m_path.text(); }

private:
    At() = default;
    Path m_path;
};

/// A place that is a list of @p T.
template<class T>
class AtList
{
public:
    /// The place @p path, which the caller knows to be a list of @p T.
    static AtList fromPath(const Path &path)
    {
        AtList a;
        a.m_path = path;
        return a;
    }
    /// Item @p i, counted from 0 as the list counts (the text counts from 1).
    At<T> operator[](int i) const { return At<T>::fromPath(m_path.item(i + 1)); }

    /// The list's place as steps.
    const Path &path() const { return m_path; }
    /// The list's text, as Finding::path writes it.
    QString text() const { return m_path.text(); }

private:
    AtList() = default;
    Path m_path;
};

} // namespace Quelvo::Record
