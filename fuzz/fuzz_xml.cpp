// libFuzzer entry point for reading XML back; the checks are those the corpus replay of
// tests/xmlread runs (xmlcheck.h). Any breach aborts with its description.

#include "xmlcheck.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Silent: the library's own warnings (limits, conversions) are expected for wrong input.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(&quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString failure =
            XmlCheck::check(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    if (failure.isEmpty())
        return 0;
    std::fprintf(stderr, "quelvo xml fuzz breach: %s\n", failure.toUtf8().constData());
    std::abort();
}
