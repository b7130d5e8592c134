#pragma once
// The faults the JSON grammar scanner (record/JsonGrammar.h) finds, as codes with their
// arguments, and the one place that words them: the scanner sets a code and returns, so that
// its states hold no message and every text of it stands here, once.

#include "record/LeafFamily.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace Quelvo::Record {

/// Why a JSON text breaks the grammar; jsonFaultMessage() words each.
enum class JsonFault {
    None, ///< no fault: the text is JSON
    Empty, ///< nothing but blanks
    NotUtf8, ///< a byte that is no UTF-8 (JsonFaultArgs::value)
    Comment, ///< "//" or "/*" (JsonFaultArgs::text)
    Unclosed, ///< the end inside an array or object opened at value, value2
    ExpectedCommaOrBracket, ///< found where "," or "]" should stand
    ExpectedCommaOrBrace, ///< found where "," or "}" should stand
    ExpectedKey, ///< found where a key should stand
    ExpectedColon, ///< found where ":" should stand
    ExpectedValue, ///< found where a value should stand
    TrailingComma, ///< a "," before the closing bracket
    TrailingContent, ///< found after the document's value
    TooDeep, ///< nesting deeper than value levels
    NumberPlus, ///< a number with "+" in front
    NumberPoint, ///< a number that begins with "."
    NumberLeadingZero, ///< "0" followed by more digits
    NumberMinus, ///< "-" without a digit
    NumberFraction, ///< "." without a digit
    NumberExponent, ///< "e" without a digit
    NumberRange, ///< beyond what a double holds
    BadWord, ///< a word that is not true, false or null
    UnclosedString, ///< a text without its closing quote
    RawControl, ///< the control character value as it is in a text
    BadEscape, ///< a backslash and the character text, no escape of JSON
    BadUnicodeEscape, ///< "\u" without four hex digits (text: as far as shown)
    LoneLowSurrogate, ///< "\u" and the four hex digits text, a low surrogate alone
    LoneHighSurrogate, ///< "\u" and the four hex digits text, a high surrogate alone
};

/// What stands at a fault, for the messages that name it.
struct JsonFound
{
    enum class Kind {
        End, ///< the end of the document
        Control, ///< the control character unit
        Byte, ///< the byte unit, which begins no UTF-8 sequence
        Text, ///< the characters text, a word or number whole
    };
    Kind kind = Kind::End;
    int unit = 0;
    QByteArray text;
};

/// The arguments of a fault's message; each code says which it takes.
struct JsonFaultArgs
{
    JsonFound found; ///< for Expected*, TrailingContent, Number*, BadWord
    int value = 0;
    int value2 = 0;
    QByteArray text;
    bool array = false; ///< for Unclosed and TrailingComma: an array, not an object
};

/// A fault with its place: line and column (in characters) from 1.
struct JsonGrammarFault
{
    JsonFault code = JsonFault::None;
    int line = 0;
    int column = 0;
    JsonFaultArgs args;
};

namespace JsonFaultDetail {

/// @p value in upper-case hex digits, @p width of them at least: "0A", "001F".
inline QString hex(int value, int width)
{
    return QString::number(value, 16).toUpper().rightJustified(width, QLatin1Char('0'));
}

/// How a control character is written in a JSON text.
inline QString controlName(int c)
{
    switch (c) {
    case '\t':
        return QStringLiteral("\\t");
    case '\n':
        return QStringLiteral("\\n");
    case '\r':
        return QStringLiteral("\\r");
    case '\b':
        return QStringLiteral("\\b");
    case '\f':
        return QStringLiteral("\\f");
    default:
        return QStringLiteral("\\u%1").arg(c, 4, 16, QLatin1Char('0'));
    }
}

inline QString found(const JsonFound &f)
{
    switch (f.kind) {
    case JsonFound::Kind::End:
        break;
    case JsonFound::Kind::Control:
        return QCoreApplication::translate("Quelvo::Check", "the control character U+%1")
                .arg(hex(f.unit, 4));
    case JsonFound::Kind::Byte:
        return QCoreApplication::translate("Quelvo::Check", "the byte 0x%1").arg(hex(f.unit, 2));
    case JsonFound::Kind::Text:
        return Leaf::quoted(QString::fromUtf8(f.text));
    }
    return QCoreApplication::translate("Quelvo::Check", "the end of the document");
}

/// What should have stood where an Expected* fault stands.
inline QString expected(JsonFault code)
{
    switch (code) {
    case JsonFault::ExpectedCommaOrBracket:
        return QCoreApplication::translate("Quelvo::Check", "\",\" or \"]\"");
    case JsonFault::ExpectedCommaOrBrace:
        return QCoreApplication::translate("Quelvo::Check", "\",\" or \"}\"");
    case JsonFault::ExpectedKey:
        return QCoreApplication::translate("Quelvo::Check", "a key in double quotes");
    case JsonFault::ExpectedColon:
        return QCoreApplication::translate("Quelvo::Check", "\":\" after the key");
    default:
        return QCoreApplication::translate("Quelvo::Check", "a value");
    }
}

/// The message of a fault about a number.
inline QString number(JsonFault code, const QString &found)
{
    switch (code) {
    case JsonFault::NumberPlus:
        return QCoreApplication::translate("Quelvo::Check",
                                           "%1 is no JSON number: a number has no \"+\" in front")
                .arg(found);
    case JsonFault::NumberPoint:
        return QCoreApplication::translate(
                       "Quelvo::Check",
                       "%1 is no JSON number: a digit stands before the decimal point "
                       "(\"0.5\", not \".5\")")
                .arg(found);
    case JsonFault::NumberLeadingZero:
        return QCoreApplication::translate("Quelvo::Check",
                                           "%1 is no JSON number: a number does not begin with 0 "
                                           "followed by more digits")
                .arg(found);
    case JsonFault::NumberMinus:
        return QCoreApplication::translate("Quelvo::Check",
                                           "%1 is no JSON number: a digit must follow \"-\"")
                .arg(found);
    case JsonFault::NumberFraction:
        return QCoreApplication::translate(
                       "Quelvo::Check",
                       "%1 is no JSON number: digits must follow the decimal point")
                .arg(found);
    case JsonFault::NumberExponent:
        return QCoreApplication::translate(
                       "Quelvo::Check",
                       "%1 is no JSON number: digits must follow the exponent's "
                       "\"e\"")
                .arg(found);
    default:
        return QCoreApplication::translate("Quelvo::Check",
                                           "%1 is a number this program cannot read: "
                                           "its size is beyond 4.9e-324 to 1.8e308")
                .arg(found);
    }
}

/// The message of a fault inside a text.
inline QString text(JsonFault code, const JsonFaultArgs &a)
{
    switch (code) {
    case JsonFault::UnclosedString:
        return QCoreApplication::translate("Quelvo::Check",
                                           "the text that begins here does not end: its closing "
                                           "double quote is missing");
    case JsonFault::RawControl:
        return QCoreApplication::translate("Quelvo::Check",
                                           "the control character U+%1 stands as it is in a text; "
                                           "it is written \"%2\"")
                .arg(hex(a.value, 4), controlName(a.value));
    case JsonFault::BadEscape:
        return QCoreApplication::translate(
                       "Quelvo::Check", "\"%1\" is no JSON escape; a backslash is written \"\\\\\"")
                .arg(QLatin1Char('\\') + QString::fromUtf8(a.text));
    case JsonFault::BadUnicodeEscape:
        return QCoreApplication::translate("Quelvo::Check",
                                           "%1 is no JSON escape: \"\\u\" takes four hex digits "
                                           "(\"\\u00e4\")")
                .arg(Leaf::quoted(QString::fromLatin1(a.text)));
    case JsonFault::LoneLowSurrogate:
        return QCoreApplication::translate("Quelvo::Check",
                                           "\"\\u%1\" is the second half of a character (a low "
                                           "surrogate) without its first: no character")
                .arg(QString::fromLatin1(a.text));
    default:
        return QCoreApplication::translate("Quelvo::Check",
                                           "\"\\u%1\" is the first half of a character (a high "
                                           "surrogate) without its second, \"\\udc00\" to "
                                           "\"\\udfff\": no character")
                .arg(QString::fromLatin1(a.text));
    }
}

/// The message of a fault in the structure of the document: where it ends, what stands
/// between and after its values.
inline QString structure(JsonFault code, const JsonFaultArgs &a)
{
    switch (code) {
    case JsonFault::ExpectedCommaOrBracket:
    case JsonFault::ExpectedCommaOrBrace:
    case JsonFault::ExpectedKey:
    case JsonFault::ExpectedColon:
    case JsonFault::ExpectedValue:
        return QCoreApplication::translate("Quelvo::Check", "%1 where %2 should stand")
                .arg(found(a.found), expected(code));
    case JsonFault::Unclosed:
        return (a.array ? QCoreApplication::translate(
                        "Quelvo::Check",
                        "the document ends inside the array that begins at "
                        "line %1, column %2: a \"]\" is missing")
                        : QCoreApplication::translate(
                                "Quelvo::Check",
                                "the document ends inside the object that begins at "
                                "line %1, column %2: a \"}\" is missing"))
                .arg(a.value)
                .arg(a.value2);
    case JsonFault::TrailingComma:
        return a.array
                ? QCoreApplication::translate("Quelvo::Check",
                                              "a \",\" before \"]\": JSON has no comma after "
                                              "the last item")
                : QCoreApplication::translate("Quelvo::Check",
                                              "a \",\" before \"}\": JSON has no comma after "
                                              "the last member");
    default:
        return QCoreApplication::translate(
                       "Quelvo::Check",
                       "%1 after the end of the document: a JSON text holds one value")
                .arg(found(a.found));
    }
}

} // namespace JsonFaultDetail

/// The message of @p fault, translated, without its place: "\"\\x\" is no JSON escape; a
/// backslash is written \"\\\\\"".
inline QString jsonFaultMessage(const JsonGrammarFault &fault)
{
    using namespace JsonFaultDetail;
    const JsonFaultArgs &a = fault.args;
    switch (fault.code) {
    case JsonFault::None:
        return QString();
    case JsonFault::Empty:
        return QCoreApplication::translate("Quelvo::Check",
                                           "the document is empty: a JSON object was expected");
    case JsonFault::NotUtf8:
        return QCoreApplication::translate(
                       "Quelvo::Check",
                       "the byte 0x%1 is no UTF-8: a JSON text is written in UTF-8")
                .arg(hex(a.value, 2));
    case JsonFault::Comment:
        return QCoreApplication::translate("Quelvo::Check",
                                           "a comment (\"%1\"): JSON has no comments")
                .arg(QLatin1String(a.text));
    case JsonFault::Unclosed:
    case JsonFault::ExpectedCommaOrBracket:
    case JsonFault::ExpectedCommaOrBrace:
    case JsonFault::ExpectedKey:
    case JsonFault::ExpectedColon:
    case JsonFault::ExpectedValue:
    case JsonFault::TrailingComma:
    case JsonFault::TrailingContent:
        return structure(fault.code, a);
    case JsonFault::TooDeep:
        return QCoreApplication::translate("Quelvo::Check",
                                           "arrays and objects nested deeper than %1 levels")
                .arg(a.value);
    case JsonFault::BadWord:
        return QCoreApplication::translate(
                       "Quelvo::Check",
                       "%1 is no JSON value: the words of JSON are true, false and "
                       "null, in small letters; a text stands in double quotes")
                .arg(found(a.found));
    case JsonFault::NumberPlus:
    case JsonFault::NumberPoint:
    case JsonFault::NumberLeadingZero:
    case JsonFault::NumberMinus:
    case JsonFault::NumberFraction:
    case JsonFault::NumberExponent:
    case JsonFault::NumberRange:
        return number(fault.code, found(a.found));
    case JsonFault::UnclosedString:
    case JsonFault::RawControl:
    case JsonFault::BadEscape:
    case JsonFault::BadUnicodeEscape:
    case JsonFault::LoneLowSurrogate:
    case JsonFault::LoneHighSurrogate:
        return text(fault.code, a);
    }
    return QString();
}

/// What a JSON document whose value is no object is, by the value's first character @p root,
/// translated: "the document is a JSON number, not an object".
inline QString jsonRootMessage(char root)
{
    switch (root) {
    case '[':
        return QCoreApplication::translate("Quelvo::Check",
                                           "the document is a JSON array, not an object");
    case '"':
        return QCoreApplication::translate("Quelvo::Check",
                                           "the document is a JSON string, not an object");
    case 't':
        return QCoreApplication::translate("Quelvo::Check",
                                           "the document is the JSON value true, not an object");
    case 'f':
        return QCoreApplication::translate("Quelvo::Check",
                                           "the document is the JSON value false, not an object");
    case 'n':
        return QCoreApplication::translate("Quelvo::Check",
                                           "the document is the JSON value null, not an object");
    default:
        return QCoreApplication::translate("Quelvo::Check",
                                           "the document is a JSON number, not an object");
    }
}

/// The message of a key given a second time in one object, at line @p line, column @p column,
/// first at @p firstLine, @p firstColumn.
inline QString jsonDuplicateMessage(int line, int column, const QString &key, int firstLine,
                                    int firstColumn)
{
    return QCoreApplication::translate("Quelvo::Check",
                                       "line %1, column %2: the key %3 again in this object "
                                       "(first at line %4, column %5): only the last of them "
                                       "is read")
            .arg(line)
            .arg(column)
            .arg(Leaf::quoted(key))
            .arg(firstLine)
            .arg(firstColumn);
}

} // namespace Quelvo::Record
