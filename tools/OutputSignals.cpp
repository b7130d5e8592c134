#include "Output.h"
#include "Output_p.h"

// Signal handling: a run ended from outside leaves no temporary file behind, and a reader that
// went away ends the run as a pipeline expects.
#ifdef Q_OS_UNIX
#include <cstring>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace Quelvo::GSTZ::Tool {

#ifdef Q_OS_UNIX

namespace Detail {

char temporaryName[4096];
volatile std::sig_atomic_t temporaryMade = 0;

} // namespace Detail

using namespace Detail;

namespace {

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

} // namespace

namespace Detail {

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

void removeTemporary()
{
    ::unlink(temporaryName);
    temporaryMade = 0;
}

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

} // namespace Detail

#endif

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

} // namespace Quelvo::GSTZ::Tool
