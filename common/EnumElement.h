#pragma once
// The operations every enumeration element class shares. A class derives from LeafBase<Class>,
// declares Q_GADGET, its scoped enumeration Type with Q_ENUM(Type), and then
// QUELVO_ENUM_ELEMENT(Class); a class with an XML code table adds QUELVO_ENUM_ELEMENT_XML_CODES().
// Its source defines them with QUELVO_ENUM_ELEMENT_DEFINE (EnumElement_impl.h).

#include "ElementOperations.h"
#include "EnumType.h"
#include "LeafCore.h"

#include <QMap>
#include <QVariant>

// The operations, as each class's header declares them:
//   Class()                         value None, invalid alias (the compiler's, as copy,
//                                   assignment and destructor)
//   operator==, operator!=          equal values and equal aliases (QVariant equality)
//   clear()                         back to None and an invalid alias
//   isEmpty()                       equal to a default-constructed object
//   isValueDefault(), isEmptyXML()  the value is None (the alias does not count)
//   getValue(), getAlias(), setAlias(alias)   (operator!=, clear() and the alias: LeafBase)
//   setValue(Value[, alias])        stores the value unchecked
//   setValue(QString[, alias])      by enumerator name, else decimal number, else None
//   setValue(int[, alias])          the enumerator with that number, else None
//   toString()                      the enumerator name (null when the value names none)
//   toXMLString()                   the XML code, or the name for a class without code table
//   writeJSON(json, writeEmpty)     "alias" (valid and not empty, or writeEmpty), "value": name
//   readJSON(json)                  "alias" when present; "value" by name or number, else None
//   writeXML(writer)                the "alias" attribute and toXMLString() as text
// The comments are what the reference shows on each enumeration class page.
#define QUELVO_ENUM_ELEMENT(Class) \
    QUELVO_LEAF_OPERATIONS(Class) \
    /** The value held: an enumerator of Type, None when not set. */ \
    using Value = ::Quelvo::EnumType<Type>; \
    /** The value is None (the alias does not count). */ \
    bool isValueDefault() const; \
    /** The value held. */ \
    const Value &getValue() const; \
    /** Stores @p value unchecked; the alias stays. */ \
    void setValue(const Value &value); \
    /** Stores @p value unchecked and @p alias. */ \
    void setValue(const Value &value, const QVariant &alias); \
    /** The enumerator named @p text, else the one with that decimal number, else None. */ \
    void setValue(const QString &text); \
    /** As setValue(const QString &), and stores @p alias. */ \
    void setValue(const QString &text, const QVariant &alias); \
    /** The enumerator with number @p value, else None. */ \
    void setValue(int value); \
    /** As setValue(int), and stores @p alias. */ \
    void setValue(int value, const QVariant &alias); \
    /** The enumerator's name, as JSON stores it; null when the value names none. */ \
    QString toString() const; \
    /** The XML code writeXML() writes (the name for a class without code table). */ \
    QString toXMLString() const; \
\
private: \
    ::Quelvo::EXML::LeafCore<Value> m_core; \
\
public:

// For a class with an XML code table:
#define QUELVO_ENUM_ELEMENT_XML_CODES() \
    /** Reads an XML code: None for blank text, else the first code equal to @p text regardless \
        of case, else by name or number; the alias stays. */ \
    void fromXMLString(const QString &text); \
    /** The code of each enumerator, by its number. */ \
    static const QMap<int, QString> &xmlCodes();
