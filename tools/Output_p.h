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

/// While alive, holds off every signal that ends a run from outside, so that a temporary file
/// is made, named or removed whole before the handler looks at it.
class EndingSignalsHeld
{
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld &) = delete;
    EndingSignalsHeld &operator=(const EndingSignalsHeld &) = delete;

private:
    sigset_t m_before;
};

/// The name of a temporary file beside @p target: its name with ".XXXXXX", the name cut where
/// it would pass the file system's limit of 255 bytes.
QByteArray temporaryPattern(const QByteArray &target);

/// Creates the named temporary file temporaryPattern(@p target), made unique. Returns the
/// descriptor, or -1 with errno set.
int makeTemporary(const QByteArray &target);

/// Gives the unnamed file open on @p fd (O_TMPFILE) the name @p name, which must not exist,
/// and notes it as the temporary file until the write is done, so that a failure or a signal
/// after it still takes it away. Returns 0 or the error number (EEXIST: the name is taken).
int linkTemporary(int fd, const QByteArray &name);

/// Removes the temporary file, which was not renamed; an interrupted unlink is retried.
/// Returns 0 or the error number of a file that stays.
int removeTemporary();

/// True when the descriptor @p fd (3 and above) was open when the program started: one the
/// caller passed, not one the converter opened.
bool callerDescriptor(int fd);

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
