// What the converter's test programs share: running gstz as a user runs it, reading back
// what it left in a folder, and the sockets, pipes and small disks some of them point -o at.
#pragma once

#include "gstz/Version.h"
#include "runprogram.h"
#include "testutil.h"
#include "translated.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>

#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

const QString example = QStringLiteral(QUELVO_SOURCE_DIR "/examples/declaration.json");

using Run = ProgramRun;

/// Runs gstz with @p args, @p input on its standard input; in @p dir when given; in English
/// unless @p lang names another language.
/// With @p program, runs that program in its place, with @p args.
inline Run gstz(const QStringList &args, const QByteArray &input = {}, const QString &dir = {},
                const QString &program = QStringLiteral(GSTZ_PROGRAM),
                const QString &lang = QStringLiteral("C.UTF-8"))
{
    return runProgram(program, args, input, lang, dir, 60);
}

#ifdef FULLDISK_LIBRARY
/// The environment of a run with the preloaded disk of fulldisk.cpp, set by @p settings.
inline QProcessEnvironment preloaded(const QList<QPair<const char *, const char *>> &settings)
{
    QProcessEnvironment env = speaking(QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FULLDISK_LIBRARY));
    // The sanitizer's run time need not come first for this preload.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS"))
                       + QStringLiteral(":verify_asan_link_order=0"));
    for (const auto &setting : settings)
        env.insert(QString::fromLatin1(setting.first), QString::fromLatin1(setting.second));
    return env;
}
#endif

using TestUtil::contents;

inline void write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

inline QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                               | QDir::System);
}

#ifdef Q_OS_UNIX
/// The file type bits of @p path itself (not of what a link names); 0 when it is not there.
inline mode_t typeOf(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

/// What the symbolic link @p path holds, as written.
inline QByteArray linkText(const QString &path)
{
    char buffer[4096];
    const ssize_t size = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    return size < 0 ? QByteArray() : QByteArray(buffer, int(size));
}

/// A Unix domain stream socket bound at @p path, listening unless @p listening is false (then
/// closed again, leaving a socket nobody answers on). The descriptor, or -1.
inline int boundSocket(const QString &path, bool listening = true)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (size_t(name.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0
        && (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || (listening && ::listen(fd, 1) != 0))) {
        ::close(fd);
        return -1;
    }
    if (fd >= 0 && !listening) {
        ::close(fd);
        return 0;
    }
    return fd;
}

/// All that is waiting on @p fd now, without blocking.
inline QByteArray drain(int fd)
{
    QByteArray data;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    char buffer[65536];
    for (ssize_t size; (size = ::read(fd, buffer, sizeof buffer)) > 0;)
        data.append(buffer, int(size));
    return data;
}

inline bool runAsRoot()
{
    return ::geteuid() == 0;
}

/// The example with @p parts municipality parts (numbered 1, 2, ...): an input whose output
/// has a chosen size, about 110 bytes of XML per part.
inline QByteArray exampleWithParts(int parts)
{
    QJsonObject doc = QJsonDocument::fromJson(contents(example)).object();
    QJsonObject root = doc.value(QStringLiteral("E21")).toObject();
    const QJsonObject part =
            root.value(QStringLiteral("GewSt1D_BS_Array")).toArray().at(0).toObject();
    QJsonArray list;
    for (int i = 1; i <= parts; ++i) {
        QJsonObject item = part;
        item.insert(QStringLiteral("Gemeinde"),
                    QJsonObject {{QStringLiteral("value"), QString::number(i)}});
        // Each part its own municipality: a key given twice is a finding.
        QJsonObject bs = item.value(QStringLiteral("BS")).toObject();
        bs.insert(QStringLiteral("E4101103"),
                  QJsonObject {{QStringLiteral("value"),
                                QStringLiteral("%1").arg(9162000 + i, 8, 10, QLatin1Char('0'))}});
        item.insert(QStringLiteral("BS"), bs);
        list.append(item);
    }
    root.insert(QStringLiteral("GewSt1D_BS_Array"), list);
    doc.insert(QStringLiteral("E21"), root);
    return QJsonDocument(doc).toJson();
}

/// A file system of 64 KiB mounted at a fresh folder, for as long as it lives (root only).
class SmallDisk
{
public:
    SmallDisk() : m_path(m_dir.filePath(QStringLiteral("disk")))
    {
        QDir().mkpath(m_path);
        const QByteArray target = QFile::encodeName(m_path);
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                       QStringLiteral("-o"), QStringLiteral("size=64k"),
                                       QStringLiteral("tmpfs"), m_path})
                == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_path; }
    /// Fills the disk until @p free bytes are left.
    bool leave(qint64 free) const
    {
        struct statvfs status;
        if (::statvfs(QFile::encodeName(m_path).constData(), &status) != 0)
            return false;
        const qint64 filler = qint64(status.f_bavail) * qint64(status.f_frsize) - free;
        QFile file(m_path + QStringLiteral("/filler"));
        return filler >= 0 && file.open(QIODevice::WriteOnly)
                && file.write(QByteArray(int(filler), 'x')) == filler && file.flush();
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_mounted = false;
};
#endif

} // namespace
