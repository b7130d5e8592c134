// Reading an input as the converter reads it: by the system's calls, bounded, refused at a
// first character that begins no declaration, then checked by the JSON grammar or read as XML.
#include "Input.h"
#include "ByteOrderMark.h"
#include "Schema.h"

#include "common/LeafSupport_impl.h"
#include "gstz/Catalogue.h"
#include "gstz/Check.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using Quelvo::GSTZ::Tool::Schema::checkJSONGrammar;
using Quelvo::GSTZ::Tool::Schema::JSONRefusal;

namespace Quelvo::GSTZ::Tool {

namespace {

bool closedAtStart[3] = {};

QString displayName(const QString &path)
{
    return path == QLatin1String("-") ? QStringLiteral("<stdin>") : path;
}

/// How the start of an input reads so far.
enum class Start { Open, Declaration, Refused };

/// Whether @p data, read so far, can begin a declaration: after a byte order mark and blanks,
/// JSON begins with '{' (or '[', which the check names as no declaration), XML with '<'. Open
/// while nothing but blanks came. @p position is where the last look ended (0 at first), so
/// that a long run of blanks is looked at once; at a refusal, the refused character's
/// position. With @p complete, @p data is all there is.
Start startOf(const QByteArray &data, qsizetype *position, bool complete = false)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData());
    const qsizetype size = data.size();
    // A byte that may begin a byte order mark: wait for the whole mark.
    if (!complete && size < 4 && size > 0
        && (p[0] == 0x00 || p[0] == 0xfe || p[0] == 0xff || p[0] == 0xef))
        return Start::Open;
    const Mark mark = markOf(p, size);
    const int width = mark.width;
    const bool little = mark.little;
    qsizetype i = mark.length;
    for (i = std::max(i, *position); i + width <= size; i += width) {
        char32_t unit = 0;
        for (int b = 0; b < width; ++b)
            unit = (unit << 8) | p[little ? i + width - 1 - b : i + b];
        if (unit == ' ' || unit == '\t' || unit == '\n' || unit == '\r')
            continue;
        *position = i;
        return unit == '{' || unit == '<' || unit == '[' ? Start::Declaration : Start::Refused;
    }
    *position = i;
    return Start::Open;
}

/// What reading an input found wrong, beside the system's failures.
enum class Refusal { None, Unreadable, Empty, TooLarge, NoStart };

QString refusalText(Refusal refusal, const QString &name, const QByteArray &data, qsizetype offset)
{
    switch (refusal) {
    case Refusal::Empty:
        return QCoreApplication::translate("gstz", "%1: the input is empty").arg(name);
    case Refusal::TooLarge:
        return QCoreApplication::translate("gstz",
                                           "%1: input larger than %2 MB; no declaration is that "
                                           "large")
                .arg(name)
                .arg(inputLimit / 1000000);
    case Refusal::NoStart:
        return QCoreApplication::translate(
                       "gstz",
                       "%1: byte %2 (0x%3) cannot begin a declaration: JSON begins with '{', XML "
                       "with '<'")
                .arg(name)
                .arg(offset + 1)
                .arg(uint(uchar(data.at(offset))), 2, 16, QLatin1Char('0'));
    default:
        return QString();
    }
}

#ifdef Q_OS_UNIX

/// Calls @p call until the system does not answer EINTR.
template<class Call>
auto retried(Call call)
{
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR)
            return result;
    }
}

/// Reads all of @p fd into @p data, stopping as soon as the input cannot be a declaration:
/// beyond the limit, or at a first character that begins none. Returns 0 or the error number;
/// what was refused in @p refusal.
int readDescriptor(int fd, QByteArray *data, Refusal *refusal, qsizetype *offset, bool declaration)
{
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        if (status.st_size > inputLimit) {
            *refusal = Refusal::TooLarge;
            return 0;
        }
        data->reserve(int(status.st_size)); // a file that grows meanwhile is still bounded
    }
    Start start = Start::Open;
    char buffer[65536];
    for (;;) {
        const ssize_t size = ::read(fd, buffer, sizeof buffer);
        if (size == 0)
            break;
        if (size < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return errno;
            // A stream its parent made non-blocking: wait until there is more.
            pollfd watched = {fd, POLLIN, 0};
            if (retried([&] { return ::poll(&watched, 1, -1); }) < 0)
                return errno;
            continue;
        }
        if (data->size() + size > inputLimit) {
            *refusal = Refusal::TooLarge;
            return 0;
        }
        data->append(buffer, int(size));
        if (!declaration)
            continue;
        if (start == Start::Open)
            start = startOf(*data, offset);
        if (start == Start::Refused) {
            *refusal = Refusal::NoStart;
            return 0;
        }
    }
    if (!declaration)
        return 0;
    if (start == Start::Open)
        start = startOf(*data, offset, true);
    if (start != Start::Declaration)
        *refusal = start == Start::Refused ? Refusal::NoStart : Refusal::Empty;
    return 0;
}

#endif

#ifdef Q_OS_UNIX

// Read by the system's calls, so that a failure gives the system's reason in the user's
// language, as the C library words it.
bool readBySystem(const QString &path, QByteArray *data, QString *error, Refusal *refusal,
                  bool declaration)
{
    int code = 0;
    int fd = STDIN_FILENO;
    if (path == QLatin1String("-")) {
        code = standardStreamClosed(STDIN_FILENO) ? EBADF : 0;
    } else {
        fd = retried([&] {
            return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
        });
        if (fd < 0)
            code = errno;
    }
    qsizetype offset = 0;
    if (code == 0) {
        code = readDescriptor(fd, data, refusal, &offset, declaration);
        if (fd != STDIN_FILENO)
            ::close(fd);
    }
    if (code != 0) {
        *refusal = Refusal::Unreadable;
        *error = QCoreApplication::translate("gstz", "cannot read %1: %2")
                         .arg(displayName(path), QString::fromLocal8Bit(std::strerror(code)));
        return false;
    }
    if (*refusal != Refusal::None) {
        *error = refusalText(*refusal, displayName(path), *data, offset);
        data->clear();
        return false;
    }
    return true;
}

#else

bool readByQFile(const QString &path, QByteArray *data, QString *error, Refusal *refusal,
                 bool declaration)
{
    QFile file;
    bool opened = false;
    if (path == QLatin1String("-")) {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        file.setFileName(path);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (opened && file.size() > inputLimit) {
        *refusal = Refusal::TooLarge;
        *error = refusalText(*refusal, displayName(path), *data, 0);
        return false;
    }
    if (opened)
        *data = file.read(inputLimit + 1);
    if (!opened || file.error() != QFileDevice::NoError) {
        *refusal = Refusal::Unreadable;
        *error = QCoreApplication::translate("gstz", "cannot read %1: %2")
                         .arg(displayName(path), file.errorString());
        return false;
    }
    qsizetype offset = 0;
    const Start start = declaration ? startOf(*data, &offset, true) : Start::Declaration;
    if (data->size() > inputLimit)
        *refusal = Refusal::TooLarge;
    else if (start != Start::Declaration)
        *refusal = start == Start::Refused ? Refusal::NoStart : Refusal::Empty;
    if (*refusal != Refusal::None) {
        *error = refusalText(*refusal, displayName(path), *data, offset);
        return false;
    }
    return true;
}

#endif

bool readAll(const QString &path, QByteArray *data, QString *error, Refusal *refusal,
             bool declaration = true)
{
#ifdef Q_OS_UNIX
    return readBySystem(path, data, error, refusal, declaration);
#else
    return readByQFile(path, data, error, refusal, declaration);
#endif
}

/// Line and column (from 1, in characters) of the byte @p offset of @p data; a line ends at
/// LF, CR LF or CR.
QString position(const QByteArray &data, int offset)
{
    int line = 1;
    int lineStart = 0;
    for (int i = 0; i < offset; ++i) {
        if (data[i] == '\n' || (data[i] == '\r' && (i + 1 >= data.size() || data[i + 1] != '\n'))) {
            ++line;
            lineStart = i + 1;
        }
    }
    const int column =
            QString::fromUtf8(data.constData() + lineStart, offset - lineStart).size() + 1;
    return QStringLiteral("%1:%2").arg(line).arg(column);
}

/// A JSON value as JSON text, for messages; cut as a quoted text is.
QString jsonText(const QJsonValue &value)
{
    constexpr int shown = 40;
    const QString text = Quelvo::Detail::jsonValueText(value);
    return text.size() <= shown ? text
                                : text.left(shown)
                    + QCoreApplication::translate("gstz", "… (%1 characters)").arg(text.size());
}

} // namespace

bool readInput(const QString &path, QByteArray *data, QString *error)
{
    Refusal refusal = Refusal::None;
    return readAll(path, data, error, &refusal, false);
}

namespace {

/// Whether the JSON grammar refuses @p data (read as @p name); its message into @p error.
bool refusedByGrammar(const QByteArray &data, const QString &name, QString *error, XmlSource *xml)
{
    const JSONRefusal grammar = checkJSONGrammar(data);
    if (grammar.reason == JSONRefusal::Reason::NotJSON) {
        *error = QCoreApplication::translate("gstz", "%1:%2:%3: not well-formed JSON: %4")
                         .arg(name)
                         .arg(grammar.line)
                         .arg(grammar.column)
                         .arg(grammar.message);
        return true;
    }
    if (grammar.reason == JSONRefusal::Reason::NotObject) {
        *error = QCoreApplication::translate("gstz", "%1: not a declaration: %2")
                         .arg(name, grammar.message);
        // For check --json: the kind the library's text check gives it.
        if (xml)
            xml->findings = {Quelvo::Finding {declarationAt().text(),
                                              Quelvo::Finding::Kind::WrongRoot, *error}};
        return true;
    }
    return false;
}

} // namespace

bool readDocument(const QString &path, QJsonDocument *document, QString *error, XmlSource *xml,
                  bool *unreadable)
{
    QByteArray data;
    Refusal refusal = Refusal::None;
    if (!readAll(path, &data, error, &refusal)) {
        // An input of the wrong size is a thing that cannot be read; one that starts wrong or
        // holds nothing, one that does not parse.
        if (unreadable)
            *unreadable = refusal == Refusal::Unreadable || refusal == Refusal::TooLarge;
        return false;
    }
    // A file saved as UTF-16 or UTF-32 with its byte order mark is read as the same text; a
    // unit that is no character is refused where it stands, for XML as for JSON.
    QString text;
    UnicodeFault fault;
    const Decoded decoded = decodeUnicode(data, &text, &fault);
    if (decoded == Decoded::Refused) {
        *error = unicodeFaultLine(displayName(path), fault);
        return false;
    }
    if (xml && (xml->isXml = isXmlInput(data, xml->form))) {
        // XML of UTF-16 or UTF-32 may come without a mark, known by how its "<?" is written.
        if (decoded == Decoded::Unmarked
            && decodeUnicode(data, &text, &fault, -1, true) == Decoded::Refused) {
            *error = unicodeFaultLine(displayName(path), fault);
            return false;
        }
        *xml = {xml->form, true, data, displayName(path), {}};
        return true;
    }
    if (decoded == Decoded::Text) {
        data = text.toUtf8();
        text = QString();
    }
    if (xml)
        xml->data = data; // for the checks of the text itself (keys given twice)
    // The text is read by the JSON grammar first, in our own words: Qt's parsers accept and
    // change what the grammar forbids, and their messages are English and differ by major.
    if (refusedByGrammar(data, displayName(path), error, xml))
        return false;
    QJsonParseError parseError;
    *document = Schema::parseJSON(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // Text the grammar admits and Qt's parser still refuses (none is known): said without
        // the parser's own words.
        *error = QCoreApplication::translate("gstz", "%1:%2: not read: the JSON parser refused it")
                         .arg(displayName(path), position(data, parseError.offset));
        return false;
    }
    return true;
}

bool readDeclaration(const QString &path, Declaration &declaration, QString *error,
                     QJsonObject *read, XmlSource *xml)
{
    QJsonDocument document;
    if (!readDocument(path, &document, error, xml))
        return false;
    if (xml && xml->isXml)
        return readXmlDeclaration(xml->data, xml->name, declaration, error, &xml->findings);
    const QString name = displayName(path);
    // The root's name is the key it is stored under.
    const QJsonValue root = document.object().value(declarationAt().path().last().name);
    if (!document.isObject() || !root.isObject()) {
        *error = QCoreApplication::translate(
                         "gstz", "%1: not a declaration: no \"E21\" object at the top level")
                         .arg(name);
        return false;
    }
    // The library would silently read nothing from another version: say which one it is.
    // The version is no member of the table: its key is the catalogue's entry after the root.
    const QJsonValue version = root.toObject().value(Schema::catalogue().at(1).element);
    if (version.isUndefined()) {
        *error = QCoreApplication::translate(
                         "gstz", "%1: \"E21\" has no \"Version\"; this program reads version %2")
                         .arg(name)
                         .arg(Declaration::Version);
        return false;
    }
    if (version.isString()) {
        *error = QCoreApplication::translate(
                         "gstz", "%1: \"Version\" is the text %2; it must be the number %3")
                         .arg(name, jsonText(version))
                         .arg(Declaration::Version);
        return false;
    }
    if (version.toInt(0) != int(Declaration::Version)) {
        *error = QCoreApplication::translate(
                         "gstz", "%1: version %2 found; this program reads version %3 only")
                         .arg(name, jsonText(version))
                         .arg(Declaration::Version);
        return false;
    }
    declaration.readJSON(document.object());
    if (read)
        *read = document.object();
    return true;
}

void holdStandardStreams()
{
#ifdef Q_OS_UNIX
    for (int fd = 0; fd < 3; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        closedAtStart[fd] = true;
        // The lowest free number is fd itself, as every lower one is open.
        const int held = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (held >= 0 && held != fd)
            ::close(held);
    }
#endif
}

bool standardStreamClosed(int fd)
{
    return fd >= 0 && fd < 3 && closedAtStart[fd];
}

} // namespace Quelvo::GSTZ::Tool
