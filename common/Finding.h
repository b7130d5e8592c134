#pragma once
// What a check or a reader finds wrong with a declaration: the place, the kind and a message.

#include "common/quelvo_common_export.h"
#include "core/Warnings.h"

#include <QObject>
#include <QString>
#include <QVector>

namespace Quelvo {

/// One thing a document or a tree loses or gets wrong on its way in, at one place.
///
/// The path names the place in the JSON form, whatever was read: member names separated by
/// dots from the root element, repeated members by their JSON key with the item's position
/// counted from 1, as a user counts: "E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[5]".
/// A key found in the document that is empty or holds a character of this form (a dot, a
/// bracket, a quote, a blank) stands quoted in brackets: E21.Vorsatz["a.b"], [""].
/// A leaf's "value" or "alias" is not part of the path; the message says which it was.
struct QUELVO_COMMON_EXPORT Finding
{
    Q_GADGET

public:
    /// What kind of problem it is. Hosts may switch on it; new kinds are added at the end.
    enum class Kind {
        UnknownKey, ///< a key (or element) the model does not know at this place
        WrongType, ///< a JSON value of the wrong type for a record, list or leaf
        BadNumber, ///< text a number leaf cannot take
        BadEnumeration, ///< a value outside an enumeration's list, or without its XML code
        BadDate, ///< text the date type cannot read
        OverLimit, ///< an item beyond a list's limit: dropped
        WrongRoot, ///< no "E21" object, an empty one, or another version
        Length, ///< text shorter or longer than its type allows
        Digits, ///< a number with more digits than its type allows
        Range, ///< a number outside the range of its type (sign, fixed length)
        InvalidCharacter, ///< a character XML 1.0 cannot carry: left out of the XML
        // Reading XML (added by the XML reader).
        NotWellFormed, ///< XML that does not parse (line and column in the message)
        DocumentType, ///< a document type declaration (it may declare entities)
        TooDeep, ///< elements nested deeper than the reader follows: not read
        WrongNamespace, ///< an element in a namespace other than the declaration's: left out
        WrongOrder, ///< an element before one that precedes it in schema order: read
        Duplicate, ///< a second element of a member that occurs once: dropped
        UnexpectedText, ///< character data where only elements may stand: left out
        TooManyAttributes, ///< a start tag with more attributes, or more namespace declarations
                           ///< in scope, than any element carries: the document is not read
        // Rules between fields and plausibility.
        Missing, ///< a field another one needs is empty (a figure without its scale)
        Implausible, ///< a value its type takes that cannot be right (a wrong check digit)
    };
    // The names of the kinds for machine output (kindName()) are the enumerators' own.
    Q_ENUM(Kind)

    QString path; ///< the place, as above: "E21.Vorsatz.AbsPlz"
    Kind kind; ///< what kind of problem
    QString message; ///< what was found and what was expected, for a person

    /// The same place, kind and message.
    bool operator==(const Finding &o) const
    {
        return kind == o.kind && path == o.path && message == o.message;
    }
    /// Another place, kind or message.
    bool operator!=(const Finding &o) const { return !(*this == o); }
};

static_assert(int(Finding::Kind::OverLimit) == WarningKind::OverLimit,
              "the list limit's warning kind below the findings is Finding::Kind::OverLimit");

/// What one check or one read finds, in the order of the places in the document or tree.
using Findings = QVector<Finding>;

} // namespace Quelvo
