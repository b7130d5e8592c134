// quelvo_bench: the model's cost beside the floor, the same work done with Qt's writers and
// readers on plain structs, in the same run, for declarations of 1000, 10000 and 99999
// municipality parts. It prints figures and judges no time; see PERFORMANCE.md.

#include "Measure.h"
#include "Operations.h"
#include "Report.h"

#include "Floor.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The defaults of a run without arguments; parseOptions changes only what the command line names.
struct Options
{
    QString jsonFile;
    QVector<int> sizes {1000, 10000, 99999};
    int maxReps = 15;
    QString profile; // "operation:lib" or "operation:floor"
};

// Ends the process at once, without running the destructors of the callers' local objects. The
// code is 1 for bad arguments or a file that cannot be written, and 2 for outputs that do not
// match.
[[noreturn]] void fail(const QString &message, int code = 2)
{
    std::fprintf(stderr, "quelvo_bench: %s\n", qUtf8Printable(message));
    std::exit(code);
}

// Returns only options that can be used: a bad value ends the program here, before the long
// measuring starts.
Options parseOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Times the declaration model against the same work done directly with Qt."));
    parser.addHelpOption();
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Also write the figures to <file> as JSON."),
                                  QStringLiteral("file"));
    const QCommandLineOption quick(QStringLiteral("quick"),
                                   QStringLiteral("Three samples per side (--reps 3)."));
    const QCommandLineOption reps(QStringLiteral("reps"),
                                  QStringLiteral("At most <R> samples per side (at least 3)."),
                                  QStringLiteral("R"));
    const QCommandLineOption sizes(QStringLiteral("sizes"),
                                   QStringLiteral("Part counts, e.g. 1000,10000,99999."),
                                   QStringLiteral("N,N,..."));
    const QCommandLineOption profile(
            QStringLiteral("profile"),
            QStringLiteral("Run one side of one operation once and time nothing, for "
                           "valgrind --tool=callgrind --collect-atstart=no."),
            QStringLiteral("OPERATION:lib|floor"));
    parser.addOptions({json, quick, reps, sizes, profile});
    // Handles --help and unknown options itself by ending the program, so the code below sees only
    // known ones.
    parser.process(app);
    if (!parser.positionalArguments().isEmpty())
        fail(QStringLiteral("unexpected argument \"%1\"; see --help")
                     .arg(parser.positionalArguments().constFirst()),
             1);

    Options o;
    o.jsonFile = parser.value(json);
    // Comes before --reps, so an explicit number wins: --quick --reps 9 takes at most 9 samples.
    if (parser.isSet(quick))
        o.maxReps = 3;
    if (parser.isSet(reps)) {
        bool ok = false;
        // Raises small numbers to 3, so --reps 1 means 3. A text that is no number also ends up as
        // 3, which is why ok is tested afterwards.
        o.maxReps = std::max(3, parser.value(reps).toInt(&ok));
        if (!ok)
            fail(QStringLiteral("--reps needs a number"), 1);
    }
    if (parser.isSet(sizes)) {
        o.sizes.clear();
        // The given order and duplicates are kept. An empty piece, as in "1000,,5", is no number
        // and is refused.
        for (const QString &s : parser.value(sizes).split(QLatin1Char(','))) {
            bool ok = false;
            const int n = s.toInt(&ok);
            if (!ok || n < 1)
                fail(QStringLiteral("--sizes needs part counts of at least 1, not \"%1\"").arg(s),
                     1);
            o.sizes.append(n);
        }
    }
    o.profile = parser.value(profile);
    if (!o.profile.isEmpty()) {
        // Splits at the last colon, so "a:b:lib" gives the operation "a:b" and the side "lib".
        // Without a colon both halves are the whole text, which the colon < 0 test below catches.
        const int colon = o.profile.lastIndexOf(QLatin1Char(':'));
        const QString op = o.profile.left(colon), side = o.profile.mid(colon + 1);
        bool known = false;
        // A floor side is accepted only if the operation has one; otherwise the run would end
        // without having profiled anything.
        for (const Operation &operation : operations())
            known = known
                    || (op == QLatin1String(operation.name)
                        && (side == QLatin1String("lib")
                            || (side == QLatin1String("floor") && operation.floor)));
        if (colon < 0 || !known)
            fail(QStringLiteral("--profile: no operation side \"%1\"").arg(o.profile), 1);
    }
    return o;
}

// Leaves both texts in a new folder for a diff, and stops.
[[noreturn]] void failWithFiles(const char *what, const QByteArray &lib, const QByteArray &floor,
                                const char *suffix)
{
    // The X's are replaced to give a new folder for each failure, so earlier files are not
    // overwritten. Automatic removal is switched off because the files are wanted after the
    // program has ended.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quelvo_bench-XXXXXX"));
    dir.setAutoRemove(false);
    // A write that stores fewer bytes than given counts as a failure too, so no cut-off file is
    // offered for a diff.
    auto save = [&](const char *side, const QByteArray &data) {
        QFile f(dir.filePath(QLatin1String(side) + QLatin1Char('.') + QLatin1String(suffix)));
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    };
    // If the files cannot be stored, the mismatch itself is still reported, just without a folder.
    if (!dir.isValid() || !save("lib", lib) || !save("floor", floor))
        fail(QLatin1String(what));
    fail(QStringLiteral("%1 (see %2)").arg(QLatin1String(what), dir.path()));
}

// The outputs must be identical before any time is worth reading.
void checkOutputs(Fixture &f)
{
    // f.xml is the reference for the three XML comparisons: the floor, the walk over the getters
    // and the sink used for timing. The first difference ends the program.
    const QByteArray xmlFloor = floorXML(f.src);
    if (f.xml != xmlFloor)
        failWithFiles("writeXML and its floor differ", f.xml, xmlFloor, "xml");
    const QByteArray xmlGetters = getterXML(f.twin);
    if (f.xml != xmlGetters)
        failWithFiles("writeXML and the getter walk differ", f.xml, xmlGetters, "xml");
    // start() supplies the writer and finish() the bytes written through it, so the tree must be
    // written between the two.
    f.twin.writeXML(f.sink.start());
    const QByteArray xmlSink = f.sink.finish();
    if (xmlSink != f.xml)
        failWithFiles("the timed writeXML writes other bytes than a QByteArray writer", f.xml,
                      xmlSink, "xml");
    const QByteArray jsonFloor = floorJSON(f.src);
    if (f.json != jsonFloor)
        failWithFiles("writeJSON and its floor differ", f.json, jsonFloor, "json");
    // Reads into a new tree, so nothing left from an earlier fill can hide a value that readJSON
    // misses.
    E21_CType r;
    r.readJSON(f.jsonObject);
    if (r != f.root)
        fail(QStringLiteral("readJSON does not give the tree back"));
    Plain::Decl d;
    if (!Floor::readJSON(f.jsonObject, d) || !(d == f.src))
        fail(QStringLiteral("the readJSON floor is wrong"));
    // Equality alone would also hold for two empty trees, hence the tests that there is something
    // in them.
    if (f.root != f.twin || f.root.isEmpty() || f.root.isEmptyXML())
        fail(QStringLiteral("the trees are wrong"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Options options = parseOptions(app);
    // A profiling run skips the warm-up, the memory figures and the report, and only runs the
    // chosen side.
    const bool profiling = !options.profile.isEmpty();

    Report::Run run;
    run.sizes = options.sizes;
    const auto wall0 = std::chrono::steady_clock::now();
    if (!profiling)
        warmUp();

    for (const int n : options.sizes) {
        std::fprintf(stderr, "N = %d ...\n", n);
        QByteArray json;
        // Runs before the fixture is built, so the fixture's trees are not yet on the heap. It
        // also hands back the JSON that the fixture takes; when profiling, that stays empty.
        if (!profiling)
            run.memory.push_back(memoryOf(n, &json));
        Fixture fixture(n, json);
        // Done for each size before its first sample, so a mismatch stops the run without printing
        // a table.
        checkOutputs(fixture);
        for (const Operation &op : operations()) {
            const Measure::Side lib = op.lib(fixture);
            // An operation without a floor gets an empty Side as a placeholder, which is neither
            // profiled nor measured.
            const Measure::Side floor = op.floor ? op.floor(fixture) : Measure::Side();
            const QString name = QLatin1String(op.name);
            if (profiling) {
                // The chosen side runs once at each size, so a single size, as in --sizes 1000,
                // gives a profile of one run.
                if (options.profile == name + QLatin1String(":lib"))
                    Measure::profileOnce(lib);
                else if (op.floor && options.profile == name + QLatin1String(":floor"))
                    Measure::profileOnce(floor);
                continue;
            }
            // A missing floor is passed as a null pointer and not as the empty placeholder.
            run.rows.push_back({name, n,
                                Measure::measure(lib, op.floor ? &floor : nullptr, options.maxReps),
                                op.perPart});
        }
    }
    // Covers the whole loop with fixtures and checks as well as the warm-up, not just the samples.
    run.wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    if (profiling)
        return 0;

    // The table goes to stdout while progress and errors go to stderr, so redirecting the output
    // catches the table alone.
    std::fputs(Report::text(run).toUtf8().constData(), stdout);
    // Written after the table, so a file that cannot be opened does not cost the figures already
    // measured.
    if (!options.jsonFile.isEmpty()) {
        QFile f(options.jsonFile);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail(QStringLiteral("cannot write %1").arg(options.jsonFile), 1);
        f.write(QJsonDocument(Report::json(run)).toJson());
    }
    return 0;
}
