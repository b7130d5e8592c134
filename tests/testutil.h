#pragma once
// Small helpers shared by the test programs.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace TestUtil {

/// Collects every message logged while it lives, formatted as Qt's default pattern prints it.
class Warnings
{
public:
    Warnings() : m_previous(qInstallMessageHandler(&Warnings::handler)) { current() = this; }
    ~Warnings()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    Warnings(const Warnings &) = delete;
    Warnings &operator=(const Warnings &) = delete;

    const QStringList &list() const { return m_messages; }
    /// The messages so far, emptied.
    QStringList take() { return std::exchange(m_messages, {}); }

private:
    static Warnings *&current()
    {
        static Warnings *w = nullptr;
        return w;
    }
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
    {
        if (current())
            current()->m_messages << qFormatLogMessage(type, context, msg);
    }

    QtMessageHandler m_previous;
    QStringList m_messages;
};

/// What writeXML writes inside an element "T", checked to be well-formed XML.
template<class N>
QString xmlOf(const N &node)
{
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartElement(QStringLiteral("T"));
    node.writeXML(writer);
    writer.writeEndElement();
    if (writer.hasError())
        return QStringLiteral("writer error");
    QXmlStreamReader reader(out);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return QStringLiteral("ill-formed: ") + reader.errorString();
    const QString text = QString::fromUtf8(out);
    if (text == QLatin1String("<T/>"))
        return QString();
    // A record's markup without <T> and </T>; a leaf with an alias keeps its <T alias="...">.
    if (text.startsWith(QLatin1String("<T>")))
        return text.mid(3, text.size() - 7);
    return text;
}

/// The root's whole XML output, checked to be well-formed XML.
template<class N>
QByteArray documentOf(const N &root, bool pretty = false)
{
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(pretty);
    writer.writeStartDocument();
    root.writeXML(writer);
    writer.writeEndDocument();
    QXmlStreamReader reader(out);
    while (!reader.atEnd())
        reader.readNext();
    if (writer.hasError() || reader.hasError())
        return QByteArray("broken: ") + reader.errorString().toUtf8();
    return out;
}

template<class N>
QJsonObject jsonOf(const N &node, bool writeEmpty = false)
{
    QJsonObject json;
    node.writeJSON(json, writeEmpty);
    return json;
}

/// A JSON object from its compact text; fails the test when the text does not parse.
inline QJsonObject object(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad test JSON: %s", text.constData());
    return doc.object();
}

inline QByteArray compact(const QJsonObject &json)
{
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

} // namespace TestUtil
