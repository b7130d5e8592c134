#pragma once

#include "ElementOperations.h"
#include "LeafCore.h"

#include <QString>
#include <QVariant>

namespace Quelvo::EXML {

/// A leaf element that holds one value and an alias: the texts, dates and identification
/// numbers of the ELSTER vocabulary. @p Traits gives the value type, its text forms and, through
/// its Facets, the facet constants (m_minLength, m_maxLength) that the host may read; no
/// operation checks them.
/// What @p Traits provides is listed in LeafCore.h.
template<class Traits>
class ValueElement : public Traits::Facets, public LeafBase<ValueElement<Traits>>
{
public:
    /// The type of the value held.
    using Value = typename Traits::Value;

    // The element operations. ValueElement(): default value, invalid alias. operator==: value
    // and alias equal (a null and an empty text are equal). clear(): back to the default state,
    // alias included. isEmpty(): equal to a default-constructed element, alias included.
    // isEmptyXML(): writeXML() through a record would write nothing, the value is default (the
    // alias does not count). writeJSON(): "alias" (when valid and not empty, or writeEmpty) and
    // "value" (when not default, or writeEmpty). readJSON(): "alias" and "value" where present;
    // absent keys change nothing. writeXML(): the "alias" attribute and the text, into the
    // element the caller has started.
    QUELVO_LEAF_OPERATIONS(ValueElement)

    /// The value held.
    const Value &getValue() const;
    /// Stores the value unchanged; the alias stays.
    void setValue(const Value &value);
    /// Stores value and alias.
    void setValue(const Value &value, const QVariant &alias);

    /// The value from its text form; text that is no such value gives the default value.
    void fromString(const QString &text);
    /// The value's text form, as JSON stores it.
    QString toString() const;
    /// The element text that writeXML() writes (before characters XML cannot carry are removed).
    QString toXMLString() const;

    /// The value is the default one.
    bool isValueDefault() const;

private:
    LeafCore<Value> m_core;
};

} // namespace Quelvo::EXML
