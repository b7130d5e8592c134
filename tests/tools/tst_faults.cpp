// Every system call of gstz's write path failed in turn: for each writing command, to a file
// named by -o and to standard output redirected to a file, the run is traced once to find the
// calls made from the first look at the target on, then each of them is failed at its K-th
// occurrence, for every K, with each error a disk or a signal gives (strace -e inject). Every
// run must end as documented: a failure with exit code 1 (4 once the new file is in place but
// its folder could not be flushed) and the system's reason in the message, the target byte for
// byte old (new after exit 4; standard output: the old bytes and a part of the new), no
// temporary file beside it; or, for a call that is retried (EINTR, EAGAIN), the run's normal
// end. Prints the table of calls and outcomes.

#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

const QString example = QStringLiteral(QUELVO_SOURCE_DIR "/examples/declaration.json");
const QByteArray oldContent = "old content\n";

/// The errors failed with, and the reason the system gives for each (in English, as the runs
/// speak it).
const QList<QPair<QString, QString>> errors {
        {QStringLiteral("EIO"), QStringLiteral("Input/output error")},
        {QStringLiteral("ENOSPC"), QStringLiteral("No space left on device")},
        {QStringLiteral("EDQUOT"), QStringLiteral("Disk quota exceeded")},
        {QStringLiteral("EFBIG"), QStringLiteral("File too large")},
        {QStringLiteral("EINTR"), QStringLiteral("Interrupted system call")},
        {QStringLiteral("EAGAIN"), QStringLiteral("Resource temporarily unavailable")},
};

/// Calls that are no step of writing: signals, the process, memory (whose failure would be an
/// allocation failing, not the disk).
const QStringList notWriting {
        QStringLiteral("rt_sigprocmask"), QStringLiteral("rt_sigaction"),
        QStringLiteral("getpid"),         QStringLiteral("exit_group"),
        QStringLiteral("umask"),          QStringLiteral("brk"),
        QStringLiteral("mmap"),           QStringLiteral("munmap"),
        QStringLiteral("mremap"),         QStringLiteral("futex"),
        QStringLiteral("madvise"),        QStringLiteral("getrandom"),
};

/// The calls the converter's write path makes; the path ends at the first other one (the end of
/// the process, or a sanitizer's run time looking at memory after it).
const QStringList writing {
        QStringLiteral("newfstatat"),
        QStringLiteral("getcwd"),
        QStringLiteral("readlink"),
        // The same calls as a 32-bit process makes them.
        QStringLiteral("statx"),
        QStringLiteral("fstatat64"),
        QStringLiteral("fstat64"),
        QStringLiteral("fchown32"),
        QStringLiteral("readlinkat"),
        QStringLiteral("faccessat2"),
        QStringLiteral("faccessat"),
        QStringLiteral("access"),
        QStringLiteral("linkat"),
        QStringLiteral("openat"),
        QStringLiteral("write"),
        QStringLiteral("fchown"),
        QStringLiteral("fchmod"),
        QStringLiteral("fsync"),
        QStringLiteral("close"),
        QStringLiteral("rename"),
        QStringLiteral("unlink"),
        QStringLiteral("poll"),
        QStringLiteral("connect"),
        QStringLiteral("socket"),
};

using TestUtil::contents;

void write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                               | QDir::System);
}

/// One run of gstz in a folder of its own: in.json, b.json (in.json with one change) and the
/// target holding oldContent.
struct Run
{
    std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString call; // "fsync #2"
    QString error;
    QString target() const { return dir->filePath(QStringLiteral("target")); }
};

/// Prepares @p run for @p args (IN and B stand for the inputs, TARGET for the target), to
/// -o the target or (@p toStdout) to standard output appended to it, under strace with
/// @p straceArgs.
void prepare(Run &run, QStringList args, bool toStdout, const QStringList &straceArgs)
{
    const QString dir = run.dir->path();
    write(dir + QStringLiteral("/in.json"), contents(example));
    write(dir + QStringLiteral("/b.json"),
          contents(example).replace("Muster Bau GmbH", "Muster Bau AG"));
    write(run.target(), oldContent);
    args.replaceInStrings(QRegularExpression(QStringLiteral("^IN$")),
                          dir + QStringLiteral("/in.json"));
    args.replaceInStrings(QRegularExpression(QStringLiteral("^B$")),
                          dir + QStringLiteral("/b.json"));
    if (toStdout)
        run.process->setStandardOutputFile(run.target(), QIODevice::Append);
    else
        args << QStringLiteral("-o") << run.target();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Without TZ the C library looks at /etc/localtime (a newfstatat) on every conversion to
    // local time, a number of calls that Qt's caching and the clock decide: a fixed zone makes
    // the calls before the target's first look the same in every run, so that the K-th call
    // failed is the one traced.
    env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    // LeakSanitizer cannot run under a tracer.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    run.process->setProcessEnvironment(env);
    run.process->setProgram(QStringLiteral("strace"));
    run.process->setArguments(QStringList {QStringLiteral("-f"), QStringLiteral("-qq")} + straceArgs
                              + QStringList {QStringLiteral("--"), QStringLiteral(GSTZ_PROGRAM)}
                              + args);
}

/// The outcomes of every call and error, in the order the calls come: call -> error -> cell.
using Table = QVector<QPair<QString, QMap<QString, QString>>>;

Table tables[2]; // -o, standard output
QStringList tableCommands[2];

void printTable(const QString &title, const Table &table)
{
    std::printf("\n%s\n", qPrintable(title));
    QString header = QStringLiteral("%1").arg(QStringLiteral("call"), -44);
    for (const auto &e : errors)
        header += QStringLiteral(" %1").arg(e.first, -8);
    std::printf("%s\n", qPrintable(header));
    for (const auto &row : table) {
        QString line = QStringLiteral("%1").arg(row.first.left(44), -44);
        for (const auto &e : errors)
            line += QStringLiteral(" %1").arg(row.second.value(e.first), -8);
        std::printf("%s\n", qPrintable(line));
    }
    std::fflush(stdout);
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            QFAIL("strace is missing: scripts/deps.sh --tests installs it");
        QProcess probe;
        probe.start(QStringLiteral("strace"),
                    {QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                     QStringLiteral("true")});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            QSKIP("strace cannot trace here (ptrace refused in this container?)");
    }

    void writePath_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("toStdout");
        for (const bool toStdout : {false, true}) {
            const char *how = toStdout ? ", standard output" : ", -o";
            const auto row = [&](const char *name) {
                return &QTest::newRow(qPrintable(QLatin1String(name) + QLatin1String(how)));
            };
            *row("xml") << QStringList({QStringLiteral("xml"), QStringLiteral("IN")}) << toStdout;
            *row("json") << QStringList({QStringLiteral("json"), QStringLiteral("IN")}) << toStdout;
            *row("report") << QStringList({QStringLiteral("report"), QStringLiteral("IN")})
                           << toStdout;
            *row("summary") << QStringList({QStringLiteral("summary"), QStringLiteral("IN")})
                            << toStdout;
            *row("diff") << QStringList(
                    {QStringLiteral("diff"), QStringLiteral("IN"), QStringLiteral("B")})
                         << toStdout;
        }
    }

    void writePath()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, toStdout);

        // The run as it goes without a failure, traced: its exit code, its output, and the
        // calls from the first look at the target (the first write to standard output) on.
        Run traced;
        const QString log = traced.dir->filePath(QStringLiteral("trace.log"));
        prepare(traced, args, toStdout, {QStringLiteral("-o"), log});
        traced.process->start();
        QVERIFY(traced.process->waitForFinished(60000));
        QCOMPARE(traced.process->exitStatus(), QProcess::NormalExit);
        const int normalExit = traced.process->exitCode();
        QVERIFY2(normalExit == 0 || normalExit == 3, traced.process->readAllStandardError());
        const QByteArray written = contents(traced.target()).mid(oldContent.size());
        const QByteArray fresh = toStdout ? oldContent + written : contents(traced.target());
        QVERIFY(!written.isEmpty() || !toStdout);
        const QStringList lines = QString::fromUtf8(contents(log)).split(QLatin1Char('\n'));
        const QRegularExpression callLine(QStringLiteral("^(\\d+)\\s+(\\w+)\\((.*)$"));
        // The first look at the target: newfstatat on x86-64, statx or fstatat64 in 32 bits.
        const QStringList markers = toStdout
                ? QStringList {QStringLiteral("write(1, ")}
                : QStringList {QStringLiteral("newfstatat(AT_FDCWD, \"%1\"").arg(traced.target()),
                               QStringLiteral("statx(AT_FDCWD, \"%1\"").arg(traced.target()),
                               QStringLiteral("fstatat64(AT_FDCWD, \"%1\"").arg(traced.target())};
        // strace counts a call's occurrences for each thread on its own: only the calls of the
        // thread that writes count, not those another thread (a sanitizer's) makes meanwhile.
        QString writer;
        for (const QString &line : lines) {
            const QRegularExpressionMatch m = callLine.match(line);
            const QString call = m.captured(2) + QLatin1Char('(') + m.captured(3);
            if (m.hasMatch()
                && std::any_of(markers.cbegin(), markers.cend(),
                               [&](const QString &mk) { return call.startsWith(mk); })) {
                writer = m.captured(1);
                break;
            }
        }
        QVERIFY2(!writer.isEmpty(), "the trace shows no look at the target");
        QMap<QString, int> before; // occurrences of each call before the marker
        QVector<QPair<QString, int>> path; // each call of the write path, its occurrence
        QStringList labels;
        bool inPath = false;
        for (const QString &line : lines) {
            const QRegularExpressionMatch m = callLine.match(line);
            if (!m.hasMatch() || m.captured(1) != writer)
                continue;
            const QString name = m.captured(2);
            const QString call = name + QLatin1Char('(') + m.captured(3);
            const bool starts = std::any_of(markers.cbegin(), markers.cend(),
                                            [&](const QString &mk) { return call.startsWith(mk); });
            if (inPath && !starts && !writing.contains(name) && !notWriting.contains(name))
                break;
            inPath = inPath || starts;
            if (!inPath) {
                ++before[name];
            } else if (!notWriting.contains(name)) {
                const int nth = int(std::count_if(path.cbegin(), path.cend(),
                                                  [&](const auto &p) { return p.first == name; }))
                        + 1;
                path.append({name, nth});
                QString shown = call;
                shown.replace(traced.dir->path(), QStringLiteral("DIR"));
                labels.append(QStringLiteral("%1 #%2 %3").arg(name).arg(nth).arg(shown.left(28)));
            }
        }
        QVERIFY2(!path.isEmpty(), "the trace shows no write path");

        // Each call of the path failed with each error, a few runs at a time.
        std::vector<Run> runs;
        for (const auto &[name, nth] : path) {
            for (const auto &e : errors) {
                Run run;
                run.call = QStringLiteral("%1 #%2").arg(name).arg(nth);
                run.error = e.first;
                prepare(run, args, toStdout,
                        {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                         QStringLiteral("trace=%1").arg(name), QStringLiteral("-e"),
                         QStringLiteral("inject=%1:error=%2:when=%3")
                                 .arg(name, e.first)
                                 .arg(before.value(name) + nth)});
                runs.push_back(std::move(run));
            }
        }
        const int parallel = qBound(1, QThread::idealThreadCount(), 8);
        size_t started = 0;
        QMap<QString, QMap<QString, QString>> outcomes;
        for (size_t done = 0; done < runs.size(); ++done) {
            for (; started < runs.size() && started < done + size_t(parallel); ++started)
                runs[started].process->start();
            Run &run = runs[done];
            QVERIFY(run.process->waitForFinished(60000));
            const QString what = run.call + QLatin1Char(' ') + run.error;
            QCOMPARE(run.process->exitStatus(), QProcess::NormalExit);
            const int code = run.process->exitCode();
            const QString err = QString::fromUtf8(run.process->readAllStandardError());
            const QByteArray now = contents(run.target());
            QString cell;
            if (code == normalExit) {
                // Only an interrupted or refused-for-now call may be retried to success.
                QVERIFY2(run.error == QLatin1String("EINTR")
                                 || run.error == QLatin1String("EAGAIN"),
                         qPrintable(what + QStringLiteral(": succeeded")));
                QVERIFY2(now == fresh, qPrintable(what));
                cell = QStringLiteral("ok");
            } else {
                QVERIFY2(code == 1 || code == 4,
                         qPrintable(what + QStringLiteral(": exit %1").arg(code)));
                const QString reason =
                        std::find_if(errors.cbegin(), errors.cend(), [&](const auto &e) {
                            return e.first == run.error;
                        })->second;
                QVERIFY2(err.contains(QStringLiteral(": ") + reason + QLatin1Char('\n')),
                         qPrintable(what + QStringLiteral(": ") + err));
                if (toStdout) {
                    QVERIFY2(now.startsWith(oldContent)
                                     && written.startsWith(now.mid(oldContent.size())),
                             qPrintable(what));
                    cell = now == oldContent ? QStringLiteral("old %1").arg(code)
                            : now == fresh   ? QStringLiteral("new %1").arg(code)
                                             : QStringLiteral("part %1").arg(code);
                } else {
                    QVERIFY2(now == (code == 4 ? fresh : oldContent), qPrintable(what));
                    cell = QStringLiteral("%1 %2")
                                   .arg(code == 4 ? QStringLiteral("new") : QStringLiteral("old"))
                                   .arg(code);
                }
            }
            const QStringList left = entries(run.dir->path());
            QVERIFY2(left.size() == 3, qPrintable(what + QStringLiteral(": ") + left.join(' ')));
            outcomes[run.call][run.error] = cell;
            run.process.reset();
        }

        // One table per way of writing; a cell that differs between commands names each.
        Table &table = tables[toStdout ? 1 : 0];
        const QString command = args.first();
        tableCommands[toStdout ? 1 : 0].append(command);
        for (int i = 0; i < path.size(); ++i) {
            const QString call = QStringLiteral("%1 #%2").arg(path[i].first).arg(path[i].second);
            auto row = std::find_if(table.begin(), table.end(), [&](const auto &r) {
                return r.first.startsWith(call + QLatin1Char(' '));
            });
            if (row == table.end()) {
                table.append({labels[i], {}});
                row = table.end() - 1;
            }
            for (const auto &e : errors) {
                QString &cell = row->second[e.first];
                const QString now = outcomes[call][e.first];
                if (cell.isEmpty())
                    cell = now;
                else if (!cell.split(QLatin1Char('/')).contains(now))
                    cell += QLatin1Char('/') + command + QLatin1Char(':') + now;
            }
        }
        QTest::qWait(0);
        std::printf("%s: %d runs\n", QTest::currentDataTag(), int(runs.size()));
    }

    void cleanupTestCase()
    {
        printTable(
                QStringLiteral("-o TARGET (%1):").arg(tableCommands[0].join(QStringLiteral(", "))),
                tables[0]);
        printTable(QStringLiteral("standard output appended to TARGET (%1):")
                           .arg(tableCommands[1].join(QStringLiteral(", "))),
                   tables[1]);
        std::printf("\nok: the run's normal end (retried); old/new: the target's content; 1, 4: "
                    "the exit code; part: a part of the new output after the old\n");
    }
};

QUELVO_TEST_MAIN(TestFaults)
#include "tst_faults.moc"
