#include "testutil.h"

#include <QFile>

#include <QMutex>
#include <QThread>

#include <cstdio>

// Qt 5.15 keeps QTest's list of expected messages (QTest::ignoreMessage) private and has no
// failOnWarning. How many expected messages are still pending is the one way to tell from
// outside whether QTest's handler swallowed a message; the count is exported by QtTest.
QT_BEGIN_NAMESPACE
class Q_DECL_IMPORT QTestLog
{
public:
    static int unhandledIgnoreMessages();
};
QT_END_NAMESPACE

namespace TestUtil {

namespace {

QtMessageHandler qtestHandler = nullptr;
// Unexpected warnings with no test function to fail: another thread, or between functions.
QStringList unplaced;
QMutex unplacedMutex;

void guard(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    const int pending = QTestLog::unhandledIgnoreMessages();
    qtestHandler(type, context, msg); // prints the message, or swallows an expected one
    if ((type != QtWarningMsg && type != QtCriticalMsg)
        || QTestLog::unhandledIgnoreMessages() < pending)
        return;
    const QString text =
            QStringLiteral("Unexpected warning: ") + qFormatLogMessage(type, context, msg);
    const bool mainThread = QCoreApplication::instance()
            && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (!mainThread || !QTest::currentTestFunction()) {
        const QMutexLocker lock(&unplacedMutex);
        unplaced << text;
        return;
    }
    // One failure per test row: the rest are printed by QTest all the same.
    if (!QTest::currentTestFailed())
        QTest::qFail(text.toUtf8().constData(), context.file, context.line);
}

Warnings *&currentWarnings()
{
    static Warnings *current = nullptr;
    return current;
}

} // namespace

int execGuarded(QObject *test, int argc, char **argv)
{
    QTest::qInit(test, argc, argv); // installs QTest's message handler
    qtestHandler = qInstallMessageHandler(&guard);
    int result = QTest::qRun();
    qInstallMessageHandler(qtestHandler);
    QTest::qCleanup();
    for (const QString &text : qAsConst(unplaced))
        std::fprintf(stderr,
                     "FAIL! with no test function to fail (another thread, or between "
                     "functions): %s\n",
                     qPrintable(text));
    if (!unplaced.isEmpty() && result == 0)
        result = 1;
    return result;
}

// ---- Warnings --------------------------------------------------------------------------------

Warnings::Warnings()
    : m_previous(qInstallMessageHandler(&Warnings::handler)), m_outer(currentWarnings())
{
    currentWarnings() = this;
}

Warnings::~Warnings()
{
    qInstallMessageHandler(m_previous);
    currentWarnings() = m_outer;
    // What the test did not look at goes on as it came, once per run of equal texts.
    int index = 0;
    for (const Entry &e : qAsConst(m_entries)) {
        index += e.count;
        if (index > m_seen)
            m_previous(e.type, QMessageLogContext(), e.text);
    }
}

QStringList Warnings::list() const
{
    m_seen = m_count;
    QStringList out;
    out.reserve(m_count);
    for (const Entry &e : m_entries) {
        for (int i = 0; i < e.count; ++i)
            out << e.text;
    }
    return out;
}

QStringList Warnings::take()
{
    const QStringList out = list();
    m_entries.clear();
    m_count = 0;
    m_seen = 0;
    return out;
}

QList<Warnings::Run> Warnings::runs() const
{
    m_seen = m_count;
    QList<Run> out;
    out.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        out << Run(e.text, e.count);
    return out;
}

void Warnings::handler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    Warnings *w = currentWarnings();
    if (!w)
        return;
    const QString text = qFormatLogMessage(type, context, msg);
    if (!w->m_entries.isEmpty() && w->m_entries.last().type == type
        && w->m_entries.last().text == text)
        ++w->m_entries.last().count;
    else
        w->m_entries.append({type, text, 1});
    ++w->m_count;
}

// ---- expected texts --------------------------------------------------------------------------

QString limitWarning(const char *itemClass, int limit)
{
    return QStringLiteral("\"Arraygrenze \u00fcberschritten! Neues Item wird nicht angehaengt.\" "
                          "Quelvo::SafeArray<class Quelvo::EXML::GSTZ::V2020::%1,%2>::append 138")
            .arg(QLatin1String(itemClass))
            .arg(limit);
}

// ---- what the library writes -----------------------------------------------------------------

QString xmlError(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

QJsonObject object(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad test JSON: %s", text.constData());
    return doc.object();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace TestUtil
