// The JSON text read by its grammar before Qt's parser: one or a few cases per rule, each that
// must be read and each that must be refused at its line and column, in our own words; valid
// JSON that is no object refused as no declaration; what is read, Qt's parser reads too.

#include "checking.h"
#include "gstz/Check.h"
#include "record/JsonFault.h"
#include "record/Utf8.h"
#include "testutil.h"

#include <set>

#include <QJsonDocument>

using namespace Quelvo::EXML::GSTZ::V2020;
using Quelvo::Finding;
using Quelvo::Findings;

namespace {

using Reason = JSONRefusal::Reason;

// Counts the outer object as one level, so the array brackets number depth - 1: nested(3) gives
// {"a": [[]]}. A depth of 1 leaves no value after the colon, so valid JSON needs at least 2.
QByteArray nested(int depth)
{
    return "{\"a\": " + QByteArray(depth - 1, '[') + QByteArray(depth - 1, ']') + '}';
}

} // namespace

// Lets the reason be stored in a test table: addColumn and QFETCH look a column's type up by its
// meta type. The macro specialises a template of Qt's, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(JSONRefusal::Reason)

// Declared before the tables: moc reads no raw string literals, and stops at the first.
class TestJsonGrammar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two by name: the function ending in _data fills the table first, then
    // grammar() runs once for each row. Renaming one without the other leaves the test without its
    // rows.
    void grammar_data();
    void grammar();
    // A key given twice is found with the columns of both in characters; where one object
    // repeats keys many times, the first 100 are listed and one finding counts the rest.
    void duplicateKeys();
    // A U+FEFF inside a text is a character like any other, wherever it stands: only a byte
    // order mark before the value is read over.
    void byteOrderMarkInText_data();
    void byteOrderMarkInText();
    // Each fault code has a message of its own: a code the table forgets would borrow another's.
    void faultMessages();
    // The one reader of byte order marks: each mark, and an XML document of UTF-16 or UTF-32
    // known without one by how "<" is written.
    void byteOrderMark_data();
    void byteOrderMark();
};

// Fills the table through three helpers, one for each outcome: read, valid but no object, and
// refused. The column given with a refusal is the one grammar() compares exactly, so any edit to a
// row's text before the fault moves it.
void TestJsonGrammar::grammar_data()
{
    // The order and types of these columns are those in which the helpers below stream their
    // values; a change here has to be made in all three.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message"); // the refusal's message, or a part of it

    // A text that is read has no place and no message, so grammar() expects 0, 0 and an empty
    // string.
    const auto read = [](const char *name, const QByteArray &text) {
        QTest::newRow(name) << text << Reason::None << 0 << 0 << QString();
    };
    // The grammar finds no fault in these texts, so there is no line or column to point at and
    // both stay 0. The message is compared whole, not in part.
    const auto noObject = [](const char *name, const QByteArray &text, const char *what) {
        QTest::newRow(name)
                << text << Reason::NotObject << 0 << 0
                << QStringLiteral("the document is %1, not an object").arg(QLatin1String(what));
    };
    // Lines and columns count from 1. The message may be any part of the real one, which lets a
    // row give only the words that matter to its rule.
    const auto refused = [](const char *name, const QByteArray &text, int line, int column,
                            const QString &message) {
        QTest::newRow(name) << text << Reason::NotJSON << line << column << message;
    };

    // ---- read: every form the grammar has ------------------------------------------
    read("empty object", "{}");
    read("white space of all four kinds", " \t\r\n{ \n}\r\n\t ");
    // "-0" and "0e0" are allowed although a 0 followed by further digits is not: the rule against
    // leading zeros concerns digits only, not a sign, a point or an exponent.
    read("numbers", R"({"a": [0, -0, 1, -12, 0.5, -0.25, 1e5, 1E+5, 2e-3, 0e0, 1.5E10]})");
    read("words", R"({"a": [true, false, null]})");
    read("every escape", R"({"a": "\" \\ \/ \b \f \n \r \t \u00e4 \u00E4 \uD83D\uDE00"})");
    // The last character is U+FFFF, which Unicode reserves as a noncharacter; its encoding is well
    // formed, so it is read like any other.
    read("UTF-8 of 2, 3 and 4 bytes", "{\"ä€\": \"\xF0\x9F\x98\x80 \xEF\xBF\xBF\"}");
    // U+0000 may stand in a text as an escape, while the same character written raw is refused
    // further down.
    read("U+007F and U+0000 escaped", R"({"a": "\u0000 \u007f"})");
    read("byte order mark", "\xEF\xBB\xBF{}");
    // The deepest nesting that is read: the object and 1023 arrays. The row with 1025 levels
    // further down holds the other side of the limit.
    read("nested 1024 deep", nested(1024));
    read("empty key, empty text", R"({"": ""})");

    // ---- valid JSON, no declaration ------------------------------------------------
    noObject("a number", "42", "a JSON number");
    noObject("a negative number", " -0.5e3 ", "a JSON number");
    noObject("a string", "\"x\"", "a JSON string");
    noObject("true", "true", "the JSON value true");
    noObject("false", "false", "the JSON value false");
    noObject("null", "null", "the JSON value null");
    // The object inside does not help: the kind of the outermost value decides.
    noObject("an array", R"([{"E21": {}}])", "a JSON array");

    // ---- escapes ---------------------------------------------------------------------
    const QString noEscape = QStringLiteral("\"%1\" is no JSON escape; a backslash is written "
                                            "\"\\\\\"");
    // The column is that of the backslash, not of the letter after it: the text's quote is at 7,
    // "Muster" fills 8 to 13, the backslash is at 14.
    refused("\\x", R"({"a": "Muster\x42au"})", 1, 14, noEscape.arg(QStringLiteral("\\x")));
    refused("\\a", R"({"a": "\a"})", 1, 8, noEscape.arg(QStringLiteral("\\a")));
    refused("\\0", R"({"a": "\0"})", 1, 8, noEscape.arg(QStringLiteral("\\0")));
    refused("\\'", R"({"a": "\'"})", 1, 8, noEscape.arg(QStringLiteral("\\'")));
    refused("\\U", R"({"a": "\U00e4"})", 1, 8, noEscape.arg(QStringLiteral("\\U")));
    refused("\\ä", "{\"a\": \"\\\xC3\xA4\"}", 1, 8, noEscape.arg(QStringLiteral("\\ä")));
    refused("\\u of three digits", R"({"a": "\u00e"})", 1, 8,
            QStringLiteral("\"\\u00e\"\" is no JSON escape: \"\\u\" takes four hex digits"));
    refused("\\u not hex", R"({"a": "\u12g4"})", 1, 8,
            QStringLiteral("\"\\u12g4\" is no JSON escape"));
    // What follows a broken escape is shown as far as it is text of one line.
    refused("\\u before a control", QByteArray("{\"a\": \"\\uX\\\0\n\"}", 13), 1, 8,
            QStringLiteral("\"\\uX\\\" is no JSON escape"));
    // With nothing after the backslash there is no escape to judge, so the fault is the unclosed
    // text and the place is its opening quote at 7, not the backslash at 8.
    refused("backslash at the end", "{\"a\": \"\\", 1, 7,
            QStringLiteral("the text that begins here does not end"));

    // ---- lone surrogates: no character, refused where they stand --------------------
    refused("high surrogate alone", R"({"a": "\ud800"})", 1, 8,
            QStringLiteral("\"\\ud800\" is the first half of a character"));
    // An escape follows, but U+0041 is no low surrogate, so the pair is not completed. The place
    // is the high half at 9, after the "x" at 8.
    refused("high surrogate, then no low one", R"({"a": "x\uD800\u0041"})", 1, 9,
            QStringLiteral("\"\\uD800\" is the first half of a character"));
    // The second high surrogate cannot complete the first, so the first is the one reported.
    refused("two high surrogates", R"({"a": "\ud800\ud800"})", 1, 8,
            QStringLiteral("(a high surrogate) without its second"));
    refused("low surrogate alone", R"({"a": "\udc00"})", 1, 8,
            QStringLiteral("\"\\udc00\" is the second half of a character"));
    refused("surrogate in a key", R"({"\udfff": 1})", 1, 3,
            QStringLiteral("second half of a character"));

    // ---- raw control characters in a text --------------------------------------------
    refused("raw tab", "{\"a\": \"x\ty\"}", 1, 9,
            QStringLiteral("the control character U+0009 stands as it is in a text; it is "
                           "written \"\\t\""));
    refused("raw line break", "{\"a\": \"x\ny\"}", 1, 9,
            QStringLiteral("U+000A stands as it is in a text; it is written \"\\n\""));
    // The length is given because a QByteArray made from a plain literal ends at the first zero
    // byte. Seven bytes up to the opening quote, the zero, the quote and the brace make 10.
    refused("raw U+0000", QByteArray("{\"a\": \"\0\"}", 10), 1, 8,
            QStringLiteral("U+0000 stands as it is in a text; it is written \"\\u0000\""));
    refused("raw U+001F", "{\"a\": \"\x1F\"}", 1, 8, QStringLiteral("U+001F"));
    // The raw tab at 9 is the fault, not an unknown escape at the backslash at 8: the rule on
    // control characters goes before the one on escapes.
    refused("backslash before a raw tab", "{\"a\": \"\\\t\"}", 1, 9,
            QStringLiteral("U+0009 stands as it is"));

    // ---- numbers ---------------------------------------------------------------------
    refused("leading zero", R"({"a": 0123})", 1, 7,
            QStringLiteral("\"0123\" is no JSON number: a number does not begin with 0 "
                           "followed by more digits"));
    refused("negative leading zero", R"({"a": -01})", 1, 7,
            QStringLiteral("\"-01\" is no JSON number"));
    refused("plus in front", R"({"a": +1})", 1, 7,
            QStringLiteral("\"+1\" is no JSON number: a number has no \"+\" in front"));
    refused("point in front", R"({"Version": .2020e4})", 1, 13,
            QStringLiteral("\".2020e4\" is no JSON number: a digit stands before the "
                           "decimal point"));
    refused("point at the end", R"({"Version": 2020.})", 1, 13,
            QStringLiteral("\"2020.\" is no JSON number: digits must follow the decimal "
                           "point"));
    refused("negative, point at the end", R"({"a": -2.})", 1, 7,
            QStringLiteral("\"-2.\" is no JSON number: digits must follow"));
    // Many digits alone are no fault: the 30-digit integer is read, being within a double's range.
    // 0e-999 is exactly zero and so is not taken for a number too small to hold.
    read("numbers at a double's ends",
         R"({"a": [4.9e-324, 1.7976931348623157e308, 0e-999, 123456789012345678901234567890]})");
    const QString tooBig = QStringLiteral("is a number this program cannot read: its size is "
                                          "beyond 4.9e-324 to 1.8e308");
    refused("beyond a double", R"({"a": [1, 1e400]})", 1, 11,
            QStringLiteral("\"1e400\" ") + tooBig);
    refused("beyond a double, negative", R"({"a": -1e309})", 1, 7,
            QStringLiteral("\"-1e309\" ") + tooBig);
    // Not zero as written, but too small for any double; it is refused rather than read as 0,
    // unlike 0e-999 above.
    refused("below the smallest double", R"({"a": 1e-400})", 1, 7,
            QStringLiteral("\"1e-400\" ") + tooBig);
    refused("point before the exponent", R"({"a": 2.e3})", 1, 7,
            QStringLiteral("\"2.e3\" is no JSON number: digits must follow the decimal"));
    refused("exponent without digits", R"({"a": 1e})", 1, 7,
            QStringLiteral("\"1e\" is no JSON number: digits must follow the exponent's "
                           "\"e\""));
    refused("exponent sign without digits", R"({"a": [1E+]})", 1, 8,
            QStringLiteral("\"1E+\" is no JSON number"));
    refused("minus alone", R"({"a": -})", 1, 7,
            QStringLiteral("\"-\" is no JSON number: a digit must follow \"-\""));
    refused("minus Infinity", R"({"a": -Infinity})", 1, 7,
            QStringLiteral("\"-Infinity\" is no JSON number"));
    // The number ends after its 0 at column 7, so the fault is what follows it, at 8. In "0123"
    // the extra characters are digits and count as part of the number.
    refused("hex", R"({"a": 0x1F})", 1, 8,
            QStringLiteral("\"x1F\" where \",\" or \"}\" should stand"));
    // "1.5" at columns 7 to 9 is a complete number; the second point, at 10, stands where a comma
    // or brace should.
    refused("two points", R"({"a": 1.5.3})", 1, 10, QStringLiteral("\".3\" where"));

    // ---- words -----------------------------------------------------------------------
    const QString noWord = QStringLiteral("%1 is no JSON value: the words of JSON are true, "
                                          "false and null");
    refused("True", R"({"a": True})", 1, 7, noWord.arg(QStringLiteral("\"True\"")));
    refused("nul", R"({"a": nul})", 1, 7, noWord.arg(QStringLiteral("\"nul\"")));
    // The word is taken to its end before it is compared, so one that merely begins with "true" is
    // refused as a whole and at its start.
    refused("truex", R"({"a": truex})", 1, 7, noWord.arg(QStringLiteral("\"truex\"")));
    refused("NaN", R"({"a": NaN})", 1, 7, noWord.arg(QStringLiteral("\"NaN\"")));
    refused("a text without quotes", R"({"a": Muster})", 1, 7,
            QStringLiteral("a text stands in double quotes"));

    // ---- commas, colons, keys --------------------------------------------------------
    refused("comma before ]", R"({"a": [1, 2,]})", 1, 12,
            QStringLiteral("a \",\" before \"]\": JSON has no comma after the last item"));
    refused("comma before }", "{\"a\": 1,\n}", 1, 8,
            QStringLiteral("a \",\" before \"}\": JSON has no comma after the last member"));
    refused("comma first", R"({"a": [,1]})", 1, 8,
            QStringLiteral("\",\" where a value should stand"));
    // The first comma, at 9, is in order; the second, at 10, stands where the next value should.
    refused("two commas", R"({"a": [1,,2]})", 1, 10,
            QStringLiteral("\",\" where a value should stand"));
    refused("comma in an empty object", R"({,})", 1, 2,
            QStringLiteral("\",\" where a key in double quotes should stand"));
    refused("no comma between items", R"({"a": [1 2]})", 1, 10,
            QStringLiteral("\"2\" where \",\" or \"]\" should stand"));
    // The character found is a double quote, which the message puts in quotes as well; hence three
    // in a row.
    refused("no comma between members", R"({"a": 1 "b": 2})", 1, 9,
            QStringLiteral("\"\"\" where \",\" or \"}\" should stand"));
    refused("no colon", R"({"a" 1})", 1, 6,
            QStringLiteral("\"1\" where \":\" after the key should stand"));
    refused("a number as key", R"({1: 2})", 1, 2,
            QStringLiteral("\"1\" where a key in double quotes should stand"));
    refused("single quotes", R"({'a': 1})", 1, 2, QStringLiteral("\"'\" where a key"));

    // ---- comments --------------------------------------------------------------------
    refused("line comment", "{\"a\": 1 // one\n}", 1, 9,
            QStringLiteral("a comment (\"//\"): JSON has no comments"));
    refused("block comment", "{\"a\": /* one */ 1}", 1, 7,
            QStringLiteral("a comment (\"/*\"): JSON has no comments"));
    refused("comment before the document", "// a declaration\n{}", 1, 1,
            QStringLiteral("a comment (\"//\")"));
    refused("comment after the document", "{}\n// end", 2, 1, QStringLiteral("a comment (\"//\")"));

    // ---- where the structure ends ----------------------------------------------------
    refused("empty", "", 1, 1, QStringLiteral("the document is empty: a JSON object was expected"));
    refused("white space only", " \n ", 2, 2, QStringLiteral("the document is empty"));
    refused("a second value", R"({} {})", 1, 4,
            QStringLiteral("\"{\" after the end of the document: a JSON text holds one "
                           "value"));
    refused("one } too many", R"({"a": 1}})", 1, 9,
            QStringLiteral("\"}\" after the end of the document"));
    // The place is the end of the text, one past its last character. The message names where the
    // structure still open begins: the inner object is closed at 14, so it is the outer one at
    // column 1.
    refused("object not closed", "{\"a\": {\"b\": 1}", 1, 15,
            QStringLiteral("the document ends inside the object that begins at line 1, "
                           "column 1: a \"}\" is missing"));
    refused("array not closed", "{\"a\": [1,\n2", 2, 2,
            QStringLiteral("the document ends inside the array that begins at line 1, "
                           "column 7: a \"]\" is missing"));
    // Unlike an open array or object, an unclosed text is reported where it begins: a lost quote
    // can swallow the rest of the document, and the end would say little.
    refused("text not closed", "{\"a\": \"Mün", 1, 7,
            QStringLiteral("the text that begins here does not end: its closing double "
                           "quote is missing"));
    refused("bracket closed by brace", R"({"a": [1}})", 1, 9,
            QStringLiteral("\"}\" where \",\" or \"]\" should stand"));
    // The place is the bracket that goes too deep. Six characters come before the arrays, so the
    // 1024th bracket, which opens level 1025, is at 6 + 1024 = 1030.
    refused("nested 1025 deep", nested(1025), 1, 1030,
            QStringLiteral("arrays and objects nested deeper than 1024 levels"));

    // ---- UTF-8 ---------------------------------------------------------------------------
    const QString notUtf8 = QStringLiteral("the byte 0x%1 is no UTF-8");
    refused("byte FF in a text", "{\"a\": \"x\xFF\"}", 1, 9, notUtf8.arg(QStringLiteral("FF")));
    // C0 80 would decode to U+0000 in two bytes; UTF-8 allows only the shortest form, so the lead
    // byte itself is refused.
    refused("overlong form", "{\"a\": \"\xC0\x80\"}", 1, 8, notUtf8.arg(QStringLiteral("C0")));
    refused("surrogate in UTF-8", "{\"a\": \"\xED\xA0\x80\"}", 1, 8,
            notUtf8.arg(QStringLiteral("ED")));
    // F4 90 80 80 would be U+110000, the first value past the end of Unicode.
    refused("beyond U+10FFFF", "{\"a\": \"\xF4\x90\x80\x80\"}", 1, 8,
            notUtf8.arg(QStringLiteral("F4")));
    // Two bytes of a sequence of three, then the closing quote: the byte named is the lead byte
    // where the sequence begins, not the quote that interrupts it.
    refused("sequence cut short", "{\"a\": \"\xE2\x82\"}", 1, 8, notUtf8.arg(QStringLiteral("E2")));
    refused("continuation byte alone", "{\"a\": \"\x80\"}", 1, 8,
            notUtf8.arg(QStringLiteral("80")));
    refused("byte FF outside a text", "{\xFF}", 1, 2, notUtf8.arg(QStringLiteral("FF")));
    // C2 A0 is sound UTF-8, so the message shows the character and not a byte. JSON's white space
    // is blank, tab, LF and CR only.
    refused("no-break space outside a text", "{\xC2\xA0}", 1, 2,
            QStringLiteral("\"\u00A0\" where a key in double quotes should stand"));
    refused("form feed outside a text", "{\f}", 1, 2,
            QStringLiteral("the control character U+000C where a key"));

    // ---- the place: lines, and columns in characters ------------------------------------
    // A line ends at LF, CR LF or CR alone, as editors count them.
    refused("CR alone ends a line", "{\r\"a\":\r x}", 3, 2,
            QStringLiteral("\"x\" is no JSON value"));
    refused("CR LF is one line end", "{\r\n\"a\":\r\n x}", 3, 2,
            QStringLiteral("\"x\" is no JSON value"));
    refused("LF, CR, CR LF, CR", "{\n\r\r\n\r x}", 5, 2, QStringLiteral("\"x\" where a key"));
    refused("CR before a trailing comma", "{\"a\": 1\r,\r}", 2, 1,
            QStringLiteral("a \",\" before \"}\""));
    // The "ü" takes two bytes but one column: the text's quote is at 15, "Fürth" fills 16 to 20
    // and the backslash is at 21. Counted in bytes it would be 22.
    refused("line and column after umlauts", "{\n  \"E21\": {\n    \"AbsOrt\": \"Fürth\\x\"\n}}", 3,
            21, noEscape.arg(QStringLiteral("\\x")));
    // The mark is read over without being counted: the brace is at column 1 and the comma at 2.
    refused("column after a byte order mark", "\xEF\xBB\xBF{,}", 1, 2,
            QStringLiteral("\",\" where"));
}

// Puts each row through two entrances: checkJSONGrammar for the bare refusal, then checkJSONText
// for the finding made of it. For texts that are read, Qt's parser serves as a third opinion.
void TestJsonGrammar::grammar()
{
    QFETCH(QByteArray, text);
    QFETCH(Reason, reason);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, message);

    const JSONRefusal refusal = checkJSONGrammar(text);
    QCOMPARE(refusal.reason, reason);
    QCOMPARE(refusal.line, line);
    QCOMPARE(refusal.column, column);
    // Only rows made by refused() may hold part of a message; in the other two cases the row holds
    // all of it, and an empty one for a text that is read.
    if (reason == Reason::NotJSON)
        QVERIFY2(refusal.message.contains(message), qPrintable(refusal.message));
    else
        QCOMPARE(refusal.message, message);

    // checkJSONText says the same as one finding at the root, and nothing else.
    const Findings findings = checkJSONText(text);
    if (reason == Reason::None) {
        QCOMPARE(findings.size(), 0);
        // What the grammar reads, Qt's parser reads too, as an object.
        QJsonParseError error;
        QVERIFY(QJsonDocument::fromJson(text, &error).isObject());
        QCOMPARE(error.error, QJsonParseError::NoError);
        // Ends here because the list is empty for such a text, and the checks below take its first
        // element.
        return;
    }
    QCOMPARE(findings.size(), 1);
    // The path is the root's name even for a text that has no such key, as an empty one or a bare
    // number.
    QCOMPARE(findings.first().path, QStringLiteral("E21"));
    if (reason == Reason::NotObject) {
        QCOMPARE(findings.first().kind, Finding::Kind::WrongRoot);
        QCOMPARE(findings.first().message, message);
    } else {
        QCOMPARE(findings.first().kind, Finding::Kind::NotWellFormed);
        // Here the whole message is compared, built from the refusal's own. It is put in last, so
        // a "%1" within it could not be taken for a place still to be filled.
        QCOMPARE(findings.first().message,
                 QStringLiteral("not read: line %1, column %2: %3")
                         .arg(line)
                         .arg(column)
                         .arg(refusal.message));
    }
}

// Three documents: one key given twice, one key given so often that the list is cut, and repeated
// keys followed by a fault of grammar.
void TestJsonGrammar::duplicateKeys()
{
    const Findings two = checkJSONText("{\"E21\": {\"ä\": 1, \"ä\": 2}}");
    QCOMPARE(two.size(), 1);
    QCOMPARE(two.first().kind, Finding::Kind::Duplicate);
    QCOMPARE(two.first().path, QStringLiteral("E21.ä"));
    // The "ä" is one column wide: the first key's quote is at 10 and the second's at 18. In bytes
    // the second would be at 19.
    QCOMPARE(two.first().message,
             QStringLiteral("line 1, column 18: the key \"ä\" again in this object (first at "
                            "line 1, column 10): only the last of them is read"));

    // The first of the 150 keys repeats nothing, which leaves 149 repeats: 100 are listed, the
    // other 49 are counted.
    QByteArray many = "{\"E21\": {";
    for (int i = 0; i < 150; ++i)
        many += QByteArray(i ? ", " : "") + "\"a\": " + QByteArray::number(i);
    many += "}}";
    const Findings bounded = checkJSONText(many);
    // The 100 listed and the one that counts the rest.
    QCOMPARE(bounded.size(), 101);
    for (int i = 0; i < 100; ++i)
        QCOMPARE(bounded.at(i).path, QStringLiteral("E21.a"));
    QCOMPARE(bounded.last().kind, Finding::Kind::Duplicate);
    // The counting finding belongs to the object that holds the keys, not to a key, so its path is
    // one step shorter than those before it.
    QCOMPARE(bounded.last().path, QStringLiteral("E21"));
    QCOMPARE(bounded.last().message,
             QStringLiteral("49 more findings of this kind here, not listed one by one"));

    // A fault after keys given twice: the refusal alone.
    const Findings refused = checkJSONText("{\"a\": 1, \"a\": 2, \"b\": 01}");
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().kind, Finding::Kind::NotWellFormed);
}

// Each row is a document with a single key, given with the key and text that must come out of it.
// The tests on key collisions need the key to be "a", with or without U+FEFF in front.
void TestJsonGrammar::byteOrderMarkInText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key"); // the one key of the document
    QTest::addColumn<QString>("value"); // its text
    const QByteArray mark = "\xEF\xBB\xBF";
    const QString feff(QChar(0xFEFF));
    QTest::newRow("a text that opens with it")
            << "{\"a\": \"" + mark + "x\"}" << QStringLiteral("a") << feff + QStringLiteral("x");
    QTest::newRow("a text of it alone")
            << "{\"a\": \"" + mark + "\"}" << QStringLiteral("a") << feff;
    QTest::newRow("twice, then in the middle")
            << "{\"a\": \"" + mark + mark + "x" + mark + "y\"}" << QStringLiteral("a")
            << feff + feff + QStringLiteral("x") + feff + QStringLiteral("y");
    QTest::newRow("a key that opens with it")
            << "{\"" + mark + "a\": \"x\"}" << feff + QStringLiteral("a") << QStringLiteral("x");
    QTest::newRow("after a byte order mark, in a key with an escape")
            << mark + "{\"" + mark + "\\u0061\": \"x\"}" << feff + QStringLiteral("a")
            << QStringLiteral("x");
    QTest::newRow("escaped") << QByteArray(R"({"a": "\ufeffx"})") << QStringLiteral("a")
                             << feff + QStringLiteral("x");
}

// Reads the row's document, then puts a second member in front of it, twice, to see whether the
// check and the parser agree on which keys are the same.
void TestJsonGrammar::byteOrderMarkInText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QVERIFY(!checkJSONGrammar(text).refused());
    QJsonParseError error;
    const QJsonObject object = parseJSON(text, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Compares the list of keys whole, so a lost U+FEFF or an extra key fails here.
    QCOMPARE(object.keys(), QStringList {key});
    QCOMPARE(object.value(key).toString(), value);
    // The same key without it is another key, and with it written as an escape the same.
    const QByteArray plain = "{\"a\": 1, " + text.mid(text.indexOf('{') + 1);
    QCOMPARE(checkJSONText(plain).size(), key == QLatin1String("a") ? 1 : 0);
    // The parser has to agree with the check above: where that finds a repeated key one member is
    // left, otherwise there are two.
    QCOMPARE(parseJSON(plain).object().size(), key == QLatin1String("a") ? 1 : 2);
    // The escape ends after four hex digits, so the "a" that follows is a letter of its own and
    // the key is U+FEFF and "a". It repeats the row's key exactly where that begins with U+FEFF.
    const QByteArray escaped = "{\"\\ufeffa\": 1, " + text.mid(text.indexOf('{') + 1);
    QCOMPARE(checkJSONText(escaped).size(), key == QLatin1String("a") ? 0 : 1);
}

void TestJsonGrammar::faultMessages()
{
    using Quelvo::Record::JsonFault;
    std::set<QString> seen;
    // Walks the codes by number, so it depends on their order: a new code is covered only if it
    // lies between these two, and every number between them has to be a code.
    for (int code = int(JsonFault::Empty); code <= int(JsonFault::LoneHighSurrogate); ++code) {
        // Only the code is set; the messages have to differ by their own words, without help from
        // any detail of a fault.
        Quelvo::Record::JsonGrammarFault fault;
        fault.code = JsonFault(code);
        const QString message = Quelvo::Record::jsonFaultMessage(fault);
        QVERIFY2(!message.isEmpty(), qPrintable(QString::number(code)));
        // insert() gives false in second when the set already holds the message, which is how two
        // codes sharing one are noticed.
        QVERIFY2(seen.insert(message).second, qPrintable(message));
    }
    // A fault left as it is made stands for no fault, and has no message.
    Quelvo::Record::JsonGrammarFault none;
    QVERIFY(Quelvo::Record::jsonFaultMessage(none).isEmpty());
}

// length is the number of bytes the mark takes, width the bytes of one code unit, and little is
// true where the low byte comes first. xml says whether the bytes may be judged by their "<".
void TestJsonGrammar::byteOrderMark_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("xml");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("little");
    QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF{") << false << 3 << 1 << false;
    // Two of the mark's three bytes are no mark: nothing is to be skipped.
    QTest::newRow("UTF-8 cut short") << QByteArray("\xEF\xBB") << false << 0 << 1 << false;
    QTest::newRow("none") << QByteArray("{}") << true << 0 << 1 << false;
    QTest::newRow("empty") << QByteArray() << true << 0 << 1 << false;
    // The lengths of 4 are given because these literals hold zero bytes, at which a QByteArray
    // made without a length would end.
    QTest::newRow("UTF-16BE") << QByteArray("\xFE\xFF\0<", 4) << false << 2 << 2 << false;
    QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE<\0", 4) << false << 2 << 2 << true;
    // UTF-32LE's mark begins as UTF-16LE's does.
    QTest::newRow("UTF-32LE") << QByteArray("\xFF\xFE\0\0", 4) << false << 4 << 4 << true;
    QTest::newRow("UTF-32BE") << QByteArray("\0\0\xFE\xFF", 4) << false << 4 << 4 << false;
    // No mark, so the length is 0, yet width and byte order are known: a "<" as 00 3C is two bytes
    // wide with the high byte first.
    QTest::newRow("XML UTF-16BE") << QByteArray("\0<\0?", 4) << true << 0 << 2 << false;
    QTest::newRow("XML UTF-16LE") << QByteArray("<\0?\0", 4) << true << 0 << 2 << true;
    QTest::newRow("XML UTF-32BE") << QByteArray("\0\0\0<", 4) << true << 0 << 4 << false;
    QTest::newRow("XML UTF-32LE") << QByteArray("<\0\0\0", 4) << true << 0 << 4 << true;
    // The same bytes as in the row "XML UTF-16LE"; with xml false they are not judged by their "<"
    // and the width stays 1.
    QTest::newRow("UTF-16 form, not XML") << QByteArray("<\0?\0", 4) << false << 0 << 1 << false;
}

void TestJsonGrammar::byteOrderMark()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, xml);
    QFETCH(int, length);
    QFETCH(int, width);
    QFETCH(bool, little);
    const auto mark = Quelvo::Record::byteOrderMark(
            reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size(), xml);
    QCOMPARE(mark.length, length);
    QCOMPARE(mark.width, width);
    QCOMPARE(mark.little, little);
    // utf8MarkLength knows the UTF-8 mark alone: for FF FE the general reader gives length 2 and
    // width 2, and this one must give 0.
    QCOMPARE(Quelvo::Record::utf8MarkLength(bytes.constData(), bytes.size()),
             width == 1 ? length : 0);
}

QUELVO_TEST_MAIN(TestJsonGrammar)
#include "tst_jsongrammar.moc"
