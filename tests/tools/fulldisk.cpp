// Preloaded into gstz by its tests: a disk that fills up, for a process that may not mount a
// small file system. Writes to regular files succeed until QUELVO_DISK_FREE bytes are written
// in all (the last one short, as a file system writes what still fits), then fail with ENOSPC.
// QUELVO_DISK_REFUSES=fsync or close lets every write succeed and that step fail instead, as a
// file system does that allocates space only when it flushes; =folder fails the flush of a
// folder with EIO, after the rename. QUELVO_DISK_STALLS=1 holds every write to a regular file
// until a signal ends the process, which a test sends while the temporary file is there.

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#define SHIM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

bool regular(int fd)
{
    struct stat status;
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

bool folder(int fd)
{
    struct stat status;
    return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

bool refuses(const char *step)
{
    const char *value = std::getenv("QUELVO_DISK_REFUSES");
    return value && std::strcmp(value, step) == 0;
}

template<class F>
F next(const char *name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

long long left = -2; // bytes the disk still takes; -1: no limit; -2: not read yet

} // namespace

SHIM_EXPORT ssize_t write(int fd, const void *data, size_t size)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    if (left == -2) {
        const char *value = std::getenv("QUELVO_DISK_FREE");
        left = value ? std::atoll(value) : -1;
    }
    if (std::getenv("QUELVO_DISK_STALLS") && regular(fd)) {
        for (;;)
            ::pause();
    }
    if (left < 0 || !regular(fd))
        return real(fd, data, size);
    if (left == 0) {
        errno = ENOSPC;
        return -1;
    }
    const size_t taken = size < size_t(left) ? size : size_t(left);
    const ssize_t written = real(fd, data, taken);
    if (written > 0)
        left -= written;
    return written;
}

SHIM_EXPORT int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    if (refuses("fsync") && regular(fd)) {
        errno = ENOSPC;
        return -1;
    }
    if (refuses("folder") && folder(fd)) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

SHIM_EXPORT int close(int fd)
{
    static const auto real = next<int (*)(int)>("close");
    const bool fails = refuses("close") && regular(fd);
    const int result = real(fd);
    if (fails && result == 0) {
        errno = ENOSPC;
        return -1;
    }
    return result;
}
