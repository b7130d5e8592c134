/*
 * Puts the fuzz input into a scratch file, has readDeclaration read it by path and then through
 * standard input, and judges both readings against an expectation worked out here. isDeclaration
 * says whether the bytes ought to be accepted, and checkReading holds the verdict, the declaration
 * and the error text against that. Both readings start from the same prefilled declaration, so a
 * merge and an untouched failure can be told apart. The first breach ends the check and is
 * returned as text.
 */
#include "converter.h"

#include "gstz/Check.h"
#include "messages.h"
#include "schema.h"
#include "tools/Input.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

namespace Quelvo::GSTZ::Fuzz {

namespace {

// The file the converter reads, in a folder of this process: parallel jobs never share it.
const QString &inputPath()
{
    // Both are static, so one folder serves the whole process and each input overwrites the same
    // file; the folder goes when the process exits normally.
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("input.json"));
    return path;
}

// What the declaration holds before reading: reading merges into it, a failure keeps it.
Declaration before()
{
    Declaration declaration;
    declaration.Vorsatz.AbsName.setValue(QStringLiteral("before reading"));
    declaration.Vorsatz.Zeitraum.setValue(2019);
    return declaration;
}

struct Reading
{
    bool ok = false;
    Declaration declaration;
    QString error;
};

Reading readAs(const QString &path)
{
    Reading r;
    r.declaration = before();
    r.ok = Quelvo::GSTZ::Tool::readDeclaration(path, r.declaration, &r.error);
    return r;
}

// The expected verdict, reached without readDeclaration. A document that is no object yields an
// undefined root and so false, and Version must be the number 2020: the text "2020" compares
// unequal.
bool isDeclaration(const QByteArray &bytes)
{
    // The converter reads only what the JSON grammar admits, whatever Qt's parser would take.
    if (Schema::checkJSONGrammar(bytes).refused())
        return false;
    QJsonParseError error;
    const QJsonDocument document = Schema::parseJSON(bytes, &error);
    const QJsonValue root = document.object().value(QStringLiteral("E21"));
    return error.error == QJsonParseError::NoError && document.isObject() && root.isObject()
            && root.toObject().value(QStringLiteral("Version")) == QJsonValue(2020);
}

QString checkReading(const Reading &r, const QByteArray &bytes, const QString &name)
{
    const QString where = name + QStringLiteral(": ");
    if (r.ok != isDeclaration(bytes))
        return where
                + (r.ok ? QStringLiteral("read what is no declaration of version 2020")
                        : QStringLiteral("refused a declaration of version 2020: ") + r.error);
    if (r.ok) {
        // The expectation merges the same object into a new before(), so a name the input lacks
        // must still be "before reading" afterwards.
        Declaration expected = before();
        expected.readJSON(Schema::parseJSON(bytes).object());
        if (!(r.declaration == expected))
            return where + QStringLiteral("read otherwise than the library reads the object");
        if (!r.error.isEmpty())
            return where + QStringLiteral("succeeded with an error message: ") + r.error;
        return QString();
    }
    if (!(r.declaration == before()))
        return where + QStringLiteral("changed the declaration although reading failed");
    if (!r.error.startsWith(name + QLatin1Char(':')))
        return where + QStringLiteral("error does not start with the input's name: ") + r.error;
    // Any character below 0x20 counts, so a tab is a breach as much as a line break.
    for (const QChar c : r.error) {
        if (c.unicode() < 0x20)
            return where + QStringLiteral("error is not one line of text: ") + r.error.left(200);
    }
    return QString();
}

} // namespace

QString checkConverterRead(const uint8_t *data, size_t size)
{
    MessageScope messages;
    // The cap of 1 << 30 keeps the size within int.
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 1u << 30)));
    const QString &path = inputPath();
    {
        // The block closes the file before the first reading, as bytes still in QFile's buffer
        // would be missing from it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes) != bytes.size())
            return QStringLiteral("cannot write the scratch input %1: %2")
                    .arg(path, file.errorString());
    }
    const Reading byPath = readAs(path);
    QString failure = checkReading(byPath, bytes, path);
    if (!failure.isEmpty())
        return failure;

    // Reopening starts standard input at the first byte for every input, with no position or
    // end-of-file state left from the one before.
    if (!std::freopen(QFile::encodeName(path).constData(), "rb", stdin))
        return QStringLiteral("cannot reopen standard input on %1").arg(path);
    const Reading byStdin = readAs(QStringLiteral("-"));
    failure = checkReading(byStdin, bytes, QStringLiteral("<stdin>"));
    if (!failure.isEmpty())
        return failure;
    // Each error loses its own input name, 7 characters for "<stdin>", and the rest must match.
    // After two successes both rests are empty.
    const QString byStdinError = byStdin.error.mid(int(qstrlen("<stdin>")));
    if (byStdin.ok != byPath.ok || !(byStdin.declaration == byPath.declaration)
        || byStdinError != byPath.error.mid(path.size()))
        return QStringLiteral("standard input reads otherwise than the file: %1 / %2")
                .arg(byPath.error, byStdin.error);

    const QString message = messages.firstUnexpected();
    return message.isEmpty() ? message
                             : QStringLiteral("message outside the warning rules: ") + message;
}

} // namespace Quelvo::GSTZ::Fuzz
