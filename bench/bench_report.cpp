// bench_report: what gstz report and gstz diff cost on the benchmark's declaration of 1000,
// 10000 and 99999 municipality parts (three scales each): the page's time and size, the diff's
// time, and the peak memory of the process. It prints figures and judges nothing.

#include "Timing.h"

#include "Sample.h"

#include "tools/Diff.h"
#include "tools/Report.h"

#include "gstz/Check.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

namespace {

long peakKiB()
{
#ifdef Q_OS_LINUX
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#else
    return -1;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    using namespace Quelvo::GSTZ::Tool;
    std::printf("%8s %12s %14s %12s %12s %12s %14s\n", "parts", "check ms", "report ms", "page MiB",
                "bytes/part", "diff ms", "peak RSS MiB");
    for (int n : {1000, 10000, 99999}) {
        const auto declaration = Sample::libDeclFresh(n);
        Quelvo::Findings findings;
        const double check =
                medianMs(3, [&] { findings = Quelvo::EXML::GSTZ::V2020::checkTree(declaration); });
        QByteArray page;
        const double report = medianMs(3, [&] { page = reportOf(declaration, findings); });
        // B: one figure changed, the last part gone.
        auto changed = declaration;
        changed.GewSt1D_BS.clear();
        for (int i = 0; i < n - 1; ++i)
            changed.GewSt1D_BS.append(declaration.GewSt1D_BS.at(i));
        changed.GewSt1D_BS[n / 2].BS.E4101002.setValue(QStringLiteral("Anderswo"));
        QVector<Change> changes;
        const double diff = medianMs(3, [&] {
            QStringList notes;
            changes = diffOf(declaration, changed, &notes);
        });
        std::printf("%8d %12.1f %14.1f %12.2f %12.0f %12.1f %14.1f\n", n, check, report,
                    double(page.size()) / (1024.0 * 1024.0), double(page.size()) / n, diff,
                    double(peakKiB()) / 1024.0);
        if (changes.size() != 2)
            std::fprintf(stderr, "bench_report: %d changes found, 2 expected\n",
                         int(changes.size()));
    }
    return 0;
}
