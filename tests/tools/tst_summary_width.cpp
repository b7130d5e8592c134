// gstz summary of the widest declaration a clerk sends (150 parts in towns of 25 characters,
// 1 to 5 scales of 11-digit figures), in English and in German: no line wider than 80
// characters, whatever COLUMNS says, when the summary goes to a pipe or a file; wider where
// COLUMNS asks for it on a terminal. Every figure, town and street stays whole in it.

#include "report/documents.h"
#include "testutil.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ReportTest;

namespace {

/// The summary of @p document, in @p lang, with COLUMNS set to @p columns (unset when empty);
/// written to a file when @p toFile, else read from the pipe of its standard output.
ProgramRun summary(const QByteArray &document, const QString &lang, const QString &columns,
                   bool toFile)
{
    QTemporaryDir dir;
    const QString json = dir.filePath(QStringLiteral("d.json"));
    const QString out = dir.filePath(QStringLiteral("summary.txt"));
    if (!TestUtil::writeFile(json, document))
        return {};
    QProcessEnvironment env = speaking(lang);
    env.remove(QStringLiteral("COLUMNS"));
    if (!columns.isEmpty())
        env.insert(QStringLiteral("COLUMNS"), columns);
    QStringList args {QStringLiteral("summary"), json};
    if (toFile)
        args << QStringLiteral("-o") << out;
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(GSTZ_PROGRAM), args);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    ProgramRun run {process.exitCode(), process.readAllStandardOutput(),
                    process.readAllStandardError()};
    if (toFile) {
        QFile file(out);
        run.out = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    return run;
}

/// The widest line of @p text, in characters (not bytes), and its number from 1.
QPair<int, int> widestLine(const QString &text)
{
    QPair<int, int> widest {0, 0};
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int n = int(lines.at(i).toUcs4().size());
        if (n > widest.first)
            widest = {n, i + 1};
    }
    return widest;
}

/// @p value grouped by @p separator: 1,380,000.
QString grouped(qint64 value, QChar separator)
{
    QString digits = QString::number(value);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(at, separator);
    return digits;
}

} // namespace

class TestSummaryWidth : public QObject
{
    Q_OBJECT

private slots:
    void fitsEightyColumns_data()
    {
        QTest::addColumn<int>("scales");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("columns"); // empty: unset
        QTest::addColumn<bool>("toFile");
        for (int scales = 1; scales <= 5; ++scales) {
            for (const char *lang : {"C.UTF-8", "de_DE.UTF-8"}) {
                const struct
                {
                    const char *name;
                    const char *columns;
                    bool toFile;
                } outputs[] = {{"COLUMNS unset", "", false},
                               {"COLUMNS=80", "80", false},
                               {"COLUMNS=200, to a pipe", "200", false},
                               {"COLUMNS=200, to a file", "200", true}};
                for (const auto &o : outputs)
                    QTest::addRow("%d scales, %s, %s", scales, lang, o.name)
                            << scales << QString::fromLatin1(lang) << QString::fromLatin1(o.columns)
                            << o.toFile;
            }
        }
    }

    // No line is wider than 80 characters, and nothing is cut to make it so: every part's
    // figures, grouped as the reader writes them, and each word of its town and street.
    void fitsEightyColumns()
    {
        QFETCH(int, scales);
        QFETCH(QString, lang);
        QFETCH(QString, columns);
        QFETCH(bool, toFile);
        QVector<QVector<qint64>> figures;
        const QByteArray document = QJsonDocument(widest(150, scales, &figures)).toJson();
        const ProgramRun run = summary(document, lang, columns, toFile);
        QCOMPARE(run.code, 0);
        const QString text = QString::fromUtf8(run.out);
        const QPair<int, int> widest = widestLine(text);
        QVERIFY2(widest.first <= 80,
                 qPrintable(QStringLiteral("line %1 is %2 characters wide: %3")
                                    .arg(widest.second)
                                    .arg(widest.first)
                                    .arg(text.split(QLatin1Char('\n')).at(widest.second - 1))));

        const bool german = lang.startsWith(QLatin1String("de"));
        QHash<QString, int> words;
        for (const QString &w :
             text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            ++words[w];
        const QChar separator = german ? QLatin1Char('.') : QLatin1Char(',');
        for (int k = 0; k < scales; ++k) {
            qint64 total = 0;
            for (qint64 f : figures.at(k)) {
                QVERIFY2(words.contains(grouped(f, separator)), qPrintable(grouped(f, separator)));
                total += f;
            }
            QVERIFY2(words.contains(grouped(total, separator)),
                     qPrintable(QStringLiteral("the sum of Zerl%1").arg(k + 1)));
        }
        if (scales >= 2)
            QVERIFY2(words.contains(QStringLiteral("-7")), "the difference of Zerl2's total");
        // Each town and street word whole, once per table that shows the part: the first and
        // the figures' tables repeat the town.
        for (const QString &town : widestTowns()) {
            for (const QString &w : town.split(QLatin1Char(' ')))
                QVERIFY2(words.value(w) >= 50, qPrintable(w));
        }
        for (int i = 1; i <= 150; ++i) {
            const QString house = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
            QVERIFY2(words.value(house) == 1, qPrintable(house));
        }
        QVERIFY(words.value(QStringLiteral("Industriestraße")) == 150);
        // The German labels of the postal code and the key, twice as wide as their values, give
        // way to short heads where the places do not fit beside them.
        if (german)
            QVERIFY2(text.contains(QStringLiteral("\n  Nr.  PLZ    Gemeinde ")), "no short heads");
    }

    void longTextsStayWhole_data()
    {
        QTest::addColumn<QString>("edit"); // of the example, which summary does not refuse
        QTest::addColumn<QString>("piece"); // a character only the edited text has
        QTest::addColumn<int>("count"); // how often it is in the summary
        // The town stands in the places' table and again beside the figures.
        QTest::newRow("a town of one word of 300 letters")
                << "set E21.GewSt1D_BS_Array.0.BS.E4101002.value " + QString(300, QLatin1Char('Q'))
                << "Q" << 600;
        QTest::newRow("a street of 60 words") << "set E21.GewSt1D_BS_Array.1.BS.E4101102.value "
                        + QStringLiteral("Qx ").repeated(60).trimmed()
                                              << "Q" << 60;
        QTest::newRow("a scale's name of 400 letters, in the settings' table")
                << "set E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array.0.E4101601.value "
                        + QString(400, QLatin1Char('Q'))
                << "Q" << 400;
        // A control is shown as its escape \u0009, six characters, and measured so.
        QTest::newRow("a town of tabs") << "set E21.GewSt1D_BS_Array.2.BS.E4101002.value \""
                        + QString(40, QLatin1Char('\t')) + "\""
                                        << "\\" << 80;
    }

    // A text longer than a line wraps, cut where it has no space, and is shown whole.
    void longTextsStayWhole()
    {
        QFETCH(QString, edit);
        QFETCH(QString, piece);
        QFETCH(int, count);
        QString json = edit;
        json.replace(QLatin1Char('\t'), QLatin1String("\\t"));
        const QByteArray document = QJsonDocument(apply(example(), json)).toJson();
        for (const char *lang : {"C.UTF-8", "de_DE.UTF-8"}) {
            const ProgramRun run = summary(document, QString::fromLatin1(lang), QString(), false);
            QCOMPARE(run.code, 0);
            const QString text = QString::fromUtf8(run.out);
            QVERIFY2(widestLine(text).first <= 80, text.toUtf8().constData());
            QCOMPARE(int(text.count(piece)), count);
        }
    }

    // On a terminal, COLUMNS may widen the summary: the same parts in fewer tables, no line
    // wider than it asks. Narrower than 80 it is not taken.
    void widerOnTerminal_data()
    {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<int>("limit"); // the widest line it may have
        QTest::newRow("COLUMNS=160") << "160" << 160;
        QTest::newRow("COLUMNS=40") << "40" << 80;
        QTest::newRow("COLUMNS=wide") << "wide" << 80;
    }

    void widerOnTerminal()
    {
        QFETCH(QString, columns);
        QFETCH(int, limit);
        // script(1) of util-linux gives the program a terminal of its own.
        const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
        if (script.isEmpty())
            QFAIL("script (util-linux) is not on PATH");
        QTemporaryDir dir;
        const QString json = dir.filePath(QStringLiteral("d.json"));
        QVector<QVector<qint64>> figures;
        QVERIFY(TestUtil::writeFile(json, QJsonDocument(widest(150, 5, &figures)).toJson()));
        QProcessEnvironment env = speaking(QStringLiteral("de_DE.UTF-8"));
        env.insert(QStringLiteral("COLUMNS"), columns);
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(script,
                      {QStringLiteral("-qec"),
                       QStringLiteral("'%1' summary '%2'").arg(QStringLiteral(GSTZ_PROGRAM), json),
                       QStringLiteral("/dev/null")});
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), 0);
        // The terminal ends each line with a carriage return.
        const QString text =
                QString::fromUtf8(process.readAllStandardOutput()).remove(QLatin1Char('\r'));
        const QPair<int, int> measured = widestLine(text);
        QVERIFY2(measured.first <= limit, qPrintable(QString::number(measured.first)));
        QVERIFY2(measured.first > limit - 20, qPrintable(QString::number(measured.first)));
        // At 160 columns three scales stand beside the places and two in a table of their own;
        // at 80 the places stand alone, then three tables of figures.
        QCOMPARE(int(text.count(QRegularExpression(QStringLiteral("\n  Nr\\.  ")))),
                 limit > 80 ? 2 : 4);
    }
};

QUELVO_TEST_MAIN(TestSummaryWidth)
#include "tst_summary_width.moc"
