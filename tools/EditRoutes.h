#pragma once
// The server side of gstz edit: the limits and headers of the HTTP server, and the routes of the
// one FILE it serves.

#include <httplib.h>

#include <QByteArray>
#include <QString>

#include <mutex>
#include <string>

namespace Quelvo::GSTZ::Tool::Edit {

/// Sets the limits of @p server (a pool of 16 threads, read and write time limits, keep-alive,
/// the body limit), the headers of every answer, and the texts of its error answers.
void configureServer(httplib::Server &server);

/// The routes of the form for one FILE, each request first checked for its Host, its token and
/// (a POST) its Origin.
class Editor
{
public:
    /// FILE @p path, saved as ELSTER XML where @p xml; @p token the page's secret.
    Editor(const QString &path, bool xml, std::string token)
        : m_path(path), m_xml(xml), m_token(std::move(token))
    { }

    /// Registers the fixed routes with @p server, bound to 127.0.0.1:@p port.
    void serve(httplib::Server &server, int port);

private:
    bool allowed(const httplib::Request &request, httplib::Response &response) const;
    void form(httplib::Response &response) const;
    void check(const httplib::Request &request, httplib::Response &response) const;
    void save(const httplib::Request &request, httplib::Response &response);
    void xml(const httplib::Request &request, httplib::Response &response) const;
    void paste(const httplib::Request &request, httplib::Response &response) const;
    void report(httplib::Response &response) const;

    const QString m_path;
    const bool m_xml; ///< FILE is (or will be) ELSTER XML
    const std::string m_token;
    std::string m_cookie; ///< its name, with the port: cookies are not kept apart by port
    std::string m_hosts[2]; ///< the Host headers that name this server
    std::mutex m_saving; ///< one save at a time, from its check of the stamp to its rename
    mutable std::mutex m_checking; ///< guards m_checked
    mutable QByteArray m_checked; ///< the document last checked: what the page shows now
};

} // namespace Quelvo::GSTZ::Tool::Edit
