#include "Input.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using Quelvo::EXML::GSTZ::V2020::E21_CType;

namespace Quelvo::GSTZ::Tool {

namespace {

QString displayName(const QString &path)
{
    return path == QLatin1String("-") ? QStringLiteral("<stdin>") : path;
}

bool readAll(const QString &path, QByteArray *data, QString *error)
{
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
        *error = QStringLiteral("cannot read %1: %2").arg(displayName(path), file.errorString());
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

/// A JSON value as JSON text, for messages.
QString jsonText(const QJsonValue &value)
{
    const QByteArray array = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

bool readDocument(const QString &path, QJsonDocument *document, QString *error, XmlSource *xml)
{
    QByteArray data;
    if (!readAll(path, &data, error))
        return false;
    if (xml && (xml->isXml = isXmlInput(data, xml->form))) {
        *xml = {xml->form, true, data, displayName(path), {}};
        return true;
    }
    if (xml)
        xml->data = data; // for the checks of the text itself (keys given twice)
    QJsonParseError parseError;
    *document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1:%2: JSON does not parse: %3")
                         .arg(displayName(path), position(data, parseError.offset),
                              parseError.errorString());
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
        *error = QStringLiteral("%1: not a declaration: no \"E21\" object at the top level")
                         .arg(name);
        return false;
    }
    // The library would silently read nothing from another version: say which one it is.
    const QJsonValue version = root.toObject().value(QStringLiteral("Version"));
    if (version.isUndefined()) {
        *error = QStringLiteral("%1: \"E21\" has no \"Version\"; this program reads version %2")
                         .arg(name)
                         .arg(E21_CType::Version);
        return false;
    }
    if (version.toInt(0) != int(E21_CType::Version)) {
        *error = QStringLiteral("%1: version %2 found; this program reads version %3 only")
                         .arg(name, jsonText(version))
                         .arg(E21_CType::Version);
        return false;
    }
    declaration.readJSON(document.object());
    if (read)
        *read = document.object();
    return true;
}

} // namespace Quelvo::GSTZ::Tool
