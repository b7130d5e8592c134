// gstz report, its page opened in headless Chromium as a person would open it: the table and
// its shares as the browser builds them, the findings' links and marks, hostile texts that stay
// text, the bars of the chart, a screenshot, and the page printed to A4 (read back with
// poppler's pdftotext and pdfinfo). Without Chromium these tests fail and say how to install it.

#include "documents.h"
#include "testutil.h"
#include "translated.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <limits>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace ReportTest;

namespace {

const char installHint[] = "install them: sudo apt-get install chromium poppler-utils (Debian), "
                           "or run scripts/deps.sh --tests";

/// A program on PATH, or empty.
QString program(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

// What a finished program left behind. A code of -1 stands for a run with no exit code of its own:
// it never started, ran past its time or crashed.
struct Output
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end and collects both of its streams. A program that cannot be started
// makes waitForFinished fail too, so it comes back as -1 just as a timeout does, and a test
// comparing the code with 0 fails in each of these cases.
Output run(const QString &path, const QStringList &args, int timeoutMs = 120000)
{
    QProcess process;
    process.start(path, args);
    // The child sees the end of its standard input at once, so a program that reads it cannot sit
    // waiting until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        // The kill takes effect only after a moment. The second wait lets the child end before its
        // QProcess is destroyed and before the rest of its output is read.
        process.kill();
        process.waitForFinished();
        return {-1, process.readAllStandardOutput(), process.readAllStandardError()};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

/// Headless Chromium on @p page with @p what (--dump-dom, --screenshot=..., --print-to-pdf=...),
/// in a profile of its own, reaching nothing on the network.
Output chromium(const QString &page, const QStringList &what)
{
    // The profile folder must outlive the browser. It is removed when this function returns, which
    // is after run() has waited for the process. A folder for each call also keeps a browser that
    // is already running from taking over the page, and keeps one test's state out of the next.
    QTemporaryDir profile;
    QStringList args {QStringLiteral("--headless"), QStringLiteral("--disable-gpu"),
                      QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
                      QStringLiteral("--disable-background-networking"),
                      QStringLiteral("--disable-component-update"),
                      QStringLiteral("--disable-sync"), QStringLiteral("--hide-scrollbars"),
                      // A container's small /dev/shm would make it crash on a long page.
                      QStringLiteral("--disable-dev-shm-usage"),
                      QStringLiteral("--user-data-dir=") + profile.path()};
#ifdef Q_OS_UNIX
    // Chromium refuses to run as root inside its sandbox (CI runs as root).
    if (::geteuid() == 0)
        args << QStringLiteral("--no-sandbox");
#endif
    // The page goes last, after the switches, as a file URL. fromLocalFile escapes characters in
    // the path that a URL cannot hold as they are.
    args << what << QUrl::fromLocalFile(page).toString();
    return run(program(QStringLiteral("chromium")), args);
}

// Stops the test when one of the named programs is missing. It has to be a macro: QFAIL returns
// from the function it stands in, and from a helper function the test itself would carry on. It
// comes before the first call of chromium() or run(), since program() gives an empty path for a
// missing program.
#define REQUIRE_PROGRAMS(...) \
    do { \
        for (const char *name : {__VA_ARGS__}) { \
            if (program(QLatin1String(name)).isEmpty()) \
                QFAIL(qPrintable(QStringLiteral("%1 is not on PATH; %2") \
                                         .arg(QLatin1String(name), QLatin1String(installHint)))); \
        } \
    } while (false)

/// The text of HTML as the browser serialises it: tags dropped, references resolved.
QString textOf(QString html)
{
    // Tags go before the references are resolved. The other way round, a text written as
    // "&lt;b&gt;" would first become "<b>" and then be dropped as a tag, so texts that look like
    // markup would vanish from the result.
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QLatin1String("&nbsp;"), QStringLiteral("\u00a0"));
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&quot;"), QLatin1String("\""));
    html.replace(QLatin1String("&#39;"), QLatin1String("'"));
    // The ampersand comes last, so that nothing is resolved twice: "&amp;lt;" stands for the text
    // "&lt;" and must end as that, not as "<".
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html;
}

// A start tag with its attributes. elements() puts both kinds of names in lower case, so lookups
// and lists of allowed names must be in lower case too, as "viewbox" is for the SVG's viewBox.
struct Element
{
    QString name;
    QHash<QString, QString> attributes;
};

/// Every start tag of a serialised DOM: text and attribute values hold no '<' or '>' unescaped
/// there, so a tag is what stands between them.
QVector<Element> elements(const QString &dom)
{
    // A letter must follow the "<", which leaves out end tags, comments and the doctype.
    static const QRegularExpression tag(QStringLiteral("<([A-Za-z][A-Za-z0-9-]*)([^>]*)>"));
    // The value is optional. An attribute without one is kept with an empty string, so contains()
    // still tells it from an attribute that is not there.
    static const QRegularExpression attribute(QStringLiteral("([^\\s=/]+)(?:=\"([^\"]*)\")?"));
    QVector<Element> out;
    for (auto m = tag.globalMatch(dom); m.hasNext();) {
        const auto t = m.next();
        Element e {t.captured(1).toLower(), {}};
        for (auto a = attribute.globalMatch(t.captured(2)); a.hasNext();) {
            const auto at = a.next();
            e.attributes.insert(at.captured(1).toLower(), textOf(at.captured(2)));
        }
        out.append(e);
    }
    return out;
}

/// The cells of the table row with id @p id, as text.
QStringList cells(const QString &dom, const QString &id)
{
    // The id is escaped because its dots would otherwise match any character. The quote after it
    // ends the id, so asking for row "-1" does not find row "-10". A row's markup may run over
    // several lines, hence the option that lets the dot match a line break.
    const QRegularExpression row(
            QStringLiteral("<tr id=\"%1\"[^>]*>(.*?)</tr>").arg(QRegularExpression::escape(id)),
            QRegularExpression::DotMatchesEverythingOption);
    // A row that is not found gives an empty capture and so an empty list. Comparing it with the
    // expected cells then fails; no separate check for the row is needed.
    const QString inner = row.match(dom).captured(1);
    QStringList out;
    static const QRegularExpression cell(QStringLiteral("<t[dh][^>]*>(.*?)</t[dh]>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (auto m = cell.globalMatch(inner); m.hasNext();)
        out << textOf(m.next().captured(1));
    return out;
}

class Page
{
public:
    /// The report of @p document, written by gstz into a folder of its own; in the language of
    /// @p lang (a LANG value) when given.
    explicit Page(const QJsonObject &document, const QString &lang = QString())
    {
        const QString json = m_dir.filePath(QStringLiteral("d.json"));
        path = m_dir.filePath(QStringLiteral("report.html"));
        TestUtil::writeFile(json, QJsonDocument(document).toJson());
        result = runGstz({QStringLiteral("report"), json, QStringLiteral("-o"), path}, lang);
    }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    QString path;
    Result result;

private:
    QTemporaryDir m_dir;
};

/// A declaration of one part per figure of @p figures (its scale Zerl1), in towns "Stadt01"...,
/// and the settings' total @p stated.
QJsonObject withFigures(const QStringList &figures, const QString &stated)
{
    // Parts are numbered from 1, and the number goes into each field, so a row can be recognised
    // by any of its cells. Part 1 gets the postal code 81001, the town Stadt01 and the key
    // 09161001.
    QJsonArray parts;
    for (int i = 1; i <= figures.size(); ++i) {
        // Two digits keep one town's name from being the beginning of another's: without the zero,
        // Stadt1 would also be found in Stadt10. This holds up to 99 parts.
        const QString two = QString::number(i).rightJustified(2, QLatin1Char('0'));
        parts.append(QJsonObject {
                {"Gemeinde", QJsonObject {{"value", QString::number(i)}}},
                {"BS",
                 QJsonObject {
                         {"E4101009", QJsonObject {{"value", "8" + QString::number(1000 + i)}}},
                         {"E4101002", QJsonObject {{"value", "Stadt" + two}}},
                         {"E4101102", QJsonObject {{"value", "Lange Gewerbestraße Haus " + two}}},
                         {"E4101103", QJsonObject {{"value", "0916" + QString::number(1000 + i)}}},
                         {"Zerl_MS",
                          QJsonObject {
                                  {"Zerl_Array",
                                   QJsonArray {QJsonObject {
                                           {"Zerlegungsmassstab", QJsonObject {{"value", "Zerl1"}}},
                                           {"E4101003",
                                            QJsonObject {{"value", figures.at(i - 1)}}}}}}}}}}});
    }
    // Only the total of the first scale in the settings is changed; the rest of the example stays.
    // Its parts are then replaced as a whole by the ones built above.
    QJsonObject document = apply(example(),
                                 QStringLiteral("set E21.GewSt1D.Ang_Zerl.Abweichung."
                                                "Zerl_Array.0.E4100911.value %1")
                                         .arg(stated));
    // Qt's JSON objects are values, so root is a copy. Changing it leaves the document as it was
    // until it is inserted again under the same key.
    QJsonObject root = document.value("E21").toObject();
    root.insert("GewSt1D_BS_Array", parts);
    document.insert("E21", root);
    return document;
}

/// @p n parts, each with its own figure, and the settings' total their sum.
QJsonObject manyParts(int n, QVector<qint64> *figures)
{
    QStringList texts;
    qint64 total = 0;
    for (int i = 1; i <= n; ++i) {
        // Distinct figures in no order, so that sorting by share is seen.
        const qint64 figure = 1000 * ((i * 37) % 61 + 1) + i;
        // The figures are appended, so the caller passes an empty vector. Afterwards the figure of
        // part i stands at index i - 1. Part 1 gets 1000 * (37 + 1) + 1 = 38001 and part 2 gets
        // 1000 * (13 + 1) + 2 = 14002.
        figures->append(figure);
        texts << QString::number(figure);
        total += figure;
    }
    return withFigures(texts, QString::number(total));
}

/// @p part of @p total in hundredths of a percent, rounded half up.
qint64 hundredths(qint64 part, qint64 total)
{
    // Works in integers: twice the hundredths, rounded down, plus one, halved. For 1 of 20000 that
    // is (1 + 1) / 2 = 1, which is 0.01 %; for 1 of 20001 it is (0 + 1) / 2 = 0. With 1380000 of
    // 2450000 it is (11265 + 1) / 2 = 5633, or 56.33 %. The total must not be zero, and part *
    // 20000 has to fit in 64 bits, which figures of 11 digits do easily.
    return (part * 20000 / total + 1) / 2;
}

/// @p n parts with @p scales scales each (Zerl1 ...), every figure of 11 digits and its own, in
/// towns and streets as long as the fields allow; the settings give each scale with its total.
/// @p figures gets, per scale, the parts' figures.
QJsonObject wideParts(int n, int scales, QVector<QVector<qint64>> *figures)
{
    // Drops whatever the vector held and leaves one empty list per scale, so the index k - 1 used
    // below is valid for every k.
    figures->fill(QVector<qint64>(), scales);
    QJsonArray parts;
    for (int i = 1; i <= n; ++i) {
        const QString two = QString::number(i).rightJustified(2, QLatin1Char('0'));
        QJsonArray zerl;
        for (int k = 1; k <= scales; ++k) {
            // The first term sets the scale and the length, the others make the figure differ from
            // part to part. For part 1 and scale 1 this gives 10000000000 + 45678979 + 1000 + 1 =
            // 10045679980. With up to five scales and 40 parts the other terms stay far below the
            // next power of ten, so the figure keeps its 11 digits.
            const qint64 figure = 10000000000LL * k + 1234567LL * ((i * 37) % 61) + 1000 * i + k;
            (*figures)[k - 1].append(figure);
            zerl.append(
                    QJsonObject {{"Zerlegungsmassstab",
                                  QJsonObject {{"value", QStringLiteral("Zerl%1").arg(k)}}},
                                 {"E4101003", QJsonObject {{"value", QString::number(figure)}}}});
        }
        parts.append(QJsonObject {
                {"Gemeinde", QJsonObject {{"value", QString::number(i)}}},
                {"BS",
                 QJsonObject {
                         {"E4101009", QJsonObject {{"value", "8" + QString::number(1000 + i)}}},
                         {"E4101002", QJsonObject {{"value", "Hohenschwangaustadt " + two}}},
                         {"E4101102", QJsonObject {{"value", "Lange Gewerbestraße Haus " + two}}},
                         {"E4101103", QJsonObject {{"value", "0916" + QString::number(1000 + i)}}},
                         {"E4101301", QJsonObject {{"value", "1"}}},
                         {"PersG_EU",
                          QJsonObject {{"E4101008", QJsonObject {{"value", "99999999999"}}}}},
                         {"Zerl_MS", QJsonObject {{"Zerl_Array", zerl}}}}}});
    }
    QJsonArray settings;
    for (int k = 1; k <= scales; ++k) {
        // The settings state exactly the sum of the parts for each scale, so the two totals agree
        // on the page.
        qint64 total = 0;
        for (qint64 f : figures->at(k - 1))
            total += f;
        // One entry per scale, with its text, its unit and its total, under the same name Zerl1,
        // Zerl2 and so on that the parts use for their figures.
        settings.append(QJsonObject {
                {"Zerlegungsmassstab", QJsonObject {{"value", QStringLiteral("Zerl%1").arg(k)}}},
                {"E4101601",
                 QJsonObject {{"value", QStringLiteral("Betriebseinnahmen %1").arg(k)}}},
                {"E4101602", QJsonObject {{"value", "Euro"}}},
                {"E4100911", QJsonObject {{"value", QString::number(total)}}}});
    }
    QJsonObject document = example();
    QJsonObject root = document.value("E21").toObject();
    root.insert("GewSt1D_BS_Array", parts);
    document.insert("E21", root);
    // Replaces the whole Abweichung object, so none of the example's own scales remains beside the
    // new ones. The JSON is written compactly, which keeps the edit on one line.
    return apply(document,
                 QStringLiteral("set E21.GewSt1D.Ang_Zerl.Abweichung {\"Zerl_Array\":%1}")
                         .arg(QString::fromUtf8(
                                 QJsonDocument(settings).toJson(QJsonDocument::Compact))));
}

/// The whole number @p decimal as the page writes a figure: grouped by "," in English, by "."
/// in German.
QString figureText(const QString &decimal, bool german = false)
{
    QString digits = decimal;
    const int sign = digits.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (int at = int(digits.size()) - 3; at > sign; at -= 3)
        digits.insert(at, german ? QLatin1Char('.') : QLatin1Char(','));
    return digits;
}

QString figureText(qint64 value, bool german)
{
    return figureText(QString::number(value), german);
}

/// A word of a printed page and its box, in points from the page's top left corner.
struct Word
{
    int page = 0; ///< from 1
    double left = 0, top = 0, right = 0, bottom = 0;
    QString text;
};

/// The words of @p pdf as pdftotext -bbox finds them, in reading order, and the width of its
/// pages in points.
QVector<Word> wordsOf(const QString &pdf, double *pageWidth)
{
    const Output out = run(program(QStringLiteral("pdftotext")),
                           {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVector<Word> words;
    if (out.code != 0)
        return words;
    static const QRegularExpression tag(
            QStringLiteral("<page width=\"([0-9.]+)\"|<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                           "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int page = 0;
    for (auto m = tag.globalMatch(QString::fromUtf8(out.out)); m.hasNext();) {
        const auto t = m.next();
        if (!t.captured(1).isEmpty()) {
            *pageWidth = t.captured(1).toDouble();
            ++page;
            continue;
        }
        words.append({page, t.captured(2).toDouble(), t.captured(3).toDouble(),
                      t.captured(4).toDouble(), t.captured(5).toDouble(), textOf(t.captured(6))});
    }
    return words;
}

/// The height of the page's heading, the first word of @p words in its <h1>: the browser
/// shrinks a page that is wider than the paper, its heading with it.
double headingHeight(const QVector<Word> &words)
{
    return words.isEmpty() ? 0 : words.first().bottom - words.first().top;
}

/// @p hundredths as a share with two decimals: "56.33", "56,33" in German.
QString shareText(qint64 hundredths, bool german)
{
    // The remainder is padded to two digits. Without that, 5 hundredths would read 0.5 instead of
    // 0.05.
    return QStringLiteral("%1%2%3")
            .arg(hundredths / 100)
            .arg(german ? QLatin1Char(',') : QLatin1Char('.'))
            .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}
} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void sharesAndNotes_data()
    {
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<QString>("stated"); // the settings' total
        QTest::addColumn<QStringList>("shares");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("note"); // beside the findings, empty: none
        QTest::newRow("half up: 1 of 20000 is 0.005 %") << QStringList {"1", "19999"} << "20000"
                                                        << QStringList {"0.01", "100.00"} << "20000"
                                                        << "";
        QTest::newRow("just below half: 1 of 20001") << QStringList {"1", "20000"} << "20001"
                                                     << QStringList {"0.00", "100.00"} << "20001"
                                                     << "";
        QTest::newRow("a third each") << QStringList {"1", "1", "1"} << "3"
                                      << QStringList {"33.33", "33.33", "33.33"} << "3"
                                      << "";
        QTest::newRow("a sum beyond 32 bits")
                << QStringList {"2147483647", "2147483647"} << "4294967294"
                << QStringList {"50.00", "50.00"} << "4294967294"
                << "";
        QTest::newRow("no figure in one part (no share), a zero in another")
                << QStringList {"", "0", "7"} << "7" << QStringList {"", "0.00", "100.00"} << "7"
                << "";
        QTest::newRow("the settings give another total")
                << QStringList {"1380000", "650000", "420000"} << "2500000"
                << QStringList {"56.33", "26.53", "17.14"} << "2450000"
                << "E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[1]: Zerl1: the parts add up to "
                   "2,450,000, the apportionment settings give 2,500,000 (difference -50,000)";
        QTest::newRow("nothing to share: no shares")
                << QStringList {"", ""} << "1" << QStringList {"", ""} << "0"
                << "E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[1]: Zerl1: the parts add up to "
                   "0, the apportionment settings give 1 (difference -1)";
    }

    // The page as gstz writes it: no browser needed to read its figures.
    void sharesAndNotes()
    {
        QFETCH(QStringList, figures);
        QFETCH(QString, stated);
        QFETCH(QStringList, shares);
        QFETCH(QString, total);
        QFETCH(QString, note);
        QJsonObject document = withFigures(figures, stated);
        // A part without a figure keeps its scale's index only.
        for (int i = 0; i < figures.size(); ++i) {
            if (figures.at(i).isEmpty())
                document = apply(document,
                                 QStringLiteral("remove E21.GewSt1D_BS_Array.%1.BS."
                                                "Zerl_MS.Zerl_Array.0.E4101003")
                                         .arg(i));
        }
        const Page page(document);
        QCOMPARE(page.result.code, 0);
        QFile file(page.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (int i = 0; i < figures.size(); ++i) {
            const QStringList row =
                    cells(html, QStringLiteral("E21.GewSt1D_BS_Array-%1").arg(i + 1));
            QCOMPARE(row.mid(row.size() - 2),
                     QStringList({figureText(figures.at(i)), shares.at(i)}));
        }
        static const QRegularExpression totals(
                QStringLiteral("<tfoot><tr class=\"total\">(.*?)</tr>"));
        const QString foot = textOf(totals.match(html).captured(1));
        QVERIFY2(foot.startsWith(QStringLiteral("Total")) && foot.contains(figureText(total)),
                 qPrintable(foot));
        static const QRegularExpression notes(QStringLiteral("<ul class=\"notes\">(.*?)</ul>"),
                                              QRegularExpression::DotMatchesEverythingOption);
        QCOMPARE(textOf(notes.match(html).captured(1)).trimmed(), note);
    }

    // A scale given twice in a part: the XML sends both figures, so the page shows and counts
    // both, and the settings' total then differs.
    void scaleGivenTwice()
    {
        const Page page(apply(example(),
                              QStringLiteral("append E21.GewSt1D_BS_Array.0.BS.Zerl_MS.Zerl_Array "
                                             "{\"Zerlegungsmassstab\":{\"value\":\"Zerl1\"},"
                                             "\"E4101003\":{\"value\":\"1000\"}}")));
        QCOMPARE(page.result.code, 0);
        QFile file(page.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QCOMPARE(cells(html, QStringLiteral("E21.GewSt1D_BS_Array-1")).mid(6),
                 QStringList({"1,380,000 + 1,000", "56.34"}));
        QCOMPARE(cells(html, QStringLiteral("E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array-1")).mid(3),
                 QStringList({"2,450,000", "2,451,000", "+1,000"}));
        static const QRegularExpression notes(QStringLiteral("<ul class=\"notes\">(.*?)</ul>"),
                                              QRegularExpression::DotMatchesEverythingOption);
        QCOMPARE(textOf(notes.match(html).captured(1)).trimmed().split(QLatin1Char('\n')),
                 QStringList({"E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[2]: a second scale "
                              "Zerl1 in this part: both figures are sent, the table shows and "
                              "counts both",
                              "E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[1]: Zerl1: the parts add "
                              "up to 2,451,000, the apportionment settings give 2,450,000 "
                              "(difference +1,000)"}));
    }

    // A declaration written as XML and read back must give the same page, byte for byte. The two
    // input files differ in name and format, so nothing of either may show in the report.
    void sameFromItsXml()
    {
        QTemporaryDir dir;
        const QString xml = dir.filePath(QStringLiteral("d.xml"));
        const QString json = QStringLiteral(QUELVO_SOURCE_DIR "/examples/declaration.json");
        QCOMPARE(runGstz({QStringLiteral("xml"), json, QStringLiteral("-o"), xml}).code, 0);
        // Without -o the page goes to standard output, which is what is compared here.
        const Result fromJson = runGstz({QStringLiteral("report"), json});
        const Result fromXml = runGstz({QStringLiteral("report"), xml});
        QCOMPARE(fromJson.code, 0);
        QCOMPARE(fromXml.code, 0);
        // Checked before the comparison, so that two outputs that are equal but not a page, such
        // as two empty ones, do not pass.
        QVERIFY(fromJson.out.startsWith("<!DOCTYPE html>\n"));
        QCOMPARE(fromXml.out, fromJson.out);
    }

    // The code tells the kinds of error apart: 2 for a command line that is wrong in itself, 1 for
    // files that cannot be read, used or written. The message is only a part of what gstz prints.
    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QString json = QStringLiteral(QUELVO_SOURCE_DIR "/examples/declaration.json");
        QTest::newRow("no file") << QStringList {"report"} << 2 << "no input FILE";
        QTest::newRow("an option of another command")
                << QStringList {"report", "--json", json} << 2 << "--json applies to";
        QTest::newRow("a file that is not there")
                << QStringList {"report", "/nonexistent/d.json"} << 1 << "cannot read";
        QTest::newRow("no declaration")
                << QStringList {"report", QStringLiteral(QUELVO_SOURCE_DIR "/CMakePresets.json")}
                << 1 << "no \"E21\" object";
        QTest::newRow("a folder that is not there")
                << QStringList {"report", json, "-o", "/nonexistent/r.html"} << 1
                << "cannot write /nonexistent/r.html";
    }

    void errors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        // The helper returns an empty string when the code and the message are as expected, and
        // otherwise says what differs, which becomes the failure's text.
        const QString why = notTheError(runGstz(args), code, message);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    // The example as a German clerk reads it: figures grouped, shares with a decimal comma,
    // every field labelled, enumerations in words, municipalities rather than "Gemeindeteile",
    // and no English of the page's own.
    void germanExample()
    {
        const Page page(example(), QStringLiteral("de_DE.UTF-8"));
        QCOMPARE(page.result.code, 0);
        QFile file(page.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.contains(QLatin1String("<html lang=\"de\">")));
        QCOMPARE(cells(html, QStringLiteral("E21.GewSt1D_BS_Array-1")).mid(6),
                 QStringList({"1.380.000", "56,33"}));
        QVERIFY(textOf(html).contains(QStringLiteral("1 = § 29 Abs. 1 Nr. 1 GewStG (Regelfall)")));
        QVERIFY(!html.contains(QLatin1String("Gemeindeteil")));
        // A label before every element name of a heading.
        static const QRegularExpression bare(QStringLiteral("<th[^>]*>(<br>)?<code>"));
        QVERIFY2(!bare.match(html).hasMatch(), qPrintable(bare.match(html).captured(0)));
        // No value shows an identifier: the enumerations' names are words.
        static const QRegularExpression value(QStringLiteral("<bdi>([^<]*)</bdi>"));
        // The document's values stand in bdi elements, so an underscore in one of them would be an
        // identifier that was not turned into words.
        for (auto m = value.globalMatch(html); m.hasNext();) {
            const QString v = m.next().captured(1);
            QVERIFY2(!v.contains(QLatin1Char('_')), qPrintable(v));
        }
        // The page's own words are German: what is left without the document's texts, the
        // element names and the style sheet.
        QString own = html.mid(html.indexOf(QLatin1String("<body>")));
        // This has to come before textOf(), which drops the very tags that tell the document's
        // texts and the element names from the page's own words.
        own.remove(QRegularExpression(QStringLiteral("<bdi>[^<]*</bdi>|<code>[^<]*</code>")));
        own = textOf(own);
        QVERIFY2(!TestUtil::hasEnglish(own), qPrintable(own));
    }

    void exampleTable_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("expected");
        // Number, postal code, town, street, municipality key, E4101301, figure, share.
        QTest::newRow("München") << "E21.GewSt1D_BS_Array-1"
                                 << QStringList {
                                            "1",        "80802", "München",   "Leopoldstraße 12",
                                            "09162000", "",      "1,380,000", "56.33"};
        QTest::newRow("Augsburg") << "E21.GewSt1D_BS_Array-2"
                                  << QStringList {
                                             "2",        "86150", "Augsburg", "Maximilianstraße 7",
                                             "09761000", "",      "650,000",  "26.53"};
        QTest::newRow("Ingolstadt")
                << "E21.GewSt1D_BS_Array-3"
                << QStringList {"3",        "85049",  "Ingolstadt", "Ludwigstraße 20",
                                "09161000", "1 = Ja", "420,000",    "17.14"};
        QTest::newRow("the settings' scale beside the parts' sum")
                << "E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array-1"
                << QStringList {"Zerl1", "Arbeitslöhne", "€ = Euro", "2,450,000", "2,450,000", "0"};
    }

    void exampleTable()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, expected);
        REQUIRE_PROGRAMS("chromium");
        const Page page(example());
        QCOMPARE(page.result.code, 0);
        // The dump is the document after the browser has parsed it. Its parser moves or closes
        // misplaced table elements, so cells that come out right here are right in what a reader
        // sees, not only in the file.
        const Output dom = chromium(page.path, {QStringLiteral("--dump-dom")});
        QCOMPARE(dom.code, 0);
        const QString html = QString::fromUtf8(dom.out);
        QCOMPARE(cells(html, id), expected);
        // The id is left open after the dash, so the count takes in every part's row, whatever its
        // number.
        QCOMPARE(html.count(QStringLiteral("<tr id=\"E21.GewSt1D_BS_Array-")), 3);
        // Shows that cells() gives nothing for an id no row has, so that the comparison above
        // rests on a row really found.
        QVERIFY(cells(html, QString()).isEmpty());
        QVERIFY(html.contains(QStringLiteral("<tfoot><tr class=\"total\"><td>Total</td>")));
        QVERIFY(textOf(html).contains(QStringLiteral("No findings")));
    }

    void findingLinks_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("targets"); // the element each finding links to, in order
        // An edit names a part by an index from 0 and the page by a number from 1, so the edit of
        // BS_Array.1 is expected at the row BS_Array-2. The target is the closest element the page
        // has: the cell of the value, or the row or record when the key has no place of its own.
        QTest::newRow("a postal code too long: its cell")
                << QStringList {"set E21.GewSt1D_BS_Array.1.BS.E4101009.value 861500"}
                << QStringList {"E21.GewSt1D_BS_Array-2.BS.E4101009"};
        QTest::newRow("a figure with too many digits: its scale's cell")
                << QStringList {"set E21.GewSt1D_BS_Array.2.BS.Zerl_MS.Zerl_Array.0.E4101003."
                                "value 123456789012"}
                << QStringList {"E21.GewSt1D_BS_Array-3.BS.Zerl_MS.Zerl_Array-1"};
        QTest::newRow("an unknown key in a part: its row")
                << QStringList {"set E21.GewSt1D_BS_Array.0.BS.Strasse {\"value\":\"x\"}"}
                << QStringList {"E21.GewSt1D_BS_Array-1"};
        QTest::newRow("a date that does not read: the field, shown empty")
                << QStringList {"set E21.GewSt1D.Mitwirk.E4103519.value 2021-03-15"}
                << QStringList {"E21.GewSt1D.Mitwirk.E4103519"};
        // The targets come in the order of the page's list of findings, not in that of the edits:
        // the record's finding is first here although its edit is second.
        QTest::newRow("a text too long in the header, and an unknown key in a record")
                << QStringList {"set E21.Vorsatz.AbsOrt.value " + QString(30, QLatin1Char('x')),
                                "set E21.GewSt1D.Allg.Untern.Name {\"value\":\"x\"}"}
                << QStringList {"E21.GewSt1D.Allg.Untern", "E21.Vorsatz.AbsOrt"};
        QTest::newRow("a unit outside its list: the cell, shown empty")
                << QStringList {"set E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array.0.E4101602.value "
                                "Meter"}
                << QStringList {"E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array-1.E4101602"};
    }

    void findingLinks()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, targets);
        REQUIRE_PROGRAMS("chromium");
        const Page page(applied(example(), edits));
        QCOMPARE(page.result.code, 0);
        const Output dom = chromium(page.path, {QStringLiteral("--dump-dom")});
        QCOMPARE(dom.code, 0);
        const QString html = QString::fromUtf8(dom.out);
        const QVector<Element> all = elements(html);
        // Elements by id, so that a link's target can be looked up by what follows its "#".
        QHash<QString, Element> byId;
        for (const Element &e : all) {
            if (e.attributes.contains(QStringLiteral("id")))
                byId.insert(e.attributes.value(QStringLiteral("id")), e);
        }
        // Every link on the page lands on an element that is there.
        for (const Element &e : all) {
            const QString href = e.attributes.value(QStringLiteral("href"));
            if (e.name == QLatin1String("a"))
                QVERIFY2(href.startsWith('#') && byId.contains(href.mid(1)), qPrintable(href));
        }
        // Takes a finding's number and its target from the list item, whose link must come
        // directly after the tag. Matches come in document order, which is what the final
        // comparison relies on.
        static const QRegularExpression finding(
                QStringLiteral("<li id=\"finding-(\\d+)\"><a href=\"#([^\"]*)\">"));
        QStringList found;
        for (auto m = finding.globalMatch(html); m.hasNext();) {
            const auto f = m.next();
            const QString target = f.captured(2);
            // The number is sought in a list separated by spaces, since one place may carry
            // several findings. A target that is missing from the page gives an empty element here
            // and so fails as well.
            found << target;
            // The place is marked, and its mark leads back to the finding.
            QVERIFY2(byId.value(target)
                             .attributes.value(QStringLiteral("data-finding"))
                             .split(' ')
                             .contains(f.captured(1)),
                     qPrintable(target));
            QVERIFY(html.contains(QStringLiteral("href=\"#finding-%1\"").arg(f.captured(1))));
        }
        QCOMPARE(found, targets);
    }

    void hostileTexts_data()
    {
        QTest::addColumn<QString>("field"); // an edit's path
        QTest::addColumn<QString>("text");
        const QString script = QStringLiteral("<script>alert(1)</script>");
        const QString image = QStringLiteral("\"><img src=x onerror=alert(2)>");
        QTest::newRow("company name, a script")
                << "E21.GewSt1D.Allg.Untern.E4100301.value" << script;
        QTest::newRow("company name, an image")
                << "E21.GewSt1D.Allg.Untern.E4100301.value" << image;
        QTest::newRow("an alias, an attribute") << "E21.GewSt1D.Allg.Untern.E4100301.alias"
                                                << "' onmouseover='alert(3)";
        // The allowed names include svg, because the page draws its chart with it. An element made
        // from this text would therefore be noticed by its onload attribute.
        QTest::newRow("a town, in the chart's SVG too")
                << "E21.GewSt1D_BS_Array.0.BS.E4101002.value"
                << "<svg onload=alert(4)>";
        QTest::newRow("a sender, out of the style") << "E21.Vorsatz.AbsName.value"
                                                    << "</style><b>x</b>";
        QTest::newRow("the scale's text, a comment") << "E21.GewSt1D.Ang_Zerl.Abweichung."
                                                        "Zerl_Array.0.E4101601.value"
                                                     << "<!--x--><i>";
    }

    void hostileTexts()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        REQUIRE_PROGRAMS("chromium");
        // Both values are filled in by one call of arg(), so a percent sign with a digit inside
        // the text would not be taken for a further placeholder.
        const QJsonObject document = apply(example(), QStringLiteral("set %1 %2").arg(field, text));
        const Page page(document);
        QCOMPARE(page.result.code, 0);
        const Output dom = chromium(page.path, {QStringLiteral("--dump-dom")});
        QCOMPARE(dom.code, 0);
        const QString html = QString::fromUtf8(dom.out);
        // Only the page's own elements and attributes: none comes from the text.
        const QSet<QString> tags {
                "html", "head",   "meta",       "title", "style", "body", "header", "h1", "h2",
                "h3",   "p",      "section",    "div",   "ol",    "ul",   "li",     "a",  "code",
                "span", "table",  "thead",      "tbody", "tfoot", "tr",   "th",     "td", "br",
                "bdi",  "figure", "figcaption", "svg",   "g",     "text", "rect"};
        const QSet<QString> attributes {
                "lang",       "charset",   "http-equiv",  "content", "name",        "id",
                "class",      "href",      "colspan",     "xmlns",   "viewbox",     "width",
                "height",     "role",      "x",           "y",       "text-anchor", "data-part",
                "data-share", "data-rest", "data-finding"};
        for (const Element &e : elements(html)) {
            QVERIFY2(tags.contains(e.name), qPrintable(e.name));
            // Event handlers such as onerror are not in the list, so one on an otherwise allowed
            // element fails too. The names arrive in lower case from elements().
            for (auto it = e.attributes.cbegin(); it != e.attributes.cend(); ++it)
                QVERIFY2(attributes.contains(it.key()), qPrintable(e.name + ' ' + it.key()));
        }
        // It shows as the text it is.
        QVERIFY(textOf(html).contains(text));
    }

    void bidiIsolated_data()
    {
        QTest::addColumn<QString>("control");
        // The embeddings, overrides and isolates of Unicode with the characters that end them, and
        // the Hebrew letter alef, which runs from right to left by itself without any control.
        for (char16_t c : {u'\u202A', u'\u202B', u'\u202C', u'\u202D', u'\u202E', u'\u2066',
                           u'\u2067', u'\u2068', u'\u2069', u'\u05D0'})
            QTest::addRow("U+%04X", unsigned(c)) << QString(QChar(c));
    }

    // A bidirectional control, or a right-to-left letter, in a document's text reorders nothing
    // around it: each text of the document is a table cell of its own, or stands isolated in
    // <bdi> (or in an element the style sheet isolates).
    void bidiIsolated()
    {
        QFETCH(QString, control);
        REQUIRE_PROGRAMS("chromium");
        const QString text = QStringLiteral("A") + control + QStringLiteral("B 12");
        QStringList edits;
        // The same text goes into fields that the page shows in different places, among them a
        // heading record, two cells of the parts' table, the text of a scale and the header.
        for (const char *field :
             {"E21.GewSt1D.Allg.Untern.E4100301.value", "E21.GewSt1D.Allg.Untern.E4100301.alias",
              "E21.GewSt1D_BS_Array.0.BS.E4101002.value",
              "E21.GewSt1D_BS_Array.1.BS.E4101102.value",
              "E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array.0.E4101601.value",
              "E21.Vorsatz.AbsOrt.value"})
            edits << QStringLiteral("set %1 %2").arg(QLatin1String(field), text);
        // A finding that names the text: a key no record has.
        edits << QStringLiteral("set E21.GewSt1D.Allg.Untern.X%1 {\"value\":\"x\"}").arg(control);
        const Page page(applied(example(), edits));
        QCOMPARE(page.result.code, 0);
        const Output dom = chromium(page.path, {QStringLiteral("--dump-dom")});
        QCOMPARE(dom.code, 0);
        const QString html = QString::fromUtf8(dom.out);
        // The character after the name is part of the pattern, so that th does not also accept
        // thead.
        static const QRegularExpression isolating(
                QStringLiteral("^<(bdi|code|title|text|td|th)[ >]"));
        int seen = 0;
        for (qsizetype at = html.indexOf(control); at >= 0; at = html.indexOf(control, at + 1)) {
            // The nearest "<" before the control has to open one of the accepted elements. An end
            // tag there, as when the text follows a closed element, does not match and fails, so
            // the text must come directly inside the isolating element.
            const qsizetype open = html.lastIndexOf(QLatin1Char('<'), at);
            const QString tag = html.mid(open, html.indexOf(QLatin1Char('>'), open) - open + 1);
            QVERIFY2(isolating.match(tag).hasMatch(), qPrintable(tag));
            ++seen;
        }
        // The six texts and the key in the finding make seven places, and the chart repeats the
        // town. The lower bound also keeps the loop from passing because the page left the texts
        // out.
        QVERIFY2(seen >= 8, qPrintable(QString::number(seen)));
    }

    void screenshot()
    {
        REQUIRE_PROGRAMS("chromium");
        const Page page(example());
        QCOMPARE(page.result.code, 0);
        const QString png = QDir(QStringLiteral(QUELVO_BUILD_DIR)).filePath("report-example.png");
        // A picture from an earlier run would otherwise satisfy the checks below even if the
        // browser wrote none.
        QFile::remove(png);
        const Output shot = chromium(
                page.path,
                {QStringLiteral("--window-size=1000,1660"), QStringLiteral("--screenshot=") + png});
        QCOMPARE(shot.code, 0);
        QFile file(png);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        QVERIFY(data.startsWith("\x89PNG\r\n\x1a\n"));
        // The header's width and height, and enough pixels to be a page rather than a blank.
        auto big = [&](int at) {
            return (uchar(data[at]) << 24) | (uchar(data[at + 1]) << 16)
                    | (uchar(data[at + 2]) << 8) | uchar(data[at + 3]);
        };
        // The signature takes 8 bytes, the length and the name of the first chunk another 8, so
        // the width starts at byte 16 and the height at byte 20. Both must equal the window size
        // asked for above.
        QCOMPARE(big(16), 1000);
        QCOMPARE(big(20), 1660);
        QVERIFY2(data.size() > 40000, qPrintable(QString::number(data.size())));
        // The README's picture is this one: QUELVO_UPDATE_SCREENSHOT=1 puts it there.
        const QString docs = QStringLiteral(QUELVO_SOURCE_DIR "/docs/report-example.png");
        if (qEnvironmentVariableIsSet("QUELVO_UPDATE_SCREENSHOT")) {
            // QFile::copy does not overwrite an existing file, so the old picture is removed
            // first.
            QFile::remove(docs);
            QVERIFY(QFile::copy(png, docs));
        }
        QVERIFY2(QFileInfo::exists(docs),
                 "docs/report-example.png is missing: run this test "
                 "with QUELVO_UPDATE_SCREENSHOT=1");
    }

    void chartBars()
    {
        REQUIRE_PROGRAMS("chromium");
        QVector<qint64> figures;
        const Page page(manyParts(60, &figures));
        QCOMPARE(page.result.code, 0);
        const Output dom = chromium(page.path, {QStringLiteral("--dump-dom")});
        QCOMPARE(dom.code, 0);
        const QString html = QString::fromUtf8(dom.out);
        qint64 total = 0;
        for (qint64 f : figures)
            total += f;

        // A bar names either a part by its number, or as the rest the count of the parts it
        // gathers. The share and the rectangle's width are taken from the same group, so they can
        // be compared with each other.
        static const QRegularExpression bar(QStringLiteral(
                "<g class=\"bar\" data-(part|rest)=\"(\\d+)\" data-share=\"([0-9.]+)\">"
                "<text[^>]*>[^<]*</text><rect [^>]*width=\"([0-9.]+)\""));
        QVector<int> drawn;
        // Starts at the largest value there is, so that the first bar passes the check of the
        // order whatever its figure.
        qint64 previous = std::numeric_limits<qint64>::max();
        qint64 drawnSum = 0;
        int rest = -1;
        double restShare = 0;
        for (auto m = bar.globalMatch(html); m.hasNext();) {
            const auto b = m.next();
            const double share = b.captured(3).toDouble();
            // Its length is its share: 5 units per percent.
            QCOMPARE(b.captured(4).toDouble(), share * 5);
            if (b.captured(1) == QLatin1String("rest")) {
                rest = b.captured(2).toInt();
                restShare = share;
                continue;
            }
            QVERIFY(rest < 0); // the rest comes last
            const int part = b.captured(2).toInt();
            const qint64 figure = figures.at(part - 1);
            // The share went through a double, where 100 times it may fall just beside the whole
            // number. Rounding brings it back before it is compared with the integer result.
            QCOMPARE(qRound64(share * 100), hundredths(figure, total));
            QVERIFY(figure <= previous);
            previous = figure;
            drawnSum += figure;
            drawn.append(part);
        }
        QCOMPARE(drawn.size(), 25);
        // The largest 25, and the rest the others together.
        for (int i = 0; i < figures.size(); ++i)
            QVERIFY(drawn.contains(i + 1) || figures.at(i) <= previous);
        QCOMPARE(rest, 35);
        // The rest's share comes from the exact sum of the figures not drawn. Adding up their
        // rounded shares could give a slightly different number.
        QCOMPARE(qRound64(restShare * 100), hundredths(total - drawnSum, total));
        // The table keeps every part.
        QCOMPARE(html.count(QStringLiteral("<tr id=\"E21.GewSt1D_BS_Array-")), 60);
    }

    void printedEveryFigure_data()
    {
        QTest::addColumn<int>("scales");
        QTest::addColumn<QString>("lang");
        // Up to five scales, each in English and in German, which makes ten rows. More scales
        // widen the table, and German adds the grouping points and other labels.
        for (int scales = 1; scales <= 5; ++scales) {
            for (const char *lang : {"C.UTF-8", "de_DE.UTF-8"})
                QTest::addRow("%d %s, %s", scales, scales == 1 ? "scale" : "scales", lang)
                        << scales << QString::fromLatin1(lang);
        }
    }

    // However many scales and however long the labels, the printed pages keep every figure and
    // every share: the page's layout depends on what it shows, not on the window.
    void printedEveryFigure()
    {
        QFETCH(int, scales);
        QFETCH(QString, lang);
        REQUIRE_PROGRAMS("chromium", "pdftotext");
        const bool german = lang.startsWith(QLatin1String("de"));
        QVector<QVector<qint64>> figures;
        const Page page(wideParts(40, scales, &figures), lang);
        QCOMPARE(page.result.code, 0);
        const QString pdf = page.file(QStringLiteral("report.pdf"));
        const Output printed = chromium(page.path,
                                        {QStringLiteral("--no-pdf-header-footer"),
                                         QStringLiteral("--print-to-pdf=") + pdf});
        QCOMPARE(printed.code, 0);
        const Output text = run(program(QStringLiteral("pdftotext")), {pdf, QStringLiteral("-")});
        QCOMPARE(text.code, 0);
        // The words of the PDF's text, so that a figure is found whole, not inside another.
        QHash<QString, int> words;
        for (const QString &w : QString::fromUtf8(text.out).split(
                     QRegularExpression(QStringLiteral("[\\s%]+")), Qt::SkipEmptyParts))
            ++words[w];
        QVERIFY2(words.contains(german ? QStringLiteral("Gemeinden")
                                       : QStringLiteral("Municipality")),
                 "not the page's language");
        // How often each share is due over all scales. The figures of one scale lie close
        // together, about 2.5 % each for 40 parts, so many parts have the same share; finding it
        // once would not show that every row has it.
        QHash<QString, int> shares;
        for (int k = 0; k < scales; ++k) {
            qint64 total = 0;
            for (qint64 f : figures.at(k))
                total += f;
            QVERIFY2(words.contains(figureText(total, german)),
                     qPrintable(QStringLiteral("the total of Zerl%1").arg(k + 1)));
            for (qint64 f : figures.at(k)) {
                QVERIFY2(words.value(figureText(f, german)) >= 1,
                         qPrintable(QStringLiteral("%1 of Zerl%2 is on no page")
                                            .arg(figureText(f, german))
                                            .arg(k + 1)));
                ++shares[shareText(hundredths(f, total), german)];
            }
        }
        // A share may stand in the chart too: on the pages at least as often as in the tables.
        for (auto it = shares.cbegin(); it != shares.cend(); ++it)
            QVERIFY2(words.value(it.key()) >= it.value(),
                     qPrintable(QStringLiteral("share %1: %2 times of %3")
                                        .arg(it.key())
                                        .arg(words.value(it.key()))
                                        .arg(it.value())));
    }

    void printedWidest_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("edits");
        QTest::newRow("German") << "de_DE.UTF-8" << QStringList();
        QTest::newRow("English") << "C.UTF-8" << QStringList();
        // Longer than the form allows (the check reports them): broken inside, never beyond
        // the page.
        QTest::newRow("German, a town and a street of one word of 300 letters")
                << "de_DE.UTF-8"
                << QStringList {"set E21.GewSt1D_BS_Array.0.BS.E4101002.value "
                                        + QString(300, QLatin1Char('Q')),
                                "set E21.GewSt1D_BS_Array.1.BS.E4101102.value "
                                        + QString(300, QLatin1Char('X'))};
    }

    // The widest declaration printed: 150 parts in towns of 25 characters, 5 scales, 13-digit
    // sums. The browser need not shrink the page, no word stands outside the text column (A4
    // less 12 mm a side), no town breaks inside a word, and the figures are grouped in the
    // page's language.
    void printedWidest()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, edits);
        REQUIRE_PROGRAMS("chromium", "pdftotext", "pdftoppm");
        const bool german = lang.startsWith(QLatin1String("de"));
        QVector<QVector<qint64>> figures;
        const Page page(applied(widest(150, 5, &figures), edits), lang);
        QCOMPARE(page.result.code, 0);
        const Page plain(example(), lang);
        QCOMPARE(plain.result.code, 0);
        const QString pdf = page.file(QStringLiteral("report.pdf"));
        const QString plainPdf = plain.file(QStringLiteral("report.pdf"));
        for (const auto &[html, out] : {std::pair(page.path, pdf), std::pair(plain.path, plainPdf)})
            QCOMPARE(chromium(html,
                              {QStringLiteral("--no-pdf-header-footer"),
                               QStringLiteral("--print-to-pdf=") + out})
                             .code,
                     0);
        double width = 0;
        const QVector<Word> words = wordsOf(pdf, &width);
        QVERIFY(!words.isEmpty());
        double plainWidth = 0;
        const QVector<Word> plainWords = wordsOf(plainPdf, &plainWidth);
        QVERIFY(!plainWords.isEmpty());
        // The example fits: its heading is as high as a heading the browser did not shrink.
        QVERIFY2(qAbs(headingHeight(words) - headingHeight(plainWords)) < 0.05,
                 qPrintable(QStringLiteral("the page was shrunk to %1 of its size")
                                    .arg(headingHeight(words) / headingHeight(plainWords))));
        const double margin = 12 / 25.4 * 72;
        for (const Word &w : words) {
            QVERIFY2(w.left >= margin - 0.5 && w.right <= width - margin + 0.5,
                     qPrintable(QStringLiteral("\"%1\" on page %2 stands at %3 to %4 pt")
                                        .arg(w.text)
                                        .arg(w.page)
                                        .arg(w.left)
                                        .arg(w.right)));
        }

        // Each town in each of the parts' three tables, whole or broken after a hyphen; the
        // start or the end of a word alone is a break inside it.
        QHash<QString, int> count;
        for (const Word &w : words)
            ++count[w.text];
        QStringList pieces; // what a town's words may print as
        for (const QString &town : widestTowns()) {
            for (const QString &word : town.split(QLatin1Char(' '))) {
                pieces << word;
                if (word.contains(QLatin1Char('-')))
                    pieces << word.section(QLatin1Char('-'), 0, 0) + QLatin1Char('-')
                           << word.section(QLatin1Char('-'), 1);
            }
        }
        for (int i = 0; i < words.size(); ++i) {
            const QString &t = words.at(i).text;
            if (t.size() < 3 || pieces.contains(t))
                continue;
            // A hyphen the browser adds: the word's first part and its rest.
            const bool hyphenated = (t.endsWith(QLatin1Char('-')) && i + 1 < words.size()
                                     && pieces.contains(t.chopped(1) + words.at(i + 1).text))
                    || (i > 0 && words.at(i - 1).text.endsWith(QLatin1Char('-'))
                        && pieces.contains(words.at(i - 1).text.chopped(1) + t));
            for (const QString &piece : qAsConst(pieces))
                QVERIFY2(hyphenated || !(piece.startsWith(t) || piece.endsWith(t)),
                         qPrintable(QStringLiteral("\"%1\" is broken: \"%2\" on page %3")
                                            .arg(piece, t)
                                            .arg(words.at(i).page)));
        }
        for (const QString &town : widestTowns()) {
            const QString word = town.section(QLatin1Char(' '), -1);
            QVERIFY2(count.value(word) + count.value(word.section(QLatin1Char('-'), 1)) >= 147,
                     qPrintable(QStringLiteral("%1: %2").arg(word).arg(count.value(word))));
        }
        // Every figure on a page, grouped as the page's readers group it.
        for (int k = 0; k < 5; ++k) {
            for (qint64 f : figures.at(k))
                QVERIFY2(count.contains(figureText(f, german)), qPrintable(figureText(f, german)));
        }
        QVERIFY(count.contains(german ? QStringLiteral("99.999.999.999")
                                      : QStringLiteral("99,999,999,999")));
        // An overlong word is all there, in pieces: in each of the three tables, the street in
        // the first.
        QString all;
        for (const Word &w : words)
            all += w.text;
        for (const QString &edit : edits)
            QCOMPARE(int(all.count(edit.at(edit.size() - 1))),
                     edit.contains(QLatin1String("E4101002")) ? 900 : 300);
        if (!edits.isEmpty())
            return;

        // A page to look at: the first of the parts' table, in the build's folder.
        const QString png =
                QDir(QStringLiteral(QUELVO_BUILD_DIR))
                        .filePath(QStringLiteral("report-widest-%1").arg(german ? "de" : "en"));
        QCOMPARE(run(program(QStringLiteral("pdftoppm")),
                     {QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-l"),
                      QStringLiteral("3"), QStringLiteral("-r"), QStringLiteral("80"),
                      QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png})
                         .code,
                 0);
        QVERIFY(QFileInfo(png + QStringLiteral(".png")).size() > 10000);
    }

    void printedOnA4()
    {
        REQUIRE_PROGRAMS("chromium", "pdftotext", "pdfinfo");
        QVector<qint64> figures;
        const Page page(manyParts(60, &figures));
        QCOMPARE(page.result.code, 0);
        const QString pdf = page.file(QStringLiteral("report.pdf"));
        const Output printed = chromium(page.path,
                                        {QStringLiteral("--no-pdf-header-footer"),
                                         QStringLiteral("--print-to-pdf=") + pdf});
        QCOMPARE(printed.code, 0);

        const Output info = run(program(QStringLiteral("pdfinfo")),
                                {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                 QStringLiteral("999"), pdf});
        QCOMPARE(info.code, 0);
        const QString infoText = QString::fromUtf8(info.out);
        const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                  .match(infoText)
                                  .captured(1)
                                  .toInt();
        QVERIFY2(pages >= 2, qPrintable(infoText));
        static const QRegularExpression size(
                QStringLiteral("Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts"));
        int sized = 0;
        for (auto m = size.globalMatch(infoText); m.hasNext(); ++sized) {
            const auto s = m.next();
            QCOMPARE(qRound(s.captured(1).toDouble()), 595); // A4, in points
            QCOMPARE(qRound(s.captured(2).toDouble()), 842);
        }
        QCOMPARE(sized, pages);

        QStringList pageText;
        for (int p = 1; p <= pages; ++p) {
            const Output text = run(program(QStringLiteral("pdftotext")),
                                    {QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"),
                                     QString::number(p), pdf, QStringLiteral("-")});
            QCOMPARE(text.code, 0);
            pageText << QString::fromUtf8(text.out);
        }
        // Each part's row whole on one page: its town, its street's end and its figure; and the
        // table's header on every page that shows a row.
        for (int i = 1; i <= 60; ++i) {
            const QString two = QString::number(i).rightJustified(2, QLatin1Char('0'));
            const QRegularExpression town(QStringLiteral("\\bStadt%1\\b").arg(two));
            int on = -1;
            for (int p = 0; p < pages; ++p) {
                if (town.match(pageText.at(p)).hasMatch() && on < 0)
                    on = p;
            }
            QVERIFY2(on >= 0, qPrintable(QStringLiteral("Stadt%1 is not in the PDF").arg(two)));
            QVERIFY2(QRegularExpression(QStringLiteral("Haus\\s+%1\\b").arg(two))
                                     .match(pageText.at(on))
                                     .hasMatch()
                             && pageText.at(on).contains(figureText(figures.at(i - 1), false)),
                     qPrintable(QStringLiteral("the row of Stadt%1 is split").arg(two)));
            QVERIFY2(pageText.at(on).contains(QStringLiteral("E4101009")),
                     qPrintable(QStringLiteral("no table header on page %1").arg(on + 1)));
        }
        // The chart on one page: its caption and its last bar.
        int chart = -1;
        for (int p = 0; p < pages; ++p) {
            if (pageText.at(p).contains(QStringLiteral("shares of")))
                chart = p;
        }
        QVERIFY(chart >= 0);
        QVERIFY(pageText.at(chart).contains(QStringLiteral("35 other parts")));
    }
};

QUELVO_TEST_MAIN(TestReport)
#include "tst_report.moc"
