// bench_jsontext: what the one pass over a JSON text costs (checkJSONText: its grammar and the
// keys given twice) beside Qt's parser building the document from the same text; built with
// the benchmarks (-DQUELVO_BUILD_BENCH=ON), never run by ctest.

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
    E21_CType d;
    d.Vorsatz.Zeitraum.setValue(2020);
    d.Vorsatz.AbsName.setValue(QStringLiteral("Muster Bau GmbH"));
    d.GewSt1D.Allg.Untern.E4100301.setValue(QStringLiteral("Muster Bau GmbH"));
    for (int i = 0; i < parts; ++i) {
        GewSt1D_BS_67939_CType part;
        part.Gemeinde.setValue(i + 1);
        part.BS.E4101009.setValue(80802);
        part.BS.E4101002.setValue(QStringLiteral("München"));
        part.BS.E4101102.setValue(QStringLiteral("Leopoldstraße 12 \"Hof\""));
        part.BS.E4101103.setValue(QStringLiteral("09162000"));
        Zerl_821636403_CType scale;
        scale.Zerlegungsmassstab.setValue(QStringLiteral("Zerl1"));
        scale.E4101003.setValue(1380000 + i);
        part.BS.Zerl_MS.Zerl.append(scale);
        part.BS.PersG_EU.E4101008.setValue(7);
        d.GewSt1D_BS.append(part);
    }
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
