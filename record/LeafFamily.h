#pragma once
// What the engine knows of the leaf families: which family a leaf type is, the facets it
// publishes, and the texts a message about a leaf or a list is made of. The checks, the XML
// reader, the declaration's check API and the tests ask here, so that a leaf type is told
// apart once and a problem reads the same whoever finds it.

#include "common/EnumType.h"
#include "common/NumberElement.h"
#include "common/NumberTypes.h"
#include "common/SteuerIdNr.h"
#include "common/ValueElement.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <type_traits>

namespace Quelvo::Leaf {

namespace Detail {
// One detector per facet constant: whether a leaf type publishes it, and its value (0 if not).
#define QUELVO_LEAF_FACET(Name, constant) \
    template<class T, class = void> \
    struct Name \
    { \
        static constexpr bool has = false; \
        static constexpr unsigned int value = 0; \
    }; \
    template<class T> \
    struct Name<T, std::void_t<decltype(T::constant)>> \
    { \
        static constexpr bool has = true; \
        static constexpr unsigned int value = T::constant; \
    };
QUELVO_LEAF_FACET(MinLength, m_minLength)
QUELVO_LEAF_FACET(MaxLength, m_maxLength)
QUELVO_LEAF_FACET(MaxDigits, m_maxDigits)
#undef QUELVO_LEAF_FACET

template<class T, class = void>
struct HasCodes : std::false_type
{ };
template<class T>
struct HasCodes<T, std::void_t<decltype(T::xmlCodes())>> : std::true_type
{ };

template<class T>
struct IsValueElement : std::false_type
{ };
template<class Tr>
struct IsValueElement<EXML::ValueElement<Tr>> : std::true_type
{ };
template<class T>
struct IsNumberElement : std::false_type
{ };
template<class Tr>
struct IsNumberElement<EXML::NumberElement<Tr>> : std::true_type
{
    using Traits = Tr;
};
template<class T>
struct IsEnumValue : std::false_type
{ };
template<class E>
struct IsEnumValue<EnumType<E>> : std::true_type
{ };
template<class T, class = void>
struct IsEnumElement : std::false_type
{ };
template<class T>
struct IsEnumElement<T, std::void_t<typename T::Value>> : IsEnumValue<typename T::Value>
{ };
} // namespace Detail

/// The facets of leaf type @p T, as constants: 0 where the type publishes none.
template<class T>
struct Facets
{
    static constexpr bool hasMinLength = Detail::MinLength<T>::has; ///< T publishes m_minLength
    static constexpr unsigned int minLength = Detail::MinLength<T>::value; ///< fewest characters
    static constexpr bool hasMaxLength = Detail::MaxLength<T>::has; ///< T publishes m_maxLength
    static constexpr unsigned int maxLength = Detail::MaxLength<T>::value; ///< most characters
    static constexpr bool hasMaxDigits = Detail::MaxDigits<T>::has; ///< T publishes m_maxDigits
    static constexpr unsigned int maxDigits = Detail::MaxDigits<T>::value; ///< most digits
};

/// The smallest value a whole-number type allows: every whole number of the vocabulary is
/// non-negative, and a "GanzzahlPos" one positive.
template<class Traits>
struct NumberMinimum
{
    static constexpr long long value = 0; ///< the smallest value XML may carry
};
template<>
struct NumberMinimum<EXML::GanzzahlPos_Muster1432008049_CType_Traits>
{
    static constexpr long long value = 1;
};

/// The smallest value of whole-number leaf type @p T.
template<class T>
struct MinimumOf;
template<class Tr>
struct MinimumOf<EXML::NumberElement<Tr>> : NumberMinimum<Tr>
{ };

/// 10 to the power @p n, for n up to 19.
constexpr unsigned long long powerOfTen(unsigned int n)
{
    unsigned long long p = 1;
    for (unsigned int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

/// The leaf families whose checks differ.
enum class Family { Text, Date, IdNumber, Number, Enumeration };

/// The family of leaf type @p T.
template<class T>
constexpr Family familyOf()
{
    if constexpr (Detail::IsNumberElement<T>::value) {
        return Family::Number;
    } else if constexpr (Detail::IsEnumElement<T>::value) {
        return Family::Enumeration;
    } else {
        static_assert(Detail::IsValueElement<T>::value, "no leaf type of a known family");
        using V = typename T::Value;
        if constexpr (std::is_same_v<V, QDate>)
            return Family::Date;
        else if constexpr (std::is_same_v<V, SteuerIdNr>)
            return Family::IdNumber;
        else
            return Family::Text;
    }
}

// ---- texts for messages, whichever reader or check writes them ------------------------------

/// How a message quotes a text: the checks of the JSON form in double quotes, the XML reader
/// in single ones.
enum class Quotes { Double, Single };

/// @p text quoted for a message, cut after 40 characters so that a hostile text stays short:
/// only the characters shown are copied, and a character of two UTF-16 units stays whole.
template<class Text>
QString quoted(const Text &text, Quotes quotes = Quotes::Double)
{
    constexpr int shown = 40;
    const QChar mark = QLatin1Char(quotes == Quotes::Double ? '"' : '\'');
    QString out(1, mark);
    if (text.size() <= shown) {
        out += text;
        out += mark;
        return out;
    }
    out += text.left(text.at(shown - 1).isHighSurrogate() ? shown - 1 : shown);
    if (quotes == Quotes::Double)
        out += QCoreApplication::translate("Quelvo::Check", "…\" (%1 characters)").arg(text.size());
    else
        out += QStringLiteral("...' (") + QString::number(text.size())
                + QCoreApplication::translate("Quelvo::XmlReader", " characters)");
    return out;
}

/// The message of the finding at the first item beyond a list's limit: @p n items where at
/// most @p limit are kept. The JSON check and the XML reader say it alike.
inline QString overLimitMessage(int n, int limit)
{
    return (n == limit + 1 ? QCoreApplication::translate(
                    "Quelvo::Check", "%1 items; at most %2 are kept: item %3 is dropped")
                           : QCoreApplication::translate(
                                   "Quelvo::Check",
                                   "%1 items; at most %2 are kept: items %3 to %1 are dropped"))
            .arg(n)
            .arg(limit)
            .arg(limit + 1);
}

} // namespace Quelvo::Leaf
