/*
 * Tells XML input from JSON by its first character and reads XML into a declaration, with what is
 * wrong reported as findings. Input that starts with a UTF-16 or UTF-32 mark is decoded before
 * that character is looked at. Reading and checking both go through Schema::readXML(), but a
 * refused document is an error for the one and may be a result for the other.
 */
#include "XmlInput.h"
#include "Schema.h"

#include "gstz/Check.h"
#include "gstz/XmlReader.h"

#include <QCoreApplication>

#include <algorithm>

namespace Quelvo::GSTZ::Tool {

// An unknown name leaves the form as the caller set it.
bool parseInputForm(const QString &name, InputForm *form)
{
    if (name == QLatin1String("json"))
        *form = InputForm::Json;
    else if (name == QLatin1String("xml"))
        *form = InputForm::Xml;
    else
        return false;
    return true;
}

bool decodeUnicode(const QByteArray &data, QString *text, QString *encoding, int limit)
{
    const auto starts = [&](const char *mark, int size) {
        return data.size() >= size && std::equal(mark, mark + size, data.constData());
    };
    int width = 0;
    bool little = false;
    // The four-byte marks come first: FF FE 00 00 also starts with FF FE, the mark of UTF-16LE.
    if (starts("\x00\x00\xfe\xff", 4))
        width = 4, *encoding = QStringLiteral("UTF-32BE");
    else if (starts("\xff\xfe\x00\x00", 4))
        width = 4, little = true, *encoding = QStringLiteral("UTF-32LE");
    else if (starts("\xfe\xff", 2))
        width = 2, *encoding = QStringLiteral("UTF-16BE");
    else if (starts("\xff\xfe", 2))
        width = 2, little = true, *encoding = QStringLiteral("UTF-16LE");
    else
        return encoding->clear(), false;
    // The limit counts the mark's bytes too; a unit cut off at the end is dropped by the loop
    // below.
    const qsizetype size = limit < 0 ? data.size() : std::min<qsizetype>(data.size(), limit);
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData());
    text->clear();
    text->reserve((size - width) / width);
    for (qsizetype i = width; i + width <= size; i += width) {
        char32_t unit = 0;
        // Takes the highest byte first in either order: in UTF-16LE, 3C 00 is read as 00, then 3C,
        // giving 0x003C.
        for (int b = 0; b < width; ++b)
            unit = (unit << 8) | p[little ? i + width - 1 - b : i + b];
        if (width == 2) {
            text->append(QChar(char16_t(unit)));
        } else if (unit > 0x10ffff || (unit >= 0xd800 && unit <= 0xdfff)) {
            *text = QCoreApplication::translate("gstz", "byte %1").arg(i);
            // The encoding stays set, which tells a bad unit from a missing mark.
            return false;
        } else if (QChar::requiresSurrogates(unit)) {
            text->append(QChar(QChar::highSurrogate(unit)));
            text->append(QChar(QChar::lowSurrogate(unit)));
        } else {
            text->append(QChar(char16_t(unit)));
        }
    }
    return true;
}

bool isXmlInput(const QByteArray &data, InputForm form)
{
    if (form != InputForm::Auto)
        return form == InputForm::Xml;
    // A document of UTF-16 or UTF-32 may be either: its first character says.
    QString text, encoding;
    if (decodeUnicode(data, &text, &encoding, 4096)) {
        if (text.trimmed().isEmpty())
            decodeUnicode(data, &text, &encoding); // blanks only so far: look at all of it
        return text.trimmed().startsWith(QLatin1Char('<'));
    }
    // Marked input with a bad unit lands here as well; its first byte is 00, FE or FF, so the
    // answer is false.
    int i = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    while (i < data.size()
           && (data[i] == ' ' || data[i] == '\t' || data[i] == '\n' || data[i] == '\r'))
        ++i;
    return i < data.size() && data[i] == '<';
}

bool readXmlDeclaration(const QByteArray &data, const QString &name, Declaration &declaration,
                        QString *error, Quelvo::Findings *findings)
{
    const Quelvo::Findings found = Schema::readXML(data, declaration);
    // A refusal comes with at least one finding, as first() needs; the caller's findings then stay
    // as they were.
    if (Schema::isRefused(found)) {
        *error = findingLine(name, found.first());
        return false;
    }
    *findings += found;
    return true;
}

QString findingLine(const QString &name, const Quelvo::Finding &finding)
{
    const QString shown = name == QLatin1String("-") ? QStringLiteral("<stdin>") : name;
    return shown + QStringLiteral(": ") + finding.path + QStringLiteral(": ") + finding.message;
}

bool checkXml(XmlSource &source, Quelvo::Findings *findings, QString *error)
{
    Declaration declaration;
    const Quelvo::Findings found = Schema::readXML(source.data, declaration);
    if (Schema::isRefused(found)) {
        // A document that does not parse cannot be checked; one that parses but is refused (a
        // document type, too deep, not an "E21" of 2020) is what the check found, as for JSON.
        if (found.first().kind == Quelvo::Finding::Kind::NotWellFormed) {
            *error = findingLine(source.name, found.first());
            source.findings = found;
            return false;
        }
        // Refused input gets no tree check, since the declaration was not filled from it.
        source.findings = found;
        *findings = found;
        return true;
    }
    // Findings already held by the source are kept ahead of the new ones; those of the tree check
    // go to the caller alone.
    source.findings += found;
    *findings = source.findings + Schema::checkTree(declaration);
    return true;
}

} // namespace Quelvo::GSTZ::Tool
