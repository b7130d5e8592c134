#pragma once
// The operations every element class of a declaration tree offers, record or leaf: value
// semantics, both kinds of emptiness, and its JSON and XML forms. Declared by
// QUELVO_ELEMENT_OPERATIONS(Class) inside the class; each family documents their meaning.

class QJsonObject;
class QXmlStreamWriter;

#define QUELVO_ELEMENT_OPERATIONS(Class) \
public: \
    Class(); \
    Class(const Class &other); \
    ~Class(); \
    Class &operator=(const Class &other); \
    bool operator==(const Class &other) const; \
    bool operator!=(const Class &other) const; \
    void clear(); \
    bool isEmpty() const; \
    bool isEmptyXML() const; \
    void readJSON(const QJsonObject &json); \
    void writeJSON(QJsonObject &json, bool writeEmpty) const; \
    void writeXML(QXmlStreamWriter &writer) const;

// Defines what every element class does alike: member-wise construction, copy and destruction
// (assignment does not test for itself), operator!= as the negation of operator==, and clear()
// as assignment of a default-constructed object.
#define QUELVO_DEFINE_VALUE_SEMANTICS(Class) \
    Class::Class() = default; \
    Class::Class(const Class &) = default; \
    Class::~Class() = default; \
    Class &Class::operator=(const Class &) = default; \
    bool Class::operator!=(const Class &o) const \
    { \
        return !(*this == o); \
    } \
    void Class::clear() \
    { \
        *this = Class(); \
    }
