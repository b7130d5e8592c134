#include "Output.h"
#include "Input.h"

// qsavefile.h must come before any header that defines open.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace Quelvo::GSTZ::Tool {

namespace {

QString failure(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("gstz", "cannot write %1: %2").arg(path, reason);
}

#ifdef Q_OS_UNIX

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/// Calls @p call until the system does not answer EINTR: a signal that arrived meanwhile is no
/// failure of the call.
template<class Call>
auto retried(Call call)
{
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR)
            return result;
    }
}

/// The folder that holds the last name of @p path.
QByteArray folderOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0     ? QByteArrayLiteral(".")
            : slash == 0 ? QByteArrayLiteral("/")
                         : path.left(slash);
}

/// Follows the chain of symbolic links from @p path to the name it finally ends at, which does
/// not exist. @p path itself when it is no link. Returns 0 or the error number.
int missingTarget(const QByteArray &path, QByteArray *target)
{
    QByteArray current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status;
        if (retried([&] { return ::lstat(current.constData(), &status); }) != 0) {
            if (errno != ENOENT)
                return errno;
            *target = current;
            return 0;
        }
        if (!S_ISLNK(status.st_mode))
            return EEXIST; // made by someone else since the caller looked
        char buffer[4096];
        const ssize_t size =
                retried([&] { return ::readlink(current.constData(), buffer, sizeof buffer); });
        if (size < 0)
            return errno;
        if (size == ssize_t(sizeof buffer))
            return ENAMETOOLONG;
        const QByteArray link(buffer, int(size));
        // No lexical clean-up: "../" after a linked folder means that folder's parent.
        current = link.startsWith('/') ? link : folderOf(current) + '/' + link;
    }
    return ELOOP;
}

/// The name a file for @p path, which does not exist, is to be made under: the end of its
/// chain of links, in its folder's real path. Returns 0 or the error number.
int newFileName(const QByteArray &path, QByteArray *target)
{
    QByteArray name;
    const int code = missingTarget(path, &name);
    if (code != 0)
        return code;
    const QByteArray folder = folderOf(name);
    struct stat status;
    if (retried([&] { return ::stat(folder.constData(), &status); }) != 0)
        return errno;
    if (!S_ISDIR(status.st_mode))
        return ENOTDIR;
    if (retried([&] { return ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS); })
        != 0)
        return errno;
    // Qt would clean "linked/../new.xml" to "new.xml"; the system follows "linked" first.
    char *real = ::realpath(folder.constData(), nullptr);
    if (!real)
        return errno;
    *target = real;
    std::free(real);
    if (!target->endsWith('/'))
        *target += '/';
    *target += name.mid(name.lastIndexOf('/') + 1);
    return 0;
}

/// While alive, a write past a file-size limit or to a reader that went away fails with its
/// error number (EFBIG, EPIPE) instead of killing the process before it can say so.
class WriteSignalsIgnored
{
public:
    WriteSignalsIgnored()
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGPIPE, &ignore, &m_pipe);
        ::sigaction(SIGXFSZ, &ignore, &m_size);
    }
    ~WriteSignalsIgnored()
    {
        ::sigaction(SIGPIPE, &m_pipe, nullptr);
        ::sigaction(SIGXFSZ, &m_size, nullptr);
    }
    WriteSignalsIgnored(const WriteSignalsIgnored &) = delete;
    WriteSignalsIgnored &operator=(const WriteSignalsIgnored &) = delete;

private:
    struct sigaction m_pipe = {};
    struct sigaction m_size = {};
};

/// Waits until @p fd, which answered EAGAIN, takes (@p events POLLOUT) or has (POLLIN) data.
/// Returns 0 or the error number.
int waitFor(int fd, short events)
{
    pollfd watched = {fd, events, 0};
    return retried([&] { return ::poll(&watched, 1, -1); }) < 0 ? errno : 0;
}

/// Writes all of @p data to @p fd. Returns 0 or the error number.
int writeAll(int fd, const QByteArray &data)
{
    const WriteSignalsIgnored ignored;
    for (qint64 done = 0; done < data.size();) {
        const ssize_t written = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (written > 0) {
            done += written;
        } else if (written == 0) {
            return EIO; // a write that takes nothing would never end
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A stream its parent made non-blocking: wait until it takes more.
            if (const int code = waitFor(fd, POLLOUT))
                return code;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

/// Flushes @p fd to the disk. Returns 0 or the error number; EINVAL is a file that cannot be
/// flushed (a pipe, a terminal, a file system without it), which has nothing to lose.
int flushed(int fd)
{
    return retried([&] { return ::fsync(fd); }) == 0 || errno == EINVAL ? 0 : errno;
}

/// Closes @p fd. Returns 0 or the error number; EINTR counts as closed, as on Linux the
/// descriptor is gone then.
int closeChecked(int fd)
{
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

// The temporary file being written, for the handler of a signal that ends the process
// meanwhile: a name in static storage and whether it is there, as a handler may touch nothing
// else.
char temporaryName[4096];
volatile std::sig_atomic_t temporaryMade = 0;
bool brokenPipeEnds = true; // SIGPIPE was not ignored when the program started

extern "C" void removeTemporaryAndEnd(int signal)
{
    const int saved = errno;
    if (temporaryMade)
        ::unlink(temporaryName);
    errno = saved;
    // The handler was reset to the default and the signal not blocked: this ends the process
    // with the status the signal gives.
    ::raise(signal);
}

/// The signals that end a run from outside, held off while a temporary file is made and
/// named, so that the handler finds its name whole.
class EndingSignalsHeld
{
public:
    EndingSignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            sigaddset(&held, signal);
        ::sigprocmask(SIG_BLOCK, &held, &m_before);
    }
    ~EndingSignalsHeld() { ::sigprocmask(SIG_SETMASK, &m_before, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld &) = delete;
    EndingSignalsHeld &operator=(const EndingSignalsHeld &) = delete;

private:
    sigset_t m_before;
};

/// Creates the temporary file beside @p target: its name with ".XXXXXX" made unique, the name
/// cut where it would pass the file system's limit of 255 bytes. Returns the descriptor, or
/// -1 with errno set.
int makeTemporary(const QByteArray &target)
{
    constexpr int nameMax = 255;
    const QByteArray suffix = QByteArrayLiteral(".XXXXXX");
    const int slash = target.lastIndexOf('/');
    const QByteArray name = target.mid(slash + 1);
    const QByteArray pattern = target.left(slash + 1) + name.left(nameMax - suffix.size()) + suffix;
    if (size_t(pattern.size()) >= sizeof temporaryName) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const EndingSignalsHeld held;
    int fd = -1;
    do {
        std::memcpy(temporaryName, pattern.constData(), size_t(pattern.size()) + 1);
        fd = ::mkostemp(temporaryName, O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0)
        temporaryMade = 1;
    return fd;
}

/// Removes the temporary file, which was not renamed.
void removeTemporary()
{
    ::unlink(temporaryName);
    temporaryMade = 0;
}

/// Connects to the Unix domain socket at @p path; -1 with errno set on failure.
int connectTo(const QByteArray &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = retried([] { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); });
    if (fd < 0)
        return -1;
    int code = 0;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        code = errno;
        if (code == EINTR) {
            // The connection goes on by itself: wait for it and ask how it ended.
            socklen_t size = sizeof code;
            code = waitFor(fd, POLLOUT);
            if (code == 0 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &code, &size) != 0)
                code = errno;
        }
    }
    if (code != 0) {
        ::close(fd);
        errno = code;
        return -1;
    }
    return fd;
}

/// Writes @p data into the device, pipe or socket at @p path as it stands. Returns 0 or the
/// error number.
int writeInPlace(const QByteArray &path, bool socket, const QByteArray &data)
{
    const int fd = socket
            ? connectTo(path)
            : retried([&] { return ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC); });
    if (fd < 0)
        return errno;
    const int error = writeAll(fd, data);
    const int closed = closeChecked(fd);
    return error != 0 ? error : closed;
}

/// The permission bits a new file gets: 0666 less the process's umask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

/// Flushes the folder @p folder, so that a rename in it survives a crash. Returns 0 or the
/// error number; a file system that cannot flush folders (EINVAL) has nothing to lose.
int syncFolder(const QByteArray &folder)
{
    const int fd =
            retried([&] { return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0)
        // A folder one may write into but not read: the rename stands all the same.
        return errno == EACCES ? 0 : errno;
    const int error = flushed(fd);
    const int closed = closeChecked(fd);
    return error != 0 ? error : closed;
}

/// How a write ended.
enum class Outcome {
    Written,
    Failed, ///< nothing changed
    NotDurable, ///< the new content is in place, but not known to be on the disk
};

/// Replaces the regular file @p target (or creates it) by a new file holding @p data, made
/// beside it and renamed over it once every byte is on the disk: a failure at any step before
/// the rename leaves the old file as it was. A replaced file keeps its owner, group and mode,
/// set-id and sticky bits included, as far as the process may set them. @p path names the
/// target in messages.
Outcome replaceOnUnix(const QString &path, const QByteArray &target, const QByteArray &data,
                      QString *error)
{
    const QByteArray folder = folderOf(target);
    struct stat old;
    const bool replacing = retried([&] { return ::stat(target.constData(), &old); }) == 0;
    if (!replacing && errno != ENOENT) {
        *error = failure(path, reasonOf(errno));
        return Outcome::Failed;
    }

    const int fd = makeTemporary(target);
    if (fd < 0) {
        // The target was found writable (or, when new, its folder): what failed is the
        // temporary file beside it. A folder such as /proc takes none, even from root.
        *error = failure(
                path,
                QCoreApplication::translate("gstz", "cannot create a temporary file in %1: %2")
                        .arg(QFile::decodeName(folder), reasonOf(errno)));
        return Outcome::Failed;
    }
    int code = writeAll(fd, data);
    // After the data: a write clears the set-id bits, and so does a change of owner, which
    // therefore comes before the mode. Only root may give a file away; anyone else's new file
    // stays theirs.
    if (code == 0 && replacing) {
        if (retried([&] { return ::fchown(fd, old.st_uid, old.st_gid); }) != 0) {
            if (errno != EPERM)
                code = errno;
            else if (retried([&] { return ::fchown(fd, uid_t(-1), old.st_gid); }) != 0
                     && errno != EPERM)
                code = errno; // the group alone, where the process is a member of it
        }
        if (code == 0 && retried([&] { return ::fchmod(fd, old.st_mode & 07777); }) != 0)
            code = errno;
    } else if (code == 0 && retried([&] { return ::fchmod(fd, newFileMode()); }) != 0) {
        code = errno;
    }
    // The data must be on the disk before the name points at it: a full disk may refuse it
    // only now, when the written pages are flushed; close() still reports what it knows.
    if (code == 0)
        code = flushed(fd);
    const int closed = closeChecked(fd);
    if (code == 0)
        code = closed;
    if (code == 0 && retried([&] { return ::rename(temporaryName, target.constData()); }) != 0)
        code = errno;
    if (code != 0) {
        removeTemporary();
        *error = failure(path, reasonOf(code));
        return Outcome::Failed;
    }
    temporaryMade = 0;
    // The new content is in place; were the folder's flush to fail, a crash could still bring
    // back the old name. Putting the old file back would need the same flush: say what is true.
    code = syncFolder(folder);
    if (code != 0) {
        *error = QCoreApplication::translate("gstz", "wrote %1, but could not make it durable: %2")
                         .arg(path, reasonOf(code));
        return Outcome::NotDurable;
    }
    return Outcome::Written;
}

/// The number of the process's own descriptor that @p name opens: /dev/stdout, /dev/stderr,
/// /dev/stdin, /dev/fd/N, /proc/self/fd/N, or the file open on standard output or error (a
/// caller's redirection named once more), whose status is @p named (null: nothing there).
/// -1 for any other name; -2 with errno set when a stream cannot be looked at.
int ownDescriptor(const QByteArray &name, const struct stat *named)
{
    if (name == "/dev/stdin")
        return STDIN_FILENO;
    if (name == "/dev/stdout")
        return STDOUT_FILENO;
    if (name == "/dev/stderr")
        return STDERR_FILENO;
    const QByteArray folders[] = {
            QByteArrayLiteral("/dev/fd/"), QByteArrayLiteral("/proc/self/fd/"),
            QByteArray("/proc/" + QByteArray::number(qint64(::getpid())) + "/fd/")};
    for (const QByteArray &folder : folders) {
        const QByteArray number = name.mid(folder.size());
        bool valid = false;
        const int fd = number.toInt(&valid);
        if (name.startsWith(folder) && valid
            && std::all_of(number.cbegin(), number.cend(),
                           [](char c) { return c >= '0' && c <= '9'; }))
            return fd;
    }
    if (!named)
        return -1;
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat open;
        if (standardStreamClosed(fd))
            continue;
        if (retried([&] { return ::fstat(fd, &open); }) != 0)
            return -2;
        if (open.st_dev == named->st_dev && open.st_ino == named->st_ino)
            return fd;
    }
    return -1;
}

/// Ends the process as SIGPIPE does, quietly, as a pipeline expects of a program whose reader
/// went away (`gstz report big | head`); unless the caller had SIGPIPE ignored, which asks for
/// the error instead.
void endOnBrokenPipe()
{
    if (!brokenPipeEnds)
        return;
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(SIGPIPE, &standard, nullptr);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    ::sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
    ::raise(SIGPIPE);
}

/// Writes @p data to the open descriptor @p fd as standard output is written: in place,
/// appended where the caller opened it for appending, flushed to the disk when it is a file.
int writeDescriptor(int fd, const QByteArray &data)
{
    if (standardStreamClosed(fd))
        return EBADF;
    int code = writeAll(fd, data);
    // A file behind the redirection may refuse the data only when it is flushed.
    struct stat status;
    if (code == 0 && retried([&] { return ::fstat(fd, &status); }) != 0)
        code = errno;
    else if (code == 0 && S_ISREG(status.st_mode))
        code = flushed(fd);
    if (code == EPIPE && fd <= STDERR_FILENO)
        endOnBrokenPipe();
    return code;
}

QString streamFailure(int fd, const QString &path, int code)
{
    if (fd == STDOUT_FILENO)
        return QCoreApplication::translate("gstz", "cannot write to standard output: %1")
                .arg(reasonOf(code));
    if (fd == STDERR_FILENO)
        return QCoreApplication::translate("gstz", "cannot write to standard error: %1")
                .arg(reasonOf(code));
    return failure(path, reasonOf(code));
}

Outcome writeFile(const QString &path, const QByteArray &data, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    const bool exists = retried([&] { return ::stat(name.constData(), &status); }) == 0;
    if (!exists && errno != ENOENT) {
        *error = failure(path, reasonOf(errno));
        return Outcome::Failed;
    }
    const int own = ownDescriptor(name, exists ? &status : nullptr);
    if (own == -2) {
        *error = failure(path, reasonOf(errno));
        return Outcome::Failed;
    }
    if (own >= 0) {
        // Never replaced: the caller's redirection, appending or not, takes the output.
        const int code = writeDescriptor(own, data);
        if (code != 0)
            *error = streamFailure(own, path, code);
        return code == 0 ? Outcome::Written : Outcome::Failed;
    }
    if (exists) {
        if (S_ISDIR(status.st_mode)) {
            *error = failure(path, reasonOf(EISDIR));
            return Outcome::Failed;
        }
        if (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)) {
            // Never renamed over or removed: the node stays what it is.
            const int code = writeInPlace(name, S_ISSOCK(status.st_mode), data);
            if (code != 0)
                *error = failure(path, reasonOf(code));
            return code == 0 ? Outcome::Written : Outcome::Failed;
        }
        if (!S_ISREG(status.st_mode)) {
            // A block device holds a file system; a declaration written onto it would harm it.
            *error = failure(
                    path,
                    QCoreApplication::translate("gstz",
                                                "not a regular file, character device, pipe or "
                                                "socket"));
            return Outcome::Failed;
        }
        // The file a chain of links ends at is replaced; the links stay.
        char *real = ::realpath(name.constData(), nullptr);
        if (!real) {
            *error = failure(path, reasonOf(errno));
            return Outcome::Failed;
        }
        const QByteArray target(real);
        std::free(real);
        if (retried([&] { return ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS); })
            != 0) {
            *error = failure(path, reasonOf(errno));
            return Outcome::Failed;
        }
        return replaceOnUnix(path, target, data, error);
    }
    // Nothing there yet, or a link to a name that does not exist: create that name.
    QByteArray target;
    const int code = newFileName(name, &target);
    if (code != 0) {
        *error = failure(path, reasonOf(code));
        return Outcome::Failed;
    }
    return replaceOnUnix(path, target, data, error);
}

#else

enum class Outcome { Written, Failed, NotDurable };

Outcome writeFile(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush()
        && file.commit())
        return Outcome::Written;
    *error = failure(path, file.errorString());
    return Outcome::Failed;
}

#endif

} // namespace

int writeStream(int fd, const QByteArray &data)
{
#ifdef Q_OS_UNIX
    return writeAll(fd, data);
#else
    std::FILE *stream = fd == 1 ? stdout : stderr;
    return std::fwrite(data.constData(), 1, size_t(data.size()), stream) == size_t(data.size())
                    && std::fflush(stream) == 0
            ? 0
            : EIO;
#endif
}

void installSignalHandlers()
{
#ifdef Q_OS_UNIX
    struct sigaction before = {};
    ::sigaction(SIGPIPE, nullptr, &before);
    brokenPipeEnds = before.sa_handler != SIG_IGN;
    struct sigaction ending = {};
    ending.sa_handler = removeTemporaryAndEnd;
    ending.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&ending.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal the caller had ignored (nohup, a background job) stays ignored.
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(signal, &ending, nullptr);
    }
#endif
}

bool writeOutput(const QString &path, const QByteArray &data, QString *error, bool *inPlace)
{
    if (inPlace)
        *inPlace = false;
    if (path.isEmpty() || path == QLatin1String("-")) {
#ifdef Q_OS_UNIX
        const int code = writeDescriptor(STDOUT_FILENO, data);
        if (code == 0)
            return true;
        *error = streamFailure(STDOUT_FILENO, path, code);
        return false;
#else
        QFile out;
        if (out.open(stdout, QIODevice::WriteOnly) && out.write(data) == data.size() && out.flush())
            return true;
        *error = QCoreApplication::translate("gstz", "cannot write to standard output: %1")
                         .arg(out.errorString());
        return false;
#endif
    }
    const Outcome outcome = writeFile(path, data, error);
    if (inPlace)
        *inPlace = outcome == Outcome::NotDurable;
    return outcome == Outcome::Written;
}

} // namespace Quelvo::GSTZ::Tool
