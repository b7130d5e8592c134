#include "Output.h"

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

/// Replaces the regular file at @p target (or creates it) only once all of @p data is written.
/// On failure, @p opened tells whether the temporary file beside @p target was made.
bool replaceFile(const QString &target, const QByteArray &data, QString *reason, bool *opened)
{
    QSaveFile file(target);
    *opened = file.open(QIODevice::WriteOnly);
    if (*opened && file.write(data) == data.size() && file.commit())
        return true;
    *reason = file.errorString();
    return false;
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

/// Writes @p data into the device, pipe or socket at @p path as it stands. Returns 0 or the
/// error number.
int writeInPlace(const QByteArray &path, bool socket, const QByteArray &data)
{
    const int fd = socket ? connectTo(path) : ::open(path.constData(), O_WRONLY | O_NOCTTY);
    if (fd < 0)
        return errno;
    // A reader that goes away ends in a message, not in a silent death by SIGPIPE.
    struct sigaction ignore = {};
    struct sigaction previous = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &previous);
    int error = 0;
    for (qint64 done = 0; done < data.size() && error == 0;) {
        const ssize_t written = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (written >= 0)
            done += written;
        else if (errno != EINTR)
            error = errno;
    }
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    ::sigaction(SIGPIPE, &previous, nullptr);
    return error;
}

/// replaceFile() on the resolved @p target, with a message for @p path.
bool replaceOnUnix(const QString &path, const QByteArray &target, const QByteArray &data,
                   QString *error)
{
    QString reason;
    bool opened = false;
    if (replaceFile(QFile::decodeName(target), data, &reason, &opened))
        return true;
    // The target was found writable (or, when new, its folder): what failed to open is the
    // temporary file beside it. A folder such as /proc takes none, even from root.
    if (!opened)
        reason = QCoreApplication::translate("gstz", "cannot create a temporary file in %1: %2")
                         .arg(QFile::decodeName(folderOf(target)), reason);
    *error = failure(path, reason);
    return false;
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
    QString reason;
    bool opened = false;
    if (replaceFile(path, data, &reason, &opened))
        return true;
    *error = failure(path, reason);
    return false;
}

#endif

} // namespace

bool writeOutput(const QString &path, const QByteArray &data, QString *error)
{
    if (path.isEmpty()) {
        QFile out;
        if (out.open(stdout, QIODevice::WriteOnly) && out.write(data) == data.size() && out.flush())
            return true;
        *error = QCoreApplication::translate("gstz", "cannot write to standard output: %1")
                         .arg(out.errorString());
        return false;
    }
    return writeFile(path, data, error);
}

} // namespace Quelvo::GSTZ::Tool
