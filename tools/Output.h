#pragma once

#include <QByteArray>
#include <QString>

namespace Quelvo::GSTZ::Tool {

/// Writes @p data to the file @p path, or to standard output when @p path is empty. An existing
/// file is replaced only once all of @p data is written; on failure no file is left behind, and
/// false is returned with a one-line message in @p error.
bool writeOutput(const QString &path, const QByteArray &data, QString *error);

} // namespace Quelvo::GSTZ::Tool
