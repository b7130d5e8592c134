#pragma once
// What a document or a tree of the declaration loses or breaks on its way to the XML, as
// findings with their paths (common/Finding.h); the model's operations stay as they are.

#include "common/Finding.h"
#include "gstz/Fields.h" // the field catalogue stood here until 2.1: hosts still find it
#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/E21_CType.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Quelvo::EXML::GSTZ::V2020 {

/// Checks a whole JSON document, {"E21": {"Version": 2020, ...}}, against the model, as
/// readJSON() would read it: the root (missing, empty, another version: WrongRoot, and then
/// nothing else), unknown keys with the allowed ones, values of the wrong JSON type, texts a
/// number, enumeration, date or identification number cannot take, and list items beyond a
/// limit (one finding per list, at the first item dropped). Facets are checkTree()'s. One
/// problem repeated at one place gives its first 100 findings and then one that counts the rest.
QUELVO_GSTZ_EXPORT Quelvo::Findings checkJSON(const QJsonObject &document);

/// Why a JSON text is refused before any parser builds a document from it, as
/// checkJSONGrammar() finds it.
struct JSONRefusal
{
    /// Whether, and why, the text is refused.
    enum class Reason {
        None, ///< a JSON object: read on
        NotJSON, ///< the text breaks the JSON grammar (RFC 8259) at line and column
        NotObject, ///< valid JSON whose value is no object: no declaration
    };
    Reason reason = Reason::None; ///< None where the text is a JSON object
    int line = 0; ///< of the fault, from 1; 0 unless NotJSON
    int column = 0; ///< of the fault, in characters, from 1; 0 unless NotJSON
    /// What was found, translated: "\"\\x\" is no JSON escape; a backslash is written
    /// \"\\\\\"", "the document is a JSON number, not an object"; empty for None.
    QString message;
    /// Whether the text is refused (NotJSON or NotObject).
    bool refused() const { return reason != Reason::None; }
};

/// Reads @p text by the JSON grammar (RFC 8259) in one pass, before Qt's parser, which accepts
/// and changes what the grammar forbids, differently between Qt 5 and Qt 6: only the escapes
/// JSON has (a backslash before a quote, a backslash, a slash, b, f, n, r, t, or u and four hex
/// digits), no raw control character in a text, numbers without a leading zero, "+" or ".",
/// with digits after "." and "e" and of a size a double holds, the words true, false and null,
/// no comma before "]" or "}", no comment, nothing after the value, UTF-8 that is valid,
/// nesting of at most 1024 levels. A lone surrogate escape ("\ud800" alone) is refused where it
/// stands: it is no character, and no XML can carry it. The first fault is the refusal (NotJSON),
/// in our own words; valid JSON that is no object is refused as NotObject. Where the text is read,
/// @p findings gets the keys given twice, as checkJSONText() reports them. Time and memory linear
/// in the text, whatever its nesting.
QUELVO_GSTZ_EXPORT JSONRefusal checkJSONGrammar(const QByteArray &text,
                                                Quelvo::Findings *findings = nullptr);

/// Parses @p text as QJsonDocument::fromJson() does, but keeping every character: Qt's parsers
/// drop a U+FEFF that opens a text ("\uFEFF" written as the character itself), which here is
/// kept as any other character; only a byte order mark before the value is read over. A key
/// given twice in one object is read as its last (Qt 5's own parser keeps the first, Qt 6's the
/// last). For text that checkJSONGrammar() admits, the document then holds exactly what the
/// text says.
QUELVO_GSTZ_EXPORT QJsonDocument parseJSON(const QByteArray &text,
                                           QJsonParseError *error = nullptr);

/// Checks the text of a JSON document for what its QJsonObject cannot show, beside checkJSON():
/// text that breaks the JSON grammar, as checkJSONGrammar() reads it (one NotWellFormed at
/// "E21", "not read: line 9, column 35: ...", and nothing else); valid JSON that is no object
/// (one WrongRoot naming what it is); and each key that stands a second time in one object
/// (Duplicate, at the key's path, with the lines and columns of both; the parser keeps the last
/// one and drops the earlier; bounded as other repeated findings are: the first 100 of one
/// object, then one that counts the rest). Columns count characters.
QUELVO_GSTZ_EXPORT Quelvo::Findings checkJSONText(const QByteArray &text);

/// Checks @p node, any record or leaf class of this declaration (the root included), against
/// the facets its leaf types publish, as writeXML() would write it: lengths, digits, ranges,
/// enumeration values without a code, characters XML 1.0 cannot carry. Paths start with
/// "E21" for the root, else with @p at (the node's own path, empty: relative to the node).
/// An empty tree, and an element left empty, give no finding: every element is optional.
template<class Node>
QUELVO_GSTZ_EXPORT Quelvo::Findings checkTree(const Node &node, const QString &at = QString());

/// The name of @p kind as the enumerator is spelled ("UnknownKey"), for machine output.
QUELVO_GSTZ_EXPORT QString kindName(Quelvo::Finding::Kind kind);

} // namespace Quelvo::EXML::GSTZ::V2020

// Every class of the declaration is a node checkTree() takes.
#define QUELVO_GSTZ_CHECK_NODES(X) \
    X(Abw_Empf_m214851172_CType) \
    X(Abweichung_1183934400_CType) \
    X(Allg_2116135800_CType) \
    X(Ang_Zerl_2116135800_CType) \
    X(Art_1183934400_CType) \
    X(BS_m1777064254_CType) \
    X(E21_CType) \
    X(Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType) \
    X(Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType) \
    X(Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType) \
    X(Enum_Vorsatz_Vorgang_CType) \
    X(Erg_Ang_m214851172_CType) \
    X(GanzzahlNichtNegOhneFuehrNull_MaxVK11_CType) \
    X(GewSt1D_67939_CType) \
    X(GewSt1D_BS_67939_CType) \
    X(Mitwirk_2116135800_CType) \
    X(P29NR2_1183934400_CType) \
    X(PersG_EU_m1774989455_CType) \
    X(Rechtsf_m214851172_CType) \
    X(Rueckuebermittlung_m1635471080_CType) \
    X(String_MinL2_MaxL2_Muster1599_CType) \
    X(String_MinL7_MaxL8_Muster91555_CType) \
    X(Untern_m214851172_CType) \
    X(Vorsatz_67939_CType) \
    X(Zerl_821636403_CType) \
    X(Zerl_MS_m1774989455_CType) \
    X(Zerl_m1497392813_CType)

#define QUELVO_GSTZ_CHECK_EXTERN(T) \
    extern template QUELVO_GSTZ_EXPORT Quelvo::Findings \
    Quelvo::EXML::GSTZ::V2020::checkTree<Quelvo::EXML::GSTZ::V2020::T>( \
            const Quelvo::EXML::GSTZ::V2020::T &, const QString &);
QUELVO_GSTZ_CHECK_NODES(QUELVO_GSTZ_CHECK_EXTERN)
#undef QUELVO_GSTZ_CHECK_EXTERN
