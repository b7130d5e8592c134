#include "Input.h"

#include "common/LeafSupport_impl.h"
#include "gstz/Check.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>
#endif

using Quelvo::EXML::GSTZ::V2020::checkJSONGrammar;
using Quelvo::EXML::GSTZ::V2020::E21_CType;
using Quelvo::EXML::GSTZ::V2020::JSONRefusal;

namespace Quelvo::GSTZ::Tool {

namespace {

bool closedAtStart[3] = {};

QString displayName(const QString &path)
{
    return path == QLatin1String("-") ? QStringLiteral("<stdin>") : path;
}

bool readAll(const QString &path, QByteArray *data, QString *error)
{
#ifdef Q_OS_UNIX
    if (path == QLatin1String("-")) {
        // Read by the system's calls, so that a failure gives the system's reason.
        int code = standardStreamClosed(STDIN_FILENO) ? EBADF : 0;
        char buffer[65536];
        while (code == 0) {
            const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (size > 0)
                data->append(buffer, int(size));
            else if (size == 0)
                return true;
            else if (errno != EINTR)
                code = errno;
        }
        *error = QCoreApplication::translate("gstz", "cannot read <stdin>: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(code)));
        return false;
    }
#endif
    QFile file;
    bool opened = false;
    if (path == QLatin1String("-")) {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        file.setFileName(path);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (opened)
        *data = file.readAll();
    if (!opened || file.error() != QFileDevice::NoError) {
        *error = QCoreApplication::translate("gstz", "cannot read %1: %2")
                         .arg(displayName(path), file.errorString());
        return false;
    }
    return true;
}

/// Line and column (from 1, in characters) of the byte @p offset of @p data.
QString position(const QByteArray &data, int offset)
{
    const QByteArray before = data.left(offset);
    const int lineStart = before.lastIndexOf('\n') + 1;
    const int line = before.count('\n') + 1;
    const int column = QString::fromUtf8(before.mid(lineStart)).size() + 1;
    return QStringLiteral("%1:%2").arg(line).arg(column);
}

/// A JSON value as JSON text, for messages; cut as a quoted text is.
QString jsonText(const QJsonValue &value)
{
    constexpr int shown = 40;
    const QString text = Quelvo::Detail::jsonValueText(value);
    return text.size() <= shown ? text
                                : text.left(shown)
                    + QCoreApplication::translate("gstz", "… (%1 characters)").arg(text.size());
}

} // namespace

bool readDocument(const QString &path, QJsonDocument *document, QString *error, XmlSource *xml,
                  bool *unreadable)
{
    QByteArray data;
    if (!readAll(path, &data, error)) {
        if (unreadable)
            *unreadable = true;
        return false;
    }
    if (xml && (xml->isXml = isXmlInput(data, xml->form))) {
        *xml = {xml->form, true, data, displayName(path), {}};
        return true;
    }
    // JSON is UTF-8; a file saved as UTF-16 or UTF-32 with its byte order mark is read as the
    // same text.
    QString text, encoding;
    if (decodeUnicode(data, &text, &encoding)) {
        data = text.toUtf8();
    } else if (!encoding.isEmpty()) {
        *error = QCoreApplication::translate("gstz", "%1: not %2: %3 holds no character")
                         .arg(displayName(path), encoding, text);
        return false;
    }
    if (xml)
        xml->data = data; // for the checks of the text itself (keys given twice)
    // The text is read by the JSON grammar first, in our own words: Qt's parsers accept and
    // change what the grammar forbids, and their messages are English and differ by major.
    const JSONRefusal refusal = checkJSONGrammar(data);
    if (refusal.reason == JSONRefusal::Reason::NotJSON) {
        *error = QCoreApplication::translate("gstz", "%1:%2:%3: not well-formed JSON: %4")
                         .arg(displayName(path))
                         .arg(refusal.line)
                         .arg(refusal.column)
                         .arg(refusal.message);
        return false;
    }
    if (refusal.reason == JSONRefusal::Reason::NotObject) {
        *error = QCoreApplication::translate("gstz", "%1: not a declaration: %2")
                         .arg(displayName(path), refusal.message);
        return false;
    }
    QJsonParseError parseError;
    *document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // Text the grammar admits and Qt's parser still refuses (none is known): said without
        // the parser's own words.
        *error = QCoreApplication::translate("gstz", "%1:%2: not read: the JSON parser refused it")
                         .arg(displayName(path), position(data, parseError.offset));
        return false;
    }
    return true;
}

bool readDeclaration(const QString &path, E21_CType &declaration, QString *error, QJsonObject *read,
                     XmlSource *xml)
{
    QJsonDocument document;
    if (!readDocument(path, &document, error, xml))
        return false;
    if (xml && xml->isXml)
        return readXmlDeclaration(xml->data, xml->name, declaration, error, &xml->findings);
    const QString name = displayName(path);
    const QJsonValue root = document.object().value(QStringLiteral("E21"));
    if (!document.isObject() || !root.isObject()) {
        *error = QCoreApplication::translate(
                         "gstz", "%1: not a declaration: no \"E21\" object at the top level")
                         .arg(name);
        return false;
    }
    // The library would silently read nothing from another version: say which one it is.
    const QJsonValue version = root.toObject().value(QStringLiteral("Version"));
    if (version.isUndefined()) {
        *error = QCoreApplication::translate(
                         "gstz", "%1: \"E21\" has no \"Version\"; this program reads version %2")
                         .arg(name)
                         .arg(E21_CType::Version);
        return false;
    }
    if (version.isString()) {
        *error = QCoreApplication::translate(
                         "gstz", "%1: \"Version\" is the text %2; it must be the number %3")
                         .arg(name, jsonText(version))
                         .arg(E21_CType::Version);
        return false;
    }
    if (version.toInt(0) != int(E21_CType::Version)) {
        *error = QCoreApplication::translate(
                         "gstz", "%1: version %2 found; this program reads version %3 only")
                         .arg(name, jsonText(version))
                         .arg(E21_CType::Version);
        return false;
    }
    declaration.readJSON(document.object());
    if (read)
        *read = document.object();
    return true;
}

void holdStandardStreams()
{
#ifdef Q_OS_UNIX
    for (int fd = 0; fd < 3; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        closedAtStart[fd] = true;
        // The lowest free number is fd itself, as every lower one is open.
        const int held = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (held >= 0 && held != fd)
            ::close(held);
    }
#endif
}

bool standardStreamClosed(int fd)
{
    return fd >= 0 && fd < 3 && closedAtStart[fd];
}

} // namespace Quelvo::GSTZ::Tool
