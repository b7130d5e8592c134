// What the form's server answers: every fixed route, the rules each request passes first (its
// Host, its token, its Origin), the headers of every answer and the server's limits.

#include "EditRoutes.h"

#include "EditPage.h"
#include "EditServer.h"
#include "Input.h"
#include "Output.h"
#include "Report.h"

#include "gstz/WarningCollector.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <sys/stat.h>

namespace Quelvo::GSTZ::Tool::Edit {

namespace {

// Looks the text up in the "gstz edit" context, the same one the QT_TRANSLATE_NOOP literals below
// are marked with; a literal marked under another context would not be found and would come back
// untranslated. The literals are only marked where they stand and translated here when the answer
// is made.
QString translated(const char *text)
{
    return QCoreApplication::translate("gstz edit", text);
}

/// What the page loaded, to tell whether the file changed since: its size, its modification
/// time to the nanosecond and a hash of its content ("absent" where there is no file).
QString stampOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("absent");
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QStringLiteral("unreadable");
    return QStringLiteral("%1:%2.%3:%4")
            .arg(qint64(st.st_size))
            .arg(qint64(st.st_mtim.tv_sec))
            .arg(qint64(st.st_mtim.tv_nsec))
            .arg(QString::fromLatin1(hash.result().toHex()));
}

std::string utf8(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// The answers' types carry their charset: the library compresses only a bare
// "application/json", with Brotli at a quality that costs seconds for a large declaration on
// loopback, where compressing gains nothing.
std::string jsonText(const QJsonObject &object)
{
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// A deep copy by length: the bytes may hold a zero, and check() keeps them in m_checked after the
// request is gone.
QByteArray bodyOf(const httplib::Request &request)
{
    return QByteArray(request.body.data(), int(request.body.size()));
}

/// Equal without telling by its time how much of @p given was right.
bool sameSecret(const std::string &given, const std::string &secret)
{
    // Equal lengths are what lets the loop index both strings by i. A request without token or
    // cookie gives an empty string and ends here against any secret that is not empty.
    if (given.size() != secret.size())
        return false;
    // Gathers the differing bits of every byte pair and looks at them only after the loop; leaving
    // at the first difference would make the time depend on where it lies.
    unsigned char differ = 0;
    for (size_t i = 0; i < secret.size(); ++i)
        differ |= static_cast<unsigned char>(given[i] ^ secret[i]);
    return differ == 0;
}

/// The value of the cookie @p name in the Cookie header @p header; empty where none.
std::string cookieValue(const std::string &header, const std::string &name)
{
    // Walks the pieces between semicolons. For "a=1; k=xy" and the name "k", the first piece fails
    // the comparison with "k="; the second starts at 5 after its blank and ends at 9, so the value
    // is the 9 - 5 - 1 - 1 = 2 characters from 7 on, "xy". The "=" in the comparison keeps a
    // longer name that begins alike from matching.
    size_t at = 0;
    while (at < header.size()) {
        size_t end = header.find(';', at);
        if (end == std::string::npos)
            end = header.size();
        size_t start = header.find_first_not_of(' ', at);
        // A header ending in blanks gives npos for the start, which is not below the end, so the
        // comparison is not reached with a position outside the header.
        if (start < end && header.compare(start, name.size() + 1, name + "=") == 0)
            return header.substr(start + name.size() + 1, end - start - name.size() - 1);
        at = end + 1;
    }
    return std::string();
}

std::string resource(const char *name)
{
    QFile file(QStringLiteral(":/gstz/edit/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray data = file.readAll();
    return std::string(data.constData(), size_t(data.size()));
}

} // namespace

void configureServer(httplib::Server &server)
{
    // A fixed pool with time limits: a slow client holds one thread for seconds, not forever.
    server.new_task_queue = [] {
        // The server takes ownership of the pool. Its threads run the handlers side by side, which
        // is why Editor guards its shared state with m_checking and m_saving.
        return new httplib::ThreadPool(16);
    };
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    server.set_keep_alive_timeout(2);
    server.set_keep_alive_max_count(100);
    server.set_payload_max_length(editBodyLimit);
    server.set_default_headers({
            {"Content-Security-Policy",
             "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
             "connect-src 'self'; form-action 'none'; frame-ancestors 'none'"},
            {"X-Content-Type-Options", "nosniff"},
            {"Referrer-Policy", "no-referrer"},
            {"Cache-Control", "no-store"},
    });
    // Runs for answers with an error status. Those that bring a body, such as the refusals of
    // allowed() or the JSON of a 409 from save(), must pass unchanged, because the page reads
    // them; only an empty one gets a text here.
    server.set_error_handler(httplib::Server::HandlerWithResponse(
            [](const httplib::Request &, httplib::Response &r) {
                if (!r.body.empty())
                    return httplib::Server::HandlerResponse::Unhandled;
                const char *why = r.status == 413
                        ? QT_TRANSLATE_NOOP("gstz edit",
                                            "the declaration is larger than 16 MB; edit its "
                                            "parts with gstz parts and gstz replace-parts")
                        : QT_TRANSLATE_NOOP("gstz edit", "no such page");
                r.set_content(utf8(translated(why)) + "\n", "text/plain; charset=utf-8");
                return httplib::Server::HandlerResponse::Handled;
            }));
}

// Called before routing, so it also covers the style sheet, the script and paths that have no
// route. It needs m_hosts, m_cookie and m_token set. On false the response is already complete and
// must go out as it is.
bool Editor::allowed(const httplib::Request &request, httplib::Response &response) const
{
    const auto refuse = [&](int status, const char *why) {
        response.status = status;
        response.set_content(utf8(translated(why)) + "\n", "text/plain; charset=utf-8");
        return false;
    };
    // A name that resolves to this address elsewhere (DNS rebinding) is refused.
    const std::string host = request.get_header_value("Host");
    if (host != m_hosts[0] && host != m_hosts[1])
        return refuse(421,
                      QT_TRANSLATE_NOOP("gstz edit",
                                        "this server answers only to its own "
                                        "address"));
    // A token in the address wins over the cookie, even when it is wrong: the cookie is then not
    // looked at.
    const std::string token = request.has_param("token")
            ? request.get_param_value("token")
            : cookieValue(request.get_header_value("Cookie"), m_cookie);
    if (!sameSecret(token, m_token))
        return refuse(403,
                      QT_TRANSLATE_NOOP("gstz edit",
                                        "no valid token: open the address "
                                        "gstz edit printed"));
    // Another site's page may post to this one; its Origin says so.
    if (request.method != "GET" && request.get_header_value("Origin") != "http://" + host)
        return refuse(403, QT_TRANSLATE_NOOP("gstz edit", "a request from another page"));
    return true;
}

// Puts together all the page needs to start: the catalogue of formJSON(), the file's names and
// stamp, and the document. Only an absent file gives the empty declaration; one that exists but
// cannot be read ends in a 500 with the reader's message, so that the form never shows an empty
// document in its place.
void Editor::form(httplib::Response &response) const
{
    Quelvo::GSTZ::WarningCollector warnings;
    QJsonObject page = formJSON();
    page.insert(QStringLiteral("file"), m_path);
    page.insert(QStringLiteral("format"), m_xml ? QStringLiteral("xml") : QStringLiteral("json"));
    page.insert(QStringLiteral("draft"), QString(m_path + QStringLiteral(".draft.json")));
    // Taken before the file is read. If the file changes in between, the page holds the older
    // stamp and its save ends as a conflict; taken afterwards, the stamp would vouch for content
    // the page never saw.
    const QString stamp = stampOf(m_path);
    page.insert(QStringLiteral("stamp"), stamp);
    page.insert(QStringLiteral("exists"), stamp != QLatin1String("absent"));
    // A new file: the empty declaration, which the model writes as its root and version.
    QJsonObject document;
    Declaration().writeJSON(document, false);
    QJsonArray loadFindings;
    if (stamp != QLatin1String("absent")) {
        Declaration declaration;
        QJsonObject read;
        XmlSource source;
        QString error;
        if (!readDeclaration(m_path, declaration, &error, &read, &source)) {
            response.status = 500;
            response.set_content(jsonText({{QStringLiteral("error"), error}}),
                                 "application/json; charset=utf-8");
            return;
        }
        if (source.isXml) {
            // What reading the XML lost is said at the start; the form shows what was read.
            document = QJsonObject();
            declaration.writeJSON(document, false);
            for (const Quelvo::Finding &f : source.findings)
                loadFindings.append(QJsonObject {{QStringLiteral("path"), f.path},
                                                 {QStringLiteral("message"), f.message}});
        } else {
            // As written, values the model cannot take included: the check marks them.
            document = read;
        }
    }
    page.insert(QStringLiteral("document"), document);
    page.insert(QStringLiteral("loadFindings"), loadFindings);
    response.set_content(jsonText(page), "application/json; charset=utf-8");
}

// Checks the body and keeps its text as what report() will show. The text is kept whatever the
// findings are, and of several checks running at once the last to get here stays.
void Editor::check(const httplib::Request &request, httplib::Response &response) const
{
    Quelvo::GSTZ::WarningCollector warnings;
    Declaration declaration;
    const QByteArray text = bodyOf(request);
    const Quelvo::Findings findings = checkText(text, &declaration);
    {
        std::lock_guard<std::mutex> lock(m_checking);
        m_checked = text;
    }
    response.set_content(jsonText(checkJSON(findings, declaration)),
                         "application/json; charset=utf-8");
}

// The order of the steps decides the outcome: unreadable text first, then findings that bar XML,
// then the stamp, and only then the write. Every answer carries the findings and figures, with the
// outcome's name under "status".
void Editor::save(const httplib::Request &request, httplib::Response &response)
{
    Quelvo::GSTZ::WarningCollector warnings;
    Declaration declaration;
    QJsonObject document;
    const Quelvo::Findings findings = checkText(bodyOf(request), &declaration, &document);
    QJsonObject answer = checkJSON(findings, declaration);
    // Fills in the status last and sends whatever answer holds by then, so fields such as "file"
    // and "stamp" must be inserted before the call.
    const auto reply = [&](int status, const char *outcome) {
        response.status = status;
        answer.insert(QStringLiteral("status"), QLatin1String(outcome));
        response.set_content(jsonText(answer), "application/json; charset=utf-8");
    };
    // Text that yields no object and an object without members both end here, before anything is
    // written.
    if (document.isEmpty())
        return reply(400, "unreadable");
    const bool draft = request.get_param_value("draft") == "1";
    const QString target = draft ? m_path + QStringLiteral(".draft.json") : m_path;
    // A draft is JSON even when the file is XML, since the storage form can be written with
    // findings still open; XML is written only from a declaration without findings.
    const bool asXml = m_xml && !draft;
    if (asXml && !findings.isEmpty())
        return reply(409, "notClean");
    // Held from comparing the stamp to taking the new one. Of two saves with the same stamp, the
    // first writes and changes it, and the second then finds a conflict; without the lock both
    // could pass the comparison and one would overwrite the other. A file that was absent at
    // loading must still be absent.
    std::lock_guard<std::mutex> lock(m_saving);
    if (!draft && stampOf(m_path) != QString::fromStdString(request.get_param_value("stamp")))
        return reply(409, "conflict");
    QString error;
    bool inPlace = false;
    const bool written = writeOutput(
            target, asXml ? elsterXML(declaration) : storageJSON(declaration), &error, &inPlace);
    answer.insert(QStringLiteral("file"), target);
    answer.insert(QStringLiteral("message"), error);
    // The page needs the new stamp for its next save, as the old one no longer matches after the
    // write. A draft leaves the file itself alone, so its answer has none.
    if (!draft)
        answer.insert(QStringLiteral("stamp"), stampOf(m_path));
    // A write that reports an error with inPlace set is answered with 200 and "notDurable", the
    // error's text going along as "message"; without inPlace it is a plain failure.
    if (!written)
        return reply(inPlace ? 200 : 500, inPlace ? "notDurable" : "failed");
    reply(200, "saved");
}

// Hands the XML to the browser as a download and leaves the file on disk alone. With any finding
// it answers 409 in the form check() uses, so the page can show the findings in the same way.
void Editor::xml(const httplib::Request &request, httplib::Response &response) const
{
    Quelvo::GSTZ::WarningCollector warnings;
    Declaration declaration;
    const Quelvo::Findings findings = checkText(bodyOf(request), &declaration);
    if (!findings.isEmpty()) {
        response.status = 409;
        response.set_content(jsonText(checkJSON(findings, declaration)),
                             "application/json; charset=utf-8");
        return;
    }
    const QByteArray xml = elsterXML(declaration);
    response.set_header("Content-Disposition", "attachment; filename=\"declaration.xml\"");
    response.set_content(xml.constData(), size_t(xml.size()), "application/xml; charset=utf-8");
}

void Editor::paste(const httplib::Request &request, httplib::Response &response) const
{
    // A body that is not a JSON object gives an empty one, and so no columns, no text and row 1. A
    // row of 0 or below is raised to 1, as rows count from 1; 7 stays 7.
    const QJsonObject asked = QJsonDocument::fromJson(bodyOf(request)).object();
    QStringList columns;
    for (const QJsonValue &c : asked.value(QStringLiteral("columns")).toArray())
        columns << c.toString();
    response.set_content(
            jsonText(pastedParts(columns, asked.value(QStringLiteral("text")).toString(),
                                 qMax(1, asked.value(QStringLiteral("row")).toInt()))),
            "application/json; charset=utf-8");
}

// Shows the text of the last check, not the file on disk, and reads it anew. The lock covers only
// taking the text, so a long report does not hold up the checks.
void Editor::report(httplib::Response &response) const
{
    QByteArray text;
    {
        std::lock_guard<std::mutex> lock(m_checking);
        text = m_checked;
    }
    Quelvo::GSTZ::WarningCollector warnings;
    Declaration declaration;
    const Quelvo::Findings findings = checkText(text, &declaration);
    const QByteArray page = reportOf(declaration, findings);
    // The report's style sheet stands in the page, which runs no script.
    response.headers.erase("Content-Security-Policy");
    response.set_header("Content-Security-Policy",
                        "default-src 'none'; style-src 'unsafe-inline'; img-src data:; "
                        "form-action 'none'; frame-ancestors 'none'");
    // Given by its length, not as a body: the library compresses a body of text with Brotli,
    // which costs seconds for the page of a large declaration and gains nothing on loopback.
    response.set_content_provider(size_t(page.size()), "text/html; charset=utf-8",
                                  [page](size_t offset, size_t length, httplib::DataSink &sink) {
                                      return sink.write(page.constData() + offset, length);
                                  });
}

// Needs the port the server really listens on, since the hosts allowed() compares with are made
// from it. The handlers keep this pointer, so the editor must outlive the server's work.
void Editor::serve(httplib::Server &server, int port)
{
    // Browsers do not keep cookies apart by port, so the port in the name stops two editors on one
    // machine from overwriting each other's token.
    m_cookie = "gstz_edit_" + std::to_string(port);
    m_hosts[0] = "127.0.0.1:" + std::to_string(port);
    m_hosts[1] = "localhost:" + std::to_string(port);
    server.set_pre_routing_handler([this](const httplib::Request &q, httplib::Response &r) {
        return allowed(q, r) ? httplib::Server::HandlerResponse::Unhandled
                             : httplib::Server::HandlerResponse::Handled;
    });
    // Only these routes: nothing of a request names a file.
    const std::string page = resource("index.html");
    const std::string script = resource("edit.js");
    const std::string style = resource("edit.css");
    // The token was already checked before routing. Opening the address that carries it sets the
    // cookie, which then lets the script, the style sheet and the API calls through without the
    // token in their addresses. HttpOnly keeps it from scripts, and SameSite=Strict from requests
    // that other sites start.
    server.Get("/", [this, page](const httplib::Request &q, httplib::Response &r) {
        if (q.has_param("token"))
            r.set_header("Set-Cookie",
                         m_cookie + "=" + m_token + "; Path=/; HttpOnly; SameSite=Strict");
        r.set_content(page, "text/html; charset=utf-8");
    });
    server.Get("/edit.js", [script](const httplib::Request &, httplib::Response &r) {
        r.set_content(script, "text/javascript; charset=utf-8");
    });
    server.Get("/edit.css", [style](const httplib::Request &, httplib::Response &r) {
        r.set_content(style, "text/css; charset=utf-8");
    });
    // Browsers ask for the icon by themselves; 204 answers that there is none without reaching the
    // error handler.
    server.Get("/favicon.ico",
               [](const httplib::Request &, httplib::Response &r) { r.status = 204; });
    server.Get("/api/form", [this](const httplib::Request &, httplib::Response &r) { form(r); });
    server.Get("/report", [this](const httplib::Request &, httplib::Response &r) { report(r); });
    server.Post("/api/check",
                [this](const httplib::Request &q, httplib::Response &r) { check(q, r); });
    server.Post("/api/save",
                [this](const httplib::Request &q, httplib::Response &r) { save(q, r); });
    server.Post("/api/xml", [this](const httplib::Request &q, httplib::Response &r) { xml(q, r); });
    server.Post("/api/paste",
                [this](const httplib::Request &q, httplib::Response &r) { paste(q, r); });
}

} // namespace Quelvo::GSTZ::Tool::Edit
