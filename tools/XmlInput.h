#pragma once

#include "Schema.h"
#include "common/Finding.h"

#include <QByteArray>
#include <QString>

namespace Quelvo::GSTZ::Tool {

/// The form of an input: as its first non-blank character says ('<': XML), or forced.
enum class InputForm { Auto, Json, Xml };

/// The form named on the command line ("json", "xml"); false for any other name.
bool parseInputForm(const QString &name, InputForm *form);

/// True when @p data is to be read as XML: forced, or (Auto) its first character after a byte
/// order mark and white space is '<'.
bool isXmlInput(const QByteArray &data, InputForm form);

/// The decoder of Input.h (decodeUnicode() there) for a caller that words the fault itself: true
/// with the text after a byte order mark of UTF-16 or UTF-32 in @p text and its name ("UTF-16LE",
/// ...) in @p encoding; false with @p text set to the place of a unit that is no character ("byte
/// 9 (line 1, column 4)"), or without a mark, with @p encoding empty.
bool decodeUnicode(const QByteArray &data, QString *text, QString *encoding, int limit = -1);

/// Reads the XML document @p data (from @p name, for messages) into @p declaration. A refused
/// document gives false, one line in @p error, and leaves @p declaration unchanged; otherwise
/// what the document holds that the declaration does not is appended to @p findings.
bool readXmlDeclaration(const QByteArray &data, const QString &name, Declaration &declaration,
                        QString *error, Quelvo::Findings *findings);

/// One line for a finding: "NAME: PATH: MESSAGE".
QString findingLine(const QString &name, const Quelvo::Finding &finding);

/// An input that may be XML: the form asked for, and once read, whether it is XML, its bytes and
/// name, and the findings of reading it.
struct XmlSource
{
    InputForm form = InputForm::Auto;
    bool isXml = false;
    QByteArray data;
    QString name;
    Quelvo::Findings findings;
};

/// What checking the XML input finds: what reading it found and the tree check of what it read,
/// or the one finding that refuses the document. A document that is not well-formed gives false
/// and one line in @p error.
bool checkXml(XmlSource &source, Quelvo::Findings *findings, QString *error);

} // namespace Quelvo::GSTZ::Tool
