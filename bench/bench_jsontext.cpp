// bench_jsontext: what the one pass over a JSON text costs (checkJSONText: its grammar and the
// keys given twice) beside Qt's parser building the document from the same text; built with
// the benchmarks (-DQUELVO_BUILD_BENCH=ON), never run by ctest.

#include "Filled.h"
#include "Timing.h"

#include "gstz/Check.h"
#include "gstz/v2020/E21_CType.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Quelvo::EXML::GSTZ::V2020;

namespace {

QByteArray filled(int parts)
{
    const E21_CType d = filledDeclaration(parts);
    QJsonObject json;
    d.writeJSON(json, false);
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("%8s %10s %14s %12s %7s %10s\n", "parts", "MiB", "checkJSONText", "fromJson",
                "ratio", "MiB/s");
    for (int n : {1000, 10000, 99999}) {
        const QByteArray text = filled(n);
        int found = 0;
        const double check = medianMs(9, [&] { found += checkJSONText(text).size(); });
        const double parse = medianMs(9, [&] { found += QJsonDocument::fromJson(text).isNull(); });
        const double mib = text.size() / 1048576.0;
        std::printf("%8d %10.2f %12.2fms %10.2fms %7.2f %10.0f%s\n", n, mib, check, parse,
                    check / parse, mib / (check / 1000), found ? "  (findings!)" : "");
    }
    return 0;
}
