// check_cost: what checking costs beside the operations it guards, printed as ratios; built with
// the benchmarks (-DQUELVO_BUILD_BENCH=ON), never run by ctest.
//   checkJSON of a document of N filled municipality parts  vs  readJSON of it
//   checkTree of the tree read                               vs  writeXML of it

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

namespace {

E21_CType filled(int parts)
{
    E21_CType d;
    d.Vorsatz.Zeitraum.setValue(2020);
    d.Vorsatz.AbsPlz.setValue(80802);
    d.GewSt1D.Allg.Untern.E4100301.setValue(QStringLiteral("Muster Bau GmbH"));
    for (int i = 0; i < parts; ++i) {
        GewSt1D_BS_67939_CType part;
        part.Gemeinde.setValue(i + 1);
        part.BS.E4101009.setValue(80802);
        part.BS.E4101002.setValue(QStringLiteral("München"));
        part.BS.E4101102.setValue(QStringLiteral("Leopoldstraße 12"));
        part.BS.E4101103.setValue(QStringLiteral("09162000"));
        Zerl_821636403_CType scale;
        scale.Zerlegungsmassstab.setValue(QStringLiteral("Zerl1"));
        scale.E4101003.setValue(1380000 + i);
        part.BS.Zerl_MS.Zerl.append(scale);
        part.BS.PersG_EU.E4101008.setValue(7);
        d.GewSt1D_BS.append(part);
    }
    return d;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("%8s %12s %12s %7s %12s %12s %7s\n", "parts", "checkJSON", "readJSON", "ratio",
                "checkTree", "writeXML", "ratio");
    for (int n : {1000, 10000, 99999}) {
        const E21_CType tree = filled(n);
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
