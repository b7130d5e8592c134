#pragma once

#include <QByteArray>
#include <QString>

namespace Quelvo::GSTZ::Tool {

/// Writes @p data to the file @p path, or to standard output when @p path is empty or "-". An
/// existing file is replaced only once all of @p data is written; on failure no file is left
/// behind, and false is returned with a one-line message in @p error. A name of the process's
/// own streams (/dev/stdout, /dev/fd/N, the file standard output is redirected to) is written
/// as standard output is, never replaced; /dev/fd/N only for a descriptor the caller passed.
/// Another user's file in a sticky folder anyone may write to is refused. @p inPlace, when given,
/// tells a failure after which the new content is in place all the same, only not known to be
/// durable.
bool writeOutput(const QString &path, const QByteArray &data, QString *error,
                 bool *inPlace = nullptr);

/// Writes all of @p data to the descriptor @p fd (1 or 2 off Unix), waiting for a stream that
/// takes nothing now and retrying an interrupted write. Returns 0 or the error number.
int writeStream(int fd, const QByteArray &data);

/// Has every signal that ends the process by default (SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1,
/// SIGUSR2, SIGALRM, SIGPIPE, SIGXFSZ) remove the temporary file being written before it ends
/// the process as it would have, and notes whether SIGPIPE was ignored. Call first thing in
/// main().
void installSignalHandlers();

/// Notes the descriptors the caller passed, so that -o /dev/fd/N writes to those only, never
/// to one the converter opened itself. Call first thing in main(), after holdStandardStreams().
void noteCallerDescriptors();

} // namespace Quelvo::GSTZ::Tool
