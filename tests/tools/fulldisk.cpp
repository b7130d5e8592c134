// Preloaded into gstz by its tests: a disk that fills up, for a process that may not mount a
// small file system. Writes to regular files succeed until QUELVO_DISK_FREE bytes are written
// in all (the last one short, as a file system writes what still fits), then fail with ENOSPC.
// QUELVO_DISK_REFUSES=fsync or close lets every write succeed and that step fail instead, as a
// file system does that allocates space only when it flushes; =folder fails the flush of a
// folder with EIO, after the rename. QUELVO_DISK_STALLS holds every write to a regular file
// until a signal ends the process, which a test sends meanwhile: =1 on a file system without
// O_TMPFILE, so that the named temporary file shows the write has begun; =PATH with O_TMPFILE,
// creating PATH when the first write stalls. QUELVO_DISK_STALLS_AT=fsync holds the flush of the
// file's data instead, after the writes. QUELVO_DISK_NO_TMPFILE=1 refuses O_TMPFILE too.

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <cstdarg>

#include <dlfcn.h>
#include <fcntl.h>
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

/// True when O_TMPFILE is refused, as a file system without it does.
bool noUnnamedFiles()
{
    const char *stalls = std::getenv("QUELVO_DISK_STALLS");
    const char *refused = std::getenv("QUELVO_DISK_NO_TMPFILE");
    return (stalls && std::strcmp(stalls, "1") == 0) || (refused && std::strcmp(refused, "1") == 0);
}

/// True when QUELVO_DISK_STALLS holds the process at @p step ("write" unless
/// QUELVO_DISK_STALLS_AT names another).
bool stallsAt(const char *step)
{
    const char *at = std::getenv("QUELVO_DISK_STALLS_AT");
    return std::getenv("QUELVO_DISK_STALLS") && std::strcmp(at ? at : "write", step) == 0;
}

/// Stops the process's writes for good, telling the test by the file the setting names.
[[noreturn]] void stall()
{
    const char *marker = std::getenv("QUELVO_DISK_STALLS");
    if (std::strcmp(marker, "1") != 0) {
        static const auto realOpen = next<int (*)(const char *, int, ...)>("open");
        const int fd = realOpen(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        static const auto realClose = next<int (*)(int)>("close");
        if (fd >= 0)
            realClose(fd);
    }
    for (;;)
        ::pause();
}

template<class Open>
int opened(Open real, int at, const char *path, int flags, va_list rest)
{
    const mode_t mode =
            (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(rest, int)) : 0;
    if ((flags & O_TMPFILE) == O_TMPFILE && noUnnamedFiles()) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return real(at, path, flags, mode);
}

} // namespace

SHIM_EXPORT int open(const char *path, int flags, ...)
{
    static const auto real = next<int (*)(const char *, int, ...)>("open");
    va_list rest;
    va_start(rest, flags);
    const int fd = opened([](int, const char *p, int f, mode_t m) { return real(p, f, m); },
                          AT_FDCWD, path, flags, rest);
    va_end(rest);
    return fd;
}

SHIM_EXPORT int open64(const char *path, int flags, ...)
{
    static const auto real = next<int (*)(const char *, int, ...)>("open64");
    va_list rest;
    va_start(rest, flags);
    const int fd = opened([](int, const char *p, int f, mode_t m) { return real(p, f, m); },
                          AT_FDCWD, path, flags, rest);
    va_end(rest);
    return fd;
}

SHIM_EXPORT ssize_t write(int fd, const void *data, size_t size)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    if (left == -2) {
        const char *value = std::getenv("QUELVO_DISK_FREE");
        left = value ? std::atoll(value) : -1;
    }
    if (stallsAt("write") && regular(fd))
        stall();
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
    if (stallsAt("fsync") && regular(fd))
        stall();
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
