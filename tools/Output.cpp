#include "Output.h"
#include "Output_p.h"

// qsavefile.h must come before any header that defines open.
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace Quelvo::GSTZ::Tool {

namespace Detail {

QString failure(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("gstz", "cannot write %1: %2").arg(path, reason);
}

} // namespace Detail

using namespace Detail;

namespace {

#ifdef Q_OS_UNIX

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

/// Gives the new file @p fd the owner, group and mode of the file @p old it replaces, as far as
/// the process may set them; a new file for no old one (null) gets newFileMode(). Returns 0 or
/// the error number.
int setOwnerAndMode(int fd, const struct stat *old)
{
    if (!old)
        return retried([&] { return ::fchmod(fd, newFileMode()); }) != 0 ? errno : 0;
    // After the data: a write clears the set-id bits, and so does a change of owner, which
    // therefore comes before the mode. Only root may give a file away; anyone else's new file
    // stays theirs.
    if (retried([&] { return ::fchown(fd, old->st_uid, old->st_gid); }) != 0) {
        if (errno != EPERM)
            return errno;
        if (retried([&] { return ::fchown(fd, uid_t(-1), old->st_gid); }) != 0 && errno != EPERM)
            return errno; // the group alone, where the process is a member of it
    }
    return retried([&] { return ::fchmod(fd, old->st_mode & 07777); }) != 0 ? errno : 0;
}

/// How a write ended.
enum class Outcome {
    Written,
    Failed, ///< nothing changed
    NotDurable, ///< the new content is in place, but not known to be on the disk
};

/// Opens a file without a name in @p folder (O_TMPFILE), which no end of the process can leave
/// behind, not even SIGKILL. -1 with errno set; EOPNOTSUPP where the file system, the system or
/// a missing /proc (through which it is linked in) gives none.
int openUnnamed(const QByteArray &folder)
{
#ifdef O_TMPFILE
    if (retried([] { return ::access("/proc/self/fd", X_OK); }) != 0) {
        if (errno == ENOENT)
            errno = EOPNOTSUPP;
        return -1;
    }
    const int fd = retried(
            [&] { return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600); });
    // Old kernels answer EISDIR, some file systems EINVAL.
    if (fd < 0 && (errno == EISDIR || errno == EINVAL))
        errno = EOPNOTSUPP;
    return fd;
#else
    Q_UNUSED(folder);
    errno = EOPNOTSUPP;
    return -1;
#endif
}

/// Names the unnamed file @p fd: @p target itself when it is new (no rename needed), else a
/// free name beside it that is renamed over the target after. @p linked tells the former.
int nameUnnamed(int fd, const QByteArray &target, bool replacing, bool *linked)
{
    *linked = false;
    if (!replacing) {
        const int code = linkTemporary(fd, target);
        if (code != EEXIST) {
            *linked = code == 0;
            return code;
        }
        // Made by someone else meanwhile: renamed over, as a file that was there is.
    }
    const QByteArray pattern = temporaryPattern(target);
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = pattern;
        for (int i = name.size() - 6; i < name.size(); ++i)
            name[i] = letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        const int code = linkTemporary(fd, name);
        if (code != EEXIST)
            return code;
    }
    return EEXIST;
}

/// The message for a failure with @p code after which the temporary file was to be removed:
/// one that stays is named.
QString failureRemoving(const QString &path, int code)
{
    QString message = failure(path, reasonOf(code));
    const QString name = QFile::decodeName(temporaryName);
    if (const int left = removeTemporary())
        message += QCoreApplication::translate("gstz", "; the temporary file %1 is left: %2")
                           .arg(name, reasonOf(left));
    return message;
}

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

    int fd = openUnnamed(folder);
    const bool unnamed = fd >= 0;
    if (fd < 0 && errno == EOPNOTSUPP)
        fd = makeTemporary(target);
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
    if (code == 0)
        code = setOwnerAndMode(fd, replacing ? &old : nullptr);
    // The data must be on the disk before the name points at it: a full disk may refuse it
    // only now, when the written pages are flushed; close() still reports what it knows.
    if (code == 0)
        code = flushed(fd);
    bool linked = false;
    if (code == 0 && unnamed)
        code = nameUnnamed(fd, target, replacing, &linked);
    const int closed = closeChecked(fd);
    if (code == 0)
        code = closed;
    if (code == 0 && !linked
        && retried([&] { return ::rename(temporaryName, target.constData()); }) != 0)
        code = errno;
    if (code != 0) {
        *error = failureRemoving(path, code);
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

/// EACCES when @p status is another user's file in @p folder, a sticky folder anyone may write
/// to (as /tmp): whoever made the file there first would get the output, so the shell's ">"
/// refuses it under fs.protected_regular, root included. 0 otherwise, or the error number.
int foreignInSharedFolder(const QByteArray &folder, const struct stat &status)
{
    struct stat shared;
    if (retried([&] { return ::stat(folder.constData(), &shared); }) != 0)
        return errno;
    const bool open = (shared.st_mode & S_ISVTX) && (shared.st_mode & S_IWOTH);
    return open && status.st_uid != ::geteuid() && status.st_uid != shared.st_uid ? EACCES : 0;
}

/// Writes @p data to the file @p name (named @p path in messages), which exists with the
/// status @p status and is none of the process's own streams.
Outcome writeExisting(const QString &path, const QByteArray &name, const struct stat &status,
                      const QByteArray &data, QString *error)
{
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
        *error =
                failure(path,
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
    if (retried([&] { return ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS); }) != 0) {
        *error = failure(path, reasonOf(errno));
        return Outcome::Failed;
    }
    const int code = foreignInSharedFolder(folderOf(target), status);
    if (code == EACCES) {
        *error = failure(path,
                         QCoreApplication::translate(
                                 "gstz",
                                 "%1: another user's file, in a sticky folder anyone may "
                                 "write to")
                                 .arg(reasonOf(code)));
        return Outcome::Failed;
    }
    if (code != 0) {
        *error = failure(path, reasonOf(code));
        return Outcome::Failed;
    }
    return replaceOnUnix(path, target, data, error);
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
    if (own > STDERR_FILENO && !callerDescriptor(own)) {
        // One the converter opened itself (its input, a folder): nothing of the caller's.
        *error = failure(path,
                         ::fcntl(own, F_GETFD) == -1
                                 ? reasonOf(EBADF)
                                 : QCoreApplication::translate(
                                           "gstz",
                                           "descriptor %1 is the converter's own, not one the "
                                           "caller passed")
                                           .arg(own));
        return Outcome::Failed;
    }
    if (own >= 0) {
        // Never replaced: the caller's redirection, appending or not, takes the output.
        const int code = writeDescriptor(own, data);
        if (code != 0)
            *error = streamFailure(own, path, code);
        return code == 0 ? Outcome::Written : Outcome::Failed;
    }
    if (exists)
        return writeExisting(path, name, status, data, error);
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
