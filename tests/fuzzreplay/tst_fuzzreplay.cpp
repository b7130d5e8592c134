// Every input each fuzz target keeps (its corpus under fuzz/corpus/<target>/ and the seeds of
// fuzz/seeds/) through that target's checks, and the dictionary against the model's keys.

#include "converter.h"
#include "harness.h"

#include "gstz/v2020/E21_CType.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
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

namespace {

using Check = QString (*)(const uint8_t *, size_t);

struct Target
{
    const char *name;
    Check check;
};

// One row per fuzz target, named as its corpus folder. The check API's target joins here.
const Target targets[] = {
        {"json", &QuelvoFuzz::checkRoot},
        {"json_deep", &QuelvoFuzz::checkDeep},
        {"read", &QuelvoFuzz::checkConverterRead},
};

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

} // namespace

Q_DECLARE_METATYPE(Check)

class TestFuzzReplay : public QObject
{
    Q_OBJECT

private slots:
    void corpus_data()
    {
        QTest::addColumn<Check>("check");
        QTest::addColumn<QString>("path");
        const QDir fuzz(QStringLiteral(QUELVO_FUZZ_DIR));
        const QStringList seeds = filesIn(fuzz.filePath(QStringLiteral("seeds")));
        QVERIFY2(seeds.size() >= 10, "the fuzz seeds are missing or nearly empty");
        for (const Target &target : targets) {
            const QString name = QLatin1String(target.name);
            const QStringList kept = filesIn(fuzz.filePath(QStringLiteral("corpus/") + name));
            QVERIFY2(kept.size() >= 10, qPrintable(name + QStringLiteral(": no kept corpus")));
            for (const QString &path : seeds + kept) {
                const QString row = name + QLatin1Char('/') + QFileInfo(path).fileName();
                QTest::newRow(qPrintable(row)) << target.check << path;
            }
        }
    }

    void corpus()
    {
        QFETCH(Check, check);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString failure =
                check(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        // A stated exception of the storage rules (an item or enumeration non-empty only through
        // an empty alias or empty items is stored once more) passes; any other breach fails. An
        // open finding, reported and not yet fixed in the library, is an expected failure
        // until the fix; then the input passes as any other.
        if (QuelvoFuzz::isOpenFinding(failure))
            QEXPECT_FAIL("", "open finding, to be fixed in the library", Continue);
        QVERIFY2(failure.isEmpty() || QuelvoFuzz::isStatedException(failure), qPrintable(failure));
    }

    // The generator reads the headers; the template the library writes is the other account
    // of every key.
    void dictionaryHasEveryKey()
    {
        QFile file(QStringLiteral(QUELVO_FUZZ_DIR "/e21.dict"));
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
};

QTEST_GUILESS_MAIN(TestFuzzReplay)
#include "tst_fuzzreplay.moc"
