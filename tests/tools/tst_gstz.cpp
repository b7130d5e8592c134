// The gstz converter as a user runs it: its three commands on the shipped example, its errors
// on bad input (exit code, one-line message, no output file left behind), what -o does to the
// links, pipes, sockets and devices it is pointed at, and the library's warnings passed on.

#include "gstz/Version.h"
#include "runprogram.h"
#include "testutil.h"
#include "translated.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>

#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// The path is built at compile time from the source-directory macro, so the tests find the example
// whatever folder they run in. Many literal expectations below (three municipality parts, the
// total 2,450,000, the city names) come from this file's content, so editing the example means
// editing those tests with it.
const QString example = QStringLiteral(QUELVO_SOURCE_DIR "/examples/declaration.json");

using Run = ProgramRun;

/// Runs gstz with @p args, @p input on its standard input; in @p dir when given; in English
/// unless @p lang names another language.
/// With @p program, runs that program in its place, with @p args.
Run gstz(const QStringList &args, const QByteArray &input = {}, const QString &dir = {},
         const QString &program = QStringLiteral(GSTZ_PROGRAM),
         const QString &lang = QStringLiteral("C.UTF-8"))
{
    // The language comes before the folder in this call, the reverse of the wrapper's own
    // parameter order. Both are QStrings, so swapping them would still compile and would run the
    // program in the wrong folder under a nonsense locale.
    return runProgram(program, args, input, lang, dir, 60);
}

#ifdef FULLDISK_LIBRARY
/// The environment of a run with the preloaded disk of fulldisk.cpp, set by @p settings.
QProcessEnvironment preloaded(const QList<QPair<const char *, const char *>> &settings)
{
    // Starting from the C.UTF-8 environment keeps the program's messages English, which the
    // callers compare literally. The result goes to QProcess::setProcessEnvironment, which
    // replaces the whole environment of the child, so everything the program needs must already be
    // in it.
    QProcessEnvironment env = speaking(QStringLiteral("C.UTF-8"));
    // QProcessEnvironment::insert replaces a value that is already there: a library the caller
    // preloads is displaced for this run, not joined to this one.
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FULLDISK_LIBRARY));
    // The sanitizer's run time need not come first for this preload.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS"))
                       + QStringLiteral(":verify_asan_link_order=0"));
    // The settings go in last, so a caller can override anything set above. An example is the pair
    // QUELVO_DISK_REFUSES and "folder", which folderNotFlushed passes.
    for (const auto &setting : settings)
        env.insert(QString::fromLatin1(setting.first), QString::fromLatin1(setting.second));
    // Nothing in the test's own environment changes: the variables exist in the returned object
    // alone, and so affect just the process it is given to.
    return env;
}
#endif

// Reads a file whole. A file that cannot be opened gives the marker text instead of an empty
// array, so that a missing output never compares equal to an empty expectation and the failure
// message shows what happened.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Creates the file or truncates an existing one. The check macros return from this helper alone:
// after a failure the test is recorded as failed, but the calling test function carries on with
// its next line.
void write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    // WriteOnly without Append empties an existing file first. The data reaches the system when
    // the QFile is destroyed at the end of this function, so a program started after the call sees
    // the complete content.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

// Lists what a folder holds so that tests can compare it before and after a run. Hidden is needed
// to see names that begin with a dot, and System to see sockets, named pipes, devices and links to
// nothing; without them a leftover could go unnoticed. QDir sorts by name by default, so two lists
// compare directly.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                               | QDir::System);
}

#ifdef Q_OS_UNIX
/// The file type bits of @p path itself (not of what a link names); 0 when it is not there.
mode_t typeOf(const QString &path)
{
    // lstat looks at the link itself where stat would follow it, which is how the tests tell a
    // kept link from a regular file put in its place. The failure value 0 equals none of the S_IF
    // constants, so a comparison with one of them also fails when the name is gone.
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

/// What the symbolic link @p path holds, as written.
QByteArray linkText(const QString &path)
{
    // readlink adds no terminating zero and reports no truncation, so the length comes from its
    // return value and a text longer than the buffer would come back cut. The link texts used here
    // are a few dozen bytes at most.
    char buffer[4096];
    const ssize_t size = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    return size < 0 ? QByteArray() : QByteArray(buffer, int(size));
}

/// A Unix domain stream socket bound at @p path, listening unless @p listening is false (then
/// closed again, leaving a socket nobody answers on). The descriptor, or -1.
int boundSocket(const QString &path, bool listening = true)
{
    // The return value has three cases: a descriptor the caller must close when listening, 0 as a
    // plain success mark when not listening, and -1 for any failure. The 0 is no descriptor of
    // this function's and must not be closed.
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The comparison leaves room for a terminating zero: a name exactly as long as sun_path is
    // refused too. The structure was zeroed above, so the copied name ends in a zero without one
    // being written.
    if (size_t(name.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The conditions are evaluated in order: bind runs only on a socket that was created, and
    // listen only after bind succeeded and when asked for. When either fails the descriptor is
    // closed before -1 is returned, so a failed call leaks nothing.
    if (fd >= 0
        && (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || (listening && ::listen(fd, 1) != 0))) {
        ::close(fd);
        return -1;
    }
    // Closing a bound socket does not remove its name from the folder. What stays is a socket file
    // with no process behind it, on which a connection attempt is refused; unwritableOutput uses
    // exactly that.
    if (fd >= 0 && !listening) {
        ::close(fd);
        return 0;
    }
    return fd;
}

/// All that is waiting on @p fd now, without blocking.
QByteArray drain(int fd)
{
    // The loop ends on 0, the end of the stream, and on -1, which a non-blocking descriptor also
    // returns when nothing is waiting. A real read error therefore looks like the end of the data
    // and shows only as a shorter result in the caller's comparison.
    QByteArray data;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    // The buffer limits one read, not the result: longer data is gathered over several rounds of
    // the loop.
    char buffer[65536];
    for (ssize_t size; (size = ::read(fd, buffer, sizeof buffer)) > 0;)
        data.append(buffer, int(size));
    return data;
}

// Asks for the effective user, since that is the identity the system checks permissions against.
// Tests use the answer in both directions: some skip as root because root passes permission
// checks, others skip without root because mounting or making a device needs it.
bool runAsRoot()
{
    return ::geteuid() == 0;
}

/// The example with @p parts municipality parts (numbered 1, 2, ...): an input whose output
/// has a chosen size, about 110 bytes of XML per part.
QByteArray exampleWithParts(int parts)
{
    // Takes the first municipality part of the example as a pattern and repeats it.
    // QJsonObject::value returns a copy at each level, so every changed object has to be inserted
    // back into its parent, from the innermost outwards; a forgotten insert would silently leave
    // the example unchanged.
    QJsonObject doc = QJsonDocument::fromJson(contents(example)).object();
    QJsonObject root = doc.value(QStringLiteral("E21")).toObject();
    const QJsonObject part =
            root.value(QStringLiteral("GewSt1D_BS_Array")).toArray().at(0).toObject();
    QJsonArray list;
    for (int i = 1; i <= parts; ++i) {
        // A fresh copy of the pattern for each round, so changes to one part do not show in the
        // next.
        QJsonObject item = part;
        item.insert(QStringLiteral("Gemeinde"),
                    QJsonObject {{QStringLiteral("value"), QString::number(i)}});
        // Each part its own municipality: a key given twice is a finding.
        QJsonObject bs = item.value(QStringLiteral("BS")).toObject();
        // The number is padded to eight digits with zeros on the left: part 1 gets 09162001 and
        // part 2000 gets 09164000. Since i differs for each part, no two parts share a key and the
        // document converts without findings.
        bs.insert(QStringLiteral("E4101103"),
                  QJsonObject {{QStringLiteral("value"),
                                QStringLiteral("%1").arg(9162000 + i, 8, 10, QLatin1Char('0'))}});
        item.insert(QStringLiteral("BS"), bs);
        list.append(item);
    }
    // Inserting under an existing key replaces its value, so the example's own three parts are
    // gone and the list holds exactly the requested number.
    root.insert(QStringLiteral("GewSt1D_BS_Array"), list);
    doc.insert(QStringLiteral("E21"), root);
    return QJsonDocument(doc).toJson();
}

/// A file system of 64 KiB mounted at a fresh folder, for as long as it lives (root only).
class SmallDisk
{
public:
    // Mounts in the constructor and unmounts in the destructor, so a test that returns early
    // through a failed check or a skip still leaves no mount behind. Construction does not fail
    // visibly: the caller has to ask mounted() first.
    SmallDisk() : m_path(m_dir.filePath(QStringLiteral("disk")))
    {
        // The mount point must exist before mount runs. It is a subfolder of the temporary
        // directory, so the temporary directory itself stays on its ordinary file system.
        QDir().mkpath(m_path);
        const QByteArray target = QFile::encodeName(m_path);
        // QProcess::execute waits for the command and returns its exit code, or a negative number
        // when it cannot be started or crashes. Comparing with 0 therefore covers a missing mount
        // program, a missing privilege and a refusal by the system alike.
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                       QStringLiteral("-o"), QStringLiteral("size=64k"),
                                       QStringLiteral("tmpfs"), m_path})
                == 0;
    }
    // A destructor's body runs before its members are destroyed. The file system is thus unmounted
    // first, and only then does m_dir remove the folder that held the mount point; the other order
    // would try to delete a folder still in use.
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
    }
    // A copy would unmount the same path a second time when it is destroyed, while the other
    // object still counts on the mount.
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    // Must be true before path() is used as the small disk. After a failed mount the path still
    // exists, but as an ordinary folder with all the space of the file system around it.
    bool mounted() const { return m_mounted; }
    QString path() const { return m_path; }
    /// Fills the disk until @p free bytes are left.
    bool leave(qint64 free) const
    {
        // Computes the filler as the space now available minus the space to leave. If 61440 bytes
        // were available and 4096 should stay, 57344 bytes are written. Files the test needs on
        // the disk must be there before this call, because afterwards only the agreed space is
        // left.
        struct statvfs status;
        if (::statvfs(QFile::encodeName(m_path).constData(), &status) != 0)
            return false;
        // f_bavail counts blocks of f_frsize bytes, so the product is in bytes. Both are widened
        // first to keep the multiplication in 64 bits.
        const qint64 filler = qint64(status.f_bavail) * qint64(status.f_frsize) - free;
        QFile file(m_path + QStringLiteral("/filler"));
        // A negative filler means that less is free than should be left, and the function reports
        // failure without creating the file. The explicit flush matters because QFile buffers: a
        // disk already full would otherwise show itself only in the destructor, where nobody sees
        // it.
        return filler >= 0 && file.open(QIODevice::WriteOnly)
                && file.write(QByteArray(int(filler), 'x')) == filler && file.flush();
    }

private:
    // Declared before m_path because members are initialised in this order and m_path is computed
    // from it.
    QTemporaryDir m_dir;
    QString m_path;
    bool m_mounted = false;
};
#endif

} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, whose rows it is run for one by one. The class has no data members, and tests that write
// files make their own temporary directories, so no test depends on another having run. The groups
// under Q_OS_UNIX and FULLDISK_LIBRARY exist only where those are defined.
class TestGstz : public QObject
{
    Q_OBJECT

private slots:
    // The program's version is read from its output, the library's by a direct call in this
    // process, so the two are checked separately and need not be equal.
    void versionAndHelp()
    {
        const Run version = gstz({QStringLiteral("--version")});
        QCOMPARE(version.code, 0);
        QCOMPARE(version.out, QByteArray("gstz " QUELVO_GSTZ_VERSION_STRING "\n"));
        // A literal, unlike the macro above: moving to another version of the library needs a
        // deliberate change here.
        QCOMPARE(QByteArray(Quelvo::GSTZ::libraryVersion()), QByteArray("2.2.0"));

        // Help is a success and goes to standard output, so it can be piped. The loop passes each
        // word as the failure text, which names the missing one.
        const Run help = gstz({QStringLiteral("--help")});
        QCOMPARE(help.code, 0);
        for (const char *word :
             {"xml FILE", "json FILE", "--template", "summary FILE", "--pretty", "--output"})
            QVERIFY2(help.out.contains(word), word);
    }

    // The compact form is checked against literal pieces of the example. It then serves as the
    // reference for the pretty form, for standard input and for -o, so those need only a
    // comparison with it.
    void xmlOfExample()
    {
        const Run compact = gstz({QStringLiteral("xml"), example});
        QCOMPARE(compact.code, 0);
        QCOMPARE(compact.err, QByteArray());
        QVERIFY(compact.out.startsWith(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><E21 version=\"2020\" "
                "xmlns=\"http://finkonsens.de/elster/elstererklaerung/gewstz/e21/"
                "v2020\"><GewSt1D>"));
        // The single line feed is the one at the very end, which the next check pins down; the
        // whole document stands on one line.
        QCOMPARE(compact.out.count('\n'), 1);
        QVERIFY(compact.out.endsWith("</Vorsatz></E21>\n"));
        QCOMPARE(compact.out.count("<GewSt1D_BS>"), 3);
        QVERIFY(compact.out.contains("<E4100301 alias=\"Firmenname\">Muster Bau GmbH</E4100301>"));
        QVERIFY(compact.out.contains("<E4101002>München</E4101002>"));

        const Run pretty = gstz({QStringLiteral("xml"), QStringLiteral("--pretty"), example});
        QCOMPARE(pretty.code, 0);
        QVERIFY(pretty.out.contains("\n  <GewSt1D>\n    <Allg>\n"));
        // Undoes the indentation and expects the compact bytes back, which proves that pretty
        // printing adds white space between tags and nothing else. A line feed and blanks between
        // '>' and '<' disappear, so ">\n  <GewSt1D>" becomes "><GewSt1D>". The final line feed has
        // no '<' after it and stays, as in the compact form.
        QString unindented = QString::fromUtf8(pretty.out);
        unindented.replace(QRegularExpression(QStringLiteral(">\\n *<")), QStringLiteral("><"));
        QCOMPARE(unindented.toUtf8(), compact.out);

        // Standard input and an output file give the same bytes.
        const Run piped = gstz({QStringLiteral("xml"), QStringLiteral("-")}, contents(example));
        QCOMPARE(piped.code, 0);
        QCOMPARE(piped.out, compact.out);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        const Run toFile = gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), out});
        // With -o nothing is echoed to standard output; the file holds the same bytes, the final
        // line feed included.
        QCOMPARE(toFile.code, 0);
        QCOMPARE(toFile.out, QByteArray());
        QCOMPARE(contents(out), compact.out);
    }

    // The two documents are compared as parsed JSON, because spacing and the order of keys may
    // differ from the hand-written example. The second pass compares raw bytes: what the program
    // has written once must come out identical when fed in again.
    void jsonKeepsTheExample()
    {
        const Run run = gstz({QStringLiteral("json"), example});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(QJsonDocument::fromJson(run.out), QJsonDocument::fromJson(contents(example)));
        // What the library keeps, read again, is kept unchanged.
        QCOMPARE(gstz({QStringLiteral("json"), QStringLiteral("-")}, run.out).out, run.out);
    }

    // Checks the template at three levels: single values through the parsed tree, the order of
    // keys through the raw text, which a parsed object cannot show, and usefulness by converting
    // the untouched template to XML.
    void jsonTemplate()
    {
        const Run run = gstz({QStringLiteral("json"), QStringLiteral("--template")});
        QCOMPARE(run.code, 0);
        const QJsonObject root = QJsonDocument::fromJson(run.out).object().value("E21").toObject();
        QCOMPARE(root.value("Version").toInt(), 2020);
        QCOMPARE(root.value("GewSt1D_BS_Array").toArray().size(), 1);
        // Indexing a JSON value by a missing key gives an undefined value instead of failing, and
        // toObject turns that into an empty object. A wrong path therefore shows up in the
        // comparison that follows.
        const QJsonObject untern = root.value("GewSt1D")["Allg"]["Untern"].toObject();
        QCOMPARE(untern.value("E4100301").toObject(), QJsonObject({{"alias", ""}, {"value", ""}}));
        // An enumeration field has the name None where a text field has an empty value.
        QCOMPARE(root.value("Vorsatz")["Rueckuebermittlung"]["Bescheid"]["value"].toString(),
                 QStringLiteral("None"));
        // In the form's order, the version first.
        QVERIFY(run.out.startsWith("{\n    \"E21\": {\n        \"Version\": 2020,\n"
                                   "        \"GewSt1D\": {\n            \"Allg\": {\n"
                                   "                \"Untern\": {\n"));
        // A host can fill the template in and read it back.
        QCOMPARE(gstz({QStringLiteral("xml"), QStringLiteral("-")}, run.out).code, 0);
    }

    // The first half looks for single lines by their text, the second half measures the table by
    // column positions, so a change of a column's width passes as long as header and rows move
    // together.
    void summaryOfExample()
    {
        const Run run = gstz({QStringLiteral("summary"), example});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        // Splitting into QStrings makes positions count characters. In UTF-8 bytes a city with an
        // umlaut would shift every later column of its row by one.
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        for (const char *text :
             {"Tax number  9181081508155",
              "Sender      Muster Bau GmbH, Leopoldstraße 12, 80802 München",
              "Name        Muster Bau GmbH",
              "Kind        1 Par_29_Absatz_1_Nummer_1_GewStG_Regelfall",
              "Zerl1  Arbeitslöhne  €     2,450,000", "Municipality parts (GewSt1D_BS): 3"})
            QVERIFY2(lines.filter(QString::fromUtf8(text)).size() == 1, text);

        // The table: a header, one row per part, a total; columns start at one position.
        const int head = lines.indexOf(QRegularExpression(QStringLiteral("^ +Gemeinde .*")));
        // indexOf gives -1 when no header matches, and 0 would mean the table is the first thing
        // printed. Both fail here, before rows are taken relative to the header.
        QVERIFY(head > 0);
        const QString header = lines.at(head);
        // Four lines after the header: one for each of the three parts and the total as the last,
        // at index 3.
        const QStringList rows = lines.mid(head + 1, 4);
        const QStringList cities = {QStringLiteral("München"), QStringLiteral("Augsburg"),
                                    QStringLiteral("Ingolstadt")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rows.at(i).indexOf(cities.at(i)), header.indexOf(QLatin1String("E4101002")));
            // The blank before the digits is part of both search texts, so the two positions are
            // measured from the same character and compare directly.
            QCOMPARE(rows.at(i).indexOf(QRegularExpression(QStringLiteral(" 09\\d{6} "))),
                     header.indexOf(QLatin1String(" E4101103")));
            QCOMPARE(rows.at(i).size(), header.size()); // figures aligned to the right
            // The number is aligned to the right below "Gemeinde". That word has eight letters, so
            // a one-digit number stands under the last of them, seven positions after the column's
            // start.
            QCOMPARE(rows.at(i).indexOf(QString::number(i + 1)),
                     header.indexOf(QLatin1String("Gemeinde")) + 7);
        }
        // The two blanks before the figure show that columns keep a gap between them.
        QVERIFY(rows.at(1).endsWith(QLatin1String("  650,000")));
        QVERIFY(rows.at(3).contains(QRegularExpression(QStringLiteral("^ +Total +2,450,000$"))));
    }

    // Exit code 1 stands for input that cannot be read or is no declaration, 2 for a wrong command
    // line. Each pattern is anchored at both ends, so additional text in a message fails the row.
    void badInput_data()
    {
        // The difference between a null and an empty array matters in these rows: QByteArray()
        // means that no file is written, QByteArray("") that an empty file is.
        QTest::addColumn<QStringList>("args"); // FILE stands for the input file written
        QTest::addColumn<QByteArray>("input"); // null: no input file
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message"); // a regular expression for the whole line

        const QStringList xml = {QStringLiteral("xml"), QStringLiteral("FILE")};
        // Shared by the rows where the top level lacks a usable object: an E21 that is a number
        // and an E21 that is absent give the same message.
        const QString notDeclaration = QStringLiteral(
                "^gstz: .*in\\.json: not a declaration: no \"E21\" object at the top "
                "level$");
        QTest::newRow("no such file")
                << xml << QByteArray() << 1
                << QStringLiteral("^gstz: cannot read .*in\\.json: No such file or directory$");
        // "." is the fresh directory, because badInput runs the program there. The system's reason
        // is left open in the pattern.
        QTest::newRow("a directory")
                << QStringList({QStringLiteral("json"), QStringLiteral(".")}) << QByteArray() << 1
                << QStringLiteral("^gstz: cannot read \\.: .+$");
        QTest::newRow("no JSON")
                << xml
                << QByteArray("{\n  \"E21\": {\n    \"Version\": 2020,\n    \"Vorsatz\": }\n}") << 1
                << QStringLiteral("^gstz: .*in\\.json:4:16: not well-formed JSON: \"}\" where a "
                                  "value should stand$");
        // Columns count characters, not bytes. The quote that begins "x" is character 20, but byte
        // 21, because the umlaut before it takes two bytes in UTF-8.
        QTest::newRow("no JSON, after text with umlauts")
                << xml << QByteArray("{\"AbsOrt\": \"Fürth\" \"x\"}") << 1
                << QStringLiteral("^gstz: .*in\\.json:1:20: not well-formed JSON: .+$");
        QTest::newRow("empty") << xml << QByteArray("") << 1
                               << QStringLiteral("^gstz: .*in\\.json: the input is empty$");
        QTest::newRow("array") << xml << QByteArray("[{\"E21\": {}}]") << 1
                               << QStringLiteral("^gstz: .*in\\.json: not a declaration: the "
                                                 "document is a JSON array, not an object$");
        QTest::newRow("E21 no object")
                << xml << QByteArray("{\"E21\": 2020}") << 1 << notDeclaration;
        QTest::newRow("no E21") << xml << QByteArray("{\"E22\": {\"Version\": 2020}}") << 1
                                << notDeclaration;
        QTest::newRow("version 2019")
                << QStringList({QStringLiteral("summary"), QStringLiteral("FILE")})
                << QByteArray("{\"E21\": {\"Version\": 2019, \"Vorsatz\": {}}}") << 1
                << QStringLiteral("^gstz: .*in\\.json: version 2019 found; this program reads "
                                  "version 2020 only$");
        QTest::newRow("version as text")
                << xml << QByteArray("{\"E21\": {\"Version\": \"2020\"}}") << 1
                << QStringLiteral(
                           "^gstz: .*: \"Version\" is the text \"2020\"; it must be the number "
                           "2020$");
        // The length 12 is given because the data contains zero bytes, at which the array would
        // otherwise end. After the four bytes of the byte order mark comes '{' in bytes 5 to 8,
        // then the bad unit from byte 9 on. The position 1:2 does not count the mark: '{' is the
        // first character.
        QTest::newRow("UTF-32 with a unit beyond Unicode")
                << xml << QByteArray("\xff\xfe\x00\x00{\x00\x00\x00\x00\x00\x11\x00", 12) << 1
                << QStringLiteral("^gstz: .*in\\.json:1:2: not UTF-32LE: the unit 0x00110000 at "
                                  "byte 9 is beyond U\\+10FFFF: no character$");
        QTest::newRow("no version") << xml << QByteArray("{\"E21\": {\"Vorsatz\": {}}}") << 1
                                    << QStringLiteral("^gstz: .*in\\.json: \"E21\" has no "
                                                      "\"Version\"; this program reads version "
                                                      "2020$");
        // The same kind of error from standard input names <stdin> where the file name would
        // stand.
        QTest::newRow("standard input")
                << QStringList({QStringLiteral("xml"), QStringLiteral("-")})
                << QByteArray("{\"E21\": {\"Version\": 2021}}") << 1
                << QStringLiteral("^gstz: <stdin>: version 2021 found; .+$");

        // The rows from here on use a valid document, so that exit code 2 can come from the
        // arguments alone and not from the input.
        const QByteArray good = "{\"E21\": {\"Version\": 2020}}";
        // badInput still appends -o and a file name, so this row runs the program with an option
        // but without a command.
        QTest::newRow("no command")
                << QStringList() << good << 2 << QStringLiteral("^gstz: no command given .+$");
        QTest::newRow("unknown command")
                << QStringList({QStringLiteral("html"), QStringLiteral("FILE")}) << good << 2
                << QStringLiteral("^gstz: unknown command \"html\"; see --help$");
        QTest::newRow("no file") << QStringList({QStringLiteral("xml")}) << good << 2
                                 << QStringLiteral("^gstz: no input FILE given .+$");
        QTest::newRow("two files") << (xml + QStringList {QStringLiteral("FILE")}) << good << 2
                                   << QStringLiteral("^gstz: unexpected argument .+$");
        QTest::newRow("template and file") << QStringList(
                {QStringLiteral("json"), QStringLiteral("--template"), QStringLiteral("FILE")})
                                           << good << 2
                                           << QStringLiteral("^gstz: unexpected argument .+$");
        QTest::newRow("template for xml")
                << (xml + QStringList {QStringLiteral("--template")}) << good << 2
                << QStringLiteral("^gstz: --template applies to json "
                                  "only$");
        QTest::newRow("pretty for json") << QStringList(
                {QStringLiteral("json"), QStringLiteral("--pretty"), QStringLiteral("FILE")})
                                         << good << 2
                                         << QStringLiteral("^gstz: --pretty applies to xml only$");
        QTest::newRow("unknown option")
                << (xml + QStringList {QStringLiteral("--indent")}) << good << 2
                << QStringLiteral("^gstz: Unknown option 'indent'\\.; see --help$");
    }

    // Every failure: its exit code, one line on standard error, nothing on standard output,
    // and neither a new output file nor a change to an existing one.
    void badInput()
    {
        // The order of the set-up matters: the files are written first, then the folder is listed,
        // then the program runs. Whatever is in the second listing and not in the first comes from
        // the program.
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, code);
        QFETCH(QString, message);

        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.json"));
        if (!input.isNull())
            write(in, input);
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        write(out, "kept");
        // The anchors replace an argument only when it is exactly FILE. A row that names FILE
        // twice gets the same path in both places.
        args.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), in);
        const QStringList before = entries(dir.path());

        // The input also goes to standard input, which serves the rows that name "-"; rows that
        // name a file ignore it.
        const Run run = gstz(args << QStringLiteral("-o") << out, input, dir.path());
        QCOMPARE(run.code, code);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err.count('\n'), 1);
        const QString line = QString::fromUtf8(run.err).trimmed();
        QVERIFY2(QRegularExpression(message).match(line).hasMatch(), qPrintable(line));
        // The listing catches a leftover beside the output under any name, such as a temporary
        // file that was not removed.
        QCOMPARE(entries(dir.path()), before);
        QCOMPARE(contents(out), QByteArray("kept"));
    }

    // Each row names a target in a folder that unwritableOutput builds afresh, and the system's
    // reason expected for it. The targets lead to different failures: a missing folder, a
    // directory, a file used as a folder, links that go nowhere or round in a circle, a dead
    // socket and missing permissions.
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
        QTest::newRow("link into no such directory")
                << QStringLiteral("to-missing") << noSuch << false;
        QTest::newRow("link to itself")
                << QStringLiteral("loop") << QStringLiteral("Too many levels of symbolic links")
                << false;
        QTest::newRow("socket nobody listens on")
                << QStringLiteral("dead.sock") << QStringLiteral("Connection refused") << false;
        // Three rows end in the same reason by different ways: a folder that takes no new name, a
        // link leading into that folder, and an existing file that may not be written.
        QTest::newRow("read-only directory") << QStringLiteral("ro/out.xml") << denied << true;
        QTest::newRow("link into a read-only directory")
                << QStringLiteral("to-ro") << denied << true;
        QTest::newRow("read-only file") << QStringLiteral("readonly.xml") << denied << true;
        // The file itself may be written, yet the run fails: the new content goes first into a
        // temporary file in the same folder, and that folder takes no new entries. The message
        // names the folder, not the file, as the place of the problem.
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
        // Root passes the permission checks, so the write would succeed and the expected message
        // would never appear.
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
        // Must be written while the folder still accepts new entries; the folder's own permissions
        // are taken away further down.
        write(dir.filePath(QStringLiteral("ro/kept.xml")), "kept");
        // The file stays writable so that the folder's permissions are the one obstacle in its
        // row.
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("ro/kept.xml")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                              | QFile::WriteOther));
        QVERIFY(QFile::setPermissions(
                ro, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        // Else the temporary directory could not be removed.
        const auto writable = qScopeGuard([&] {
            // The guard is declared after the temporary directory and so runs before it is
            // destroyed. It also runs when a check below returns from the function early.
            QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        write(dir.filePath(QStringLiteral("kept.xml")), "kept");
        write(dir.filePath(QStringLiteral("readonly.xml")), "kept");
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("readonly.xml")),
                                      QFile::ReadOwner | QFile::ReadOther));
        // The link's text is relative and is resolved from the folder the link is in. The folder
        // "missing" is never made, so following the link fails as naming the path directly does.
        QVERIFY(QFile::link(QStringLiteral("missing/out.xml"),
                            dir.filePath(QStringLiteral("to-missing"))));
        QVERIFY(QFile::link(QStringLiteral("ro/new.xml"), dir.filePath(QStringLiteral("to-ro"))));
        // The link names itself, so following it never arrives and the system gives up with its
        // error for too many links.
        QVERIFY(QFile::link(QStringLiteral("loop"), dir.filePath(QStringLiteral("loop"))));
        // 0 is boundSocket's success value for a socket that is closed again.
        QCOMPARE(boundSocket(dir.filePath(QStringLiteral("dead.sock")), false), 0);
#endif
        // Taken after all files, links and the socket are in place; from here on nothing may
        // appear or vanish.
        const QStringList before = entries(dir.path());
        // The message gives the folder by its real path, which differs from the temporary
        // directory's name when a link lies on the way to it. The target itself is reported as it
        // was typed.
        reason.replace(QStringLiteral("DIR"), QFileInfo(dir.path()).canonicalFilePath());

        const Run run =
                gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), dir.filePath(target)});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err.count('\n'), 1);
        // Checked before the exact comparison so that a wrong beginning shows the whole message
        // that was printed.
        QVERIFY2(run.err.startsWith("gstz: cannot write " + dir.filePath(target).toUtf8() + ": "),
                 run.err.constData());
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("gstz: cannot write %1: %2\n").arg(dir.filePath(target), reason));
        QCOMPARE(entries(dir.path()), before);
        QCOMPARE(entries(dir.filePath(QStringLiteral("sub"))), QStringList());
#ifdef Q_OS_UNIX
        // Three more places are looked at besides the folder itself: the subfolders, where a
        // temporary file could be left, the contents of files that had to stay, and the type of
        // the socket.
        QCOMPARE(entries(ro), QStringList({QStringLiteral("kept.xml")}));
        for (const char *name : {"kept.xml", "readonly.xml", "ro/kept.xml"})
            QCOMPARE(contents(dir.filePath(QLatin1String(name))), QByteArray("kept"));
        QCOMPARE(typeOf(dir.filePath(QStringLiteral("dead.sock"))), mode_t(S_IFSOCK));
#endif
    }

#ifdef Q_OS_UNIX
    // A file the system makes up gives a reason, not "No such file or directory".
    void systemFile()
    {
        // This file exists but cannot be replaced through its folder. An ordinary user is stopped
        // by the file's permissions; root gets past them and is stopped where the temporary file
        // should be created, hence the two expected messages.
        const QString version = QStringLiteral("/proc/version");
        if (!QFile::exists(version))
            QSKIP("no /proc");
        // Read before and after the run, so the last check does not depend on what this system's
        // text is.
        const QByteArray before = contents(version);
        const Run run = gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), version});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QByteArray());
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
        // The first three columns describe the disk and the size of the output. "refuses" names a
        // step that fails although the data fitted, and is used by the preloaded rows alone.
        QTest::addColumn<bool>("mount"); // a real small file system, else the preloaded one
        QTest::addColumn<int>("parts"); // of the input, for the output's size
        QTest::addColumn<int>("free"); // bytes the disk takes; -1 for all
        QTest::addColumn<QString>("refuses"); // fsync or close: the step that fails instead
        QTest::addColumn<bool>("toStdout"); // the output redirected onto the disk, not -o
        // The same four cases run in both forms, so an environment that cannot mount still covers
        // them.
        for (const bool mount : {true, false}) {
            const char *how = mount ? "small file system, " : "preloaded, ";
            // A lambda's deduced return type drops references, and the row object QTest::newRow
            // refers to must not be copied. Returning its address and dereferencing it at the call
            // keeps the stream operators on the original row.
            const auto row = [&](const char *name) {
                return &QTest::newRow(qPrintable(QLatin1String(how) + QLatin1String(name)));
            };
            *row("no page free") << mount << 3 << 0 << QString() << false;
            *row("one page free") << mount << 100 << 4096 << QString() << false;
            *row("output larger than the free space")
                    << mount << 1000 << 16384 << QString() << false;
            *row("standard output, one page free") << mount << 100 << 4096 << QString() << true;
        }
        // Here -1 leaves the space unlimited: the data is accepted and the failure comes only when
        // it is flushed or the file is closed. A program that checked its writes alone would
        // report success.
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

        // The input lives in a folder of its own, so it takes no space on the small disk and the
        // listing of the output folder is not mixed with it.
        QTemporaryDir inputs;
        const QString in = inputs.filePath(QStringLiteral("in.json"));
        // At about 110 bytes a part, 100 parts give some 11000 bytes for 4096 free ones, and 1000
        // parts some 110000 for 16384. The output is thus larger than the space by a wide margin,
        // whatever the rest of the document adds.
        write(in, exampleWithParts(parts));
        SmallDisk disk;
        QTemporaryDir plain;
        QString folder = plain.path();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (mount) {
            // The skips come before anything is written to the disk, and also keep a failed mount
            // from testing an ordinary folder with plenty of space.
            if (!runAsRoot())
                QSKIP("mounting a file system needs root; the preloaded rows test the same");
            if (!disk.mounted())
                QSKIP("mount -t tmpfs refused (a container without CAP_SYS_ADMIN?); the "
                      "preloaded rows test the same");
            folder = disk.path();
        } else {
            env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FULLDISK_LIBRARY));
            // The sanitizer's run time need not come first for this preload.
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS"))
                               + QStringLiteral(":verify_asan_link_order=0"));
            // Each variable is set only when its row asks for it: -1 leaves the space unset, an
            // empty text the refusing step.
            if (free >= 0)
                env.insert(QStringLiteral("QUELVO_DISK_FREE"), QString::number(free));
            if (!refuses.isEmpty())
                env.insert(QStringLiteral("QUELVO_DISK_REFUSES"), refuses);
        }
        const QString out = folder + QStringLiteral("/out.xml");
        // 400 bytes of old content, long enough that a partial overwrite would be visible.
        const QByteArray old = QByteArray("old ").repeated(100);
        // Written before the disk is filled. Its space is then already taken when leave() measures
        // what is available, and the promised number of free bytes is what the program really
        // finds.
        write(out, old);
        if (mount)
            QVERIFY(disk.leave(free));
        // On the mounted disk this listing includes the filler file; it has to come after leave()
        // or the later comparison would fail.
        const QStringList before = entries(folder);

        QProcess process;
        process.setProcessEnvironment(env);
        QStringList args {QStringLiteral("xml"), in};
        // Append opens the file without emptying it, as the shell's ">>" does. The program does
        // not know the file's name here and can only write to the stream it was given.
        if (toStdout)
            process.setStandardOutputFile(out, QIODevice::Append);
        else
            args << QStringLiteral("-o") << out;
        process.start(QStringLiteral(GSTZ_PROGRAM), args);
        QVERIFY(process.waitForFinished(60000));
        // QProcess gives a meaningful exit code only after a normal end, so a crash is ruled out
        // first.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // One pattern serves both forms: "%1" becomes either the file's name or the words "to
        // standard output".
        QCOMPARE(err,
                 QStringLiteral("gstz: cannot write %1: No space left on device\n")
                         .arg(toStdout ? QStringLiteral("to standard output") : out));
        QCOMPARE(process.exitCode(), 1);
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
        // The shell sets the limit and then replaces itself with the program, which inherits it.
        // This test's own process has no such limit and can write the input freely.
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.json"));
        // The parts alone come to about 11000 bytes, nearly three times the limit of 4096.
        write(in, exampleWithParts(100));
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        write(out, "old");
        const QStringList before = entries(dir.path());
        // ulimit -f counts blocks of 512 bytes: 4096 bytes, the output is about 11000.
        const Run run = gstz({QStringLiteral("-c"), QStringLiteral("ulimit -f 8 && exec \"$@\""),
                              QStringLiteral("sh"), QStringLiteral(GSTZ_PROGRAM),
                              QStringLiteral("xml"), in, QStringLiteral("-o"), out},
                             {}, {}, QStringLiteral("/bin/sh"));
        // An empty standard error here would mean that the signal for exceeding the limit ended
        // the program before it could report anything.
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("gstz: cannot write %1: File too large\n").arg(out));
        QCOMPARE(run.code, 1);
        QCOMPARE(entries(dir.path()), before);
        QCOMPARE(contents(out), QByteArray("old"));
    }
    // A replaced file keeps its mode, set-id and sticky bits included, and (as root, who may
    // give a file away) its owner and group; a new file gets what the umask leaves of 0666.
    void replacedKeepsModeAndOwner_data()
    {
        // Modes are written in octal. Rows marked as given away and the read-only row are skipped
        // unless the test runs as root.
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
        QTest::newRow("new file") << -1 << false;
    }
    void replacedKeepsModeAndOwner()
    {
        QFETCH(int, mode);
        QFETCH(bool, givenAway);
        // An ordinary user can neither give a file to another owner nor write one with mode 0444.
        if ((givenAway || mode == 0444) && !runAsRoot())
            QSKIP("only root may write a read-only file or one given away");
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        const QByteArray name = QFile::encodeName(out);
        struct stat status;
        // The branch either prepares a file with the row's mode or computes the mode a new file
        // should get, so the checks after the run are the same for both.
        if (mode >= 0) {
            write(out, "old");
            if (givenAway)
                QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
            // Changing a file's owner can clear its set-user-id and set-group-id bits, so in the
            // other order the row 06750 would start without them.
            QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0); // after chown, which clears
            // Confirms the starting point: a file system that drops special bits fails here and
            // not as a fault of the conversion.
            QCOMPARE(::stat(name.constData(), &status), 0);
            QCOMPARE(int(status.st_mode & 07777), mode);
        } else {
            // The process can learn its umask only by setting another one, so it is set to 0 and
            // put back at once, with no file created in between. A mask of 022 gives 0666 & ~022 =
            // 0644.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = int(0666 & ~mask);
        }
        // A file not given away belongs to the effective user and group of this process, which the
        // program inherits.
        const uid_t owner = givenAway ? 65534 : ::geteuid();
        const gid_t group = givenAway ? 65534 : ::getegid();

        const Run run = gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), out});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);
        QCOMPARE(contents(out), gstz({QStringLiteral("xml"), example}).out);
        QCOMPARE(::stat(name.constData(), &status), 0);
        // Compared as octal text, so a failure prints "4755" and not its decimal value.
        QCOMPARE(QString::number(status.st_mode & 07777, 8), QString::number(mode, 8));
        QCOMPARE(status.st_uid, owner);
        QCOMPARE(status.st_gid, group);
    }

    // A standard stream closed by the caller gives the system's reason, and no file opened
    // later takes its place.
    void closedStandardStream_data()
    {
        // The redirection is shell text: ">&-" closes standard output and "<&-" closes standard
        // input before the program starts. The row for input names "-", so that the closed stream
        // is the one read.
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
        // With sh -c, the first argument after the script becomes $0 and the rest become "$@". The
        // word "sh" fills the first place, so that the program's path and its arguments arrive
        // complete in "$@", without any need for quoting them.
        const Run run = gstz({QStringLiteral("-c"), QStringLiteral("exec \"$@\" ") + redirection,
                              QStringLiteral("sh"), QStringLiteral(GSTZ_PROGRAM),
                              QStringLiteral("xml"), input},
                             {}, {}, QStringLiteral("/bin/sh"));
        QCOMPARE(QString::fromUtf8(run.err), message);
        QCOMPARE(run.code, 1);
    }
#endif

    // The device accepts being opened and refuses each write for lack of space. The failure thus
    // appears only when output is written, and it must still turn into exit code 1 and not be lost
    // at the end of the program.
    void fullStandardOutput()
    {
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(GSTZ_PROGRAM), {QStringLiteral("xml"), example});
        // The limit is in milliseconds; a program that hangs fails the test after a minute instead
        // of blocking the whole run.
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().startsWith("gstz: cannot write to standard output"));
    }

    // Uses the long form of the option and an existing file. The last check shows that the
    // temporary file is gone after a success too, since out.json stands alone in the folder.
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

    // The output is given as a bare name and resolved from the working directory, while the input
    // is given by its full path, so the two arguments never look alike although they mean one
    // file.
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
        // A copy of the example is converted, since the run overwrites its own input.
        write(in, contents(example));
#ifdef Q_OS_UNIX
        QVERIFY(QFile::link(QStringLiteral("in.json"), dir.filePath(QStringLiteral("link.json"))));
#endif
        const Run run =
                gstz({QStringLiteral("json"), in, QStringLiteral("-o"), output}, {}, dir.path());
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        // The expected bytes come from the untouched example. Opening the output for writing
        // before reading would have emptied the input, and the run would have failed or written
        // something else.
        QCOMPARE(contents(in), gstz({QStringLiteral("json"), example}).out);
#ifdef Q_OS_UNIX
        // In the row with the link, the content went into the file it names; the link was not
        // replaced by a regular file.
        QCOMPARE(typeOf(dir.filePath(QStringLiteral("link.json"))), mode_t(S_IFLNK));
#endif
    }

#ifdef Q_OS_UNIX
    // Each target reaches a file by a different chain of links. The second column gives the place
    // where the content has to arrive, relative to the fresh directory.
    void linkFollowed_data()
    {
        QTest::addColumn<QString>("target"); // the -o name in a directory holding real.xml
        QTest::addColumn<QString>("file"); // the regular file written
        QTest::newRow("link") << QStringLiteral("link") << QStringLiteral("real.xml");
        QTest::newRow("link to a link") << QStringLiteral("link2") << QStringLiteral("real.xml");
        QTest::newRow("relative link in a linked directory")
                << QStringLiteral("linked/up") << QStringLiteral("real.xml");
        QTest::newRow("link to a name not there yet")
                << QStringLiteral("dangling") << QStringLiteral("sub/new.xml");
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
        // mkpath makes both levels at once; the nested folder is what gives ".." in a link's text
        // a different meaning from its place in the target's name.
        QVERIFY(base.mkpath(QStringLiteral("sub/deeper")));
        write(dir.filePath(QStringLiteral("real.xml")), "old");
        // A mode that differs from what a new file gets under the usual umask, so that keeping it
        // is distinguishable from creating the file anew.
        QCOMPARE(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("real.xml"))).constData(),
                         0640),
                 0);
        // Two traces: "linked/up" goes to sub/deeper/up, whose "../../real.xml" climbs from
        // sub/deeper back to the top and reaches real.xml. "dangling-via" holds
        // "linked/../new.xml": linked leads to sub/deeper, its parent is sub, so the file is
        // sub/new.xml. Shortening "linked/.." as text would wrongly put new.xml at the top.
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
        // The pair holds the link's name first, while QFile::link takes what the link points to
        // first, hence the reversed order.
        for (const auto &link : links)
            QVERIFY(QFile::link(link.second, dir.filePath(link.first)));
        const QStringList before = entries(dir.path());

        const Run run =
                gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), dir.filePath(target)});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(contents(dir.filePath(file)), gstz({QStringLiteral("xml"), example}).out);
        // typeOf does not follow links, so this says that the place itself holds a regular file
        // and not another link.
        QCOMPARE(typeOf(dir.filePath(file)), mode_t(S_IFREG));
        for (const auto &link : links) {
            QCOMPARE(typeOf(dir.filePath(link.first)), mode_t(S_IFLNK));
            // The text is compared as well as the type: a link removed and made again with an
            // absolute target would pass the type check alone.
            QCOMPARE(linkText(dir.filePath(link.first)), QFile::encodeName(link.second));
        }
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(dir.filePath(file)).constData(), &status), 0);
        // The new file in sub has no earlier mode to keep, so the mode is checked for the replaced
        // file alone.
        if (file == QLatin1String("real.xml"))
            QCOMPARE(status.st_mode & 07777, mode_t(0640));
        QCOMPARE(entries(dir.path()), before);
        // The folder sub gains new.xml in the rows that create it and nothing in the others.
        // "deeper" sorts before "new.xml", the order entries() returns.
        QCOMPARE(entries(dir.filePath(QStringLiteral("sub"))),
                 QStringList({QStringLiteral("deeper")})
                         + (file == QLatin1String("sub/new.xml") ? QStringList {"new.xml"}
                                                                 : QStringList()));
    }

    // The rows cross two kinds of node with two ways of naming it, directly and through a link.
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
        // For the socket, listening is enough: the system completes a connection into the waiting
        // queue before anyone accepts it. The program can therefore connect, write and end while
        // this test is still waiting for it to finish.
        if (socket) {
            reader = boundSocket(node);
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(node).constData(), 0600), 0);
            // Opened without blocking, because a read-only open of a pipe otherwise waits for a
            // writer that has not been started yet. With a reader present, the program's own open
            // for writing succeeds at once.
            reader = ::open(QFile::encodeName(node).constData(), O_RDONLY | O_NONBLOCK);
        }
        QVERIFY2(reader >= 0, std::strerror(errno));
        // Covers the early returns of the checks below; the listening socket or the pipe's reading
        // end stays open until then, which also keeps the data in the pipe after the writer has
        // gone.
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
            // The listening socket was made non-blocking just before, so a program that never
            // connected gives -1 here and a failed check, not a test that waits for ever.
            const int connection = ::accept(reader, nullptr, nullptr);
            QVERIFY2(connection >= 0, std::strerror(errno));
            got = drain(connection);
            ::close(connection);
        } else {
            got = drain(reader);
        }
        // Reading after the program ended gives the complete output, which must equal what plain
        // standard output carries.
        QCOMPARE(got, gstz({QStringLiteral("xml"), example}).out);
        QCOMPARE(typeOf(node), mode_t(socket ? S_IFSOCK : S_IFIFO));
        QCOMPARE(typeOf(dir.filePath(QStringLiteral("link"))), mode_t(S_IFLNK));
        QCOMPARE(entries(dir.path()), before);
    }

    // The message column holds NODE where the path belongs, because the temporary directory is not
    // known until the test runs.
    void deviceNodeKept_data()
    {
        QTest::addColumn<int>("minor"); // of major 1, the memory devices
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("like /dev/null") << 3 << 0 << QString();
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
        // Some file systems are mounted so that device files on them cannot be opened. The flag is
        // asked for first, because the run would then fail for a reason that has nothing to do
        // with the program.
        struct statvfs fileSystem;
        QCOMPARE(::statvfs(QFile::encodeName(dir.path()).constData(), &fileSystem), 0);
        if (fileSystem.f_flag & ST_NODEV)
            QSKIP("the temporary directory is on a file system that opens no devices");
        const QString node = dir.filePath(QStringLiteral("node"));
        const dev_t device = makedev(1, unsigned(minor));
        // Even root may be refused, for instance inside a container, so a failure skips the test
        // with the system's reason.
        if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, device) != 0)
            QSKIP(qPrintable(
                    QStringLiteral("mknod: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))));

        const Run run = gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), node});
        QCOMPARE(run.code, code);
        QCOMPARE(QString::fromUtf8(run.err), message.replace(QStringLiteral("NODE"), node));
        // lstat shows the node itself. Its type and its device number together prove that the
        // original node is still there and not a regular file or another device.
        struct stat status;
        QCOMPARE(::lstat(QFile::encodeName(node).constData(), &status), 0);
        QVERIFY(S_ISCHR(status.st_mode));
        QCOMPARE(status.st_rdev, device);
        QCOMPARE(entries(dir.path()), QStringList({QStringLiteral("node")}));
    }
#endif

    // The warning column is the complete standard error without its line feed, and "written" a
    // piece of the XML that shows what became of the value.
    void warningsPassedOn_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QByteArray>("written");

        // The written piece has <BS> directly after <GewSt1D_BS>: the value "12a" was read as
        // empty and its element left out, while the umlaut and the leading zero of the other
        // fields are kept.
        QTest::newRow("number that does not convert") << QByteArray(
                R"({"E21": {"Version": 2020, "GewSt1D_BS_Array": [)"
                R"({"Gemeinde": {"value": "12a"}, "BS": {"E4101002": {"value": "Fürth"}, )"
                R"("E4101103": {"value": "09563000"}}}]}})")
                                                      << QStringLiteral(
                                                                 "warning: "
                                                                 "E21.GewSt1D_BS_Array[1].Gemeinde:"
                                                                 " "
                                                                 "\"12a\" is no whole number in "
                                                                 "decimal digits: read as empty")
                                                      << QByteArray(
                                                                 "<GewSt1D_BS><BS><E4101002>Fürth</"
                                                                 "E4101002><E4101103>09563000</"
                                                                 "E4101103></BS></GewSt1D_BS>");
        // Builds six items for a list that keeps five. The names run from Zerl1 to Zerl5 and the
        // sixth starts over, since (6 - 1) % 5 + 1 is 1; the figures run from 1 to 6.
        QByteArray six;
        for (int i = 1; i <= 6; ++i)
            six += QByteArray(i > 1 ? "," : "") + "{\"Zerlegungsmassstab\": {\"value\": \"Zerl"
                    + QByteArray::number((i - 1) % 5 + 1) + "\"}, \"E4100911\": {\"value\": \""
                    + QByteArray::number(i) + "\"}}";
        // The expected piece has the item with figure 5 directly before the end of the list, which
        // shows that the sixth was dropped and the fifth kept.
        QTest::newRow("more scales than the limit")
                << QByteArray(R"({"E21": {"Version": 2020, "GewSt1D": {"Ang_Zerl": {"Abweichung": )"
                              R"({"Zerl_Array": [)"
                              + six + "]}}}}}")
                << QStringLiteral(
                           "warning: E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[6]: 6 items; "
                           "at most 5 are kept: item 6 is dropped")
                << QByteArray("<Zerlegungsmassstab>Zerl5</Zerlegungsmassstab><E4100911>5</"
                              "E4100911></Zerl></Abweichung>");
    }

    // With --lenient, what is lost is reported once, by its finding, in place of the library's
    // own warning.
    void warningsPassedOn()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, warning);
        QFETCH(QByteArray, written);
        const Run run = gstz(
                {QStringLiteral("xml"), QStringLiteral("--lenient"), QStringLiteral("-")}, input);
        QCOMPARE(run.code, 0);
        // The whole of standard error is compared, so a second report of the same loss in other
        // words would fail.
        QCOMPARE(QString::fromUtf8(run.err), warning + QLatin1Char('\n'));
        QVERIFY2(run.out.contains(written), run.out.constData());
    }

    // ---- checking: gstz check, the strict converter, --lenient, the template, fields --------

    // Each wrong document: the paths gstz check prints, its exit code and that of gstz xml,
    // which refuses it (findings on standard error, no output file) unless --lenient.
    void checkAndConvert_data()
    {
        // The exit codes used in these rows are 0 for no finding, 3 for findings and 1 for input
        // that cannot be read as a declaration. The two columns differ where the root is at fault:
        // check lists that as a finding, while the conversion cannot start.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("paths"); // of the lines gstz check prints, in order
        QTest::addColumn<int>("checkCode");
        QTest::addColumn<int>("xmlCode");

        // Adds the version and the enclosing braces; the content passed in must be complete
        // members whose own braces are balanced.
        const auto doc = [](const QByteArray &content) {
            return "{\"E21\": {\"Version\": 2020, " + content + "}}";
        };
        QTest::newRow("clean") << doc(R"("Vorsatz": {"AbsPlz": {"value": "01067"}})")
                               << QStringList() << 0 << 0;
        QTest::newRow("misspelled key")
                << doc(R"("GewSt1D": {"Ang_Zerl": {"Abweichng": {}}})")
                << QStringList({"E21.GewSt1D.Ang_Zerl.Abweichng"}) << 3 << 3;
        QTest::newRow("list without _Array")
                << doc(R"("GewSt1D_BS": [{"Gemeinde": {"value": "1"}}])")
                << QStringList({"E21.GewSt1D_BS"}) << 3 << 3;
        // The paths are not in the order of the input: StNr is written last here but reported
        // first. The expected list follows the order in which the program reports.
        QTest::newRow("leaf as text, number, null, true")
                << doc(R"("Vorsatz": {"AbsName": "M", "AbsStr": 1, "AbsOrt": null, "StNr": true})")
                << QStringList({"E21.Vorsatz.StNr", "E21.Vorsatz.AbsName", "E21.Vorsatz.AbsStr",
                                "E21.Vorsatz.AbsOrt"})
                << 3 << 3;
        QTest::newRow("list as object") << doc(R"("GewSt1D_BS_Array": {})")
                                        << QStringList({"E21.GewSt1D_BS_Array"}) << 3 << 3;
        // Positions in paths count from 1, so [1] is the first item. The finding for Mitwirk comes
        // first although that object stands last in the input.
        QTest::newRow("fraction, text, enumeration, date")
                << doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "600000.5"}, "BS": )"
                       R"({"Zerl_MS": {"Zerl_Array": [{"Zerlegungsmassstab": {"value": 1}, )"
                       R"("E4101003": {"value": "12a"}}]}}}], "GewSt1D": {"Mitwirk": )"
                       R"({"E4103519": {"value": "15.3.21"}}})")
                << QStringList({"E21.GewSt1D.Mitwirk.E4103519", "E21.GewSt1D_BS_Array[1].Gemeinde",
                                "E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[1]."
                                "Zerlegungsmassstab",
                                "E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[1].E4101003"})
                << 3 << 3;
        // Six empty items, of which only the place beyond the limit of five is reported; an empty
        // item is not a finding in itself.
        QTest::newRow("sixth scale")
                << doc(R"("GewSt1D_BS_Array": [{"BS": {"Zerl_MS": {"Zerl_Array": )"
                       R"([{}, {}, {}, {}, {}, {}]}}}])")
                << QStringList({"E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[6]"}) << 3 << 3;
        // One row for three rules on size and sign: a text of six characters for a five-digit
        // code, a text that is too long, and a figure below zero.
        QTest::newRow("postal code, long text, negative figure")
                << doc(R"("Vorsatz": {"AbsPlz": {"value": "010677"}}, "GewSt1D_BS_Array": )"
                       R"([{"Gemeinde": {"value": "1"}, "BS": {"E4101002": )"
                       R"({"value": "Eine Gemeinde mit einem sehr langen )"
                       R"(Namen ..."}, "PersG_EU": {"E4101008": {"value": "-3"}}}}])")
                << QStringList({"E21.Vorsatz.AbsPlz", "E21.GewSt1D_BS_Array[1].BS.E4101002",
                                "E21.GewSt1D_BS_Array[1].BS.PersG_EU.E4101008"})
                << 3 << 3;
        // The root: a finding for check, the reading error it always was for xml.
        QTest::newRow("no E21") << QByteArray(R"({"E22": {}})") << QStringList({"E22", "E21"}) << 3
                                << 1;
        QTest::newRow("E21 empty")
                << QByteArray(R"({"E21": {}})") << QStringList({"E21"}) << 3 << 1;
        QTest::newRow("version 2019")
                << QByteArray(R"({"E21": {"Version": 2019}})") << QStringList({"E21"}) << 3 << 1;
        // No paths are expected and the code is 1: an array or broken JSON gives no document in
        // which a finding could have a place.
        QTest::newRow("array") << QByteArray(R"([{"E21": {}}])") << QStringList() << 1 << 1;
        QTest::newRow("no JSON") << QByteArray("{") << QStringList() << 1 << 1;
    }

    // One input goes through check, the strict conversion, the lenient one and both languages. The
    // English text output of check is the reference that the later outputs are compared with line
    // by line.
    void checkAndConvert()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, paths);
        QFETCH(int, checkCode);
        QFETCH(int, xmlCode);

        const Run check = gstz({QStringLiteral("check"), QStringLiteral("-")}, input);
        QCOMPARE(check.code, checkCode);
        QStringList printed;
        for (const QByteArray &line : check.out.split('\n')) {
            // The path ends at the first ": " of a line. The split also gives an empty piece after
            // the last line feed, which is passed over.
            if (!line.isEmpty())
                printed.append(QString::fromUtf8(line.left(line.indexOf(": "))));
        }
        QCOMPARE(printed, paths);
        // With code 1 the reason goes to standard error, so silence is required in the other cases
        // only.
        if (checkCode != 1)
            QCOMPARE(check.err, QByteArray());

        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        const Run xml = gstz(
                {QStringLiteral("xml"), QStringLiteral("-"), QStringLiteral("-o"), out}, input);
        QCOMPARE(xml.code, xmlCode);
        // The file must exist after a success and must not exist after a refusal, which one
        // comparison says for both.
        QCOMPARE(QFile::exists(out), xmlCode == 0);
        if (xmlCode == 3) {
            QCOMPARE(xml.err, check.out); // the same lines, on standard error
            QCOMPARE(gstz({QStringLiteral("json"), QStringLiteral("-")}, input).code, 3);
            // --lenient converts as before, each finding once as a warning and nothing else.
            const Run lenient =
                    gstz({QStringLiteral("xml"), QStringLiteral("--lenient"), QStringLiteral("-")},
                         input);
            QCOMPARE(lenient.code, 0);
            QVERIFY(lenient.out.startsWith("<?xml"));
            // The lenient run's standard error is computed from check's output: every finding
            // once, in the same order, with "warning: " before it.
            QByteArray expected;
            for (const QByteArray &line : check.out.split('\n')) {
                if (!line.isEmpty())
                    expected += "warning: " + line + '\n';
            }
            QCOMPARE(lenient.err, expected);
        }

        // In German: the same places and exit code, every message translated; --json keeps
        // the English kinds and paths and carries the German messages.
        const QString german = QStringLiteral("de_DE.UTF-8");
        // The input is still passed on standard input; the working directory is left at its
        // default to reach the last two parameters.
        const Run deutsch = gstz({QStringLiteral("check"), QStringLiteral("-")}, input, {},
                                 QStringLiteral(GSTZ_PROGRAM), german);
        QCOMPARE(deutsch.code, check.code);
        const QList<QByteArray> englishLines = check.out.split('\n');
        const QList<QByteArray> germanLines = deutsch.out.split('\n');
        // Line numbers can only be matched up when both languages print the same number of lines,
        // so this is checked before the loop.
        QCOMPARE(germanLines.size(), englishLines.size());
        for (int i = 0; i < englishLines.size(); ++i) {
            if (englishLines.at(i).isEmpty())
                continue;
            // Takes the path together with the ": " after it, two characters. What follows is the
            // message, which must differ from the English one.
            const QByteArray path = englishLines.at(i).left(englishLines.at(i).indexOf(": ") + 2);
            QVERIFY(germanLines.at(i).startsWith(path));
            QVERIFY2(germanLines.at(i) != englishLines.at(i), englishLines.at(i).constData());
            QVERIFY2(!TestUtil::hasEnglish(QString::fromUtf8(germanLines.at(i).mid(path.size()))),
                     germanLines.at(i).constData());
        }
        // Runs check --json in the given language and returns its list of findings. An output that
        // is no JSON gives an empty list, which the comparison of sizes then reports, unless both
        // languages fail alike.
        const auto findings = [&](const QString &lang) {
            return QJsonDocument::fromJson(gstz({QStringLiteral("check"), QStringLiteral("--json"),
                                                 QStringLiteral("-")},
                                                input, {}, QStringLiteral(GSTZ_PROGRAM), lang)
                                                   .out)
                    .object()
                    .value("findings")
                    .toArray();
        };
        const QJsonArray englishJson = findings(QStringLiteral("C.UTF-8"));
        const QJsonArray germanJson = findings(german);
        QCOMPARE(germanJson.size(), englishJson.size());
        for (int i = 0; i < englishJson.size(); ++i) {
            QCOMPARE(germanJson[i]["kind"], englishJson[i]["kind"]);
            QCOMPARE(germanJson[i]["path"], englishJson[i]["path"]);
            const QString message = germanJson[i]["message"].toString();
            QVERIFY2(message != englishJson[i]["message"].toString(), qPrintable(message));
            // The lines of the text form, where the input could be read.
            if (i < germanLines.size() && !germanLines.at(i).isEmpty())
                QVERIFY(germanLines.at(i).endsWith(": " + message.toUtf8()));
        }
        // Only rows that are refused for findings have warnings to translate.
        if (xmlCode == 3) {
            const Run lenient =
                    gstz({QStringLiteral("xml"), QStringLiteral("--lenient"), QStringLiteral("-")},
                         input, {}, QStringLiteral(GSTZ_PROGRAM), german);
            QVERIFY(lenient.err.startsWith("Warnung: "));
        }
    }

    // A JSON file saved as UTF-16 or UTF-32 with its byte order mark reads as its text.
    void unicodeJson_data()
    {
        // Width is the number of bytes in a unit and "little" says that the lowest byte comes
        // first. The four rows are all the combinations.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("little");
        QTest::newRow("UTF-16LE") << 2 << true;
        QTest::newRow("UTF-16BE") << 2 << false;
        QTest::newRow("UTF-32LE") << 4 << true;
        QTest::newRow("UTF-32BE") << 4 << false;
    }
    // Encodes the example by hand, unit by unit, and expects the same XML as from the UTF-8 file,
    // so the expected result does not depend on a text codec.
    void unicodeJson()
    {
        QFETCH(int, width);
        QFETCH(bool, little);
        // U+FEFF in front becomes the byte order mark once it is encoded like the rest, from which
        // the reader can tell the encoding.
        const QString text = QChar(0xfeff) + QString::fromUtf8(contents(example));
        QByteArray encoded;
        // Appends one unit as "width" bytes. For U+FEFF with width 2 this gives FF FE when the low
        // byte comes first and FE FF otherwise; with width 4 and the low byte first it gives FF FE
        // 00 00.
        const auto put = [&](uint unit) {
            for (int b = 0; b < width; ++b)
                encoded += char(unit >> (8 * (little ? b : width - 1 - b)));
        };
        // A QString holds UTF-16 units, so a character beyond U+FFFF passes as its two halves,
        // which is right for UTF-16. UTF-32 needs whole characters, which toUcs4 puts together.
        if (width == 2) {
            for (const QChar c : text)
                put(c.unicode());
        } else {
            for (const uint c : text.toUcs4())
                put(c);
        }
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.json"));
        write(in, encoded);
        const Run run = gstz({QStringLiteral("xml"), in});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, gstz({QStringLiteral("xml"), example}).out);
    }

    // check --json prints the shape of its findings whatever the outcome; the exit code tells.
    void checkAsJsonWhenUnreadable_data()
    {
        // An empty path means that the failure has no place in the document. The XML row has one,
        // the element left open when the wrong end tag came.
        QTest::addColumn<QString>("file"); // "-" reads the input below
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        QTest::newRow("JSON that does not parse") << QStringLiteral("-") << QByteArray("{\"E21\":")
                                                  << QStringLiteral("NotWellFormed") << QString();
        QTest::newRow("XML that does not parse")
                << QStringLiteral("-")
                << QByteArray("<E21 version=\"2020\" xmlns=\"http://finkonsens.de/elster/"
                              "elstererklaerung/gewstz/e21/v2020\"><Vorsatz></E21>")
                << QStringLiteral("NotWellFormed") << QStringLiteral("E21.Vorsatz");
        QTest::newRow("no such file") << QStringLiteral("/nonexistent/in.json") << QByteArray()
                                      << QStringLiteral("Unreadable") << QString();
    }
    // A caller that parses the output gets a list with one finding even where nothing could be
    // read, so it does not need a second way to learn the reason.
    void checkAsJsonWhenUnreadable()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, input);
        QFETCH(QString, kind);
        QFETCH(QString, path);
        const Run run = gstz({QStringLiteral("check"), QStringLiteral("--json"), file}, input);
        QCOMPARE(run.code, 1);
        QCOMPARE(run.err.count('\n'), 1);
        const QJsonArray findings =
                QJsonDocument::fromJson(run.out).object().value("findings").toArray();
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings[0]["kind"].toString(), kind);
        QCOMPARE(findings[0]["path"].toString(), path);
        // The message is what the one line of standard error says.
        const QByteArray message = findings[0]["message"].toString().toUtf8();
        // The message must not be empty, because every line ends with an empty text followed by a
        // line feed and the check would then prove nothing.
        QVERIFY2(!message.isEmpty() && run.err.endsWith(message + '\n'), run.err.constData());
    }

    // summary does not check, but says that there are findings and where to see them.
    void summaryHintsAtFindings_data()
    {
        // The hints differ in grammar between one finding and several: "1 finding ... it" and "2
        // findings ... them". The command suggested ends with "-", the name the input was given
        // by.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("hint");
        QTest::newRow("a misspelt top-level key")
                << QByteArray("{\"E21\": {\"Version\": 2020, \"Vorsatzz\": {}}}")
                << QByteArray("gstz: <stdin> has 1 finding, which the summary does not show; see "
                              "it with: gstz check -\n");
        // The two findings arise at different stages: the unknown key X while reading and the
        // six-digit postal code when the finished tree is examined. The number counts both.
        QTest::newRow("findings of the reading and of the tree")
                << QByteArray("{\"E21\": {\"Version\": 2020, \"X\": 1, \"Vorsatz\": {\"AbsPlz\":"
                              " {\"value\": \"123456\"}}}}")
                << QByteArray("gstz: <stdin> has 2 findings, which the summary does not show; see "
                              "them with: gstz check -\n");
        QTest::newRow("none") << QByteArray("{\"E21\": {\"Version\": 2020}}") << QByteArray();
    }
    // The hint goes to standard error and leaves the exit code at 0, so a script that reads the
    // summary is not disturbed by findings.
    void summaryHintsAtFindings()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, hint);
        const Run run = gstz({QStringLiteral("summary"), QStringLiteral("-")}, input);
        QCOMPARE(run.err, hint);
        QCOMPARE(run.code, 0);
        QVERIFY(!run.out.isEmpty());
    }

    // Looks closely at one finding, its path, its kind and a message that lists the permitted
    // names, and then at the result for a document without any.
    void checkAsJson()
    {
        const Run run =
                gstz({QStringLiteral("check"), QStringLiteral("--json"), QStringLiteral("-")},
                     R"({"E21": {"Version": 2020, "Vorsatz": {"Vorgang": {"value": "X"}}}})");
        QCOMPARE(run.code, 3);
        const QJsonArray findings =
                QJsonDocument::fromJson(run.out).object().value("findings").toArray();
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings[0]["path"].toString(), QStringLiteral("E21.Vorsatz.Vorgang"));
        QCOMPARE(findings[0]["kind"].toString(), QStringLiteral("BadEnumeration"));
        QVERIFY(findings[0]["message"].toString().contains("Veranlagung"));

        const Run clean = gstz({QStringLiteral("check"), QStringLiteral("--json"), example});
        QCOMPARE(clean.code, 0);
        // Compares the complete object: the key "findings" is there with an empty list, so a
        // reader need not treat a missing key as a case of its own.
        QCOMPARE(QJsonDocument::fromJson(clean.out).object(),
                 QJsonObject({{"findings", QJsonArray()}}));
        QCOMPARE(gstz({QStringLiteral("check"), example}).out, QByteArray());
    }

    // A clean document converts byte-identically with and without --lenient.
    void lenientKeepsCleanOutput_data()
    {
        // The three rows are the forms of output the option could influence.
        QTest::addColumn<QStringList>("args");
        QTest::newRow("xml") << QStringList({QStringLiteral("xml"), example});
        QTest::newRow("xml --pretty")
                << QStringList({QStringLiteral("xml"), QStringLiteral("--pretty"), example});
        QTest::newRow("json") << QStringList({QStringLiteral("json"), example});
    }

    void lenientKeepsCleanOutput()
    {
        QFETCH(QStringList, args);
        const Run strict = gstz(args);
        // The operator changes args itself, so the strict run has to come first; afterwards the
        // list carries the option.
        const Run lenient = gstz(args << QStringLiteral("--lenient"));
        QCOMPARE(strict.code, 0);
        QCOMPARE(lenient.code, 0);
        QCOMPARE(lenient.out, strict.out);
        QCOMPARE(strict.err, QByteArray());
        QCOMPARE(lenient.err, QByteArray());
    }

    // The template leaves numbers empty: read back unchanged it gives no finding and no element.
    void templateLeaksNoValue()
    {
        // An empty number field could easily be written as 0 and then be read back as a figure
        // somebody entered. The test follows the untouched template through json, check and xml to
        // show that no such value appears.
        const Run run = gstz({QStringLiteral("json"), QStringLiteral("--template")});
        QCOMPARE(run.code, 0);
        QVERIFY(!run.out.contains("\"value\": \"0\""));
        const QJsonObject vorsatz =
                QJsonDocument::fromJson(run.out).object().value("E21")["Vorsatz"].toObject();
        QCOMPARE(vorsatz["Zeitraum"].toObject(), QJsonObject({{"alias", ""}, {"value", ""}}));
        QCOMPARE(gstz({QStringLiteral("check"), QStringLiteral("-")}, run.out).code, 0);
        const Run xml = gstz({QStringLiteral("xml"), QStringLiteral("-")}, run.out);
        QCOMPARE(xml.code, 0);
        // The namespace is followed at once by "/>", so the root element has no children at all.
        QVERIFY2(xml.out.contains("v2020\"/>"), xml.out.constData()); // an empty E21
    }

    // The text and the JSON form are compared entry by entry: line i of the text belongs to field
    // i of the list. That rests on both having the same order and number, and the number is
    // checked first.
    void fields()
    {
        const Run text = gstz({QStringLiteral("fields")});
        QCOMPARE(text.code, 0);
        QVERIFY(text.out.contains("E21.Vorsatz.AbsPlz  <E21/Vorsatz/AbsPlz>  "
                                  "[Sender's postal code]  code of digits; "
                                  "minLength 5, maxLength 5  -- Postal code of the sender: five "
                                  "digits, written with leading zeros.\n"));
        QVERIFY(text.out.contains("E21.Vorsatz.Vorgang  <E21/Vorsatz/Vorgang>  [Procedure]  "
                                  "enumeration; "
                                  "Veranlagung = 01, "
                                  "Veranlagung_und_Festsetzung_von_Vorauszahlungen = 04  -- "
                                  "Procedure: "));
        const Run json = gstz({QStringLiteral("fields"), QStringLiteral("--json")});
        QCOMPARE(json.code, 0);
        const QJsonArray all = QJsonDocument::fromJson(json.out).object().value("fields").toArray();
        // One line feed for each field, so a meaning broken over several lines would also be
        // caught here.
        QCOMPARE(all.size(), text.out.count('\n'));
        // Every path has its meaning, the same in both forms.
        const QList<QByteArray> lines = text.out.split('\n');
        for (int i = 0; i < all.size(); ++i) {
            const QJsonObject field = all.at(i).toObject();
            const QString meaning = field.value("meaning").toString();
            QVERIFY2(meaning.size() > 10, qPrintable(field.value("path").toString()));
            // The meaning must be the end of the line, so nothing may follow it there, and the
            // text form may not shorten it.
            QVERIFY2(QString::fromUtf8(lines.at(i)).endsWith(QStringLiteral("  -- ") + meaning),
                     lines.at(i).constData());
            // And its label, the report's: in the text in the user's language, in English here.
            const QString label = field.value("label").toString();
            // An empty label is excluded explicitly, because a search for empty brackets could
            // otherwise succeed.
            QVERIFY2(!label.isEmpty() && lines.at(i).contains("  [" + label.toUtf8() + "]  "),
                     lines.at(i).constData());
        }
        QCOMPARE(gstz({QStringLiteral("fields"), QStringLiteral("FILE")}).code, 2);
    }

    // These are mistakes in the command line: a missing file, and options that exist but belong to
    // another command.
    void checkUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("check without file") << QStringList({QStringLiteral("check")});
        QTest::newRow("lenient for check")
                << QStringList({QStringLiteral("check"), QStringLiteral("--lenient"), example});
        QTest::newRow("json for xml")
                << QStringList({QStringLiteral("xml"), QStringLiteral("--json"), example});
    }

    // Code 2 separates a wrong command line from input with findings, which gives 3, and the one
    // line keeps the message from turning into the whole help text.
    void checkUsage()
    {
        QFETCH(QStringList, args);
        const Run run = gstz(args);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.err.count('\n'), 1);
    }

    // The phrase "3 findings" ties the help text to the exit code the tests above rely on.
    void helpNamesExitCodes()
    {
        const Run help = gstz({QStringLiteral("--help")});
        for (const char *word : {"check FILE", "fields", "--lenient", "--json", "3 findings"})
            QVERIFY2(help.out.contains(word), word);
    }

    // The usage line and the help read in one language: no English word of the usage line
    // under German, the commands' arguments and the options' values named in German.
    void usageInGerman()
    {
        // Compares the first line of the help in both languages exactly, then makes sure that none
        // of the English words is left in the German one.
        const QString german = QStringLiteral("de_DE.UTF-8");
        const Run english = gstz({QStringLiteral("--help")});
        const Run deutsch =
                gstz({QStringLiteral("--help")}, {}, {}, QStringLiteral(GSTZ_PROGRAM), german);
        QCOMPARE(deutsch.code, 0);
        const QString program = QStringLiteral(GSTZ_PROGRAM);
        const QString usage = QString::fromUtf8(english.out.left(english.out.indexOf('\n')));
        const QString aufruf = QString::fromUtf8(deutsch.out.left(deutsch.out.indexOf('\n')));
        QCOMPARE(usage, QStringLiteral("Usage: %1 [options] command FILE").arg(program));
        QCOMPARE(aufruf, QStringLiteral("Aufruf: %1 [Optionen] Befehl DATEI").arg(program));
        // The program's path is removed first, since its parts could stand in both lines.
        // "[options] command FILE" then splits at everything that is no word character, giving
        // Usage, options, command and FILE.
        const QStringList words = QString(usage).remove(program).split(
                QRegularExpression(QStringLiteral("\\W+")), Qt::SkipEmptyParts);
        // The word boundaries let a longer word of the other language pass: "Optionen" contains
        // "option", but "options" as a whole word is not in it.
        for (const QString &word : words)
            QVERIFY2(!aufruf.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))),
                     qPrintable(word));
        for (const char *text : {"xml DATEI", "diff A B", "json --template", "--output <Datei>",
                                 "--from <Form>", "  Befehl ", "  DATEI ", "Referenztexte"})
            QVERIFY2(deutsch.out.contains(text), text);
        QVERIFY(!deutsch.out.contains("FILE"));
        QVERIFY(english.out.contains("reference texts: English in every language"));
        // Qt's parser says a wrong option in German too.
        const Run wrong = gstz({QStringLiteral("--bogus")}, {}, {}, program, german);
        // A wrong option keeps its exit code in every language; what changes is the sentence.
        QCOMPARE(wrong.code, 2);
        QVERIFY2(wrong.err.startsWith("gstz: Unbekannte Option"), wrong.err.constData());
    }

    // A finding says what is wrong and names what the field is, in English and in German.
    void messagesSayWhatIsWrong_data()
    {
        // The path column is compared with the same text in both languages, since paths are not
        // translated; each row gives the message after it twice.
        QTest::addColumn<QByteArray>("content"); // of "E21", or an XML document
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("a day that does not exist")
                << QByteArray(R"("GewSt1D": {"Mitwirk": {"E4103519": {"value": "31.02.2021"}}})")
                << "E21.GewSt1D.Mitwirk.E4103519"
                << "\"31.02.2021\" has the form dd.MM.yyyy, but there is no such day: read as "
                   "empty"
                << "\"31.02.2021\" hat die Form TT.MM.JJJJ, doch diesen Tag gibt es nicht: als "
                   "leer gelesen";
        QTest::newRow("a date not of the form")
                << QByteArray(R"("GewSt1D": {"Mitwirk": {"E4103519": {"value": "15.3.2021"}}})")
                << "E21.GewSt1D.Mitwirk.E4103519"
                << "\"15.3.2021\" is no date of the form dd.MM.yyyy (such as 15.03.2021): read "
                   "as empty"
                << "\"15.3.2021\" ist kein Datum der Form TT.MM.JJJJ (wie 15.03.2021): als leer "
                   "gelesen";
        // The text is quoted in the message because the number read from it looks correct: 010677
        // becomes 10677, which has the required five digits. Reporting the number would hide what
        // is wrong with the input.
        QTest::newRow("a postal code with a zero too many")
                << QByteArray(R"("Vorsatz": {"AbsPlz": {"value": "010677"}})")
                << "E21.Vorsatz.AbsPlz"
                << "\"010677\" has 6 characters; a postal code has 5 digits, and the number read "
                   "from it is written as 5 digits"
                << "\"010677\" hat 6 Zeichen; eine Postleitzahl hat 5 Ziffern, und die daraus "
                   "gelesene Zahl wird mit 5 Ziffern geschrieben";
        // Here the number itself has too many digits, so the message gives it without quotes
        // together with the range allowed.
        QTest::newRow("a postal code too long")
                << QByteArray(R"("GewSt1D_BS_Array": [{"BS": {"E4101009": {"value": "123456"}}}])")
                << "E21.GewSt1D_BS_Array[1].BS.E4101009"
                << "123456 has 6 digits; a postal code has exactly 5 (0 to 99999)"
                << "123456 hat 6 Ziffern; eine Postleitzahl hat genau 5 (0 bis 99999)";
        QTest::newRow("a year too long")
                << QByteArray(R"("Vorsatz": {"Zeitraum": {"value": "20200"}})")
                << "E21.Vorsatz.Zeitraum"
                << "20200 has 5 digits; a year has exactly 4 (0 to 9999)"
                << "20200 hat 5 Ziffern; eine Jahreszahl hat genau 4 (0 bis 9999)";
        QTest::newRow("the one name of a yes code")
                << QByteArray(R"("GewSt1D_BS_Array": [{"BS": {"E4101301": {"value": "Nein"}}}])")
                << "E21.GewSt1D_BS_Array[1].BS.E4101301"
                << "\"Nein\" is not Ja, the only name here: read as empty"
                << "\"Nein\" ist nicht Ja, der einzige Name, der hier gilt: als leer gelesen";
        QTest::newRow("one of several names")
                << QByteArray(R"("Vorsatz": {"Rueckuebermittlung": {"Bescheid": {"value": "J"}}})")
                << "E21.Vorsatz.Rueckuebermittlung.Bescheid"
                << "\"J\" is none of the names Ja, Nein: read as empty"
                << "\"J\" ist keiner der Namen Ja, Nein: als leer gelesen";
        // In XML the field holds its code and not its name. The name is understood all the same
        // and read as the code it stands for, which the message says, while a wrong name in JSON
        // is read as empty.
        QTest::newRow("the one code of a yes code, in XML")
                << QByteArray("<E21 version=\"2020\" xmlns=\"http://finkonsens.de/elster/"
                              "elstererklaerung/gewstz/e21/v2020\"><GewSt1D_BS><BS><E4101301>Ja"
                              "</E4101301></BS></GewSt1D_BS></E21>")
                << "E21.GewSt1D_BS_Array[1].BS.E4101301"
                << "'Ja' is not 1, the only code here: read as its code 1"
                << "'Ja' ist nicht 1, der einzige Code, der hier gilt: als der zugehörige Code 1 "
                   "gelesen";
        // The raw string passes the backslash on unchanged, so it is the JSON parser that turns
        // the escape into the control character. Positions count from 1: the letter M is character
        // 1.
        QTest::newRow("a character XML cannot carry")
                << QByteArray(R"("Vorsatz": {"AbsName": {"value": "M\u0001"}})")
                << "E21.Vorsatz.AbsName"
                << "the text holds U+0001 at character 2, which XML 1.0 cannot carry: left out of "
                   "the XML"
                << "der Text enthält an Stelle 2 das Zeichen U+0001, das in XML 1.0 nicht zulässig "
                   "ist: im XML weggelassen";
    }

    void messagesSayWhatIsWrong()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, path);
        QFETCH(QString, english);
        QFETCH(QString, german);
        // A row that begins with '<' is a complete XML document and is used as it is; anything
        // else is wrapped as members of E21.
        const QByteArray input = content.startsWith('<')
                ? content
                : "{\"E21\": {\"Version\": 2020, " + content + "}}";
        const Run check = gstz({QStringLiteral("check"), QStringLiteral("-")}, input);
        QCOMPARE(check.code, 3);
        // The line feed at the end is part of the search, so the message must finish the line.
        // Other findings for the same input are allowed.
        QVERIFY2(check.out.contains((path + QStringLiteral(": ") + english + '\n').toUtf8()),
                 check.out.constData());
        const Run deutsch = gstz({QStringLiteral("check"), QStringLiteral("-")}, input, {},
                                 QStringLiteral(GSTZ_PROGRAM), QStringLiteral("de_DE.UTF-8"));
        QVERIFY2(deutsch.out.contains((path + QStringLiteral(": ") + german + '\n').toUtf8()),
                 deutsch.out.constData());
    }

    // ---- figures and keys: nothing lost or changed without its finding ----------------------

    // Each row: the findings gstz check --json reports (kind@path), its exit code, that of the
    // strict gstz xml, and a text the lenient conversion writes (empty: none asked for).
    void figuresAndKeys_data()
    {
        // Each finding is written as kind@path, which leaves out the wording and lets one list
        // cover both what was found and where.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<int>("checkCode");
        QTest::addColumn<int>("xmlCode");
        QTest::addColumn<QByteArray>("written");

        const auto doc = [](const QByteArray &content) {
            return "{\"E21\": {\"Version\": 2020, " + content + "}}";
        };
        // Builds a document with one municipality and one scale and puts the given text in as its
        // figure, so rows can vary the figure alone.
        const auto figure = [&](const QByteArray &value) {
            return doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "1"}, "BS": {"Zerl_MS": )"
                       R"({"Zerl_Array": [{"Zerlegungsmassstab": {"value": "Zerl1"}, )"
                       R"("E4101003": {"value": ")"
                       + value + R"("}}]}}}])");
        };
        const QString zerl = QStringLiteral("E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[1]");
        // The value is larger than 2147483647, the most a signed 32-bit integer holds. It must
        // come out unchanged and without a finding.
        QTest::newRow("3000000000") << figure("3000000000") << QStringList() << 0 << 0
                                    << QByteArray("<E4101003>3000000000</E4101003>");
        // The figure is reported for having one digit too many, but the lenient conversion still
        // writes all twelve digits and does not cut the number.
        QTest::newRow("12 digits in an 11-digit figure")
                << figure("123456789012") << QStringList {"Digits@" + zerl + ".E4101003"} << 3 << 3
                << QByteArray("<E4101003>123456789012</E4101003>");
        QTest::newRow("12 digits in a 12-digit figure")
                << doc(R"("GewSt1D": {"Ang_Zerl": {"P29NR2": {"E4100921": {"value": )"
                       R"("123456789012"}}}})")
                << QStringList() << 0 << 0 << QByteArray("<E4100921>123456789012</E4100921>");
        // When a key is given twice the later value counts, as the written 2 shows. The finding is
        // needed because the first value is lost without a trace in the output.
        QTest::newRow("a figure's value twice")
                << doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "1"}, )"
                       R"("BS": {"Zerl_MS": {"Zerl_Array": [{)"
                       R"("Zerlegungsmassstab": {"value": "Zerl1"}, "E4101003": {"value": "1", )"
                       R"("value": "2"}}]}}}])")
                << QStringList {"Duplicate@" + zerl + ".E4101003"} << 3 << 3
                << QByteArray("<E4101003>2</E4101003>");
        // (Keys holding objects given twice are the library test's: Qt 5's parser leaks the
        // earlier object, which the sanitizer build reports in the converter.)
        QTest::newRow("the version twice")
                << QByteArray(R"({"E21": {"Version": 2020, "Version": 2020}})")
                << QStringList {"Duplicate@E21.Version"} << 3 << 3 << QByteArray();
        // The literal is split in two because a hexadecimal escape takes in every hex digit that
        // follows: "\xa0" directly before "3000" would be read as one long escape.
        QTest::newRow("a figure padded with a no-break space")
                << figure("\xc2\xa0"
                          "3000000000")
                << QStringList {"BadNumber@" + zerl + ".E4101003"} << 3 << 3 << QByteArray();
        // The figure is written although it lacks its scale: the item in the XML contains the
        // figure's element alone, and the finding names the field that is missing.
        QTest::newRow("a figure without its scale") << doc(
                R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "1"}, )"
                R"("BS": {"Zerl_MS": {"Zerl_Array": [{)"
                R"("Zerlegungsmassstab": {"value": "None"}, "E4101003": {"value": "9"}}]}}}])")
                                                    << QStringList {"Missing@" + zerl
                                                                    + ".Zerlegungsmassstab"}
                                                    << 3 << 3
                                                    << QByteArray("<Zerl><E4101003>9</E4101003></"
                                                                  "Zerl>");
        // The path names the second item, [2], so the first use of a scale is accepted and the
        // repetition is what gets reported.
        QTest::newRow("a scale twice")
                << doc(R"("GewSt1D_BS_Array": [{"Gemeinde": {"value": "1"}, )"
                       R"("BS": {"Zerl_MS": {"Zerl_Array": [)"
                       R"({"Zerlegungsmassstab": {"value": "Zerl1"}}, )"
                       R"({"Zerlegungsmassstab": {"value": "Zerl1"}}]}}}])")
                << QStringList {"Duplicate@E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[2]"
                                ".Zerlegungsmassstab"}
                << 3 << 3 << QByteArray();
        // The number has the right length, so this is a different kind of finding from the next
        // row, where a digit is missing. The value is written as given and not corrected.
        QTest::newRow("an identification number, one digit wrong")
                << doc(R"("Vorsatz": {"ID": {"value": "86095742718"}})")
                << QStringList {"Implausible@E21.Vorsatz.ID"} << 3 << 3
                << QByteArray("<ID>86095742718</ID>");
        // Ten digits are filled up with a zero on the left to eleven, so what is written differs
        // from the input; the finding makes that visible.
        QTest::newRow("an identification number of ten digits")
                << doc(R"("Vorsatz": {"IDEhefrau": {"value": "1234567890"}})")
                << QStringList {"Digits@E21.Vorsatz.IDEhefrau"} << 3 << 3
                << QByteArray("<IDEhefrau>01234567890</IDEhefrau>");
        QTest::newRow("a valid identification number")
                << doc(R"("Vorsatz": {"ID": {"value": "12345678995"}})") << QStringList() << 0 << 0
                << QByteArray("<ID>12345678995</ID>");
        // The same filling turns 20 into 0020, a year nobody is likely to have meant, and the
        // finding reports it as out of range.
        QTest::newRow("a period of two digits")
                << doc(R"("Vorsatz": {"Zeitraum": {"value": "20"}})")
                << QStringList {"Range@E21.Vorsatz.Zeitraum"} << 3 << 3
                << QByteArray("<Zeitraum>0020</Zeitraum>");
        // The counterpart of doc for XML input: it adds the root element with its version and
        // namespace around the content.
        const auto xml = [](const QByteArray &content) {
            return "<E21 version=\"2020\" xmlns=\"http://finkonsens.de/elster/elstererklaerung/"
                   "gewstz/e21/v2020\">"
                    + content + "</E21>";
        };
        QTest::newRow("XML: the name for a code")
                << xml("<Vorsatz><Vorgang>Veranlagung</Vorgang></Vorsatz>")
                << QStringList {"BadEnumeration@E21.Vorsatz.Vorgang"} << 3 << 3
                << QByteArray("<Vorgang>01</Vorgang>");
        // Line feeds and blanks around the text are removed, leaving "Dresden", and the removal is
        // reported as a finding.
        QTest::newRow("XML: a text over indented lines")
                << xml("<GewSt1D_BS><Gemeinde>1</Gemeinde><BS><E4101002>\n        Dresden\n      "
                       "</E4101002></BS>"
                       "</GewSt1D_BS>")
                << QStringList {"UnexpectedText@E21.GewSt1D_BS_Array[1].BS.E4101002"} << 3 << 3
                << QByteArray("<E4101002>Dresden</E4101002>");
        // With the attribute the leading blank is meant to be there, so it is kept in the output
        // and nothing is reported.
        QTest::newRow("XML: xml:space preserve")
                << xml("<GewSt1D_BS><Gemeinde>1</Gemeinde><BS><E4101002 xml:space=\"preserve\"> "
                       "Dresden</E4101002></BS>"
                       "</GewSt1D_BS>")
                << QStringList() << 0 << 0 << QByteArray("<E4101002> Dresden</E4101002>");
        QTest::newRow("XML: a figure of 12 digits in an 11-digit type")
                << xml("<GewSt1D_BS><Gemeinde>1</"
                       "Gemeinde><BS><Zerl_MS><Zerl><Zerlegungsmassstab>Zerl1</"
                       "Zerlegungsmassstab>"
                       "<E4101003>123456789012</E4101003></Zerl></Zerl_MS></BS></GewSt1D_BS>")
                << QStringList {"Digits@E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[1].E4101003"}
                << 3 << 3 << QByteArray("<E4101003>123456789012</E4101003>");
    }

    // The summary shows every figure the XML carries: one without its scale in a column of its
    // own, a scale named twice with both figures, each counted in the total.
    void summaryShowsEveryFigure()
    {
        // The first municipality has a figure under Zerl1 and one without a scale; the second has
        // two figures under Zerl1. The Zerl1 total is 600000 + 3000000000 + 5 = 3,000,600,005, and
        // the column without a scale comes to 300,000.
        const QByteArray input =
                R"({"E21": {"Version": 2020, "GewSt1D_BS_Array": [)"
                R"({"Gemeinde": {"value": "1"}, "BS": {"Zerl_MS": {"Zerl_Array": [)"
                R"({"Zerlegungsmassstab": {"value": "Zerl1"}, "E4101003": {"value": "600000"}},)"
                R"({"Zerlegungsmassstab": {"value": ""}, "E4101003": {"value": "300000"}}]}}},)"
                R"({"Gemeinde": {"value": "2"}, "BS": {"Zerl_MS": {"Zerl_Array": [)"
                R"({"Zerlegungsmassstab": {"value": "Zerl1"}, "E4101003": {"value": "3000000000"}},)"
                R"({"Zerlegungsmassstab": {"value": "Zerl1"}, "E4101003": {"value": "5"}}]}}}]}})";
        const Run run = gstz({QStringLiteral("summary"), QStringLiteral("-")}, input);
        QCOMPARE(run.code, 0);
        // Cuts the output at the table's heading, so the lines above it can change without
        // touching this test.
        const QByteArray table = run.out.mid(run.out.indexOf("Municipality parts"));
        // Blanks are compared too. The cell "3,000,000,000 + 5" is wider than its heading and sets
        // the width of the column, to which every other entry is aligned on the right.
        QCOMPARE(table,
                 QByteArray("Municipality parts (GewSt1D_BS): 2\n"
                            "  Gemeinde  E4101009  E4101002  E4101102  E4101103              Zerl1"
                            "  no scale\n"
                            "         1  -         -         -         -                   600,000"
                            "   300,000\n"
                            "         2  -         -         -         -         3,000,000,000 + 5"
                            "         -\n"
                            "     Total                                              3,000,600,005"
                            "   300,000\n"));
        const Run german = gstz({QStringLiteral("summary"), QStringLiteral("-")}, input, {},
                                QStringLiteral(GSTZ_PROGRAM), QStringLiteral("de_DE.UTF-8"));
        QVERIFY2(german.out.contains("  Nr.  Gemeinde  ohne Maßstab\n"), german.out.constData());
    }

    // Uses the rows of figuresAndKeys_data, which Qt Test finds by name although another test
    // stands between the two. Each row is run through check --json, the strict and lenient XML
    // conversion and the JSON conversion.
    void figuresAndKeys()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, found);
        QFETCH(int, checkCode);
        QFETCH(int, xmlCode);
        QFETCH(QByteArray, written);

        const Run check = gstz(
                {QStringLiteral("check"), QStringLiteral("--json"), QStringLiteral("-")}, input);
        QCOMPARE(check.code, checkCode);
        QStringList printed;
        const QJsonArray findings = QJsonDocument::fromJson(check.out)
                                            .object()
                                            .value(QStringLiteral("findings"))
                                            .toArray();
        // Brings the findings into the kind@path form of the rows, in the order reported.
        for (const QJsonValue &f : findings)
            printed.append(f[QStringLiteral("kind")].toString() + QLatin1Char('@')
                           + f[QStringLiteral("path")].toString());
        QCOMPARE(printed, found);

        const Run xml = gstz({QStringLiteral("xml"), QStringLiteral("-")}, input);
        QCOMPARE(xml.code, xmlCode);
        // A refusal prints one line for each finding, a success prints none. The findings counted
        // come from the JSON output of check, so the two commands must agree.
        QCOMPARE(xml.err.count('\n'), xmlCode == 3 ? findings.size() : 0);
        const Run lenient = gstz(
                {QStringLiteral("xml"), QStringLiteral("--lenient"), QStringLiteral("-")}, input);
        QCOMPARE(lenient.code, 0);
        // The lenient run succeeds for every row, with as many warnings as there are findings.
        QCOMPARE(lenient.err.count('\n'), findings.size());
        QVERIFY2(lenient.out.contains(written), lenient.out.constData());
        const Run json = gstz({QStringLiteral("json"), QStringLiteral("-")}, input);
        // The JSON conversion must refuse exactly the inputs the XML conversion refuses.
        QCOMPARE(json.code, xmlCode);
    }

    // ---- the system's failures: own streams, flushes, input bounds, signals, terminals ------

#ifdef Q_OS_UNIX
    // -o naming one of the process's own streams writes to it as standard output is written:
    // appended where the shell appends, the file behind it never replaced.
    void ownStreams_data()
    {
        // Each row combines a shell redirection onto log.txt with a name for -o that leads to the
        // same open stream, be it a device name, a descriptor's name, the file itself or a link to
        // it.
        QTest::addColumn<QString>("redirection"); // of the shell, in a folder holding log.txt
        QTest::addColumn<QString>("target"); // link.txt names log.txt
        QTest::newRow("/dev/stdout, appended")
                << QStringLiteral(">> log.txt") << QStringLiteral("/dev/stdout");
        QTest::newRow("/dev/stderr, appended")
                << QStringLiteral("2>> log.txt") << QStringLiteral("/dev/stderr");
        QTest::newRow("/dev/fd/1") << QStringLiteral(">> log.txt") << QStringLiteral("/dev/fd/1");
        // A descriptor beyond the three standard ones, which the shell opens and the program
        // inherits across exec.
        QTest::newRow("/dev/fd/3, a descriptor the shell opened")
                << QStringLiteral("3>> log.txt") << QStringLiteral("/dev/fd/3");
        QTest::newRow("/proc/self/fd/1")
                << QStringLiteral(">> log.txt") << QStringLiteral("/proc/self/fd/1");
        // No name of a stream here: the file is given as itself, and the program has to recognise
        // that its standard output already appends to it.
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
        // The inode number is kept from before the run. A file put in place by renaming would have
        // a new one, so equal numbers prove that the original file was written into.
        struct stat before;
        QCOMPARE(::stat(QFile::encodeName(log).constData(), &before), 0);
        const QStringList entriesBefore = entries(dir.path());

        // The redirection is part of the script and uses a relative name, so the working directory
        // has to be the fresh folder. See closedStandardStream for the role of "sh" among the
        // arguments.
        const Run run = gstz({QStringLiteral("-c"), QStringLiteral("exec \"$@\" ") + redirection,
                              QStringLiteral("sh"), QStringLiteral(GSTZ_PROGRAM),
                              QStringLiteral("xml"), example, QStringLiteral("-o"), target},
                             {}, dir.path(), QStringLiteral("/bin/sh"));
        QCOMPARE(run.code, 0);
        // The old line must still be there, before the output. Writing from the start of the file
        // or emptying it would destroy it.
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
        // Three names for standard output, which the shell closes before the program starts.
        QTest::addColumn<QString>("target");
        QTest::newRow("/dev/stdout") << QStringLiteral("/dev/stdout");
        QTest::newRow("/dev/fd/1") << QStringLiteral("/dev/fd/1");
        QTest::newRow("-") << QStringLiteral("-");
    }
    // The message must speak of standard output and not of the name typed after -o, so that the
    // same condition reads the same however the stream was named.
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
        // Both ways of creating the file are tried, since a temporary name is needed whether or
        // not the target exists.
        QTest::addColumn<bool>("replacing");
        QTest::newRow("new") << false;
        QTest::newRow("replaced") << true;
    }
    void longTargetName()
    {
        QFETCH(bool, replacing);
        QTemporaryDir dir;
        // 251 letters and the four characters of ".xml" make 255. Adding anything to this name for
        // the temporary file would exceed the limit, and creating it would fail.
        const QString name = QString(251, QLatin1Char('n')) + QStringLiteral(".xml");
        const QString out = dir.filePath(name);
        if (replacing)
            write(out, "old");
        const Run run = gstz({QStringLiteral("xml"), example, QStringLiteral("-o"), out});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);
        QCOMPARE(contents(out), gstz({QStringLiteral("xml"), example}).out);
        // The name must be complete in the folder: neither a shortened one nor the temporary one
        // is left.
        QCOMPARE(entries(dir.path()), QStringList({name}));
    }

    // `gstz report big | head` ends as a pipeline expects: by SIGPIPE, without a word; with
    // SIGPIPE ignored by the caller, who asks for the error, with the error.
    void brokenPipe_data()
    {
        // The trap is a piece of shell script put before the pipeline. A signal ignored by the
        // shell stays ignored in the programs it starts, which is how the second row reaches gstz.
        QTest::addColumn<QString>("trap");
        QTest::addColumn<int>("status"); // of gstz in the pipeline, as bash reports it
        QTest::addColumn<QByteArray>("message");
        // A shell reports a process ended by a signal as 128 plus the signal's number; with
        // SIGPIPE being 13 on Linux that is 141.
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
        // The size makes sure that the program is still writing when head has taken its 100 bytes
        // and gone. A page that fitted into the pipe would be written without an error.
        write(in, exampleWithParts(2000)); // a page far larger than a pipe holds
        // PIPESTATUS is a feature of bash and gives the status of the pipeline's first member,
        // where $? would give that of head. The output of head is discarded, so the number echoed
        // is all that arrives on standard output.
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
        // The failure comes after the new file has its final name, so unlike the other errors this
        // one leaves the new content in place. The exit code 4 lets a script tell it from an
        // output that was never written.
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        write(out, "old");
        QProcess process;
        process.setProcessEnvironment(preloaded({{ "QUELVO_DISK_REFUSES", "folder" }}));
        process.start(QStringLiteral(GSTZ_PROGRAM),
                      {QStringLiteral("xml"), example, QStringLiteral("-o"), out});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QStringLiteral("gstz: wrote %1, but could not make it durable: Input/output "
                                "error\n")
                         .arg(out));
        QCOMPARE(process.exitCode(), 4);
        // The new bytes are there, although the run did not end with 0.
        QCOMPARE(contents(out), gstz({QStringLiteral("xml"), example}).out);
        QCOMPARE(entries(dir.path()), QStringList({QStringLiteral("out.xml")}));
    }

    // A signal that ends the run while the output is being written takes the temporary file
    // with it; the process ends as the signal ends it, the old file stays.
    void signalWhileWriting_data()
    {
        // The three signals are the usual ways to end a program from outside: a request to
        // terminate, the keyboard and the closing of the terminal.
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalWhileWriting()
    {
        QFETCH(int, signal);
        // Asks for the current handling without changing it. An ignored signal stays ignored
        // across the start of a new program, and the run would then never end by it; nohup causes
        // this for SIGHUP, for example.
        struct sigaction inherited;
        ::sigaction(signal, nullptr, &inherited);
        if (inherited.sa_handler == SIG_IGN)
            QSKIP("the signal is ignored by this test's caller, and so by gstz");
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.xml"));
        write(out, "old");
        QProcess process;
        // Every write to a file waits for the signal.
        process.setProcessEnvironment(preloaded({{ "QUELVO_DISK_STALLS", "1" }}));
        process.start(QStringLiteral(GSTZ_PROGRAM),
                      {QStringLiteral("xml"), example, QStringLiteral("-o"), out});
        QVERIFY(process.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        // Waits until a second entry appears beside out.xml, looking every 5 milliseconds for at
        // most 30 seconds. Sending the signal earlier could hit the program before there is a
        // temporary file, and the test would pass without having tried anything.
        while (entries(dir.path()).size() < 2 && waited.elapsed() < 30000)
            QTest::qSleep(5);
        QCOMPARE(entries(dir.path()).size(), 2); // the temporary file beside out.xml
        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
        QVERIFY(process.waitForFinished(60000));
        // QProcess calls the end by a signal a crash and then gives the signal's number as exit
        // code. A program that caught the signal and left with an ordinary exit code would fail
        // here.
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(process.exitCode(), signal);
        // Both halves matter: the temporary file is gone and the old content is untouched.
        QCOMPARE(entries(dir.path()), QStringList({QStringLiteral("out.xml")}));
        QCOMPARE(contents(out), QByteArray("old"));
    }
#endif

#ifdef Q_OS_UNIX
    // Standard streams a parent made non-blocking (as event loops do) are waited for, not
    // failed: the input is read whole and the output written whole.
    void nonBlockingStreams()
    {
        // Starts the program with posix_spawn, because the test needs its own non-blocking pipes
        // as the child's standard streams. The parent then feeds and reads them in one poll loop.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("in.json"));
        const QByteArray input = exampleWithParts(2000); // larger than a pipe holds
        write(file, input);
        int in[2], out[2];
        // The flag for not blocking belongs to the open pipe end and is shared by its duplicates,
        // so the child's standard streams have it too. The close-on-exec flag belongs to the
        // descriptor: it keeps the original ends out of the child, while the copies made by dup2
        // do not carry it.
        QCOMPARE(::pipe2(in, O_NONBLOCK | O_CLOEXEC), 0);
        QCOMPARE(::pipe2(out, O_NONBLOCK | O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        const QByteArray program = GSTZ_PROGRAM;
        // The interface takes pointers to non-const characters for historical reasons, hence the
        // casts. The list has to end with a null pointer, and program must outlive the call.
        char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>("xml"),
                        const_cast<char *>("-"), nullptr};
        pid_t child = 0;
        // Passes this process's own environment on unchanged; an error is returned as the
        // function's value and not through errno.
        QCOMPARE(::posix_spawn(&child, program.constData(), &actions, nullptr, argv, environ), 0);
        // The child's ends are closed in this process next. If the parent kept the writing end of
        // the output pipe open, reading from it would never report the end of the data.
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
            // Once all input is sent, the second entry gets the descriptor -1, which poll ignores.
            // Otherwise the closed descriptor would be reported as an error in every round.
            pollfd watched[2] = {{out[0], POLLIN, 0},
                                 { sent < input.size() ? in[1] : -1,
                                   POLLOUT,
                                   0 }};
            // Nothing happening for a minute gives 0 and fails the test, so a program that stopped
            // reading or writing cannot hang it.
            QVERIFY(::poll(watched, 2, 60000) > 0);
            // Input has priority, and the continue leaves the output unread until everything is
            // sent. This cannot lock up as long as the program reads its whole input before it
            // writes more than a pipe holds.
            if (watched[1].revents) {
                const ssize_t size =
                        ::write(in[1], input.constData() + sent, size_t(input.size() - sent));
                QVERIFY2(size > 0, std::strerror(errno));
                // A write to a non-blocking pipe may take only part of the data, so the position
                // advances by what was accepted and the rest goes in later rounds.
                sent += size;
                // Closing the writing end is what tells the program that its input is complete.
                if (sent == input.size())
                    ::close(in[1]);
                continue;
            }
            if (watched[0].revents) {
                const ssize_t size = ::read(out[0], buffer, sizeof buffer);
                if (size > 0)
                    got.append(buffer, int(size));
                // Only 0 ends the loop, as it means that the child has closed its side. A failed
                // read leaves the loop running until the next poll.
                open = size != 0;
            }
        }
        ::close(out[0]);
        int status = 0;
        // Collects the child's status, without which it would remain as a zombie; it has already
        // closed its output at this point, so the wait is short.
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // The reference run reads the same document from the file, with ordinary blocking streams.
        QCOMPARE(got, gstz({QStringLiteral("xml"), file}).out);
    }

    // Input that cannot be a declaration is refused as soon as that is seen: beyond the limit
    // of its size, or at its first character; an empty one says so.
    void inputRefused_data()
    {
        // The message column continues after "gstz: NAME: ", where the name is filled in by the
        // test. Positions in these messages count bytes from 1.
        QTest::addColumn<QString>("file"); // "-": standard input, fed by the shell's "feed"
        QTest::addColumn<QByteArray>("input"); // for the file in.json when file is FILE
        QTest::addColumn<QString>("feed"); // a shell command for standard input, or none
        QTest::addColumn<QString>("message"); // a regular expression after "gstz: NAME: "
        QTest::addColumn<QString>("kind"); // of check --json's one finding

        // The braces are escaped because the text is used as a regular expression. The two
        // placeholders are the position and the value of the byte in two hexadecimal digits.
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
        // The blank, the line feed and the tab are skipped, which makes the zero byte number 4.
        // The length 6 is given because the literal contains that zero.
        QTest::newRow("a NUL after blanks")
                << file << QByteArray(" \n\t\0{}", 6) << QString()
                << noStart.arg(4).arg(QStringLiteral("00")) << notWellFormed;
        // A JSON document may be a single text, but a declaration has to be an object, so the
        // quote, 0x22, is refused as its first character.
        QTest::newRow("a text") << file << QByteArray("\"E21\"") << QString()
                                << noStart.arg(1).arg(QStringLiteral("22")) << notWellFormed;
        // The two bytes of the mark are counted, so the first byte after them is number 3,
        // although it is the first character's.
        QTest::newRow("UTF-16 with a NUL after its mark")
                << file << QByteArray("\xfe\xff\x00\x00\x00{", 6) << QString()
                << noStart.arg(3).arg(QStringLiteral("00")) << notWellFormed;
        // Three bytes of the mark and two blanks come first, which puts the zero at byte 6.
        QTest::newRow("a byte order mark and blanks, then a NUL")
                << file << QByteArray("\xef\xbb\xbf  \0", 6) << QString()
                << noStart.arg(6).arg(QStringLiteral("00")) << notWellFormed;
        QTest::newRow("an empty file")
                << file << QByteArray("") << QString() << empty << notWellFormed;
        QTest::newRow("/dev/null") << QStringLiteral("/dev/null") << QByteArray() << QString()
                                   << empty << notWellFormed;
        // White space without anything after it counts as empty, the same as a file of no bytes.
        QTest::newRow("blanks only")
                << file << QByteArray(" \r\n\t\n") << QString() << empty << notWellFormed;
        QTest::newRow("a byte order mark only")
                << file << QByteArray("\xef\xbb\xbf") << QString() << empty << notWellFormed;
        // The content alone would be accepted. The test enlarges this file afterwards, so that its
        // size is the one reason to refuse it.
        QTest::newRow("a file beyond the limit, a valid declaration first")
                << file << QByteArray("{\"E21\": {\"Version\": 2020}}") << QString() << tooLarge
                << QStringLiteral("Unreadable");
        // The brace passes the check of the first character, and "yes" then sends line feeds
        // without end, so the run finishes only if the reader stops at its limit.
        QTest::newRow("endless standard input, a '{' first")
                << QStringLiteral("-") << QByteArray() << QStringLiteral("{ printf '{'; yes ''; }")
                << tooLarge << QStringLiteral("Unreadable");
        // Blanks are looked at once each: 100 MB of them take as long as reading them.
        QTest::newRow("100 MB of blanks on standard input, then a NUL")
                << QStringLiteral("-") << QByteArray()
                << QStringLiteral("{ yes '' | head -c 100000000; printf '\\0'; }")
                << noStart.arg(100000001).arg(QStringLiteral("00")) << notWellFormed;
        // An endless stream that is wrong from its first byte. Reading it to the limit first would
        // give the message about the size instead.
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
        // FILE becomes a real path here; device names and "-" are used as they stand.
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
        // The name is escaped because the dots and slashes of a path would otherwise be read as
        // part of the pattern. Both placeholders are filled in a single call, so text inserted for
        // the first is not searched for the second.
        const QRegularExpression expected(
                QStringLiteral("^gstz: %1: %2\n$").arg(QRegularExpression::escape(name), message));
        // Each command reads the same way; an endless input is read once.
        QList<QStringList> commands {{ QStringLiteral("check"), QStringLiteral("--json"), file }};
        // Rows fed through a pipe run check alone: their input is long or endless, and reading it
        // for three commands would take three times as long.
        if (feed.isEmpty())
            commands << QStringList {QStringLiteral("xml"), file, QStringLiteral("-o"), out}
                     << QStringList {QStringLiteral("summary"), file};
        for (const QStringList &args : commands) {
            // With a feed the script is a pipeline, whose exit status is that of its last member,
            // the program. Without one the shell simply becomes the program.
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
                // The kind is matched as a pattern because the row with random data allows two.
                // The anchors keep a longer name from passing.
                QVERIFY2(QRegularExpression(QStringLiteral("^%1$").arg(kind))
                                 .match(findings[0]["kind"].toString())
                                 .hasMatch(),
                         qPrintable(findings[0]["kind"].toString()));
            } else {
                QCOMPARE(run.out, QByteArray());
            }
        }
        // Checked once after all commands; the xml command is the one that was told to write
        // there.
        QCOMPARE(contents(out), QByteArray("kept"));
    }
#endif

    // Items beyond a list's limit, dropped while reading, are a finding with their place and
    // number for every command that reads a document, never the library's raw warning; diff
    // never calls two such documents equal.
    void droppedItems_data()
    {
        // Each row gives the same declaration twice with seven scales in a list that keeps five.
        // The documents differ in the figure of the seventh, a place neither reading keeps.
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b"); // differs from a only in the seventh scale
        // The parameter is the seventh item's figure; the others carry their own number. json(7)
        // and json(8) therefore differ in one digit.
        const auto json = [](int last) {
            QByteArray scales;
            for (int i = 1; i <= 7; ++i)
                scales += QByteArray(i > 1 ? "," : "") + "{\"E4101003\": {\"value\": \""
                        + QByteArray::number(i == 7 ? last : i) + "\"}}";
            return "{\"E21\": {\"Version\": 2020, \"GewSt1D_BS_Array\": [{\"Gemeinde\": "
                   "{\"value\": \"1\"}, \"BS\": {\"Zerl_MS\": {\"Zerl_Array\": ["
                    + scales + "]}}}]}}";
        };
        const auto xml = [](int last) {
            QByteArray scales;
            for (int i = 1; i <= 7; ++i)
                scales += "<Zerl><E4101003>" + QByteArray::number(i == 7 ? last : i)
                        + "</E4101003></Zerl>";
            return "<E21 version=\"2020\" xmlns=\"http://finkonsens.de/elster/elstererklaerung/"
                   "gewstz/e21/v2020\"><GewSt1D_BS><Gemeinde>1</Gemeinde><BS><Zerl_MS>"
                    + scales + "</Zerl_MS></BS></GewSt1D_BS></E21>";
        };
        QTest::newRow("JSON") << json(7) << json(8);
        QTest::newRow("XML") << xml(7) << xml(8);
    }
    void droppedItems()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QTemporaryDir dir;
        const QString fileA = dir.filePath(QStringLiteral("a"));
        const QString fileB = dir.filePath(QStringLiteral("b"));
        write(fileA, a);
        write(fileB, b);
        // The path names the first item dropped, [6], and the message the range from there to the
        // last, 6 to 7.
        const QByteArray finding = "E21.GewSt1D_BS_Array[1].BS.Zerl_MS.Zerl_Array[6]: 7 items; "
                                   "at most 5 are kept: items 6 to 7 are dropped";
        // The word belongs to the library's own warning. It is searched for in both streams, since
        // either would show it to the user.
        const auto noRawWarning = [](const Run &run) {
            return !run.err.contains("Arraygrenze") && !run.out.contains("Arraygrenze");
        };

        const Run check = gstz({QStringLiteral("check"), fileA});
        QCOMPARE(check.code, 3);
        QVERIFY2(check.out.contains(finding + '\n'), check.out.constData());
        const Run xml = gstz({QStringLiteral("xml"), fileA});
        QCOMPARE(xml.code, 3);
        QVERIFY2(xml.err.contains(finding + '\n'), xml.err.constData());
        // summary and report still succeed and show what was kept, but say what is missing: the
        // summary on standard error, the report within its page.
        const Run summary = gstz({QStringLiteral("summary"), fileA});
        QCOMPARE(summary.code, 0);
        QVERIFY2(summary.err.startsWith("warning: " + finding + '\n'), summary.err.constData());
        const Run report = gstz({QStringLiteral("report"), fileA});
        QCOMPARE(report.code, 0);
        QVERIFY(report.out.contains("items 6 to 7 are dropped"));
        for (const Run *run : {&check, &xml, &summary, &report})
            QVERIFY2(noRawWarning(*run), run->err.constData());

        // The kept parts are equal, so there is no difference to print. The code is 3 and not 0,
        // because what was dropped may differ, and a script must not take the files for identical.
        const Run diff = gstz({QStringLiteral("diff"), fileA, fileB});
        QCOMPARE(diff.code, 3);
        QCOMPARE(diff.out, QByteArray());
        // The third placeholder appears twice and is filled in both places, once after each file's
        // name.
        QCOMPARE(QString::fromUtf8(diff.err),
                 QStringLiteral("warning: %1: %3\nwarning: %2: %3\n")
                         .arg(fileA, fileB, QString::fromUtf8(finding)));
        const Run diffJson = gstz({QStringLiteral("diff"), QStringLiteral("--json"), fileA, fileB});
        QCOMPARE(diffJson.code, 3);
        QCOMPARE(diffJson.err, QByteArray());
        const QJsonObject changes = QJsonDocument::fromJson(diffJson.out).object();
        // In the JSON form the warnings become "notes", without the word "warning", and standard
        // error stays silent, so a program reading the output gets everything from one place.
        QCOMPARE(changes.value("changes").toArray(), QJsonArray());
        QCOMPARE(changes.value("notes").toArray(),
                 QJsonArray({fileA + QStringLiteral(": ") + QString::fromUtf8(finding),
                             fileB + QStringLiteral(": ") + QString::fromUtf8(finding)}));
        // The same document on both sides still differs from nothing it can see, but its
        // comparison is incomplete: not "no change".
        QCOMPARE(gstz({QStringLiteral("diff"), fileA, fileA}).code, 3);
        QVERIFY(noRawWarning(diff) && noRawWarning(diffJson));
    }

    // Every control a terminal acts on, in a document's texts and keys, reaches no standard
    // stream of a command for a person raw: each is shown as its escape.
    void noControlReachesTheTerminal_data()
    {
        // The two formats are separate rows because XML can carry fewer control characters than
        // JSON, so the texts tested are not the same.
        QTest::addColumn<bool>("xml"); // else JSON
        QTest::newRow("JSON") << false;
        QTest::newRow("XML") << true;
    }
    void noControlReachesTheTerminal()
    {
        QFETCH(bool, xml);
        // XML 1.0 carries no C0 control but tab, line feed and carriage return.
        QString controls;
        // For JSON this adds the control characters below the blank except the line feed, which
        // the program's output itself uses between lines. For XML only the tab and the carriage
        // return are left.
        for (char16_t c = 0; c < 0x20; ++c) {
            if (c != u'\n' && (!xml || c == u'\t' || c == u'\r'))
                controls += QChar(c);
        }
        // Adds DEL and the controls from U+0080 to U+009F. XML 1.0 permits these as characters, so
        // they go into both formats.
        for (char16_t c = 0x7f; c <= 0x9f; ++c)
            controls += QChar(c);
        // These characters change the direction of the text that follows and can make a line look
        // different from what it contains.
        for (char16_t c : {0x202a, 0x202b, 0x202c, 0x202d, 0x202e, 0x2066, 0x2067, 0x2068, 0x2069})
            controls += QChar(c);
        const QString text = QStringLiteral("A") + controls + QStringLiteral("Z");
        // Returns a complete declaration with the name in one field. The JSON form also uses the
        // control text as an unknown key, so that it turns up in the path of a finding and not
        // only in a value.
        const auto document = [&](const QString &name) {
            if (xml) {
                QByteArray out;
                QXmlStreamWriter writer(&out);
                writer.writeStartElement(QStringLiteral("E21"));
                writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2020"));
                writer.writeDefaultNamespace(QStringLiteral(
                        "http://finkonsens.de/elster/elstererklaerung/gewstz/e21/v2020"));
                writer.writeStartElement(QStringLiteral("GewSt1D"));
                writer.writeStartElement(QStringLiteral("Allg"));
                writer.writeStartElement(QStringLiteral("Untern"));
                writer.writeTextElement(QStringLiteral("E4100301"), name);
                writer.writeEndDocument();
                // The writer leaves out what XML cannot carry; put the characters back.
                return out.replace(QStringLiteral("AZ").toUtf8(), text.toUtf8());
            }
            // Two members: the known field with its value, and the unknown key, whose empty object
            // is enough to be reported.
            QJsonObject untern {
                    {QStringLiteral("E4100301"), QJsonObject {{QStringLiteral("value"), name}}},
                    {text, QJsonObject()}}; // an unknown key, named in findings
            return QJsonDocument(
                           QJsonObject {
                                   {QStringLiteral("E21"),
                                    QJsonObject {
                                            {QStringLiteral("Version"), 2020},
                                            {QStringLiteral("GewSt1D"),
                                             QJsonObject {{QStringLiteral("Allg"),
                                                           QJsonObject {{QStringLiteral("Untern"),
                                                                         untern}}}}}}}})
                    .toJson();
        };
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a"));
        const QString b = dir.filePath(QStringLiteral("b"));
        write(a, document(xml ? QStringLiteral("AZ") : text));
        // The second file gets B for the letter before the first control character, so that diff
        // has a changed text to show. That character is the tab in XML and U+0000 in JSON, where
        // it stands in the file as an escape; the replacements for the two forms match
        // accordingly.
        write(b,
              document(xml ? QStringLiteral("AZ") : text)
                      .replace("AZ", "BZ")
                      .replace("A\t", "B\t")
                      .replace("A\\u0000", "B\\u0000"));
        // If none of the replacements had matched, the files would be equal and the diff runs
        // below would show no text at all.
        QCOMPARE(contents(b) == contents(a), false);

        // Each command and the streams it writes for a person.
        const QList<QPair<QStringList, bool>> runs {
                {{QStringLiteral("check"), a}, true},
                {{QStringLiteral("check"), QStringLiteral("--json"), a}, false},
                {{QStringLiteral("summary"), a}, true},
                {{QStringLiteral("diff"), a, b}, true},
                {{QStringLiteral("diff"), QStringLiteral("--json"), a, b}, false},
                {{QStringLiteral("xml"), a}, false},
                {{QStringLiteral("xml"), QStringLiteral("--lenient"), a}, false},
                {{QStringLiteral("json"), QStringLiteral("--lenient"), a}, false},
                {{QStringLiteral("report"), a}, false},
        };
        // The ranges are the ones put into the text above, with the line feed left out because
        // every line of output ends with it.
        static const QRegularExpression raw(
                QStringLiteral("[\\x{0}-\\x{9}\\x{b}-\\x{1f}\\x{7f}-\\x{9f}\\x{202a}-\\x{202e}\\x{"
                               "2066}-\\x{2069}]"));
        // The flag says whether standard output is meant for a person. For the forms read by
        // programs only standard error is examined, since their own escaping rules apply to the
        // output.
        for (const auto &[args, output] : runs) {
            const Run run = gstz(args);
            // Codes 1 and 2 would mean that the document was refused or the call was wrong, and
            // the output would then not contain the text under test. Findings and differences,
            // code 3, are expected.
            QVERIFY2(run.code >= 0 && run.code != 1 && run.code != 2, qPrintable(args.join(' ')));
            for (const QByteArray *stream : {output ? &run.out : nullptr, &run.err}) {
                if (!stream)
                    continue;
                const QRegularExpressionMatch found = raw.match(QString::fromUtf8(*stream));
                QVERIFY2(!found.hasMatch() && !stream->contains('\0'),
                         qPrintable(args.join(' ') + QStringLiteral(": U+")
                                    + QString::number(found.captured().isEmpty()
                                                              ? 0
                                                              : found.captured().at(0).unicode(),
                                                      16)));
            }
        }
        const Run summary = gstz({QStringLiteral("summary"), a});
        // The controls must be visible as escapes and not merely missing. One character from each
        // of three groups is looked for: a tab, a control above U+007F and a change of direction.
        QVERIFY2(summary.out.contains("\\u0009") && summary.out.contains("\\u009F")
                         && summary.out.contains("\\u202E"),
                 summary.out.constData());
    }

    // What was typed on the command line is quoted back in a usage message: shown escaped too.
    void noControlFromTheCommandLine_data()
    {
        // Each row puts a control sequence into a different part of the command line: an option,
        // the command and a superfluous argument.
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown option")
                << QStringList {QStringLiteral("xml"), QStringLiteral("--b\x1b[2Jad")};
        QTest::newRow("unknown command") << QStringList {QStringLiteral("x\u202eml")};
        QTest::newRow("unexpected argument")
                << QStringList {QStringLiteral("fields"), QStringLiteral("a\x1b]0;owned\x07")};
    }
    void noControlFromTheCommandLine()
    {
        QFETCH(QStringList, args);
        const Run run = gstz(args);
        QCOMPARE(run.code, 2);
        // The last search text is the UTF-8 form of U+202E, the character of the second row.
        QVERIFY2(!run.err.contains('\x1b') && !run.err.contains('\x07')
                         && !run.err.contains("\xe2\x80\xae"),
                 run.err.constData());
        // Each row contains one of the two characters, so one of the two escapes has to appear.
        QVERIFY2(run.err.contains("\\u001B") || run.err.contains("\\u202E"), run.err.constData());
    }

#ifdef Q_OS_UNIX
    // In German, the system's reason is the C library's German text, as cat gives it.
    void systemReasonInGerman()
    {
        // The pattern matches a whole line without regard to case and accepts the spellings
        // "de_DE.utf8" and "de_DE.UTF-8", since systems list the locale differently. A missing
        // locale fails the test and does not skip it, because the reasons would silently stay
        // English.
        if (QProcess::execute(QStringLiteral("/bin/sh"),
                              {QStringLiteral("-c"),
                               QStringLiteral("locale -a | grep -qix 'de_DE\\.utf-\\?8'")})
            != 0)
            QFAIL("the locale de_DE.UTF-8 is missing: scripts/deps.sh generates it");
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing.json"));
        const QString german = QStringLiteral("de_DE.UTF-8");
        // Lets cat fail on the same missing file and takes its wording as the reference, so no
        // German sentence of the C library has to be written down here.
        const Run cat = gstz({missing}, {}, {}, QStringLiteral("/bin/cat"), german);
        // Keeps what follows the last ": ", the line feed included, which is also how the
        // program's message must end.
        const QByteArray reason = cat.err.mid(cat.err.lastIndexOf(": ") + 2);
        // Had cat answered in English, the comparisons below could succeed without any translation
        // having happened.
        QVERIFY2(reason != "No such file or directory\n", reason.constData());
        const Run check = gstz({QStringLiteral("check"), missing}, {}, {},
                               QStringLiteral(GSTZ_PROGRAM), german);
        QCOMPARE(check.code, 1);
        QVERIFY2(check.err.endsWith(": " + reason), check.err.constData());
        // Writing into a folder that does not exist gives the same system error as reading a
        // missing file, so the same reason is expected.
        const Run xml = gstz({QStringLiteral("xml"), example, QStringLiteral("-o"),
                              dir.filePath(QStringLiteral("no/out.xml"))},
                             {}, {}, QStringLiteral(GSTZ_PROGRAM), german);
        QCOMPARE(xml.code, 1);
        QVERIFY2(xml.err.endsWith(": " + reason), xml.err.constData());
    }
#endif

    // The C locale follows the user's, for the system's reasons; no byte written depends on
    // it: numbers are written as Qt writes them, not as the locale's printf would.
    void bytesUnderGermanLocale_data()
    {
        // The flag marks commands whose output contains translated sentences. They can be compared
        // under mixed settings only, where the messages stay English.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("translated"); // the command's texts are the user's language
        QTest::newRow("xml") << QStringList({QStringLiteral("xml"), example}) << false;
        QTest::newRow("xml --pretty")
                << QStringList({QStringLiteral("xml"), QStringLiteral("--pretty"), example})
                << false;
        QTest::newRow("json") << QStringList({QStringLiteral("json"), example}) << false;
        QTest::newRow("json --template")
                << QStringList({QStringLiteral("json"), QStringLiteral("--template")}) << false;
        QTest::newRow("summary") << QStringList({QStringLiteral("summary"), example}) << true;
        QTest::newRow("check --json")
                << QStringList({QStringLiteral("check"), QStringLiteral("--json"), example})
                << true;
        QTest::newRow("report") << QStringList({QStringLiteral("report"), example}) << true;
    }
    void bytesUnderGermanLocale()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, translated);
        const Run english = gstz(args);
        QCOMPARE(english.code, 0);
        // Numbers and everything else of the C locale German, the messages English.
        QProcess process;
        // Two categories are switched to German while the messages remain English. The German
        // number format uses a comma for decimals and a point for thousands, so a figure written
        // through the C library's formatting would change a byte here.
        QProcessEnvironment env = speaking(QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LC_NUMERIC"), QStringLiteral("de_DE.UTF-8"));
        env.insert(QStringLiteral("LC_CTYPE"), QStringLiteral("de_DE.UTF-8"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(GSTZ_PROGRAM), args);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        // Compared with the run under C.UTF-8 byte by byte, figures with separators included.
        QCOMPARE(process.readAllStandardOutput(), english.out);
        // Output meant for other programs must be the same even for a user whose whole environment
        // is German.
        if (!translated) {
            const Run german =
                    gstz(args, {}, {}, QStringLiteral(GSTZ_PROGRAM), QStringLiteral("de_DE.UTF-8"));
            QCOMPARE(german.code, 0);
            QCOMPARE(german.out, english.out);
        }
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it has to be included here, after the class; without it the program would not
// link.
QUELVO_TEST_MAIN(TestGstz)
#include "tst_gstz.moc"
