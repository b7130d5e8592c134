// The rules of gstz's output, for every command that writes: a failed write, a folder flush that
// fails after the rename, a full device, a closed standard output, a signal while the file is
// written and another user's file in a shared folder each end the run as documented (the
// message, the exit code, the old file kept, no file left behind). Beside them the edges of -o:
// given twice, a descriptor of the converter's own or the caller's, a name the locale cannot
// decode, the clean-up of a failed write, and --help's program name.

#include "runprogram.h"
#include "testutil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString example = QStringLiteral(QUELVO_SOURCE_DIR "/examples/declaration.json");
const QByteArray oldContent = "old content\n";

using TestUtil::contents;

using TestUtil::writeFile;

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                               | QDir::System);
}

/// A folder with the inputs every command reads: in.json (the example), b.json (one change),
/// parts.csv (the example's parts), and the target holding oldContent.
struct Inputs
{
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    QString target() const { return path("target"); }
    /// The files there before a run, which are all there may be after it.
    QStringList before;

    Inputs()
    {
        writeFile(path("in.json"), contents(example));
        writeFile(path("b.json"), contents(example).replace("Muster Bau GmbH", "Muster Bau AG"));
        writeFile(path("parts.csv"),
                  runProgram(QStringLiteral(GSTZ_PROGRAM), {QStringLiteral("parts"), example}).out);
        writeFile(target(), oldContent);
        before = entries(dir.path());
    }

    /// @p args with IN, B and CSV put in.
    QStringList arguments(QStringList args) const
    {
        args.replaceInStrings(QRegularExpression(QStringLiteral("^IN$")), path("in.json"));
        args.replaceInStrings(QRegularExpression(QStringLiteral("^B$")), path("b.json"));
        args.replaceInStrings(QRegularExpression(QStringLiteral("^CSV$")), path("parts.csv"));
        return args;
    }
};

/// The environment of a run in English, with the preloaded disk of fulldisk.cpp set by
/// @p settings when given.
QProcessEnvironment environment(const QList<QPair<const char *, QString>> &settings = {})
{
    QProcessEnvironment env = speaking(QStringLiteral("C.UTF-8"));
    if (!settings.isEmpty()) {
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FULLDISK_LIBRARY));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS"))
                           + QStringLiteral(":verify_asan_link_order=0:detect_leaks=0"));
    }
    for (const auto &setting : settings)
        env.insert(QString::fromLatin1(setting.first), setting.second);
    return env;
}

/// @p env for a run under strace, where LeakSanitizer cannot run.
QProcessEnvironment underTracer(QProcessEnvironment env)
{
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    return env;
}

struct Run
{
    int code = -1; ///< the exit code, or the signal that ended the run
    bool crashed = false;
    QByteArray out;
    QString err;
};

Run finish(QProcess &process)
{
    Run run;
    if (!process.waitForFinished(120000))
        return run;
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.code = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

Run gstz(const QStringList &args, const QProcessEnvironment &env = environment(),
         const QString &stdoutFile = {})
{
    QProcess process;
    process.setProcessEnvironment(env);
    if (!stdoutFile.isEmpty())
        process.setStandardOutputFile(stdoutFile);
    process.start(QStringLiteral(GSTZ_PROGRAM), args);
    return finish(process);
}

/// Runs the shell script @p script with "$G" the converter, "$D" the folder @p dir.
Run shell(const QString &script, const QString &dir = QString())
{
    QProcess process;
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("G"), QStringLiteral(GSTZ_PROGRAM));
    env.insert(QStringLiteral("D"), dir);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script});
    return finish(process);
}

bool traceable()
{
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        return false;
    QProcess probe;
    probe.start(QStringLiteral("strace"),
                {QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                 QStringLiteral("true")});
    return probe.waitForFinished(30000) && probe.exitCode() == 0;
}

/// The number, among the write calls of the thread that makes them first, of the first one of
/// the data: to standard output, or to a file in @p folder; in the trace @p log (strace -f -y
/// -e trace=write, which names each descriptor's file).
int firstDataWrite(const QString &log, const QString &folder)
{
    const QRegularExpression line(QStringLiteral("^(\\d+)\\s+write\\((\\d+)<([^>]*)>[^,]*,"));
    QString thread;
    int nth = 0;
    for (const QString &text : QString::fromUtf8(contents(log)).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;
        if (thread.isEmpty())
            thread = m.captured(1);
        if (m.captured(1) != thread)
            continue;
        ++nth;
        if (m.captured(2) == QLatin1String("1")
            || m.captured(3).startsWith(folder + QLatin1Char('/')))
            return nth;
    }
    return 0;
}

enum Rule {
    FailedWrite,
    FolderNotFlushed,
    FullDeviceOut,
    FullDeviceNamed,
    ClosedOut,
    Signal,
    SharedFolder,
};

} // namespace

Q_DECLARE_METATYPE(Rule)

class TestOutputRules : public QObject
{
    Q_OBJECT

private slots:
    // Each command that writes, under each rule of the output that applies to it.
    void everyCommand_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("normalExit");
        QTest::addColumn<Rule>("rule");
        struct Command
        {
            const char *name;
            QStringList args;
            int normalExit;
            bool takesOutput; ///< -o
        };
        const QList<Command> commands {
                {"xml", {QStringLiteral("xml"), QStringLiteral("IN")}, 0, true},
                {"json", {QStringLiteral("json"), QStringLiteral("IN")}, 0, true},
                {"json --template",
                 {QStringLiteral("json"), QStringLiteral("--template")},
                 0,
                 true},
                {"summary", {QStringLiteral("summary"), QStringLiteral("IN")}, 0, true},
                {"check",
                 {QStringLiteral("check"), QStringLiteral("--json"), QStringLiteral("IN")},
                 0,
                 true},
                {"report", {QStringLiteral("report"), QStringLiteral("IN")}, 0, true},
                {"diff",
                 {QStringLiteral("diff"), QStringLiteral("IN"), QStringLiteral("B")},
                 3,
                 true},
                {"fields", {QStringLiteral("fields")}, 0, true},
                {"parts", {QStringLiteral("parts"), QStringLiteral("IN")}, 0, true},
                {"replace-parts",
                 {QStringLiteral("replace-parts"), QStringLiteral("IN"), QStringLiteral("CSV")},
                 0,
                 true},
                {"--help", {QStringLiteral("--help")}, 0, false},
                {"--help-all", {QStringLiteral("--help-all")}, 0, false},
                {"--version", {QStringLiteral("--version")}, 0, false},
        };
        const QList<QPair<const char *, Rule>> rules {
                {"failed write", FailedWrite},         {"folder not flushed", FolderNotFlushed},
                {"/dev/full", FullDeviceOut},          {"-o /dev/full", FullDeviceNamed},
                {"closed standard output", ClosedOut}, {"signal", Signal},
                {"shared folder", SharedFolder},
        };
        for (const Command &c : commands) {
            for (const auto &[ruleName, rule] : rules) {
                const bool needsOutput = rule == FolderNotFlushed || rule == FullDeviceNamed
                        || rule == Signal || rule == SharedFolder;
                if (needsOutput && !c.takesOutput)
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(c.name),
                                                                      QLatin1String(ruleName))))
                        << c.args << c.normalExit << rule;
            }
        }
    }

    void everyCommand()
    {
        QFETCH(QStringList, args);
        QFETCH(int, normalExit);
        QFETCH(Rule, rule);
        const Inputs in;
        const QStringList call = in.arguments(args);
        const bool takesOutput = !args.first().startsWith(QLatin1Char('-'));
        const Run normal = gstz(call);
        QCOMPARE(normal.code, normalExit);
        QVERIFY(!normal.out.isEmpty());
        const QString target = in.target();
        const QStringList toTarget = call + QStringList {QStringLiteral("-o"), target};

        switch (rule) {
        case FailedWrite: {
            if (!traceable())
                QSKIP("strace is missing or cannot trace here");
            // The first write of the data, to -o or to standard output, fails with EIO.
            const QString log = in.path("trace.log");
            const QStringList written = takesOutput ? toTarget : call;
            const QString stdoutFile = takesOutput ? QString() : in.path("out");
            QProcess traced;
            traced.setProcessEnvironment(underTracer(environment()));
            if (!stdoutFile.isEmpty())
                traced.setStandardOutputFile(stdoutFile);
            traced.start(QStringLiteral("strace"),
                         QStringList {QStringLiteral("-f"), QStringLiteral("-qq"),
                                      QStringLiteral("-y"), QStringLiteral("-o"), log,
                                      QStringLiteral("-e"), QStringLiteral("trace=write"),
                                      QStringLiteral("--"), QStringLiteral(GSTZ_PROGRAM)}
                                 + written);
            QCOMPARE(finish(traced).code, normalExit);
            const int nth = firstDataWrite(log, in.dir.path());
            QVERIFY2(nth > 0, "the trace shows no write of the data");
            QFile::remove(log);
            writeFile(target, oldContent);
            QProcess failing;
            failing.setProcessEnvironment(underTracer(environment()));
            if (!stdoutFile.isEmpty())
                failing.setStandardOutputFile(stdoutFile);
            failing.start(QStringLiteral("strace"),
                          QStringList {QStringLiteral("-f"), QStringLiteral("-qq"),
                                       QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                       QStringLiteral("-e"), QStringLiteral("trace=write"),
                                       QStringLiteral("-e"),
                                       QStringLiteral("inject=write:error=EIO:when=%1").arg(nth),
                                       QStringLiteral("--"), QStringLiteral(GSTZ_PROGRAM)}
                                  + written);
            const Run run = finish(failing);
            QCOMPARE(run.code, 1);
            QVERIFY2(run.err.endsWith(takesOutput ? QStringLiteral("gstz: cannot write %1: "
                                                                   "Input/output error\n")
                                                            .arg(target)
                                                  : QStringLiteral("gstz: cannot write to standard "
                                                                   "output: Input/output error\n")),
                     qPrintable(run.err));
            if (takesOutput)
                QCOMPARE(contents(target), oldContent);
            QFile::remove(in.path("out"));
            break;
        }
        case FolderNotFlushed: {
            const Run run = gstz(toTarget,
                                 environment({{"QUELVO_DISK_REFUSES", QStringLiteral("folder")}}));
            QCOMPARE(run.code, 4);
            QVERIFY2(run.err.endsWith(QStringLiteral("gstz: wrote %1, but could not make it "
                                                     "durable: Input/output error\n")
                                              .arg(target)),
                     qPrintable(run.err));
            QCOMPARE(contents(target), normal.out);
            break;
        }
        case FullDeviceOut: {
            const Run run = gstz(call, environment(), QStringLiteral("/dev/full"));
            QCOMPARE(run.code, 1);
            QVERIFY2(run.err.endsWith(QStringLiteral("gstz: cannot write to standard output: No "
                                                     "space left on device\n")),
                     qPrintable(run.err));
            break;
        }
        case FullDeviceNamed: {
            const Run run =
                    gstz(call + QStringList {QStringLiteral("-o"), QStringLiteral("/dev/full")});
            QCOMPARE(run.code, 1);
            QVERIFY2(run.err.endsWith(QStringLiteral("gstz: cannot write /dev/full: No space "
                                                     "left on device\n")),
                     qPrintable(run.err));
            break;
        }
        case ClosedOut: {
            QProcess process;
            process.setProcessEnvironment(environment());
            process.start(QStringLiteral("/bin/sh"),
                          QStringList {QStringLiteral("-c"),
                                       QStringLiteral("exec \"$0\" \"$@\" >&-"),
                                       QStringLiteral(GSTZ_PROGRAM)}
                                  + call);
            const Run run = finish(process);
            QCOMPARE(run.code, 1);
            QVERIFY2(run.err.endsWith(QStringLiteral("gstz: cannot write to standard output: Bad "
                                                     "file descriptor\n")),
                     qPrintable(run.err));
            break;
        }
        case Signal: {
            // Every write to a file waits; the marker tells that the output is being written.
            const QString marker = in.dir.filePath(QStringLiteral("writing"));
            QProcess process;
            process.setProcessEnvironment(environment({{"QUELVO_DISK_STALLS", marker}}));
            process.start(QStringLiteral(GSTZ_PROGRAM), toTarget);
            QVERIFY(process.waitForStarted());
            QElapsedTimer waited;
            waited.start();
            while (!QFile::exists(marker) && waited.elapsed() < 60000)
                QTest::qSleep(5);
            QVERIFY(QFile::exists(marker));
            QFile::remove(marker);
            QCOMPARE(::kill(pid_t(process.processId()), SIGTERM), 0);
            const Run run = finish(process);
            QVERIFY(run.crashed);
            QCOMPARE(run.code, int(SIGTERM));
            QCOMPARE(contents(target), oldContent);
            break;
        }
        case SharedFolder: {
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user here");
            // A sticky folder anyone may write to, where another user made the file first.
            const QString shared = in.path("shared");
            QVERIFY(QDir().mkdir(shared));
            QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
            const QString theirs = shared + QStringLiteral("/out");
            QVERIFY(writeFile(theirs, oldContent));
            const QByteArray name = QFile::encodeName(theirs);
            QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
            QCOMPARE(::chmod(name.constData(), 0666), 0);
            const Run run = gstz(call + QStringList {QStringLiteral("-o"), theirs});
            QCOMPARE(run.code, 1);
            QVERIFY2(run.err.endsWith(QStringLiteral("gstz: cannot write %1: Permission denied: "
                                                     "another user's file, in a sticky folder "
                                                     "anyone may write to\n")
                                              .arg(theirs)),
                     qPrintable(run.err));
            QCOMPARE(contents(theirs), oldContent);
            QCOMPARE(entries(shared), QStringList {QStringLiteral("out")});
            // Their own file in such a folder, and one in the folder owner's name, stay writable.
            QCOMPARE(::chown(name.constData(), 0, 0), 0);
            QCOMPARE(gstz(call + QStringList {QStringLiteral("-o"), theirs}).code, normalExit);
            QCOMPARE(contents(theirs), normal.out);
            break;
        }
        }
        // Nothing left beside the inputs and the target.
        QStringList left = entries(in.dir.path());
        left.removeAll(QStringLiteral("shared"));
        QCOMPARE(left, in.before);
    }

    // Every signal that ends the process while the output is flushed takes the temporary file
    // with it, named or unnamed; SIGKILL, which no handler sees, leaves nothing where the file
    // system has unnamed files. The process ends as the signal ends it, the old file stays.
    // (During the write itself SIGPIPE and SIGXFSZ are ignored, so that the write's error is
    // reported; the table above sends SIGTERM there.)
    void everySignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("named"); // a file system without O_TMPFILE
        const QList<QPair<const char *, int>> ending {
                {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT},   {"SIGHUP", SIGHUP},
                {"SIGQUIT", SIGQUIT}, {"SIGUSR1", SIGUSR1}, {"SIGUSR2", SIGUSR2},
                {"SIGALRM", SIGALRM}, {"SIGPIPE", SIGPIPE}, {"SIGXFSZ", SIGXFSZ},
        };
        for (const bool named : {false, true}) {
            for (const auto &[name, number] : ending)
                QTest::newRow(qPrintable(QLatin1String(name)
                                         + QLatin1String(named ? ", named" : ", unnamed")))
                        << number << named;
        }
        QTest::newRow("SIGKILL, unnamed") << int(SIGKILL) << false;
    }

    void everySignal()
    {
        QFETCH(int, signal);
        QFETCH(bool, named);
        struct sigaction inherited;
        ::sigaction(signal, nullptr, &inherited);
        if (signal != SIGKILL && inherited.sa_handler == SIG_IGN)
            QSKIP("the signal is ignored by this test's caller, and so by gstz");
        const Inputs in;
        const QString marker = in.path("writing");
        QProcess process;
        process.setProcessEnvironment(
                environment({{"QUELVO_DISK_STALLS", marker},
                             {"QUELVO_DISK_STALLS_AT", QStringLiteral("fsync")},
                             {"QUELVO_DISK_NO_TMPFILE", QLatin1String(named ? "1" : "0")}}));
        // No core file of SIGQUIT's left anywhere: the shell sets the limit, then becomes gstz.
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("ulimit -c 0; exec \"$0\" \"$@\""),
                       QStringLiteral(GSTZ_PROGRAM), QStringLiteral("xml"), in.path("in.json"),
                       QStringLiteral("-o"), in.target()});
        QVERIFY(process.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(marker) && waited.elapsed() < 60000)
            QTest::qSleep(5);
        QVERIFY(QFile::exists(marker));
        QFile::remove(marker);
        // The named temporary file is there, beside the target; the unnamed one is not.
        QCOMPARE(entries(in.dir.path()).size(), in.before.size() + (named ? 1 : 0));
        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
        const Run run = finish(process);
        QVERIFY(run.crashed);
        QCOMPARE(run.code, signal);
        QCOMPARE(entries(in.dir.path()), in.before);
        QCOMPARE(contents(in.target()), oldContent);
    }

    // A failed write whose clean-up fails too names the file it leaves; an interrupted clean-up
    // is retried.
    void cleanUp_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("left");
        QTest::newRow("EIO") << QStringLiteral("EIO") << true;
        QTest::newRow("EINTR") << QStringLiteral("EINTR") << false;
    }

    void cleanUp()
    {
        QFETCH(QString, error);
        QFETCH(bool, left);
        if (!traceable())
            QSKIP("strace is missing or cannot trace here");
        const Inputs in;
        QProcess process;
        // The data's flush fails (a full disk); the unlink of the named temporary file after it
        // fails once with the error.
        // The disk is preloaded into the converter alone: strace is the machine's own program,
        // of another word size than a 32-bit converter's library.
        QProcessEnvironment env = environment({{"QUELVO_DISK_REFUSES", QStringLiteral("fsync")},
                                               {"QUELVO_DISK_NO_TMPFILE", QStringLiteral("1")}});
        const QString preload = env.value(QStringLiteral("LD_PRELOAD"));
        env.remove(QStringLiteral("LD_PRELOAD"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral("strace"),
                      {QStringLiteral("-E"), QStringLiteral("LD_PRELOAD=") + preload,
                       QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                       QStringLiteral("/dev/null"), QStringLiteral("-e"),
                       QStringLiteral("trace=unlink"), QStringLiteral("-e"),
                       QStringLiteral("inject=unlink:error=%1:when=1").arg(error),
                       QStringLiteral("--"), QStringLiteral(GSTZ_PROGRAM), QStringLiteral("xml"),
                       in.path("in.json"), QStringLiteral("-o"), in.target()});
        const Run run = finish(process);
        QCOMPARE(run.code, 1);
        QCOMPARE(contents(in.target()), oldContent);
        QStringList now = entries(in.dir.path());
        for (const QString &name : in.before)
            now.removeOne(name);
        const QString failure =
                QStringLiteral("gstz: cannot write %1: No space left on device").arg(in.target());
        if (left) {
            QCOMPARE(now.size(), 1);
            QCOMPARE(run.err,
                     failure
                             + QStringLiteral("; the temporary file %1 is left: Input/output "
                                              "error\n")
                                       .arg(in.path(qPrintable(now.first()))));
        } else {
            QCOMPARE(now, QStringList());
            QCOMPARE(run.err, failure + QLatin1Char('\n'));
        }
    }

    // -o names one output: a second is refused, not silently preferred.
    void outputTwice()
    {
        const Inputs in;
        const Run run = gstz({QStringLiteral("xml"), in.path("in.json"), QStringLiteral("-o"),
                              in.path("a"), QStringLiteral("--output"), in.path("b")});
        QCOMPARE(run.code, 2);
        QCOMPARE(run.err, QStringLiteral("gstz: --output given more than once\n"));
        QCOMPARE(entries(in.dir.path()), in.before);
    }

    // /dev/fd/N and /proc/self/fd/N write to a descriptor the caller passed (a redirection, a
    // process substitution), never to one the converter opened itself.
    void descriptors_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        QTest::addColumn<bool>("written"); // the output is in $D/out
        const QString xml = QStringLiteral("\"$G\" xml \"$D/in.json\" -o ");
        QTest::newRow("fd 3 passed")
                << xml + QStringLiteral("/dev/fd/3 3>\"$D/out\"") << 0 << QString() << true;
        QTest::newRow("/proc/self/fd/3 passed")
                << xml + QStringLiteral("/proc/self/fd/3 3>\"$D/out\"") << 0 << QString() << true;
        QTest::newRow("process substitution")
                << xml + QStringLiteral(">(cat > \"$D/out\"); wait $!") << 0 << QString() << true;
        QTest::newRow("fd 3 the converter's own")
                << QStringLiteral("exec 3>&-; ") + xml + QStringLiteral("/dev/fd/3") << 1
                << QStringLiteral("gstz: cannot write /dev/fd/3: descriptor 3 is the converter's "
                                  "own, not one the caller passed\n")
                << false;
        QTest::newRow("fd 9 not open")
                << QStringLiteral("exec 9>&-; ") + xml + QStringLiteral("/proc/self/fd/9") << 1
                << QStringLiteral("gstz: cannot write /proc/self/fd/9: Bad file descriptor\n")
                << false;
    }

    void descriptors()
    {
        QFETCH(QString, script);
        QFETCH(int, code);
        QFETCH(QString, err);
        QFETCH(bool, written);
        const Inputs in;
        const Run run = shell(script, in.dir.path());
        QCOMPARE(run.err, err);
        QCOMPARE(run.code, code);
        if (written)
            QCOMPARE(contents(in.path("out")),
                     gstz({QStringLiteral("xml"), in.path("in.json")}).out);
        else
            QVERIFY(!QFile::exists(in.path("out")));
    }

    // A name the locale cannot decode (Latin-1 "ü" under UTF-8) is refused saying so, with its
    // bytes shown: never read as, or written to, the file Qt's text of it would name.
    void undecodableName_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shown");
        QTest::newRow("input") << QStringLiteral("cp \"$D/in.json\" \"$D/\"$'\\xfc'.json; \"$G\" "
                                                 "xml \"$D/\"$'\\xfc'.json")
                               << QStringLiteral("%1/\\xFC.json");
        QTest::newRow("-o") << QStringLiteral("\"$G\" xml \"$D/in.json\" -o \"$D/\"$'\\xfc'.xml")
                            << QStringLiteral("%1/\\xFC.xml");
    }

    void undecodableName()
    {
        QFETCH(QString, script);
        QFETCH(QString, shown);
        const Inputs in;
        const QStringList before = entries(in.dir.path());
        // The file of that name is removed again by the script: Qt could not name it.
        const Run run =
                shell(script + QStringLiteral("; code=$?; rm -f \"$D\"/$'\\xfc'.*; exit $code"),
                      in.dir.path());
        QCOMPARE(run.code, 2);
        QCOMPARE(run.err,
                 QStringLiteral("gstz: the argument \"%1\" is not valid in the locale's encoding: "
                                "a file of that name can be neither read nor written; rename it "
                                "or run under a locale that has it\n")
                         .arg(shown.arg(in.dir.path())));
        QCOMPARE(entries(in.dir.path()), before);
    }

    // --help names the program as it was called, its terminal controls shown, not acted on.
    void helpShowsProgramName()
    {
        const Run run = shell(QStringLiteral("exec -a $'g\\e]0;x\\a' \"$G\" --help"));
        QCOMPARE(run.code, 0);
        QCOMPARE(QString::fromUtf8(run.out.left(run.out.indexOf('\n'))),
                 QStringLiteral("Usage: g\\u001B]0;x\\u0007 [options] command FILE"));
    }

    // A list's limit warnings are the finding's: not counted among the library's other
    // warnings, however many items are dropped.
    void limitWarningsByKind()
    {
        const Inputs in;
        QJsonObject json = QJsonDocument::fromJson(contents(example)).object();
        QJsonObject root = json.value(QStringLiteral("E21")).toObject();
        QJsonObject form = root.value(QStringLiteral("GewSt1D")).toObject();
        QJsonObject parts = form.value(QStringLiteral("Ang_Zerl")).toObject();
        QJsonObject other = parts.value(QStringLiteral("Abweichung")).toObject();
        const QJsonValue item = other.value(QStringLiteral("Zerl_Array")).toArray().first();
        QVERIFY(item.isObject());
        QJsonArray items;
        for (int i = 0; i < 1200; ++i)
            items.append(item);
        other.insert(QStringLiteral("Zerl_Array"), items);
        parts.insert(QStringLiteral("Abweichung"), other);
        form.insert(QStringLiteral("Ang_Zerl"), parts);
        root.insert(QStringLiteral("GewSt1D"), form);
        json.insert(QStringLiteral("E21"), root);
        writeFile(in.path("over.json"), QJsonDocument(json).toJson());
        const Run run = gstz({QStringLiteral("summary"), in.path("over.json")});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.err.contains(QStringLiteral("1200 items; at most 5 are kept")),
                 qPrintable(run.err));
        QVERIFY2(!run.err.contains(QStringLiteral("more warnings of the library")),
                 qPrintable(run.err));
        QVERIFY2(!run.err.contains(QStringLiteral("Arraygrenze")), qPrintable(run.err));
    }
};

QUELVO_TEST_MAIN(TestOutputRules)
#include "tst_outputrules.moc"
