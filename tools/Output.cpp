#include "Output.h"
#include "Input.h"

// qsavefile.h must come before any header that defines open.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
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
        if (::lstat(current.constData(), &status) != 0) {
            if (errno != ENOENT)
                return errno;
            *target = current;
            return 0;
        }
        if (!S_ISLNK(status.st_mode))
            return EEXIST; // made by someone else since the caller looked
        char buffer[4096];
        const ssize_t size = ::readlink(current.constData(), buffer, sizeof buffer);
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
    if (::stat(folder.constData(), &status) != 0)
        return errno;
    if (!S_ISDIR(status.st_mode))
        return ENOTDIR;
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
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

/// Opens the Unix domain socket at @p path for writing; -1 with errno set on failure.
int connectTo(const QByteArray &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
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

/// Writes all of @p data to @p fd. Returns 0 or the error number.
int writeAll(int fd, const QByteArray &data)
{
    const WriteSignalsIgnored ignored;
    for (qint64 done = 0; done < data.size();) {
        const ssize_t written = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (written > 0)
            done += written;
        else if (written == 0)
            return EIO; // a write that takes nothing would never end
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

/// Closes @p fd. Returns 0 or the error number; EINTR counts as closed, as on Linux the
/// descriptor is gone then.
int closeChecked(int fd)
{
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

/// Writes @p data into the device, pipe or socket at @p path as it stands. Returns 0 or the
/// error number.
int writeInPlace(const QByteArray &path, bool socket, const QByteArray &data)
{
    const int fd =
            socket ? connectTo(path) : ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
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
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0; // a folder one may write into but not read: the rename stands all the same
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

/// Replaces the regular file @p target (or creates it) by a new file holding @p data, made
/// beside it and renamed over it once every byte is on the disk: a failure at any step leaves
/// the old file as it was. A replaced file keeps its owner, group and mode, set-id and sticky
/// bits included, as far as the process may set them. @p path names the target in messages.
bool replaceOnUnix(const QString &path, const QByteArray &target, const QByteArray &data,
                   QString *error)
{
    const QByteArray folder = folderOf(target);
    struct stat old;
    const bool replacing = ::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);

    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        // The target was found writable (or, when new, its folder): what failed is the
        // temporary file beside it. A folder such as /proc takes none, even from root.
        *error = failure(
                path,
                QCoreApplication::translate("gstz", "cannot create a temporary file in %1: %2")
                        .arg(QFile::decodeName(folder), reasonOf(errno)));
        return false;
    }
    int code = writeAll(fd, data);
    // After the data: a write clears the set-id bits, and so does a change of owner, which
    // therefore comes before the mode. Only root may give a file away; anyone else's new file
    // stays theirs.
    if (code == 0 && replacing) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            if (errno != EPERM)
                code = errno;
            else if (::fchown(fd, uid_t(-1), old.st_gid) != 0 && errno != EPERM)
                code = errno; // the group alone, where the process is a member of it
        }
        if (code == 0 && ::fchmod(fd, old.st_mode & 07777) != 0)
            code = errno;
    } else if (code == 0 && ::fchmod(fd, newFileMode()) != 0) {
        code = errno;
    }
    // The data must be on the disk before the name points at it: a full disk may refuse it
    // only now, when the written pages are flushed.
    // EINVAL: a file system that cannot flush; close() still reports what it knows.
    if (code == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        code = errno;
    const int closed = closeChecked(fd);
    if (code == 0)
        code = closed;
    if (code == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        code = errno;
    if (code != 0) {
        ::unlink(temporary.constData());
        *error = failure(path, reasonOf(code));
        return false;
    }
    code = syncFolder(folder);
    if (code != 0) {
        *error = failure(path, reasonOf(code));
        return false;
    }
    return true;
}

bool writeFile(const QString &path, const QByteArray &data, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::stat(name.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            *error = failure(path, reasonOf(EISDIR));
            return false;
        }
        if (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)) {
            // Never renamed over or removed: the node stays what it is.
            const int code = writeInPlace(name, S_ISSOCK(status.st_mode), data);
            if (code != 0)
                *error = failure(path, reasonOf(code));
            return code == 0;
        }
        if (!S_ISREG(status.st_mode)) {
            // A block device holds a file system; a declaration written onto it would harm it.
            *error = failure(
                    path,
                    QCoreApplication::translate("gstz",
                                                "not a regular file, character device, pipe or "
                                                "socket"));
            return false;
        }
        // The file a chain of links ends at is replaced; the links stay.
        char *real = ::realpath(name.constData(), nullptr);
        if (!real) {
            *error = failure(path, reasonOf(errno));
            return false;
        }
        const QByteArray target(real);
        std::free(real);
        if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) {
            *error = failure(path, reasonOf(errno));
            return false;
        }
        return replaceOnUnix(path, target, data, error);
    }
    if (errno != ENOENT) {
        *error = failure(path, reasonOf(errno));
        return false;
    }

    // Nothing there yet, or a link to a name that does not exist: create that name.
    QByteArray target;
    const int code = newFileName(name, &target);
    if (code != 0) {
        *error = failure(path, reasonOf(code));
        return false;
    }
    return replaceOnUnix(path, target, data, error);
}

#else

bool writeFile(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush()
        && file.commit())
        return true;
    *error = failure(path, file.errorString());
    return false;
}

#endif

} // namespace

bool writeOutput(const QString &path, const QByteArray &data, QString *error)
{
    if (path.isEmpty()) {
#ifdef Q_OS_UNIX
        int code = standardStreamClosed(STDOUT_FILENO) ? EBADF : writeAll(STDOUT_FILENO, data);
        // A file behind the redirection may refuse the data only when it is flushed.
        struct stat status;
        if (code == 0 && ::fstat(STDOUT_FILENO, &status) == 0 && S_ISREG(status.st_mode)
            && ::fsync(STDOUT_FILENO) != 0 && errno != EINVAL)
            code = errno;
        if (code == 0)
            return true;
        *error = QCoreApplication::translate("gstz", "cannot write to standard output: %1")
                         .arg(reasonOf(code));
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
    return writeFile(path, data, error);
}

} // namespace Quelvo::GSTZ::Tool
