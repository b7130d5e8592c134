#pragma once
// A JSON text parsed into the document it says, the same under Qt 5 and Qt 6: the grammar
// scanner (record/JsonGrammar.h) tells which members a later one of the same key overrides.

#include "record/JsonGrammar.h"

#include <QJsonDocument>

namespace Quelvo::Record {

/// Parses @p text as parseJsonText() does, where a key stands twice in one object reading the
/// last of them under Qt 5 as under Qt 6: Qt 5's parser keeps the first, Qt 6's the last, and
/// the check says the last is read. The members the last overrides are blanked out before Qt
/// parses (line breaks kept), so both majors build the same document.
inline QJsonDocument parseJsonLastWins(const QByteArray &text, QJsonParseError *error = nullptr)
{
    const JsonGrammarResult scanned = scanJsonGrammar(text);
    if (scanned.overridden.empty())
        return parseJsonText(text, error);
    QByteArray blanked = text;
    char *d = blanked.data();
    for (const auto &range : scanned.overridden) {
        for (int i = range.first; i < range.second; ++i) {
            if (d[i] != '\n' && d[i] != '\r')
                d[i] = ' ';
        }
    }
    return parseJsonText(blanked, error);
}

} // namespace Quelvo::Record
