#include "Output.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace Gstz {

bool writeOutput(const QString &path, const QByteArray &data, QString *error)
{
    if (path.isEmpty()) {
        QFile out;
        if (out.open(stdout, QIODevice::WriteOnly) && out.write(data) == data.size() && out.flush())
            return true;
        *error = QStringLiteral("cannot write to standard output: %1").arg(out.errorString());
        return false;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit())
        return true;
    *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
}

} // namespace Gstz
