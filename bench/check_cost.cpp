// check_cost: what checking costs beside the operations it guards, printed as ratios; built with
// the benchmarks (-DQUELVO_BUILD_BENCH=ON), never run by ctest.
//   checkJSON of a document of N filled municipality parts  vs  readJSON of it
//   checkTree of the tree read                               vs  writeXML of it

#include "Filled.h"
#include "Timing.h"

#include "gstz/Check.h"
#include "gstz/v2020/E21_CType.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Quelvo::EXML::GSTZ::V2020;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("%8s %12s %12s %7s %12s %12s %7s\n", "parts", "checkJSON", "readJSON", "ratio",
                "checkTree", "writeXML", "ratio");
    for (int n : {1000, 10000, 99999}) {
        const E21_CType tree = filledDeclaration(n);
        QJsonObject json;
        tree.writeJSON(json, false);
        int found = 0;
        const double check = medianMs(7, [&] { found += checkJSON(json).size(); });
        const double read = medianMs(7, [&] {
            E21_CType d;
            d.readJSON(json);
        });
        const double checkT = medianMs(7, [&] { found += checkTree(tree).size(); });
        const double write = medianMs(7, [&] {
            QByteArray out;
            QXmlStreamWriter w(&out);
            w.writeStartDocument();
            tree.writeXML(w);
            w.writeEndDocument();
        });
        std::printf("%8d %10.2fms %10.2fms %7.2f %10.2fms %10.2fms %7.2f%s\n", n, check, read,
                    check / read, checkT, write, checkT / write, found ? "  (findings!)" : "");
    }
    return 0;
}
