// How a cell of the parts' CSV meets its leaf, for the writer of the table (Parts.cpp) and the
// reading into the tree (PartsTree.cpp): the cell a leaf gives, the leaf a cell sets, and the
// checks of a cell's text, each as the JSON form's writer, reader and check would do it.
#pragma once

#include "Parts_p.h"

#include "record/LeafTextChecks.h"

namespace Quelvo::GSTZ::Tool::PartsTable {

// A leaf's cell as the JSON form of its record writes the value: a number only when the form
// prints it, an enumeration by its name where the leaf is not empty (with an alias alone, the
// name of its empty value).
template<class T>
QString cellText(const T &leaf)
{
    constexpr Leaf::Family family = Leaf::familyOf<T>();
    if constexpr (family == Leaf::Family::Number)
        return leaf.isEmptyXML() ? QString() : leaf.toString();
    else if constexpr (family == Leaf::Family::Enumeration)
        return leaf.isEmpty() ? QString() : leaf.toString();
    else
        return leaf.isValueDefault() ? QString() : leaf.toString();
}

// A cell written into its leaf as the JSON form's reader reads a text: a number that says zero
// printed as it was given, an enumeration by its name or number without a warning of its own.
template<class T>
void writeCell(T &leaf, const QString &text)
{
    constexpr Leaf::Family family = Leaf::familyOf<T>();
    if constexpr (family == Leaf::Family::Number) {
        leaf.fromString(text);
        bool ok = false;
        if (!text.isEmpty() && leaf.getValue() == 0)
            EXML::parseDecimal<typename T::Value>(text, &ok);
        leaf.setDruckNull(ok);
    } else if constexpr (family == Leaf::Family::Enumeration) {
        leaf.setValue(T::Value::fromString(text));
    } else {
        leaf.fromString(text);
    }
}

// The checks the JSON form's check makes of a leaf's text, by the leaf's family.
template<class T>
void checkCell(const QString &text, const CellAdd &add)
{
    constexpr Leaf::Family family = Leaf::familyOf<T>();
    if constexpr (family == Leaf::Family::Number)
        Check::checkNumberText<T>(text, add);
    else if constexpr (family == Leaf::Family::Enumeration)
        Check::checkEnumText<T>(text, add);
    else if constexpr (family == Leaf::Family::Date)
        Check::checkDateText(text, add);
    else if constexpr (family == Leaf::Family::IdNumber)
        Check::checkIdNumberText(text, add);
}

// The scale index of @p scale as its cell names it ("Zerl1").
inline QString indexOf(const Schema::PartScale &scale)
{
    return cellText(scale.Zerlegungsmassstab);
}

} // namespace Quelvo::GSTZ::Tool::PartsTable
