// gstz edit as a command: its command line and FILE, the token, the loopback socket, the
// browser opened on a private file, and the wait for the signal that ends it.

#include "EditServer.h"

#include "EditRoutes.h"
#include "Input.h"
#include "Output.h"
#include "Terminal.h"

#include "gstz/WarningCollector.h"

#include <httplib.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include <pthread.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

// The page is a resource of this static library: it must be registered by name.
static void registerEditResources()
{
    Q_INIT_RESOURCE(edit);
}

namespace Quelvo::GSTZ::Tool {

namespace {

/// The page's address in a private file that opens it: the token is on no command line that
/// other users can list. Its name in @p path; false where it cannot be written.
bool writeRedirect(const std::string &url, std::string *path)
{
    QByteArray name =
            QFile::encodeName(QDir::tempPath() + QStringLiteral("/gstz-edit-XXXXXX.html"));
    const int fd = ::mkstemps(name.data(), 5); // 0600
    if (fd < 0)
        return false;
    const QByteArray html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                            "<meta http-equiv=\"refresh\" content=\"0;url="
            + QByteArray::fromStdString(url) + "\"><title>gstz edit</title></head><body><a href=\""
            + QByteArray::fromStdString(url) + "\">gstz edit</a></body></html>\n";
    const bool written = ::write(fd, html.constData(), size_t(html.size())) == html.size();
    ::close(fd);
    *path = name.toStdString();
    return written;
}

/// Starts xdg-open on @p file with the signals this process waits for unblocked in it.
void openBrowser(const std::string &file)
{
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    std::string program = "xdg-open";
    std::string argument = file;
    char *argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, "xdg-open", nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        printLine(stderr,
                  QStringLiteral("gstz: ")
                          + QCoreApplication::translate(
                                    "gstz edit",
                                    "no browser opened (xdg-open: %1); open the address above")
                                    .arg(QString::fromLocal8Bit(std::strerror(error))));
        return;
    }
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

/// The port --port asks for, 0 for a free one; false (a usage error said) for a wrong one.
bool askedPort(const Invocation &call, int *port)
{
    *port = 0;
    if (!call.has(PortOption))
        return true;
    bool ok = false;
    *port = call.port.toInt(&ok);
    return ok && *port >= 1 && *port <= 65535;
}

/// Whether FILE @p path is saved as XML: the form it was read in; a new file's, its name's.
/// Fails (the error said) where FILE cannot be read or could never be saved.
int savedAsXml(const QString &path, bool *xml)
{
    *xml = path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
    if (QFileInfo::exists(path)) {
        Quelvo::GSTZ::WarningCollector warnings;
        Declaration declaration;
        XmlSource source;
        QString error;
        if (!readDeclaration(path, declaration, &error, nullptr, &source))
            return fail(error);
        *xml = source.isXml;
    } else if (!QFileInfo(path).absoluteDir().exists()) {
        // A form that could never be saved is not served.
        return fail(QCoreApplication::translate("gstz edit",
                                                "cannot create %1: its folder does not exist")
                            .arg(path));
    }
    return Ok;
}

/// The token: 128 bits of the system's random source, as hex.
std::string newToken()
{
    QByteArray secret(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(secret.data()), 4);
    return secret.toHex().toStdString();
}

/// Binds @p server to 127.0.0.1:@p port (a free port where 0, then set), listened on with the
/// system's backlog; false where it cannot be.
bool bindLoopback(httplib::Server &server, int *port)
{
    // The library listens with a backlog of 5, which turns away a browser's burst of
    // connections: the socket is listened on again with the system's.
    int listening = -1;
    server.set_socket_options([&listening](int socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });
    const bool bound = *port ? server.bind_to_port("127.0.0.1", *port)
                             : (*port = server.bind_to_any_port("127.0.0.1")) > 0;
    if (bound)
        ::listen(listening, SOMAXCONN);
    return bound;
}

/// Prints the page's address @p url and what is served; opens the browser unless
/// --no-browser. The private file it is opened on, to be removed at the exit, or empty.
std::string announce(const Invocation &call, const QString &path, const std::string &url)
{
    const QByteArray line = QByteArray::fromStdString(url) + '\n';
    writeStream(1, line);
    printLine(stderr,
              QStringLiteral("gstz: ")
                      + QCoreApplication::translate("gstz edit",
                                                    "serving %1 until interrupted (Ctrl+C)")
                                .arg(path));
    std::string redirect;
    if (!call.has(NoBrowserOption)) {
        if (writeRedirect(url, &redirect))
            openBrowser(redirect);
        else
            printLine(stderr,
                      QStringLiteral("gstz: ")
                              + QCoreApplication::translate(
                                      "gstz edit", "no browser opened; open the address above"));
    }
    return redirect;
}

/// Serves until one of @p ending arrives; Ok for a signal, Failed where the server ended by
/// itself.
int serveUntilEnded(httplib::Server &server, const sigset_t &ending)
{
    std::thread serving([&server] {
        server.listen_after_bind();
        // Ended by itself: the waiting thread ends too.
        ::kill(::getpid(), SIGUSR1);
    });
    int signal = 0;
    sigwait(&ending, &signal);
    server.stop();
    serving.join();
    return signal == SIGUSR1 ? Failed : Ok;
}

} // namespace

int editCommand(const Invocation &call)
{
    const QString path = call.files.at(0);
    if (path == QLatin1String("-"))
        return fail(
                QCoreApplication::translate("gstz edit", "edit needs a file, not standard input"),
                Usage);
    int port = 0;
    if (!askedPort(call, &port))
        return fail(
                QCoreApplication::translate("gstz edit", "--port takes a number from 1 to 65535"),
                Usage);
    bool xml = false;
    if (const int status = savedAsXml(path, &xml); status != Ok)
        return status;
    const std::string token = newToken();

    // The signals that end the server are taken by this thread alone, from now on: every
    // thread started later inherits the mask, and a save in progress ends before the exit.
    sigset_t ending;
    sigemptyset(&ending);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGUSR1})
        sigaddset(&ending, s);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);

    httplib::Server server;
    Edit::configureServer(server);
    if (!bindLoopback(server, &port)) {
        pthread_sigmask(SIG_UNBLOCK, &ending, nullptr);
        return fail(QCoreApplication::translate("gstz edit", "cannot listen on 127.0.0.1:%1: %2")
                            .arg(port)
                            .arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
    registerEditResources();
    Edit::Editor editor(path, xml, token);
    editor.serve(server, port);

    const std::string redirect =
            announce(call, path, "http://127.0.0.1:" + std::to_string(port) + "/?token=" + token);
    const int status = serveUntilEnded(server, ending);
    if (!redirect.empty())
        ::unlink(redirect.c_str());
    return status;
}

} // namespace Quelvo::GSTZ::Tool
