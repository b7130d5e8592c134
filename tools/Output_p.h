#pragma once
// Internal to the converter's output: what the files of Output*.cpp share.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>

#include <sys/stat.h>
#endif

namespace Quelvo::GSTZ::Tool::Detail {

/// "cannot write PATH: REASON".
QString failure(const QString &path, const QString &reason);

#ifdef Q_OS_UNIX

/// The system's text for the error number @p error, in the user's language.
QString reasonOf(int error);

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

/// Waits until @p fd, which answered EAGAIN, takes (@p events POLLOUT) or has (POLLIN) data.
/// Returns 0 or the error number.
int waitFor(int fd, short events);

/// Writes all of @p data to @p fd. Returns 0 or the error number.
int writeAll(int fd, const QByteArray &data);

/// Flushes @p fd to the disk. Returns 0 or the error number; EINVAL is a file that cannot be
/// flushed (a pipe, a terminal, a file system without it), which has nothing to lose.
int flushed(int fd);

/// Closes @p fd. Returns 0 or the error number; EINTR counts as closed, as on Linux the
/// descriptor is gone then.
int closeChecked(int fd);

// The temporary file being written, for the handler of a signal that ends the process
// meanwhile: a name in static storage and whether it is there, as a handler may touch nothing
// else.
extern char temporaryName[4096];
extern volatile std::sig_atomic_t temporaryMade;

/// Creates the temporary file beside @p target: its name with ".XXXXXX" made unique, the name
/// cut where it would pass the file system's limit of 255 bytes. Returns the descriptor, or
/// -1 with errno set.
int makeTemporary(const QByteArray &target);

/// Removes the temporary file, which was not renamed.
void removeTemporary();

/// Ends the process as SIGPIPE does, quietly, as a pipeline expects of a program whose reader
/// went away (`gstz report big | head`); unless the caller had SIGPIPE ignored, which asks for
/// the error instead.
void endOnBrokenPipe();

/// The number of the process's own descriptor that @p name opens: /dev/stdout, /dev/stderr,
/// /dev/stdin, /dev/fd/N, /proc/self/fd/N, or the file open on standard output or error (a
/// caller's redirection named once more), whose status is @p named (null: nothing there).
/// -1 for any other name; -2 with errno set when a stream cannot be looked at.
int ownDescriptor(const QByteArray &name, const struct stat *named);

/// Writes @p data to the open descriptor @p fd as standard output is written: in place,
/// appended where the caller opened it for appending, flushed to the disk when it is a file.
int writeDescriptor(int fd, const QByteArray &data);

/// The message for a failed write of @p code to the descriptor @p fd, named @p path.
QString streamFailure(int fd, const QString &path, int code);

#endif

} // namespace Quelvo::GSTZ::Tool::Detail
