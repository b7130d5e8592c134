#pragma once
// The checks of a leaf's text that every reader calls, whichever form it reads (a JSON text, an
// XML element): a number, an enumeration, a date, an identification number, the characters XML
// can carry; and how a message names a JSON value and an enumeration's names. Each check
// reports through a callable add(Quelvo::Finding::Kind, QString message).

#include "common/DatumTTpMMpJJJJBekanntBaseCType.h"
#include "common/DecimalText.h"
#include "common/EnumType.h"
#include "common/Finding.h"
#include "common/IDNrBaseCType.h"
#include "common/NumberTypes.h"
#include "core/StringHelper.h"
#include "record/LeafFamily.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>

#include <cmath>
#include <limits>
#include <type_traits>

namespace Quelvo::Check {

/// The kinds a leaf check reports.
using FindingKind = Finding::Kind;
using Leaf::Facets;
using Leaf::Family;
using Leaf::familyOf;
using Leaf::MinimumOf;
using Leaf::NumberMinimum;
using Leaf::powerOfTen;
using Leaf::quoted;
namespace Detail {
using Leaf::Detail::HasCodes;
} // namespace Detail

/// What a JSON value is, for messages: "the number 5", "a text", "null".
inline QString describe(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QCoreApplication::translate("Quelvo::Check", "the number %1")
                .arg(v.toDouble(), 0, 'g', 17);
    case QJsonValue::String:
        return QCoreApplication::translate("Quelvo::Check", "the text ") + quoted(v.toString());
    case QJsonValue::Array:
        return QCoreApplication::translate("Quelvo::Check", "an array");
    case QJsonValue::Object:
        return QCoreApplication::translate("Quelvo::Check", "an object");
    case QJsonValue::Undefined:
        break;
    }
    return QCoreApplication::translate("Quelvo::Check", "nothing");
}

/// The enumerator names of @p E, for messages: "Ja, Nein" (None, the empty value, left out).
template<class E>
QString enumNames()
{
    const QMetaEnum me = EnumType<E>::metaEnum();
    QString names;
    for (int i = 0; i < me.keyCount(); ++i) {
        if (me.value(i) == 0)
            continue;
        if (!names.isEmpty())
            names += QStringLiteral(", ");
        names += QLatin1String(me.key(i));
    }
    return names;
}

/// How many enumerator names @p E has (None left out): a message speaks of one name otherwise.
template<class E>
int enumNameCount()
{
    const QMetaEnum me = EnumType<E>::metaEnum();
    int n = 0;
    for (int i = 0; i < me.keyCount(); ++i)
        n += me.value(i) != 0 ? 1 : 0;
    return n;
}

/// What a code of fixed length of type @p T is, so that its messages name it: a postal code,
/// a year, else a code.
template<class T>
QString codeName()
{
    if constexpr (
            std::is_same_v<
                    T,
                    EXML::String_MinL5_MaxL5_Muster91555_CType> || std::is_same_v<T, EXML::String_MinL5_MaxL5_Muster676297287_CType>)
        return QCoreApplication::translate("Quelvo::Check", "a postal code");
    else if constexpr (std::is_same_v<T, EXML::String_MinL4_MaxL4_Musterm1643987249_CType>)
        return QCoreApplication::translate("Quelvo::Check", "a year");
    else
        return QCoreApplication::translate("Quelvo::Check", "the code");
}

/// Characters (code points) of @p text that XML 1.0 can carry; the position (from 1) and code
/// of the first one it cannot, or 0, in @p firstInvalid and @p invalidCode.
inline int xmlCharacters(const QString &text, int *firstInvalid = nullptr,
                         uint *invalidCode = nullptr)
{
    const QChar *s = text.constData();
    const int n = text.size();
    int count = 0;
    if (firstInvalid)
        *firstInvalid = 0;
    for (int i = 0; i < n; ++i) {
        const ushort c = s[i].unicode();
        bool bad = false;
        if (c < 0x20)
            bad = c != 0x9 && c != 0xA && c != 0xD;
        else if (QChar::isHighSurrogate(c))
            bad = !(i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode()));
        else if (QChar::isLowSurrogate(c))
            bad = !(i > 0 && QChar::isHighSurrogate(s[i - 1].unicode()));
        else
            bad = c == 0xFFFE || c == 0xFFFF;
        if (bad) {
            if (firstInvalid && *firstInvalid == 0) {
                *firstInvalid = count + 1;
                if (invalidCode)
                    *invalidCode = c;
            }
            continue;
        }
        if (!QChar::isLowSurrogate(c)) // a pair counts once
            ++count;
    }
    return count;
}

// ---- text checks: what a reader can carry into a leaf ----------------------------------------

// The messages of a text a leaf cannot take, one wording whichever reader, JSON or XML, met it.

/// For a whole-number leaf of type @p T.
template<class T>
QString badNumberMessage(const QString &text)
{
    return QCoreApplication::translate("Quelvo::Check",
                                       "%1 is no whole number in decimal digits%2: read as empty")
                   .arg(quoted(text),
                        std::is_unsigned_v<typename T::Value>
                                ? QCoreApplication::translate("Quelvo::Check", " without a sign")
                                : QString())
            + EXML::foreignNote(text);
}

/// For a date leaf: a text not of the form, or of the form for a day that does not exist.
inline QString badDateMessage(const QString &text)
{
    bool form = text.size() == 10;
    for (int i = 0; form && i < 10; ++i)
        form = i == 2 || i == 5 ? text.at(i) == QLatin1Char('.')
                                : text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
    return (form ? QCoreApplication::translate(
                    "Quelvo::Check",
                    "%1 has the form dd.MM.yyyy, but there is no such day: read as empty")
                 : QCoreApplication::translate("Quelvo::Check",
                                               "%1 is no date of the form dd.MM.yyyy (such as "
                                               "15.03.2021): read as empty"))
            .arg(quoted(text));
}

/// For an identification number.
inline QString badIdNumberMessage(const QString &text)
{
    return QCoreApplication::translate("Quelvo::Check",
                                       "%1 is no identification number of 11 digits: read as empty")
            .arg(quoted(text));
}

/// Text for a whole-number leaf of type @p T: decimal digits in the range of its value, and for a
/// digit pattern (a postal code, a year) no more characters than the pattern has.
template<class T, class Add>
void checkNumberText(const QString &text, Add &&add)
{
    if (text.isEmpty())
        return;
    using V = typename T::Value;
    bool ok = false;
    const V value = EXML::parseDecimal<V>(text, &ok);
    if (!ok) {
        add(FindingKind::BadNumber, badNumberMessage<T>(text));
        return;
    }
    using F = Facets<T>;
    if constexpr (F::hasMaxLength) {
        // Leading zeros beyond the code's length are lost; a number too large is the tree's.
        if (text.size() > int(F::maxLength) && value >= 0
            && (unsigned long long)value < powerOfTen(F::maxLength))
            add(FindingKind::Length,
                QCoreApplication::translate(
                        "Quelvo::Check",
                        "%1 has %2 characters; %3 has %4 digits, and the number read from it is "
                        "written as %4 digits")
                        .arg(quoted(text), QString::number(text.size()), codeName<T>(),
                             QString::number(F::maxLength)));
    }
}

/// Text for an enumeration leaf of type @p T: an enumerator name (or its number), or empty.
template<class T, class Add>
void checkEnumText(const QString &text, Add &&add)
{
    using V = typename T::Value;
    if (text.isEmpty() || V::fromString(text) != V())
        return;
    // None is the empty value, by its name or its number.
    bool ok = false;
    if (text == V().toString() || (EXML::parseDecimal<int>(text, &ok) == 0 && ok))
        return;
    add(FindingKind::BadEnumeration,
        (enumNameCount<typename T::Type>() == 1
                 ? QCoreApplication::translate("Quelvo::Check",
                                               "%1 is not %2, the only name here: read as empty")
                 : QCoreApplication::translate("Quelvo::Check",
                                               "%1 is none of the names %2: read as empty"))
                .arg(quoted(text), enumNames<typename T::Type>()));
}

/// Text for a date leaf: "dd.MM.yyyy", or empty.
template<class Add>
void checkDateText(const QString &text, Add &&add)
{
    if (text.isEmpty())
        return;
    EXML::DatumTTpMMpJJJJBekanntBaseCType date;
    date.fromString(text);
    if (!date.isValueDefault())
        return;
    add(FindingKind::BadDate, badDateMessage(text));
}

/// Text for an identification number: its digits, or empty.
template<class Add>
void checkIdNumberText(const QString &text, Add &&add)
{
    if (text.isEmpty())
        return;
    bool digits = true;
    for (const QChar c : text)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    bool ok = false;
    if (digits)
        text.toULongLong(&ok, 10);
    if (!ok)
        add(FindingKind::BadNumber, badIdNumberMessage(text));
}

} // namespace Quelvo::Check
