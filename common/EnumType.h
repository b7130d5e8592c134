#pragma once

#include "DecimalText.h"

#include <QByteArray>
#include <QMetaEnum>
#include <QString>
#include <QVector>

namespace Quelvo {

/// The value of an enumeration element class: one enumerator of the scoped enumeration @p E,
/// which its class registers with Q_ENUM. Conversions use the QMetaEnum of @p E; names are
/// exact and case-sensitive.
template<class E>
class EnumType
{
public:
    /// None, the enumerator with value 0.
    constexpr EnumType() : m_value(E(0)) { }
    /// Wraps @p value unchecked, which may lie outside the list.
    constexpr EnumType(E value) : m_value(value) { }

    /// The enumerator held.
    constexpr E value() const { return m_value; }
    /// The enumerator's number.
    constexpr int toInt() const { return int(m_value); }

    /// The enumerator named @p text, else the one whose decimal number @p text is, else None.
    static EnumType fromString(const QString &text)
    {
        // The usual text is an enumerator's exact name: found without converting the text.
        const Names &names = namesOf();
        for (int i = 0; i < names.size(); ++i) {
            if (names[i].name == text)
                return EnumType(E(names[i].value));
        }
        // Then as the meta-object reads names: keyToValue() also takes a name qualified by its
        // scope ("Type::Veranlagung"), which hosts may have stored.
        // Its key is 8-bit text; toLocal8Bit() as Qt 5's own meta-object code converts it (any
        // text beyond ASCII names no enumerator either way).
        const QMetaEnum me = metaEnum();
        bool ok = false;
        const int byName = me.keyToValue(text.toLocal8Bit().constData(), &ok);
        if (ok)
            return EnumType(E(byName));
        // The one number rule of the library: QString::toInt() would take Unicode spaces
        // around the digits under Qt 5 and not under Qt 6.
        const int number = EXML::parseDecimal<int>(text, &ok);
        if (ok && me.valueToKey(number))
            return EnumType(E(number));
        return EnumType();
    }

    /// The enumerator with the number @p value, else None.
    static EnumType fromInt(int value)
    {
        return metaEnum().valueToKey(value) ? EnumType(E(value)) : EnumType();
    }

    /// The enumerator's name, or a null text when the value names no enumerator.
    QString toString() const
    {
        // The first enumerator with this value, as valueToKey() finds it; built once.
        const Names &names = namesOf();
        for (int i = 0; i < names.size(); ++i) {
            if (names[i].value == int(m_value))
                return names[i].name;
        }
        return QString();
    }

    /// The same enumerator.
    constexpr bool operator==(const EnumType &other) const { return m_value == other.m_value; }
    /// Another enumerator.
    constexpr bool operator!=(const EnumType &other) const { return m_value != other.m_value; }

    /// The meta-enumeration "Type" of the class that declares @p E.
    static QMetaEnum metaEnum()
    {
        static const QMetaEnum me = QMetaEnum::fromType<E>(); // found by name once
        return me;
    }

private:
    struct Name
    {
        int value;
        QString name;
    };
    using Names = QVector<Name>;
    static const Names &namesOf()
    {
        static const Names names = [] {
            const QMetaEnum me = metaEnum();
            Names n;
            for (int i = 0; i < me.keyCount(); ++i)
                n.append({me.value(i), QString::fromLatin1(me.key(i))});
            return n;
        }();
        return names;
    }

    E m_value;
};

} // namespace Quelvo
