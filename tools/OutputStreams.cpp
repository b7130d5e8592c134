/*
 * Decides whether a name stands for a stream the process already holds, writes to such a stream in
 * place and words its failures. On Unix ownDescriptor picks the descriptor, writeDescriptor sends
 * the data through writeAll, and streamFailure turns the error number it returns into a message.
 * writeStream is the plainer way out: it neither looks for a closed stream nor flushes to the disk
 * nor ends the process on a broken pipe.
 */
#include "Input.h"
#include "Output.h"
#include "Output_p.h"

#include <QCoreApplication>

#include <cstdio>

// The process's own streams: standard output and error, and the names that open them.
#ifdef Q_OS_UNIX
#include <algorithm>

#include <unistd.h>
#endif

namespace Quelvo::GSTZ::Tool {

#ifdef Q_OS_UNIX

namespace Detail {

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
        // For "/dev/fd/12" this is "12". A bare "/dev/fd/" leaves nothing, which toInt refuses;
        // the digit test also turns down forms toInt would take, such as "+1".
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
    // Equal device and inode mean the same file, however its path is spelled. With both streams in
    // one file, standard output wins.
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
    // A higher descriptor just returns EPIPE; so do these when SIGPIPE was ignored at the start.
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

} // namespace Detail

using namespace Detail;

#endif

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

} // namespace Quelvo::GSTZ::Tool
