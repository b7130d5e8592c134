// What -o does: the reasons it fails with, full disks and size limits, the mode and owner a
// replaced file keeps, and the links, pipes, sockets and devices it is pointed at.

#include "gstzrun.h"

// Runs the gstz program as a child process with its output pointed at prepared files, links and
// special nodes, then compares the exit code, the text on standard error and what is left on disk.
// Qt Test calls a slot once per row of the slot named the same plus _data, so a column and the
// QFETCH that reads it must agree in name and type. Many tests list the directory before and after
// the run, so a temporary file left behind fails them. Where output is expected, it comes from a
// second gstz run that writes to standard output. Cases that depend on the user's rights ask
// runAsRoot() and skip.
class TestGstzOutput : public QObject
{
    Q_OBJECT

private slots:
    // The targets exist only because unwritableOutput() builds them, so a row with a new target
    // needs its file, link or socket made there too. The reason is the whole text after the
    // target's name and a colon.
    void unwritableOutput_data()
    {
        QTest::addColumn<QString>("target"); // relative to a fresh directory
        QTest::addColumn<QString>("reason"); // DIR stands for that directory's real path
        QTest::addColumn<bool>("permissions"); // the case rests on permissions, which root passes

        const QString noSuch = QStringLiteral("No such file or directory");
        const QString denied = QStringLiteral("Permission denied");
        QTest::newRow("no such directory") << QStringLiteral("missing/out.xml") << noSuch << false;
        QTest::newRow("a directory")
                << QStringLiteral("sub") << QStringLiteral("Is a directory") << false;
#ifdef Q_OS_UNIX
        QTest::newRow("a directory, with a slash")
                << QStringLiteral("sub/") << QStringLiteral("Is a directory") << false;
        QTest::newRow("below a file")
                << QStringLiteral("kept.xml/out.xml") << QStringLiteral("Not a directory") << false;
        // The link itself exists, but the directory in its text does not. linkFollowed() has the
        // opposite case: there the directory exists and the file is created.
        QTest::newRow("link into no such directory")
                << QStringLiteral("to-missing") << noSuch << false;
        QTest::newRow("link to itself")
                << QStringLiteral("loop") << QStringLiteral("Too many levels of symbolic links")
                << false;
        // A socket file that is bound but not listening refuses connections, so this reason shows
        // that the output is tried as a connection and not as a file.
        QTest::newRow("socket nobody listens on")
                << QStringLiteral("dead.sock") << QStringLiteral("Connection refused") << false;
        QTest::newRow("read-only directory") << QStringLiteral("ro/out.xml") << denied << true;
        QTest::newRow("link into a read-only directory")
                << QStringLiteral("to-ro") << denied << true;
        // The directory here does take new names, so putting a new file in place of this one would
        // work. The row requires that the file's own missing write permission is respected all the
        // same.
        QTest::newRow("read-only file") << QStringLiteral("readonly.xml") << denied << true;
        // The reverse of the row above: the file may be written, but its directory takes no new
        // name. The longer reason names the directory, because the step that fails is making the
        // temporary file beside the target.
        QTest::newRow("writable file in a read-only directory")
                << QStringLiteral("ro/kept.xml")
                << QStringLiteral("cannot create a temporary file in DIR/ro: Permission denied")
                << true;
#endif
    }

    // Each fails with the reason, and nothing in the directory changes.
    void unwritableOutput()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QFETCH(bool, permissions);
#ifdef Q_OS_UNIX
        // QSKIP ends the current row only, so as root the rows that do not rest on permissions
        // still run.
        if (permissions && runAsRoot())
            QSKIP("root writes where permissions forbid it");
#else
        Q_UNUSED(permissions);
#endif
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
#ifdef Q_OS_UNIX
        const QString ro = dir.filePath(QStringLiteral("ro"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ro")));
        // This has to be written before ro loses its write permission below.
        write(dir.filePath(QStringLiteral("ro/kept.xml")), "kept");
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("ro/kept.xml")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                              | QFile::WriteOther));
        // Mode 0505: names in ro can be listed and looked up, but none can be added, removed or
        // renamed.
        QVERIFY(QFile::setPermissions(
                ro, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        // Else the temporary directory could not be removed.
        const auto writable = qScopeGuard([&] {
            // The guard is declared after dir, so it runs before dir's destructor. It also runs
            // when a later check fails, because QVERIFY and QCOMPARE return from the function.
            QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        write(dir.filePath(QStringLiteral("kept.xml")), "kept");
        write(dir.filePath(QStringLiteral("readonly.xml")), "kept");
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("readonly.xml")),
                                      QFile::ReadOwner | QFile::ReadOther));
        // QFile::link takes the link's text first and the place of the link second. A relative
        // text is stored as given and resolved from the directory holding the link.
        QVERIFY(QFile::link(QStringLiteral("missing/out.xml"),
                            dir.filePath(QStringLiteral("to-missing"))));
        // ro/new.xml does not exist, so writing through this link would have to create a name in
        // ro.
        QVERIFY(QFile::link(QStringLiteral("ro/new.xml"), dir.filePath(QStringLiteral("to-ro"))));
        // Following this link leads back to the link itself, until the system gives up with its
        // "too many levels" error.
        QVERIFY(QFile::link(QStringLiteral("loop"), dir.filePath(QStringLiteral("loop"))));
        // With false as second argument the expected result is 0; without it, writtenInPlace()
        // uses the result as the descriptor to accept connections on.
        QCOMPARE(boundSocket(dir.filePath(QStringLiteral("dead.sock")), false), 0);
#endif
        // Listed only after everything above is in place, so any difference later comes from the
        // run.
        const QStringList before = entries(dir.path());
        // The temporary directory may itself be reached through a link, for example /tmp standing
        // for /private/tmp. The reason is expected to show the real path, while the start of the
        // message keeps the name as it was passed.
        reason.replace(QStringLiteral("DIR"), QFileInfo(dir.path()).canonicalFilePath());

        const Run run =
                gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), dir.filePath(target)});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QByteArray());
        // Exactly one newline means one message, with no second error or usage text after it.
        QCOMPARE(run.err.count('\n'), 1);
        // Checked before the full comparison so that a wrong start prints the raw bytes of
        // standard error.
        QVERIFY2(run.err.startsWith("gstz: cannot write " + dir.filePath(target).toUtf8() + ": "),
                 run.err.constData());
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("gstz: cannot write %1: %2\n").arg(dir.filePath(target), reason));
        QCOMPARE(entries(dir.path()), before);
        // sub and ro are listed on their own, so a temporary file left inside either of them is
        // noticed too.
        QCOMPARE(entries(dir.filePath(QStringLiteral("sub"))), QStringList());
#ifdef Q_OS_UNIX
        QCOMPARE(entries(ro), QStringList({QStringLiteral("kept.xml")}));
        for (const char *name : {"kept.xml", "readonly.xml", "ro/kept.xml"})
            QCOMPARE(contents(dir.filePath(QLatin1String(name))), QByteArray("kept"));
        // The socket must still be a socket: replacing it with a regular file would keep the name
        // in the listing and pass the check above.
        QCOMPARE(typeOf(dir.filePath(QStringLiteral("dead.sock"))), mode_t(S_IFSOCK));
#endif
    }

#ifdef Q_OS_UNIX
    // A file the system makes up gives a reason, not "No such file or directory".
    void systemFile()
    {
        const QString version = QStringLiteral("/proc/version");
        if (!QFile::exists(version))
            QSKIP("no /proc");
        const QByteArray before = contents(version);
        // An ordinary user is stopped by the file's own permissions. Root passes those and fails
        // one step later, when no temporary file can be made in /proc.
        const Run run = gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), version});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QByteArray());
        // For root the system's reason is left open as ".+"; only the step and the directory are
        // fixed.
        const QString expected = runAsRoot()
                ? QStringLiteral("^gstz: cannot write /proc/version: cannot create a temporary "
                                 "file in /proc: .+\n$")
                : QStringLiteral("^gstz: cannot write /proc/version: Permission denied\n$");
        QVERIFY2(QRegularExpression(expected).match(QString::fromUtf8(run.err)).hasMatch(),
                 run.err.constData());
        QCOMPARE(contents(version), before);
    }
#endif

#ifdef Q_OS_UNIX
    // A disk that fills up, as a small file system mounted by root and as a preloaded write
    // that fails for anyone: each row exits 1 with the system's reason and leaves the old file.
    void fullDisk_data()
    {
        QTest::addColumn<bool>("mount"); // a real small file system, else the preloaded one
        QTest::addColumn<int>("parts"); // of the input, for the output's size
        QTest::addColumn<int>("free"); // bytes the disk takes; -1 for all
        QTest::addColumn<QString>("refuses"); // fsync or close: the step that fails instead
        QTest::addColumn<bool>("toStdout"); // the output redirected onto the disk, not -o
        // Each of the four rows is added twice, so users who cannot mount still run the preloaded
        // half.
        for (const bool mount : {true, false}) {
            const char *how = mount ? "small file system, " : "preloaded, ";
            // QTest::newRow returns a reference to the row it registered. The lambda hands on its
            // address, since a plain auto return type would try to copy the row, and the values
            // must be streamed into the registered one.
            const auto row = [&](const char *name) {
                return &QTest::newRow(qPrintable(QLatin1String(how) + QLatin1String(name)));
            };
            *row("no page free") << mount << 3 << 0 << QString() << false;
            *row("one page free") << mount << 100 << 4096 << QString() << false;
            *row("output larger than the free space")
                    << mount << 1000 << 16384 << QString() << false;
            *row("standard output, one page free") << mount << 100 << 4096 << QString() << true;
        }
        // Here free is -1, so the writes themselves go through and the error can come only from
        // the later step. A program that checked just its writes would report success.
        QTest::newRow("preloaded, the flush refuses")
                << false << 3 << -1 << QStringLiteral("fsync") << false;
        QTest::newRow("preloaded, the close refuses")
                << false << 3 << -1 << QStringLiteral("close") << false;
        QTest::newRow("preloaded, standard output, the flush refuses")
                << false << 3 << -1 << QStringLiteral("fsync") << true;
    }
    void fullDisk()
    {
        QFETCH(bool, mount);
        QFETCH(int, parts);
        QFETCH(int, free);
        QFETCH(QString, refuses);
        QFETCH(bool, toStdout);

        // The input has a directory of its own, so it neither takes space on the small disk nor
        // shows up in the listing of folder.
        QTemporaryDir inputs;
        const QString in = inputs.filePath(QStringLiteral("in.json"));
        write(in, exampleWithParts(parts));
        SmallDisk disk;
        QTemporaryDir plain;
        QString folder = plain.path();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (mount) {
            if (!runAsRoot())
                QSKIP("mounting a file system needs root; the preloaded rows test the same");
            if (!disk.mounted())
                QSKIP("mount -t tmpfs refused (a container without CAP_SYS_ADMIN?); the "
                      "preloaded rows test the same");
            folder = disk.path();
        } else {
            // Set in the child's environment only, so the test's own writes below are not affected
            // by the preloaded library.
            env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FULLDISK_LIBRARY));
            // The sanitizer's run time need not come first for this preload.
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS"))
                               + QStringLiteral(":verify_asan_link_order=0"));
            // 0 is a real limit, a disk that takes nothing, so the test is for 0 or more; -1
            // leaves the variable unset.
            if (free >= 0)
                env.insert(QStringLiteral("QUELVO_DISK_FREE"), QString::number(free));
            if (!refuses.isEmpty())
                env.insert(QStringLiteral("QUELVO_DISK_REFUSES"), refuses);
        }
        const QString out = folder + QStringLiteral("/out.xml");
        const QByteArray old = QByteArray("old ").repeated(100);
        // The old file, 400 bytes, must be written before disk.leave() cuts the space down: with 0
        // bytes free it could not be written any more.
        write(out, old);
        if (mount)
            QVERIFY(disk.leave(free));
        // Taken after disk.leave(), so anything that call may put in the folder counts as already
        // there.
        const QStringList before = entries(folder);

        QProcess process;
        process.setProcessEnvironment(env);
        QStringList args {QStringLiteral("xml"), in};
        // Append keeps the old bytes. The default mode would truncate the file before gstz even
        // starts, and the last check could not hold.
        if (toStdout)
            process.setStandardOutputFile(out, QIODevice::Append);
        else
            args << QStringLiteral("-o") << out;
        process.start(QStringLiteral(GSTZ_PROGRAM), args);
        QVERIFY(process.waitForFinished(60000));
        // The exit code means nothing after a crash, so a normal end is checked first.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // The same text is expected whether a write, the flush or the close failed; only the name
        // of the output differs between -o and standard output.
        QCOMPARE(err,
                 QStringLiteral("gstz: cannot write %1: No space left on device\n")
                         .arg(toStdout ? QStringLiteral("to standard output") : out));
        QCOMPARE(process.exitCode(), 1);
        // With -o this also shows that the partly written temporary file was removed.
        QCOMPARE(entries(folder), before);
        // Appended to, the old bytes stand before what fitted.
        if (toStdout)
            QVERIFY(contents(out).startsWith(old));
        else
            QCOMPARE(contents(out), old);
    }

    // Beyond a file-size limit the system refuses the write and would kill the process.
    void fileSizeLimit()
    {
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.json"));
        write(in, exampleWithParts(100));
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        write(out, "old");
        const QStringList before = entries(dir.path());
        // ulimit -f counts blocks of 512 bytes: 4096 bytes, the output is about 11000.
        const Run run = gstz({QStringLiteral("-c"), QStringLiteral("ulimit -f 8 && exec \"$@\""),
                              QStringLiteral("sh"), QStringLiteral(GSTZ_PROGRAM),
                              QStringLiteral("xml"), in, QStringLiteral("-o"), out},
                             {}, {}, QStringLiteral("/bin/sh"));
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("gstz: cannot write %1: File too large\n").arg(out));
        // The signal sent for such a write, SIGXFSZ, ends a process by default. An exit code of 1
        // together with a message shows that gstz got the error back from the write instead.
        QCOMPARE(run.code, 1);
        QCOMPARE(entries(dir.path()), before);
        QCOMPARE(contents(out), QByteArray("old"));
    }
    // A replaced file keeps its mode, set-id and sticky bits included, and (as root, who may
    // give a file away) its owner and group; a new file gets what the umask leaves of 0666.
    void replacedKeepsModeAndOwner_data()
    {
        QTest::addColumn<int>("mode"); // -1: no file there yet
        QTest::addColumn<bool>("givenAway"); // owned by nobody:nogroup (root only)
        QTest::newRow("0644") << 0644 << false;
        QTest::newRow("0600") << 0600 << false;
        QTest::newRow("set-user-id 4755") << 04755 << false;
        QTest::newRow("set-group-id 2755") << 02755 << false;
        QTest::newRow("sticky 1644") << 01644 << false;
        QTest::newRow("read-only 0444, as root") << 0444 << false;
        QTest::newRow("nobody's 0600, as root") << 0600 << true;
        QTest::newRow("nobody's set-id 6750, as root") << 06750 << true;
        // With -1 the test creates no file and works out the expected mode from the umask.
        QTest::newRow("new file") << -1 << false;
    }
    void replacedKeepsModeAndOwner()
    {
        QFETCH(int, mode);
        QFETCH(bool, givenAway);
        // A read-only file is refused to other users, as unwritableOutput() checks, and only root
        // can hand a file to another owner.
        if ((givenAway || mode == 0444) && !runAsRoot())
            QSKIP("only root may write a read-only file or one given away");
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        const QByteArray name = QFile::encodeName(out);
        struct stat status;
        if (mode >= 0) {
            write(out, "old");
            if (givenAway)
                QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
            QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0); // after chown, which clears
            QCOMPARE(::stat(name.constData(), &status), 0);
            // Reads the mode back, since a system may drop set-id bits without an error, and the
            // run would then be judged against a mode the file never had. The mask 07777 removes
            // the file type and keeps the permission, set-id and sticky bits.
            QCOMPARE(int(status.st_mode & 07777), mode);
        } else {
            // The umask can only be read by setting it, so it is set to 0 and put back at once.
            // The child inherits it: with 022 the new file is expected to have 0666 & ~022 = 0644.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = int(0666 & ~mask);
        }
        // A file not given away belongs to the user and group running the test, whether it was
        // there before or is new.
        const uid_t owner = givenAway ? 65534 : ::geteuid();
        const gid_t group = givenAway ? 65534 : ::getegid();

        const Run run = gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), out});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);
        QCOMPARE(contents(out), gstz({QStringLiteral("xml"), example}).out);
        QCOMPARE(::stat(name.constData(), &status), 0);
        // Compared as octal text so that a failure shows 755 and not 493.
        QCOMPARE(QString::number(status.st_mode & 07777, 8), QString::number(mode, 8));
        QCOMPARE(status.st_uid, owner);
        QCOMPARE(status.st_gid, group);
    }

    // A standard stream closed by the caller gives the system's reason, and no file opened
    // later takes its place.
    void closedStandardStream_data()
    {
        // The system gives a newly opened file the lowest free descriptor. After ">&-" that is 1,
        // so a file opened later could silently receive what is meant for standard output; after
        // "<&-" the same holds for 0 and input.
        QTest::addColumn<QString>("redirection");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("output closed")
                << QStringLiteral(">&-") << example
                << QStringLiteral("gstz: cannot write to standard output: Bad file descriptor\n");
        QTest::newRow("input closed") << QStringLiteral("<&-") << QStringLiteral("-")
                                      << QStringLiteral("gstz: cannot read <stdin>: Bad file "
                                                        "descriptor\n");
    }
    void closedStandardStream()
    {
        QFETCH(QString, redirection);
        QFETCH(QString, input);
        QFETCH(QString, message);
        // After -c and the script, "sh" becomes $0 and the rest becomes "$@", so paths need no
        // quoting. exec puts gstz in the shell's place, so the exit code is that of gstz;
        // fileSizeLimit() uses the same form.
        const Run run = gstz({QStringLiteral("-c"), QStringLiteral("exec \"$@\" ") + redirection,
                              QStringLiteral("sh"), QStringLiteral(GSTZ_PROGRAM),
                              QStringLiteral("xml"), input},
                             {}, {}, QStringLiteral("/bin/sh"));
        QCOMPARE(QString::fromUtf8(run.err), message);
        QCOMPARE(run.code, 1);
    }
#endif

    // Writes to /dev/full fail as on a full disk, so this needs neither root nor the preloaded
    // library. Only the start of the message is compared, not the system's reason.
    void fullStandardOutput()
    {
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(GSTZ_PROGRAM), {QStringLiteral("xml"), example});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().startsWith("gstz: cannot write to standard output"));
    }

    // Covers the long option name and the json format. The listing at the end shows that only the
    // output remains, with no temporary or backup file.
    void successReplacesOutput()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.json"));
        write(out, "old");
        const Run run = gstz({QStringLiteral("json"), example, QStringLiteral("--output"), out});
        QCOMPARE(run.code, 0);
        QCOMPARE(contents(out), gstz({QStringLiteral("json"), example}).out);
        QCOMPARE(entries(dir.path()), QStringList({QStringLiteral("out.json")}));
    }

    void outputIsTheInput_data()
    {
        QTest::addColumn<QString>("output"); // in the directory holding in.json
        QTest::newRow("the same name") << QStringLiteral("in.json");
#ifdef Q_OS_UNIX
        QTest::newRow("a link to it") << QStringLiteral("link.json");
#endif
    }

    // The input is read whole before the output replaces it.
    void outputIsTheInput()
    {
        QFETCH(QString, output);
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.json"));
        // Works on a copy, because the run overwrites its input and other tests read example.
        write(in, contents(example));
#ifdef Q_OS_UNIX
        QVERIFY(QFile::link(QStringLiteral("in.json"), dir.filePath(QStringLiteral("link.json"))));
#endif
        // The input is given by its full path and the output by a name relative to the working
        // directory, so even in the first row the two texts differ though they mean one file.
        const Run run =
                gstz({QStringLiteral("json"), in, QStringLiteral("-o"), output}, {}, dir.path());
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        // Had the output been opened and truncated before the input was read, there would have
        // been nothing left to convert. The expected text comes from the untouched example.
        QCOMPARE(contents(in), gstz({QStringLiteral("json"), example}).out);
#ifdef Q_OS_UNIX
        // The file behind the link is replaced, not the link.
        QCOMPARE(typeOf(dir.filePath(QStringLiteral("link.json"))), mode_t(S_IFLNK));
#endif
    }

#ifdef Q_OS_UNIX
    void linkFollowed_data()
    {
        QTest::addColumn<QString>("target"); // the -o name in a directory holding real.xml
        QTest::addColumn<QString>("file"); // the regular file written
        QTest::newRow("link") << QStringLiteral("link") << QStringLiteral("real.xml");
        QTest::newRow("link to a link") << QStringLiteral("link2") << QStringLiteral("real.xml");
        // linked leads to sub/deeper, where up has the text ../../real.xml. From sub/deeper that
        // is real.xml in the top directory; resolved from the top directory itself it would point
        // outside.
        QTest::newRow("relative link in a linked directory")
                << QStringLiteral("linked/up") << QStringLiteral("real.xml");
        QTest::newRow("link to a name not there yet")
                << QStringLiteral("dangling") << QStringLiteral("sub/new.xml");
        // The text is linked/../new.xml. linked leads to sub/deeper, whose parent is sub, so the
        // file is sub/new.xml; cancelling "linked/.." as text would wrongly give new.xml in the
        // top directory.
        QTest::newRow("link to a name not there yet, through a linked directory")
                << QStringLiteral("dangling-via") << QStringLiteral("sub/new.xml");
    }

    // The file a chain of links names is replaced, keeping its permissions; each link stays.
    void linkFollowed()
    {
        QFETCH(QString, target);
        QFETCH(QString, file);
        QTemporaryDir dir;
        const QDir base(dir.path());
        QVERIFY(base.mkpath(QStringLiteral("sub/deeper")));
        write(dir.filePath(QStringLiteral("real.xml")), "old");
        // 0640 differs from the 0644 a new file gets under the common umask 022, so finding it
        // afterwards shows that the mode was carried over.
        QCOMPARE(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("real.xml"))).constData(),
                         0640),
                 0);
        const QList<QPair<QString, QString>> links = {
                {QStringLiteral("link"), QStringLiteral("real.xml")},
                {QStringLiteral("link2"), QStringLiteral("link")},
                // ".." after "linked" is the parent of sub/deeper, not dir: the system resolves
                // a link's text from the folder the link is in, after following links there.
                {QStringLiteral("linked"), QStringLiteral("sub/deeper")},
                {QStringLiteral("sub/deeper/up"), QStringLiteral("../../real.xml")},
                {QStringLiteral("dangling"), QStringLiteral("sub/new.xml")},
                {QStringLiteral("dangling-via"), QStringLiteral("linked/../new.xml")},
        };
        // Every row gets the full set of links, so the loop after the run also checks those the
        // row did not use.
        for (const auto &link : links)
            QVERIFY(QFile::link(link.second, dir.filePath(link.first)));
        const QStringList before = entries(dir.path());

        const Run run =
                gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), dir.filePath(target)});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(contents(dir.filePath(file)), gstz({QStringLiteral("xml"), example}).out);
        QCOMPARE(typeOf(dir.filePath(file)), mode_t(S_IFREG));
        for (const auto &link : links) {
            QCOMPARE(typeOf(dir.filePath(link.first)), mode_t(S_IFLNK));
            // The text is compared as well as the type, so a link removed and made again with a
            // resolved path would fail.
            QCOMPARE(linkText(dir.filePath(link.first)), QFile::encodeName(link.second));
        }
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(dir.filePath(file)).constData(), &status), 0);
        // The other file, sub/new.xml, did not exist before and has no earlier mode to keep.
        if (file == QLatin1String("real.xml"))
            QCOMPARE(status.st_mode & 07777, mode_t(0640));
        // This holds for the rows that create a file too, since it belongs in sub. A new.xml or a
        // temporary file in the top directory fails here.
        QCOMPARE(entries(dir.path()), before);
        QCOMPARE(entries(dir.filePath(QStringLiteral("sub"))),
                 QStringList({QStringLiteral("deeper")})
                         + (file == QLatin1String("sub/new.xml") ? QStringList {"new.xml"}
                                                                 : QStringList()));
    }

    void writtenInPlace_data()
    {
        QTest::addColumn<bool>("socket"); // else a named pipe
        QTest::addColumn<QString>("target"); // "node", or "link", which names node
        QTest::newRow("named pipe") << false << QStringLiteral("node");
        QTest::newRow("link to a named pipe") << false << QStringLiteral("link");
        QTest::newRow("socket") << true << QStringLiteral("node");
        QTest::newRow("link to a socket") << true << QStringLiteral("link");
    }

    // What reads there gets the output; the pipe or socket stays, nothing appears beside it.
    void writtenInPlace()
    {
        QFETCH(bool, socket);
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString node = dir.filePath(QStringLiteral("node"));
        // The reader is there before gstz starts; the output fits the system's buffer.
        int reader = -1;
        if (socket) {
            reader = boundSocket(node);
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(node).constData(), 0600), 0);
            // Opening the read end with O_NONBLOCK returns at once though no writer exists yet;
            // without it this call would wait for gstz, which has not been started.
            reader = ::open(QFile::encodeName(node).constData(), O_RDONLY | O_NONBLOCK);
        }
        QVERIFY2(reader >= 0, std::strerror(errno));
        const auto closeReader = qScopeGuard([&] { ::close(reader); });
        QVERIFY(QFile::link(QStringLiteral("node"), dir.filePath(QStringLiteral("link"))));
        const QStringList before = entries(dir.path());

        const Run run =
                gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), dir.filePath(target)});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        QByteArray got;
        if (socket) {
            // gstz has ended: its connection waits, or there is none.
            ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) | O_NONBLOCK);
            // What gstz sent can still be read after it has ended. The descriptor was made
            // non-blocking above so that a gstz that never connected gives an error here and not a
            // test that hangs.
            const int connection = ::accept(reader, nullptr, nullptr);
            QVERIFY2(connection >= 0, std::strerror(errno));
            got = drain(connection);
            ::close(connection);
        } else {
            got = drain(reader);
        }
        // Compares whole outputs, so truncated or doubled data fails as well.
        QCOMPARE(got, gstz({QStringLiteral("xml"), example}).out);
        QCOMPARE(typeOf(node), mode_t(socket ? S_IFSOCK : S_IFIFO));
        QCOMPARE(typeOf(dir.filePath(QStringLiteral("link"))), mode_t(S_IFLNK));
        QCOMPARE(entries(dir.path()), before);
    }

    void deviceNodeKept_data()
    {
        QTest::addColumn<int>("minor"); // of major 1, the memory devices
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("like /dev/null") << 3 << 0 << QString();
        // NODE stands for the node's path, which is known only once the temporary directory
        // exists.
        QTest::newRow("like /dev/full")
                << 7 << 1 << QStringLiteral("gstz: cannot write NODE: No space left on device\n");
    }

    // A character device is written, never replaced by a file. Only root makes device nodes.
    void deviceNodeKept()
    {
        QFETCH(int, minor);
        QFETCH(int, code);
        QFETCH(QString, message);
        if (!runAsRoot())
            QSKIP("making a device node needs root");
        QTemporaryDir dir;
        struct statvfs fileSystem;
        QCOMPARE(::statvfs(QFile::encodeName(dir.path()).constData(), &fileSystem), 0);
        // On a file system mounted with nodev, opening a device node is refused even to root, and
        // the run would fail for a reason that has nothing to do with gstz.
        if (fileSystem.f_flag & ST_NODEV)
            QSKIP("the temporary directory is on a file system that opens no devices");
        const QString node = dir.filePath(QStringLiteral("node"));
        const dev_t device = makedev(1, unsigned(minor));
        // Being root is not always enough, for example in a container with reduced rights, so a
        // refusal skips the row and shows the system's reason.
        if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, device) != 0)
            QSKIP(qPrintable(
                    QStringLiteral("mknod: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))));

        const Run run = gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), node});
        QCOMPARE(run.code, code);
        QCOMPARE(QString::fromUtf8(run.err), message.replace(QStringLiteral("NODE"), node));
        struct stat status;
        // lstat looks at the name itself, so a link put in the node's place would not pass for the
        // device.
        QCOMPARE(::lstat(QFile::encodeName(node).constData(), &status), 0);
        QVERIFY(S_ISCHR(status.st_mode));
        // Compares major and minor number: it must be the same device, not just some character
        // device.
        QCOMPARE(status.st_rdev, device);
        QCOMPARE(entries(dir.path()), QStringList({QStringLiteral("node")}));
    }
#endif
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it is included below, after the definition it depends on.
QUELVO_TEST_MAIN(TestGstzOutput)
#include "tst_gstz_output.moc"
