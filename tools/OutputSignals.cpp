#include "Output.h"
#include "Output_p.h"

// Signal handling: a run ended from outside leaves no temporary file behind, and a reader that
// went away ends the run as a pipeline expects.
#ifdef Q_OS_UNIX
#include <cstring>

#include <dirent.h>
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

// Every signal whose default action ends the process and that a caller, a terminal or a limit
// may send: SIGPIPE and SIGXFSZ are ignored during a write itself (its error is reported), but
// may still come while a temporary file exists.
constexpr int endingSignals[] = {SIGTERM, SIGINT,  SIGHUP,  SIGQUIT, SIGUSR1,
                                 SIGUSR2, SIGALRM, SIGPIPE, SIGXFSZ};

// The descriptors the caller passed (3 and above), noted before the program opens any.
constexpr int noted = 1024;
bool inherited[noted];

extern "C" void removeTemporaryAndEnd(int signal)
{
    const int saved = errno;
    if (temporaryMade) {
        while (::unlink(temporaryName) != 0 && errno == EINTR) { }
    }
    errno = saved;
    // The handler was reset to the default and the signal not blocked: this ends the process
    // with the status the signal gives.
    ::raise(signal);
}

} // namespace

namespace Detail {

EndingSignalsHeld::EndingSignalsHeld()
{
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : endingSignals)
        sigaddset(&held, signal);
    ::sigprocmask(SIG_BLOCK, &held, &m_before);
}

EndingSignalsHeld::~EndingSignalsHeld()
{
    ::sigprocmask(SIG_SETMASK, &m_before, nullptr);
}

int makeTemporary(const QByteArray &target)
{
    const QByteArray pattern = temporaryPattern(target);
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

QByteArray temporaryPattern(const QByteArray &target)
{
    constexpr int nameMax = 255;
    const QByteArray suffix = QByteArrayLiteral(".XXXXXX");
    const int slash = target.lastIndexOf('/');
    const QByteArray name = target.mid(slash + 1);
    return target.left(slash + 1) + name.left(nameMax - suffix.size()) + suffix;
}

int linkTemporary(int fd, const QByteArray &name)
{
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    const EndingSignalsHeld held;
    if (size_t(name.size()) >= sizeof temporaryName)
        return ENAMETOOLONG;
    std::memcpy(temporaryName, name.constData(), size_t(name.size()) + 1);
    if (retried([&] {
            return ::linkat(AT_FDCWD, proc.constData(), AT_FDCWD, temporaryName, AT_SYMLINK_FOLLOW);
        })
        != 0)
        return errno;
    temporaryMade = 1;
    return 0;
}

int removeTemporary()
{
    const EndingSignalsHeld held;
    if (!temporaryMade)
        return 0;
    const int code =
            retried([] { return ::unlink(temporaryName); }) == 0 || errno == ENOENT ? 0 : errno;
    temporaryMade = 0;
    return code;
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

bool callerDescriptor(int fd)
{
    // The converter itself never opens that many: a number beyond them is the caller's.
    return fd >= noted || (fd >= 0 && inherited[fd]);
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
    for (const int signal : endingSignals) {
        // A signal the caller had ignored (nohup, a background job) stays ignored.
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(signal, &ending, nullptr);
    }
#endif
}

void noteCallerDescriptors()
{
#ifdef Q_OS_UNIX
    for (int fd = 0; fd < noted; ++fd)
        inherited[fd] = ::fcntl(fd, F_GETFD) != -1;
#endif
}

} // namespace Quelvo::GSTZ::Tool
