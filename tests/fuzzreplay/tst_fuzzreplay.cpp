// Every input of the fuzz corpus (seeds and the regression inputs of past findings) through the
// fuzz target's checks.

#include "harness.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Under AddressSanitizer: Qt 5.15's JSON parser leaks its half-built containers on some
// malformed documents. That leak is Qt's; the slow unwinder lets the suppression see it.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QJsonDocument::fromJson\n";
}
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

class TestFuzzReplay : public QObject
{
    Q_OBJECT

private slots:
    void corpus_data()
    {
        QTest::addColumn<QString>("path");
        const QDir dir(QStringLiteral(QUELVO_FUZZ_CORPUS_DIR));
        const QStringList names = dir.entryList(QDir::Files, QDir::Name);
        QVERIFY2(names.size() >= 10, "the fuzz corpus is missing or nearly empty");
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }

    void corpus()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString failure = QuelvoFuzz::checkInput(
                reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        // A stated exception of the storage rules (an item or enumeration non-empty only through
        // an empty alias or empty items is stored once more) passes; any other breach fails.
        QVERIFY2(failure.isEmpty() || QuelvoFuzz::isStatedException(failure), qPrintable(failure));
    }
};

QUELVO_TEST_MAIN(TestFuzzReplay)
#include "tst_fuzzreplay.moc"
