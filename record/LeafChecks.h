#pragma once
// The checks of one leaf, once per leaf family: what its JSON object can carry into the leaf
// (checkLeafJSON), and what a leaf in a tree breaks of the facets its type publishes
// (checkLeaf). Each check reports through a callable add(Quelvo::Finding::Kind, QString
// message); the caller knows the place. Nothing is built unless something is found. The checks
// of a leaf's text, which a reader of any form calls, stand in record/LeafTextChecks.h.

#include "record/LeafTextChecks.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QJsonValue>

#include <limits>
#include <type_traits>

namespace Quelvo::Check {

// ---- the JSON object of a leaf ---------------------------------------------------------------

namespace Detail {

/// The "value" @p v of the JSON object of a leaf of type @p T.
template<class T, class Add>
void checkLeafValueJSON(const QJsonValue &v, Add &add)
{
    constexpr Family family = familyOf<T>();
    if (v.isString()) {
        const QString text = v.toString();
        if constexpr (family == Family::Number)
            checkNumberText<T>(text, add);
        else if constexpr (family == Family::Enumeration)
            checkEnumText<T>(text, add);
        else if constexpr (family == Family::Date)
            checkDateText(text, add);
        else if constexpr (family == Family::IdNumber)
            checkIdNumberText(text, add);
    } else if constexpr (family == Family::Number) {
        using V = typename T::Value;
        const bool whole = v.isDouble() && EXML::wholeIn<V>(v.toDouble());
        if (!whole)
            add(v.isDouble() ? FindingKind::BadNumber : FindingKind::WrongType,
                QCoreApplication::translate(
                        "Quelvo::Check",
                        "\"value\" holds %1; expected a whole number from %2 to %3 as "
                        "text: read as empty")
                        .arg(describe(v))
                        .arg(std::numeric_limits<V>::min())
                        .arg(std::numeric_limits<V>::max()));
    } else if constexpr (family == Family::Enumeration) {
        add(v.isDouble() ? FindingKind::BadEnumeration : FindingKind::WrongType,
            (enumNameCount<typename T::Type>() == 1
                     ? QCoreApplication::translate(
                             "Quelvo::Check",
                             "\"value\" holds %1; expected the name %2 as text: read as "
                             "empty")
                     : QCoreApplication::translate(
                             "Quelvo::Check",
                             "\"value\" holds %1; expected one of the names %2 as text: "
                             "read as empty"))
                    .arg(describe(v), enumNames<typename T::Type>()));
    } else {
        add(FindingKind::WrongType,
            QCoreApplication::translate("Quelvo::Check",
                                        "\"value\" holds %1; it is a text: read as empty")
                    .arg(describe(v)));
    }
}

} // namespace Detail

/// The JSON object of a leaf of type @p T: the keys "alias" (a text) and "value" (a text in the
/// family's form; for a whole number also a JSON whole number), and no others.
template<class T, class Add>
void checkLeafJSON(const QJsonObject &json, Add &&add)
{
    const QString aliasKey = QStringLiteral("alias");
    const QString valueKey = QStringLiteral("value");
    int known = 0;
    const auto alias = json.constFind(aliasKey);
    if (alias != json.constEnd()) {
        ++known;
        if (!alias.value().isString())
            add(FindingKind::WrongType,
                QCoreApplication::translate("Quelvo::Check",
                                            "\"alias\" holds %1; it is a text: read as empty")
                        .arg(describe(alias.value())));
    }
    const auto found = json.constFind(valueKey);
    if (found != json.constEnd()) {
        ++known;
        Detail::checkLeafValueJSON<T>(found.value(), add);
    }
    if (known == json.size())
        return;
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        if (it.key() != aliasKey && it.key() != valueKey)
            add(FindingKind::UnknownKey,
                QCoreApplication::translate(
                        "Quelvo::Check", "unknown key %1 in a leaf; allowed: alias, value: ignored")
                        .arg(quoted(it.key())));
    }
}

// ---- the facets of a leaf in a tree ----------------------------------------------------------

/// The check digit of an identification number whose first ten digits are @p firstTen: ISO 7064,
/// the hybrid system MOD 11,10, as the eleventh digit of the tax identification number uses it.
constexpr int idCheckDigit(unsigned long long firstTen)
{
    int product = 10;
    for (int i = 9; i >= 0; --i) {
        const int digit = int(firstTen / powerOfTen(unsigned(i)) % 10);
        int sum = (digit + product) % 10;
        if (sum == 0)
            sum = 10;
        product = (sum * 2) % 11;
    }
    const int check = 11 - product;
    return check == 10 ? 0 : check;
}
static_assert(idCheckDigit(8609574271ULL) == 9 && idCheckDigit(1234567899ULL) == 5,
              "ISO 7064 MOD 11,10");

namespace Detail {

// The characters of @p text (a text or an alias) that XML 1.0 can carry, reporting the first
// one it cannot with the text @p message gives (%1 its code, %2 its position): asked only then,
// so that a clean text costs no translation.
template<class Message, class Add>
int checkXmlCharacters(const QString &text, Message &&message, Add &add)
{
    int at = 0;
    uint code = 0;
    const int length = xmlCharacters(text, &at, &code);
    if (at)
        add(FindingKind::InvalidCharacter, message().arg(code, 4, 16, QLatin1Char('0')).arg(at));
    return length;
}

template<class Add>
void checkAlias(const QVariant &alias, Add &add)
{
    if (alias.isValid())
        checkXmlCharacters(
                alias.toString(),
                [] {
                    return QCoreApplication::translate(
                            "Quelvo::Check",
                            "the alias holds U+%1 at character %2, which XML 1.0 cannot carry: "
                            "left out of the XML");
                },
                add);
}

template<class T, class Add>
void checkText(const T &leaf, Add &add)
{
    const QString &value = leaf.getValue();
    int length = checkXmlCharacters(
            value,
            [] {
                return QCoreApplication::translate(
                        "Quelvo::Check",
                        "the text holds U+%1 at character %2, which XML 1.0 cannot carry: left "
                        "out of the XML");
            },
            add);
    using F = Facets<T>;
    // A type that rewrites its text on the way out (the normalised one) is measured on its
    // normalised form, the text it cuts.
    const bool normalised = leaf.toXMLString() != value;
    if (normalised)
        length = xmlCharacters(StringHelper::normalized(value, true));
    const QString which = normalised
            ? QCoreApplication::translate("Quelvo::Check", "the normalised text (trimmed, NFC)")
            : QCoreApplication::translate("Quelvo::Check", "the text");
    if (F::hasMaxLength && length > int(F::maxLength))
        add(FindingKind::Length,
            QCoreApplication::translate("Quelvo::Check",
                                        "%1 has %2 characters; at most %3 are allowed%4")
                    .arg(which)
                    .arg(length)
                    .arg(F::maxLength)
                    .arg(normalised
                                 ? QCoreApplication::translate("Quelvo::Check", ": cut in the XML")
                                 : QString()));
    else if (F::hasMinLength && length < int(F::minLength))
        add(FindingKind::Length,
            QCoreApplication::translate("Quelvo::Check",
                                        "%1 has %2 characters; at least %3 are required")
                    .arg(which)
                    .arg(length)
                    .arg(F::minLength));
}

inline int digitsOf(unsigned long long v)
{
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

template<class Tr, class Add>
void checkNumber(const EXML::NumberElement<Tr> &leaf, Add &add)
{
    using T = EXML::NumberElement<Tr>;
    using F = Facets<T>;
    const long long value = leaf.getValue();
    constexpr long long minimum = NumberMinimum<Tr>::value;
    if (value < minimum) {
        add(FindingKind::Range,
            QCoreApplication::translate("Quelvo::Check",
                                        "%1 is below %2: the type allows %3 numbers only")
                    .arg(value)
                    .arg(minimum)
                    .arg(minimum > 0
                                 ? QCoreApplication::translate("Quelvo::Check", "positive")
                                 : QCoreApplication::translate("Quelvo::Check", "non-negative")));
        return;
    }
    const int digits = digitsOf((unsigned long long)value);
    if constexpr (F::hasMaxDigits) {
        if (digits > int(F::maxDigits))
            add(FindingKind::Digits,
                QCoreApplication::translate("Quelvo::Check",
                                            "%1 has %2 digits; at most %3 are allowed")
                        .arg(value)
                        .arg(digits)
                        .arg(F::maxDigits));
    }
    if constexpr (F::hasMaxLength) {
        if (digits > int(F::maxLength))
            add(FindingKind::Range,
                QCoreApplication::translate("Quelvo::Check",
                                            "%1 has %2 digits; %3 has exactly %4 (0 to %5)")
                        .arg(QString::number(value), QString::number(digits), codeName<T>(),
                             QString::number(F::maxLength),
                             QString(int(F::maxLength), QLatin1Char('9'))));
    }
}

} // namespace Detail

namespace Detail {

/// An enumeration leaf's value: one with its XML code.
template<class T, class Add>
void checkEnumeration(const T &leaf, Add &add)
{
    bool coded = false;
    if constexpr (Detail::HasCodes<T>::value)
        coded = T::xmlCodes().contains(leaf.getValue().toInt());
    else
        coded = !leaf.getValue().toString().isNull();
    if (!coded)
        add(FindingKind::BadEnumeration,
            (enumNameCount<typename T::Type>() == 1
                     ? QCoreApplication::translate("Quelvo::Check",
                                                   "the value %1 is not %2 and has no XML "
                                                   "code: written as empty text")
                     : QCoreApplication::translate("Quelvo::Check",
                                                   "the value %1 is none of %2 and has no "
                                                   "XML code: written as empty text"))
                    .arg(QString::number(leaf.getValue().toInt()), enumNames<typename T::Type>()));
}

/// An identification number: eleven digits, the first not 0, and its check digit.
template<class T, class Add>
void checkIdNumber(const T &leaf, Add &add)
{
    const unsigned long long v = leaf.getValue().getValue();
    const int digits = Detail::digitsOf(v);
    if (digits > int(SteuerIdNr::Length)) {
        add(FindingKind::Digits,
            QCoreApplication::translate("Quelvo::Check",
                                        "%1 has %2 digits; an identification number has %3")
                    .arg(v)
                    .arg(digits)
                    .arg(SteuerIdNr::Length));
    } else if (digits < int(SteuerIdNr::Length)) {
        // Written with leading zeros to eleven digits: a number no office ever issued.
        add(FindingKind::Digits,
            QCoreApplication::translate("Quelvo::Check",
                                        "%1 has %2 digits, written as %3; an identification "
                                        "number has %4, the first of them not 0")
                    .arg(v)
                    .arg(digits)
                    .arg(leaf.toXMLString())
                    .arg(SteuerIdNr::Length));
    } else if (int(v % 10) != idCheckDigit(v / 10)) {
        add(FindingKind::Implausible,
            QCoreApplication::translate("Quelvo::Check",
                                        "%1 ends in %2; the check digit of its first ten "
                                        "digits is %3 (ISO 7064, MOD 11,10): a digit is wrong")
                    .arg(v)
                    .arg(v % 10)
                    .arg(idCheckDigit(v / 10)));
    }
}

} // namespace Detail

/// The facets of leaf @p leaf that its XML breaks: lengths in characters (for a text that the
/// type normalises, of its normalised form), digits, the range of a number or of a fixed-length
/// code, an enumeration value without its XML code, characters XML 1.0 cannot carry (in the
/// text or the alias). A leaf that writes no XML breaks nothing.
template<class T, class Add>
void checkLeaf(const T &leaf, Add &&add)
{
    if (leaf.isEmptyXML())
        return;
    Detail::checkAlias(leaf.getAlias(), add);
    constexpr Family family = familyOf<T>();
    if constexpr (family == Family::Text) {
        Detail::checkText(leaf, add);
    } else if constexpr (family == Family::Number) {
        Detail::checkNumber(leaf, add);
    } else if constexpr (family == Family::Enumeration) {
        Detail::checkEnumeration(leaf, add);
    } else if constexpr (family == Family::Date) {
        const int year = leaf.getValue().year();
        if (year < 1 || year > 9999)
            add(FindingKind::Range,
                QCoreApplication::translate(
                        "Quelvo::Check",
                        "the year %1 has no dd.MM.yyyy form; years 1 to 9999 are allowed")
                        .arg(year));
    } else if constexpr (family == Family::IdNumber) {
        Detail::checkIdNumber(leaf, add);
    }
}

} // namespace Quelvo::Check
