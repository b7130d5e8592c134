// Every input each fuzz target keeps (its corpus under fuzz/corpus/<target>/ and the seeds of
// fuzz/seeds/) through that target's checks, and the dictionary against the model's keys.

#include "checkapi.h"
#include "converter.h"
#include "csvcheck.h"
#include "harness.h"
#include "testutil.h"

#include "gstz/v2020/E21_CType.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

#if defined(__SANITIZE_ADDRESS__)
#define QUELVO_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELVO_LEAK_CHECK 1
#endif
#endif
#ifdef QUELVO_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
// From the sanitizers' allocator interface, whose header g++ does not ship.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *,
                                                                             size_t),
                                                         void (*free_hook)(const volatile void *));
#endif

namespace {

using Check = QString (*)(const uint8_t *, size_t);

QStringList filesIn(const QString &path)
{
    const QDir dir(path);
    QStringList files;
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

void keysOf(const QJsonValue &value, QSet<QString> *keys)
{
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            keysOf(item, keys);
        return;
    }
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        keys->insert(it.key());
        keysOf(it.value(), keys);
    }
}

// Qt 5.15's JSON parser leaks on some documents: the value it replaces when a key repeats with
// an object or array as its value, for one. That leak is Qt's, and Qt has no frame pointers for a
// suppression to see it cheaply: an input on which parsing alone leaks is checked with leak
// checking off, every other one with it on.
#ifdef QUELVO_LEAK_CHECK
long liveBlocks = 0;
void onMalloc(const volatile void *, size_t)
{
    ++liveBlocks;
}
void onFree(const volatile void *)
{
    --liveBlocks;
}
#endif

int unchecked = 0;

class IgnoreQtParserLeaks
{
public:
    explicit IgnoreQtParserLeaks(const QByteArray &bytes)
    {
#ifdef QUELVO_LEAK_CHECK
        static const bool hooked = __sanitizer_install_malloc_and_free_hooks(&onMalloc, &onFree);
        // The trial itself must not count as a leak.
        __lsan_disable();
        const long before = liveBlocks;
        QJsonDocument::fromJson(bytes);
        m_off = !hooked || liveBlocks != before;
        if (m_off)
            ++unchecked;
        else
            __lsan_enable();
#else
        Q_UNUSED(bytes)
#endif
    }
    ~IgnoreQtParserLeaks()
    {
#ifdef QUELVO_LEAK_CHECK
        if (m_off)
            __lsan_enable();
#endif
    }
    IgnoreQtParserLeaks(const IgnoreQtParserLeaks &) = delete;
    IgnoreQtParserLeaks &operator=(const IgnoreQtParserLeaks &) = delete;

private:
    [[maybe_unused]] bool m_off = false;
};

} // namespace

Q_DECLARE_METATYPE(Check)

class TestFuzzReplay : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase()
    {
        if (unchecked)
            qInfo("%d inputs ran without leak checking: Qt's parser leaks on them", unchecked);
    }

    // One pair per fuzz target, named as its corpus folder.
    void json_data() { rows("json", &Quelvo::GSTZ::Fuzz::checkRoot); }
    void json() { replay(); }
    void json_deep_data() { rows("json_deep", &Quelvo::GSTZ::Fuzz::checkDeep); }
    void json_deep() { replay(); }
    void read_data() { rows("read", &Quelvo::GSTZ::Fuzz::checkConverterRead); }
    void read() { replay(); }
    void check_data() { rows("check", &Quelvo::GSTZ::Fuzz::checkFindings); }
    void check() { replay(); }
    void csv_data() { rows("csv", &Quelvo::GSTZ::Fuzz::checkCsv); }
    void csv() { replay(); }

    // The generator reads the headers; the template the library writes is the other account
    // of every key.
    void dictionaryHasEveryKey()
    {
        QFile file(QStringLiteral(QUELVO_FUZZ_DICT));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray dict = file.readAll();
        QJsonObject json;
        Quelvo::EXML::GSTZ::V2020::E21_CType().writeJSON(json, true);
        QSet<QString> keys;
        keysOf(json, &keys);
        QVERIFY(keys.size() > 50);
        for (const QString &key : qAsConst(keys)) {
            const QByteArray entry = "\"\\\"" + key.toUtf8() + "\\\"\"\n";
            QVERIFY2(dict.contains(entry), qPrintable(key));
        }
    }

private:
    // The target's kept corpus and the seeds, each input a row.
    static void rows(const char *target, Check check)
    {
        QTest::addColumn<Check>("check");
        QTest::addColumn<QString>("path");
        const QDir fuzz(QStringLiteral(QUELVO_FUZZ_DIR));
        const QStringList seeds = filesIn(fuzz.filePath(QStringLiteral("seeds")));
        const QStringList kept =
                filesIn(fuzz.filePath(QStringLiteral("corpus/") + QLatin1String(target)));
        QVERIFY2(seeds.size() >= 10, "the fuzz seeds are missing or nearly empty");
        QVERIFY2(kept.size() >= 10, "the kept corpus is missing or nearly empty");
        for (const QString &path : seeds + kept)
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << check << path;
    }

    static void replay()
    {
        QFETCH(Check, check);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const IgnoreQtParserLeaks ignore(bytes);
        const QString failure =
                check(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        // A stated exception of the storage rules (an item or enumeration non-empty only through
        // an empty alias or empty items is stored once more) passes; any other breach fails.
        QVERIFY2(failure.isEmpty() || Quelvo::GSTZ::Fuzz::isStatedException(failure),
                 qPrintable(failure));
    }
};

QUELVO_TEST_MAIN(TestFuzzReplay)
#include "tst_fuzzreplay.moc"
