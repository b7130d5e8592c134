#pragma once
// Helpers shared by every test program: the warning guard and its main(), a collector for the
// warnings a test expects, and the text of what the library writes.

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPair>
#include <QStringList>
#include <QTest>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace TestUtil {

// ---- the warning guard -----------------------------------------------------------------------

/// Runs @p test as QTest::qExec does, with the warning guard around QTest's message handler:
/// a warning or critical message that no QTest::ignoreMessage and no live Warnings collector
/// takes fails the test function it arrives in. Warnings are the library's only error
/// channel, so a test must say which ones it expects.
int execGuarded(QObject *test, int argc, char **argv);

/// Collects every message logged while it lives, formatted as Qt's default pattern prints it,
/// in place of QTest's handler (so QTest::ignoreMessage does not see them meanwhile). Equal
/// messages in a row are kept once with their count, so a flood of one warning costs one text.
/// Messages the test never looked at (through list(), take() or runs()) are passed on when the
/// collector ends, so an unexamined warning still fails the test.
class Warnings
{
public:
    using Run = QPair<QString, int>; ///< a text and how many times in a row it came

    Warnings();
    ~Warnings();
    Warnings(const Warnings &) = delete;
    Warnings &operator=(const Warnings &) = delete;

    /// The messages so far, in order.
    QStringList list() const;
    /// The messages so far, emptied.
    QStringList take();
    /// The messages so far as runs of equal texts.
    QList<Run> runs() const;
    /// How many messages came so far; reading the count is not looking at them.
    int count() const { return m_count; }

private:
    struct Entry
    {
        QtMsgType type;
        QString text;
        int count;
    };
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &msg);

    QtMessageHandler m_previous;
    Warnings *m_outer;
    QVector<Entry> m_entries;
    int m_count = 0;
    mutable int m_seen = 0;
};

// ---- expected texts --------------------------------------------------------------------------

/// The warning of a list of @p itemClass items that refuses an item beyond @p limit.
QString limitWarning(const char *itemClass, int limit);

// ---- what the library writes -----------------------------------------------------------------

/// Why @p xml is not well-formed XML; empty when it is.
QString xmlError(const QByteArray &xml);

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
    const QString error = xmlError(out);
    if (!error.isEmpty())
        return QStringLiteral("ill-formed: ") + error;
    const QString text = QString::fromUtf8(out);
    if (text == QLatin1String("<T/>"))
        return QString();
    // A record's markup without <T> and </T>; a leaf with an alias keeps its <T alias="...">.
    if (text.startsWith(QLatin1String("<T>")))
        return text.mid(3, text.size() - 7);
    return text;
}

/// The root's whole XML document, checked to be well-formed. When @p error is given it
/// receives why the document is broken (empty when it is not) and the bytes come as written;
/// without it a broken document comes as "broken: <why>", which no comparison accepts.
template<class N>
QByteArray documentOf(const N &root, bool pretty = false, QString *error = nullptr)
{
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(pretty);
    writer.writeStartDocument();
    root.writeXML(writer);
    writer.writeEndDocument();
    const QString why = writer.hasError() ? QStringLiteral("writer error") : xmlError(out);
    if (error)
        *error = why;
    else if (!why.isEmpty())
        return QByteArray("broken: ") + why.toUtf8();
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
QJsonObject object(const QByteArray &text);

/// The bytes of the file at @p path, or "<unreadable>", which no test writes, when it cannot be
/// read.
QByteArray contents(const QString &path);

/// Writes @p data to the file at @p path, replacing what it held; false when any step fails.
bool writeFile(const QString &path, const QByteArray &data);

inline QByteArray compact(const QJsonObject &json)
{
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

} // namespace TestUtil

/// main() of a test program without a GUI: QTEST_GUILESS_MAIN with the warning guard.
#define QUELVO_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        QCoreApplication app(argc, argv); \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return TestUtil::execGuarded(&tc, argc, argv); \
    }
