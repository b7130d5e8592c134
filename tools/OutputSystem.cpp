#include "Output_p.h"

// The system calls the output makes, retried where a signal interrupts them and checked.
#ifdef Q_OS_UNIX
#include <cstring>

#include <poll.h>
#include <unistd.h>

namespace Quelvo::GSTZ::Tool::Detail {

namespace {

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

} // namespace

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

int waitFor(int fd, short events)
{
    pollfd watched = {fd, events, 0};
    return retried([&] { return ::poll(&watched, 1, -1); }) < 0 ? errno : 0;
}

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

} // namespace Quelvo::GSTZ::Tool::Detail

#endif
