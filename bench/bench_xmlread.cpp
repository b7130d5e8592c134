// Reading XML back, against the floor: a bare QXmlStreamReader loop that reads the same document
// into plain structs, in the same run, for declarations of 1000, 10000 and 99999 municipality
// parts. Prints the median time of each and their ratio, and the heap the tree read holds per
// part. Not run by ctest: figures, not pass or fail.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELVO_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_xmlread && build-bench/bench/bench_xmlread

#include "gstz/XmlReader.h"
#include "record/XmlReader.h"

#include <QElapsedTimer>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

using namespace Quelvo::EXML::GSTZ::V2020;

namespace {

// ---- the floor: what a host without the library would read ------------------------------------

namespace Plain {

struct Zerl
{
    int index = 0;
    int value = 0;
};

// The defaults stand for elements the document leaves out: numbers stay 0, flags false, texts and
// the list empty.
struct Part
{
    int gemeinde = 0;
    int e4101009 = 0;
    QString e4101002, e4101102, e4101103;
    bool e4101301 = false, e4101010 = false;
    QVector<Zerl> zerl;
    int e4101008 = 0;
};

// Holds just the values that declaration() puts into the document; it is no model of the full
// form.
struct Decl
{
    QString e4100301, e4100301Alias, e4100401, stNr;
    int zeitraum = 0;
    QVector<Part> parts;
};

// Wraps the literal without allocating a string, which matters because this runs for nearly every
// element read.
bool is(const Quelvo::Record::XmlText &name, const char *literal)
{
    return name == QLatin1String(literal);
}

// Expects the reader on the start tag of one scale and leaves it on the matching end tag. Each
// branch must consume its child completely, or the loop would take the child's end tag for the end
// of the scale.
void readZerl(QXmlStreamReader &r, Zerl &z)
{
    while (r.readNextStartElement()) {
        // Skips the first four characters and parses the rest, so four characters followed by "2"
        // give 2. The view points into the temporary string, which lives until the end of this
        // statement; keeping the view longer would leave it dangling.
        if (is(r.name(), "Zerlegungsmassstab"))
            z.index = QStringView(r.readElementText()).mid(4).toInt();
        else if (is(r.name(), "E4101003"))
            z.value = r.readElementText().toInt();
        else
            r.skipCurrentElement();
    }
}

// Same contract as readZerl: start tag on entry, end tag on return. The elements may come in any
// order, and unknown ones are skipped with everything below them.
void readBS(QXmlStreamReader &r, Part &p)
{
    while (r.readNextStartElement()) {
        // Compared only before the reader moves on, because the text that name() returns belongs
        // to the reader.
        const Quelvo::Record::XmlText name = r.name();
        if (is(name, "E4101009")) {
            p.e4101009 = r.readElementText().toInt();
        } else if (is(name, "E4101002")) {
            p.e4101002 = r.readElementText();
        } else if (is(name, "E4101102")) {
            p.e4101102 = r.readElementText();
        } else if (is(name, "E4101103")) {
            p.e4101103 = r.readElementText();
        } else if (is(name, "E4101301")) {
            p.e4101301 = r.readElementText() == QLatin1String("1");
        } else if (is(name, "E4101010")) {
            p.e4101010 = r.readElementText() == QLatin1String("1");
        } else if (is(name, "Zerl_MS")) {
            // Each child is taken as one scale whatever its name, and is appended in document
            // order.
            while (r.readNextStartElement()) {
                Zerl z;
                readZerl(r, z);
                p.zerl.append(z);
            }
        } else if (is(name, "PersG_EU")) {
            // If there are several children the last one wins; a text that is no number gives 0.
            while (r.readNextStartElement())
                p.e4101008 = r.readElementText().toInt();
        } else {
            r.skipCurrentElement();
        }
    }
}

// False if there is no root element or the XML is broken. An error ends the loops early without a
// sign of its own, so d may be partly filled and only the final hasError() tells.
bool read(QXmlStreamReader &r, Decl &d)
{
    if (!r.readNextStartElement())
        return false;
    while (r.readNextStartElement()) {
        const Quelvo::Record::XmlText name = r.name();
        if (is(name, "GewSt1D_BS")) {
            Part p;
            while (r.readNextStartElement()) {
                if (is(r.name(), "Gemeinde"))
                    p.gemeinde = r.readElementText().toInt();
                else if (is(r.name(), "BS"))
                    readBS(r, p);
                else
                    r.skipCurrentElement();
            }
            // Hands the texts and the scale list over instead of copying them; p is not used
            // again.
            d.parts.append(std::move(p));
        } else if (is(name, "GewSt1D")) {
            // Steps down two levels by position, without checking names: the first child must be
            // Allg and its first child Untern.
            r.readNextStartElement(); // Allg
            r.readNextStartElement(); // Untern
            while (r.readNextStartElement()) {
                if (is(r.name(), "E4100301")) {
                    // The attribute has to be read first: readElementText() moves on to the end
                    // tag, where the attributes are gone.
                    d.e4100301Alias = r.attributes().value(QLatin1String("alias")).toString();
                    d.e4100301 = r.readElementText();
                } else {
                    d.e4100401 = r.readElementText();
                }
            }
            // After the loop the reader stands on the end tag of Untern. The first skip runs to
            // the end of Allg, the second to the end of GewSt1D, so the outer loop goes on with
            // the next sibling.
            r.skipCurrentElement();
            r.skipCurrentElement();
        } else if (is(name, "Vorsatz")) {
            // Anything but StNr is read as the period, which fits a header with just the two
            // values set by declaration().
            while (r.readNextStartElement()) {
                if (is(r.name(), "StNr"))
                    d.stNr = r.readElementText();
                else
                    d.zeitraum = r.readElementText().toInt();
            }
        } else {
            r.skipCurrentElement();
        }
    }
    return !r.hasError();
}

} // namespace Plain

// ---- the document ----------------------------------------------------------------------------

E21_CType declaration(int n)
{
    // Fills only what Plain::Decl can hold, so both readers have the same values to pick up.
    E21_CType root;
    root.GewSt1D.Allg.Untern.E4100301.setValue(QStringLiteral("Muster Metallbau GmbH & Co. KG"),
                                               QStringLiteral("Firma"));
    root.GewSt1D.Allg.Untern.E4100401.setValue(QStringLiteral("GmbH & Co. KG"));
    root.Vorsatz.StNr.setValue(QStringLiteral("3201012345678"));
    root.Vorsatz.Zeitraum.setValue(2020);
    root.GewSt1D_BS.reserve(n);
    for (int i = 0; i < n; ++i) {
        GewSt1D_BS_67939_CType p;
        p.Gemeinde.setValue(9162000 + i);
        p.BS.E4101009.setValue(1 + (i * 7) % 99999);
        p.BS.E4101002.setValue(QStringLiteral("Gemeinde ") + QString::number(i));
        p.BS.E4101102.setValue(QStringLiteral("Hauptstra\u00dfe ") + QString::number(i % 500 + 1));
        p.BS.E4101103.setValue(QStringLiteral("BS")
                               + QString::number(i % 1000000).rightJustified(6, QLatin1Char('0')));
        p.BS.E4101301.setValue(1);
        p.BS.E4101010.setValue(1);
        for (int k = 1; k <= 3; ++k) {
            Zerl_821636403_CType z;
            z.Zerlegungsmassstab.setValue(k);
            // The three values of part 60 are 1060, 30 and 5000.
            z.E4101003.setValue(k == 1 ? 1000 + i : k == 2 ? 20 + i % 50 : 5000);
            p.BS.Zerl_MS.Zerl.append(z);
        }
        // The last argument is true for a value of 0, which is the case in every fourth part.
        p.BS.PersG_EU.E4101008.setValue(i % 4, QVariant(), i % 4 == 0);
        root.GewSt1D_BS.append(p);
    }
    return root;
}

QByteArray xmlOf(const E21_CType &root)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    root.writeXML(w);
    w.writeEndDocument();
    return out;
}

// Adds the blocks that malloc maps separately to those in its arenas; large lists often land in
// mapped blocks and would otherwise be missed.
long long heapBytes()
{
    const struct mallinfo2 mi = mallinfo2();
    return static_cast<long long>(mi.uordblks + mi.hblkhd);
}

// Sorts its own copy, so the caller's order stays. Needs at least one value; with 9 or 21 runs the
// element at index 4 or 10 is the exact middle.
double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace

int main()
{
    std::printf("%-8s %12s %12s %8s %14s\n", "parts", "readXML ms", "plain ms", "ratio",
                "heap per part");
    for (const int n : {1000, 10000, 99999}) {
        const QByteArray xml = xmlOf(declaration(n));
        // Both read the whole document: checked once before timing.
        E21_CType check;
        Plain::Decl plainCheck;
        QXmlStreamReader pr(xml);
        // The order of the tests matters: check is filled before it is written back, and last() is
        // reached only once the number of parts is known to be n, so the list is not empty.
        if (!readXML(xml, check).isEmpty() || xmlOf(check) != xml || !Plain::read(pr, plainCheck)
            || plainCheck.parts.size() != n || plainCheck.parts.last().zerl.size() != 3) {
            std::fprintf(stderr, "the two readers do not read the document alike\n");
            return 1;
        }
        // Fewer runs at the largest size keep the total time bearable; both counts are odd, as
        // median() wants.
        const int runs = n >= 99999 ? 9 : 21;
        QVector<double> lib, plain;
        long long heap = 0;
        for (int run = 0; run < runs; ++run) {
            {
                const long long before = heapBytes();
                QElapsedTimer t;
                t.start();
                E21_CType root;
                readXML(xml, root);
                // Taken while root still exists, so freeing the tree is not timed. The plain side
                // does the same with d.
                lib.append(t.nsecsElapsed() / 1e6);
                // Also read before root goes, since the difference is what the tree holds. Each
                // run overwrites it and the last one is printed.
                heap = heapBytes() - before;
            }
            {
                QElapsedTimer t;
                t.start();
                Plain::Decl d;
                // Created inside the timed span, because readXML also starts from the bare bytes.
                QXmlStreamReader r(xml);
                Plain::read(r, d);
                plain.append(t.nsecsElapsed() / 1e6);
            }
        }
        const double l = median(lib), p = median(plain);
        // A ratio above 1 means the library is slower than the plain loop. The heap figure is a
        // whole number, rounded towards zero.
        std::printf("%-8d %12.2f %12.2f %8.2f %14lld\n", n, l, p, l / p, heap / n);
    }
    std::printf("goal: ratio at most 1.25\n");
    return 0;
}
