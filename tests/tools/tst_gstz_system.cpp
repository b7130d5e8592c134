// The system's failures as gstz meets them: its own streams named by -o, flushes that fail,
// broken pipes, signals while writing, non-blocking streams and inputs refused by their size.

#include "gstzrun.h"

class TestGstzSystem : public QObject
{
    Q_OBJECT

private slots:
    // ---- the system's failures: own streams, flushes, input bounds, signals, terminals ------

#ifdef Q_OS_UNIX
    // -o naming one of the process's own streams writes to it as standard output is written:
    // appended where the shell appends, the file behind it never replaced.
    void ownStreams_data()
    {
        QTest::addColumn<QString>("redirection"); // of the shell, in a folder holding log.txt
        QTest::addColumn<QString>("target"); // link.txt names log.txt
        QTest::newRow("/dev/stdout, appended")
                << QStringLiteral(">> log.txt") << QStringLiteral("/dev/stdout");
        QTest::newRow("/dev/stderr, appended")
                << QStringLiteral("2>> log.txt") << QStringLiteral("/dev/stderr");
        QTest::newRow("/dev/fd/1") << QStringLiteral(">> log.txt") << QStringLiteral("/dev/fd/1");
        QTest::newRow("/dev/fd/3, a descriptor the shell opened")
                << QStringLiteral("3>> log.txt") << QStringLiteral("/dev/fd/3");
        QTest::newRow("/proc/self/fd/1")
                << QStringLiteral(">> log.txt") << QStringLiteral("/proc/self/fd/1");
        QTest::newRow("the file standard output appends to")
                << QStringLiteral(">> log.txt") << QStringLiteral("log.txt");
        QTest::newRow("a link to the file standard error appends to")
                << QStringLiteral("2>> log.txt") << QStringLiteral("link.txt");
        QTest::newRow("-, standard output") << QStringLiteral(">> log.txt") << QStringLiteral("-");
    }
    void ownStreams()
    {
        QFETCH(QString, redirection);
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("log.txt"));
        write(log, "old line\n");
        QVERIFY(QFile::link(QStringLiteral("log.txt"), dir.filePath(QStringLiteral("link.txt"))));
        struct stat before;
        QCOMPARE(::stat(QFile::encodeName(log).constData(), &before), 0);
        const QStringList entriesBefore = entries(dir.path());

        const Run run = gstz({QStringLiteral("-c"), QStringLiteral("exec \"$@\" ") + redirection,
                              QStringLiteral("sh"), QStringLiteral(GSTZ_PROGRAM),
                              QStringLiteral("xml"), example, QStringLiteral("-o"), target},
                             {}, dir.path(), QStringLiteral("/bin/sh"));
        QCOMPARE(run.code, 0);
        QCOMPARE(contents(log), "old line\n" + gstz({QStringLiteral("xml"), example}).out);
        struct stat after;
        QCOMPARE(::stat(QFile::encodeName(log).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino); // written into, not replaced
        QCOMPARE(typeOf(dir.filePath(QStringLiteral("link.txt"))), mode_t(S_IFLNK));
        QCOMPARE(entries(dir.path()), entriesBefore);
    }

    // A closed standard output named by -o is reported as plain standard output is.
    void ownStreamClosed_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("/dev/stdout") << QStringLiteral("/dev/stdout");
        QTest::newRow("/dev/fd/1") << QStringLiteral("/dev/fd/1");
        QTest::newRow("-") << QStringLiteral("-");
    }
    void ownStreamClosed()
    {
        QFETCH(QString, target);
        const Run run = gstz({QStringLiteral("-c"), QStringLiteral("exec \"$@\" >&-"),
                              QStringLiteral("sh"), QStringLiteral(GSTZ_PROGRAM),
                              QStringLiteral("xml"), example, QStringLiteral("-o"), target},
                             {}, {}, QStringLiteral("/bin/sh"));
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("gstz: cannot write to standard output: Bad file descriptor\n"));
        QCOMPARE(run.code, 1);
    }

    // A name of 255 bytes, the most a folder entry takes: the temporary name beside it is cut.
    void longTargetName_data()
    {
        QTest::addColumn<bool>("replacing");
        QTest::newRow("new") << false;
        QTest::newRow("replaced") << true;
    }
    void longTargetName()
    {
        QFETCH(bool, replacing);
        QTemporaryDir dir;
        const QString name = QString(251, QLatin1Char('n')) + QStringLiteral(".xml");
        const QString out = dir.filePath(name);
        if (replacing)
            write(out, "old");
        const Run run = gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), out});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);
        QCOMPARE(contents(out), gstz({QStringLiteral("xml"), example}).out);
        QCOMPARE(entries(dir.path()), QStringList({name}));
    }

    // `gstz report big | head` ends as a pipeline expects: by SIGPIPE, without a word; with
    // SIGPIPE ignored by the caller, who asks for the error, with the error.
    void brokenPipe_data()
    {
        QTest::addColumn<QString>("trap");
        QTest::addColumn<int>("status"); // of gstz in the pipeline, as bash reports it
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("ends by SIGPIPE") << QString() << 128 + SIGPIPE << QByteArray();
        QTest::newRow("SIGPIPE ignored")
                << QStringLiteral("trap '' PIPE; ") << 1
                << QByteArray("gstz: cannot write to standard output: Broken pipe\n");
    }
    void brokenPipe()
    {
        QFETCH(QString, trap);
        QFETCH(int, status);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.json"));
        write(in, exampleWithParts(2000)); // a page far larger than a pipe holds
        const Run run = gstz({QStringLiteral("-c"),
                              trap
                                      + QStringLiteral("\"$@\" | head -c 100 > /dev/null; echo "
                                                       "${PIPESTATUS[0]}"),
                              QStringLiteral("bash"), QStringLiteral(GSTZ_PROGRAM),
                              QStringLiteral("report"), in},
                             {}, {}, QStringLiteral("/bin/bash"));
        QCOMPARE(run.err, message);
        QCOMPARE(run.out.trimmed().toInt(), status);
    }
#endif

#ifdef FULLDISK_LIBRARY
    // The new file is in place, but the folder's flush failed: the message says so, with an
    // exit code of its own; no temporary file is left.
    void folderNotFlushed()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        write(out, "old");
        QProcess process;
        process.setProcessEnvironment(preloaded({{"QUELVO_DISK_REFUSES", "folder"}}));
        process.start(QStringLiteral(GSTZ_PROGRAM),
                      {QStringLiteral("xml"), example, QStringLiteral("-o"), out});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QStringLiteral("gstz: wrote %1, but could not make it durable: Input/output "
                                "error\n")
                         .arg(out));
        QCOMPARE(process.exitCode(), 4);
        QCOMPARE(contents(out), gstz({QStringLiteral("xml"), example}).out);
        QCOMPARE(entries(dir.path()), QStringList({QStringLiteral("out.xml")}));
    }

    // A signal that ends the run while the output is being written takes the temporary file
    // with it; the process ends as the signal ends it, the old file stays.
    void signalWhileWriting_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalWhileWriting()
    {
        QFETCH(int, signal);
        struct sigaction inherited;
        ::sigaction(signal, nullptr, &inherited);
        if (inherited.sa_handler == SIG_IGN)
            QSKIP("the signal is ignored by this test's caller, and so by gstz");
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        write(out, "old");
        QProcess process;
        // Every write to a file waits for the signal.
        process.setProcessEnvironment(preloaded({{"QUELVO_DISK_STALLS", "1"}}));
        process.start(QStringLiteral(GSTZ_PROGRAM),
                      {QStringLiteral("xml"), example, QStringLiteral("-o"), out});
        QVERIFY(process.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (entries(dir.path()).size() < 2 && waited.elapsed() < 30000)
            QTest::qSleep(5);
        QCOMPARE(entries(dir.path()).size(), 2); // the temporary file beside out.xml
        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(process.exitCode(), signal);
        QCOMPARE(entries(dir.path()), QStringList({QStringLiteral("out.xml")}));
        QCOMPARE(contents(out), QByteArray("old"));
    }
#endif

#ifdef Q_OS_UNIX
    // Standard streams a parent made non-blocking (as event loops do) are waited for, not
    // failed: the input is read whole and the output written whole.
    void nonBlockingStreams()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("in.json"));
        const QByteArray input = exampleWithParts(2000); // larger than a pipe holds
        write(file, input);
        int in[2], out[2];
        QCOMPARE(::pipe2(in, O_NONBLOCK | O_CLOEXEC), 0);
        QCOMPARE(::pipe2(out, O_NONBLOCK | O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        const QByteArray program = GSTZ_PROGRAM;
        char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>("xml"),
                        const_cast<char *>("-"), nullptr};
        pid_t child = 0;
        QCOMPARE(::posix_spawn(&child, program.constData(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        // Written after a pause, so that gstz finds its input empty for a while, and read only
        // once all is written, so that gstz finds its output full.
        QTest::qSleep(200);
        QByteArray got;
        qsizetype sent = 0;
        char buffer[65536];
        for (bool open = true; open;) {
            pollfd watched[2] = {{out[0], POLLIN, 0},
                                 {sent < input.size() ? in[1] : -1, POLLOUT, 0}};
            QVERIFY(::poll(watched, 2, 60000) > 0);
            if (watched[1].revents) {
                const ssize_t size =
                        ::write(in[1], input.constData() + sent, size_t(input.size() - sent));
                QVERIFY2(size > 0, std::strerror(errno));
                sent += size;
                if (sent == input.size())
                    ::close(in[1]);
                continue;
            }
            if (watched[0].revents) {
                const ssize_t size = ::read(out[0], buffer, sizeof buffer);
                if (size > 0)
                    got.append(buffer, int(size));
                open = size != 0;
            }
        }
        ::close(out[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(got, gstz({QStringLiteral("xml"), file}).out);
    }

    // Input that cannot be a declaration is refused as soon as that is seen: beyond the limit
    // of its size, or at its first character; an empty one says so.
    void inputRefused_data()
    {
        QTest::addColumn<QString>("file"); // "-": standard input, fed by the shell's "feed"
        QTest::addColumn<QByteArray>("input"); // for the file in.json when file is FILE
        QTest::addColumn<QString>("feed"); // a shell command for standard input, or none
        QTest::addColumn<QString>("message"); // a regular expression after "gstz: NAME: "
        QTest::addColumn<QString>("kind"); // of check --json's one finding

        const QString noStart = QStringLiteral(
                "byte %1 \\(0x%2\\) cannot begin a declaration: JSON begins with '\\{', XML "
                "with '<'");
        const QString tooLarge =
                QStringLiteral("input larger than \\d+ MB; no declaration is that large");
        const QString empty = QStringLiteral("the input is empty");
        const QString file = QStringLiteral("FILE");
        const QString notWellFormed = QStringLiteral("NotWellFormed");
        QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero") << QByteArray() << QString()
                                   << noStart.arg(1).arg(QStringLiteral("00")) << notWellFormed;
        // Its first byte may by chance begin a declaration; then its size refuses it.
        QTest::newRow("/dev/urandom")
                << QStringLiteral("/dev/urandom") << QByteArray() << QString()
                << QStringLiteral("(%1|%2)").arg(
                           noStart.arg(QStringLiteral("\\d+"), QStringLiteral("[0-9a-f]{2}")),
                           tooLarge)
                << QStringLiteral("(NotWellFormed|Unreadable)");
        QTest::newRow("a NUL after blanks")
                << file << QByteArray(" \n\t\0{}", 6) << QString()
                << noStart.arg(4).arg(QStringLiteral("00")) << notWellFormed;
        QTest::newRow("a text") << file << QByteArray("\"E21\"") << QString()
                                << noStart.arg(1).arg(QStringLiteral("22")) << notWellFormed;
        QTest::newRow("UTF-16 with a NUL after its mark")
                << file << QByteArray("\xfe\xff\x00\x00\x00{", 6) << QString()
                << noStart.arg(3).arg(QStringLiteral("00")) << notWellFormed;
        QTest::newRow("a byte order mark and blanks, then a NUL")
                << file << QByteArray("\xef\xbb\xbf  \0", 6) << QString()
                << noStart.arg(6).arg(QStringLiteral("00")) << notWellFormed;
        QTest::newRow("an empty file")
                << file << QByteArray("") << QString() << empty << notWellFormed;
        QTest::newRow("/dev/null") << QStringLiteral("/dev/null") << QByteArray() << QString()
                                   << empty << notWellFormed;
        QTest::newRow("blanks only")
                << file << QByteArray(" \r\n\t\n") << QString() << empty << notWellFormed;
        QTest::newRow("a byte order mark only")
                << file << QByteArray("\xef\xbb\xbf") << QString() << empty << notWellFormed;
        QTest::newRow("a file beyond the limit, a valid declaration first")
                << file << QByteArray("{\"E21\": {\"Version\": 2020}}") << QString() << tooLarge
                << QStringLiteral("Unreadable");
        QTest::newRow("endless standard input, a '{' first")
                << QStringLiteral("-") << QByteArray() << QStringLiteral("{ printf '{'; yes ''; }")
                << tooLarge << QStringLiteral("Unreadable");
        // Blanks are looked at once each: 100 MB of them take as long as reading them.
        QTest::newRow("100 MB of blanks on standard input, then a NUL")
                << QStringLiteral("-") << QByteArray()
                << QStringLiteral("{ yes '' | head -c 100000000; printf '\\0'; }")
                << noStart.arg(100000001).arg(QStringLiteral("00")) << notWellFormed;
        QTest::newRow("standard input, a NUL first")
                << QStringLiteral("-") << QByteArray() << QStringLiteral("cat /dev/zero")
                << noStart.arg(1).arg(QStringLiteral("00")) << notWellFormed;
    }
    void inputRefused()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, input);
        QFETCH(QString, feed);
        QFETCH(QString, message);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        if (file == QLatin1String("FILE")) {
            file = dir.filePath(QStringLiteral("in.json"));
            write(file, input);
            // Past the limit as a file of holes: its size alone refuses it.
            if (QTest::currentDataTag()
                == QLatin1String("a file beyond the limit, a valid declaration first"))
                QVERIFY(QFile::resize(file, 1000 * 1000 * 1000 + 1));
        }
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        write(out, "kept");
        const QString name = file == QLatin1String("-") ? QStringLiteral("<stdin>") : file;
        const QRegularExpression expected(
                QStringLiteral("^gstz: %1: %2\n$").arg(QRegularExpression::escape(name), message));
        // Each command reads the same way; an endless input is read once.
        QList<QStringList> commands {{QStringLiteral("check"), QStringLiteral("--json"), file}};
        if (feed.isEmpty())
            commands << QStringList {QStringLiteral("xml"), file, QStringLiteral("-o"), out}
                     << QStringList {QStringLiteral("summary"), file};
        for (const QStringList &args : commands) {
            const Run run =
                    gstz(QStringList {QStringLiteral("-c"),
                                      (feed.isEmpty() ? QString() : feed + QStringLiteral(" | "))
                                              + QStringLiteral("exec \"$@\"")}
                                 + QStringList {QStringLiteral("sh"), QStringLiteral(GSTZ_PROGRAM)}
                                 + args,
                         {}, {}, QStringLiteral("/bin/sh"));
            QCOMPARE(run.code, 1);
            QVERIFY2(expected.match(QString::fromUtf8(run.err)).hasMatch(), run.err.constData());
            if (args.first() == QLatin1String("check")) {
                const QJsonArray findings =
                        QJsonDocument::fromJson(run.out).object().value("findings").toArray();
                QCOMPARE(findings.size(), 1);
                QVERIFY2(QRegularExpression(QStringLiteral("^%1$").arg(kind))
                                 .match(findings[0]["kind"].toString())
                                 .hasMatch(),
                         qPrintable(findings[0]["kind"].toString()));
            } else {
                QCOMPARE(run.out, QByteArray());
            }
        }
        QCOMPARE(contents(out), QByteArray("kept"));
    }
#endif
};

QUELVO_TEST_MAIN(TestGstzSystem)
#include "tst_gstz_system.moc"
