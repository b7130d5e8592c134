#pragma once
// The twelve operations every record element class offers. A record class declares its public
// members, one per child element, named like the element and in schema order, and
// QUELVO_RECORD(Class). Every operation visits the members in that order.
//
//   Class(), copy, assignment, destructor   member by member
//   operator==(other)       true for the same object, else every member equal (stops at the first
//                           difference); operator!= is its negation
//   clear()                 back to the state of Class()
//   isEmpty()               equal to Class(): every member empty as data, aliases and print-zero
//                           flags included
//   isEmptyXML()            writeXML() would write nothing: every member XML-empty
//   readJSON(json)          merges: each member whose key is present reads the object under it
//                           (a value that is no object reads as {}); absent and unknown keys
//                           change nothing. A repeated member present under "<name>_Array" is
//                           replaced by the items of that array. Call clear() first to load.
//   writeJSON(json, writeEmpty)  stores under each member's key the object it writes, replacing
//                           what json held there and leaving other keys alone; with writeEmpty
//                           false, empty members are left out. With writeEmpty true every key is
//                           written (a template), and a repeated member without items first gets
//                           one default item: this const call then CHANGES the record.
//   writeXML(writer)        writes one element per member that is not XML-empty (one per item of
//                           a repeated member), in schema order, inside the element the caller
//                           has started; nothing for the record itself.

#include "common/ElementOperations.h"
#include "quelvo_gstz_export.h"

#include <QJsonObject>
#include <QXmlStreamWriter>

#define QUELVO_RECORD(Class) QUELVO_ELEMENT_OPERATIONS(Class)
