/*
 * Defines the library's side and the floor's side of each benchmarked operation, and the data both
 * work on. A Fixture builds the trees, plain structs and serialised forms of one size; each table
 * entry then turns a Fixture into Measure::Side callbacks that hold it by reference, so it must
 * outlive them. The XML writing runs go into the fixture's sink, whose start() in the setup must
 * come before writer() in the run. The other timed runs, except the clearing ones, hand a size,
 * count or comparison result to keep(). memoryOf() and warmUp() use no Fixture and build their own
 * data.
 */
#include "Operations.h"
#include "Floor.h"
#include "Heap.h"
#include "Sample.h"

#include <QJsonDocument>

#include <chrono>

using Measure::keep;
using Measure::Side;

// The capacity counts UTF-16 units, while the fixture passes a UTF-8 byte count. That is enough
// for the same text, since UTF-8 never needs fewer bytes than UTF-16 needs units.
XmlSink::XmlSink(int capacity)
{
    m_text.reserve(capacity);
}

// Each call throws away the previous document, finished or not, so a setup can call it before
// every sample. The reference returned is valid until the next start().
QXmlStreamWriter &XmlSink::start()
{
    // The old writer goes first because it still points at m_text.
    m_writer.reset();
    m_text.resize(0); // keeps the capacity
    m_writer = std::make_unique<QXmlStreamWriter>(&m_text);
    // A writer on a QString leaves the encoding out of writeStartDocument(); this is the
    // declaration it writes on a device.
    m_writer->writeProcessingInstruction(QStringLiteral("xml"),
                                         QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
    return *m_writer;
}

// Needs an earlier start(), as there is no writer before it. writeEndDocument() also closes
// elements still open, so the text is converted only after it.
QByteArray XmlSink::finish()
{
    m_writer->writeEndDocument();
    return m_text.toUtf8();
}

namespace {

// Wraps whatever the callback writes in a document start and end, so that all XML functions below
// differ in the content alone.
template<class Write>
QByteArray xmlDocument(Write write)
{
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    write(writer);
    writer.writeEndDocument();
    return out;
}

} // namespace

QByteArray libXML(const E21_CType &root)
{
    return xmlDocument([&](QXmlStreamWriter &w) { root.writeXML(w); });
}

QByteArray floorXML(const Plain::Decl &d)
{
    return xmlDocument([&](QXmlStreamWriter &w) { Floor::writeXML(w, d); });
}

// Picks the Floor::writeXML overload for the library's tree; floorXML() uses the one for plain
// structs.
QByteArray getterXML(const E21_CType &root)
{
    return xmlDocument([&](QXmlStreamWriter &w) { Floor::writeXML(w, root); });
}

QByteArray libJSON(const E21_CType &root)
{
    QJsonObject json;
    root.writeJSON(json, false);
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

QByteArray floorJSON(const Plain::Decl &d)
{
    // Compact like libJSON(), so that both sides pay for the same output format.
    return QJsonDocument(Floor::writeJSON(d)).toJson(QJsonDocument::Compact);
}

// Members are initialised in the order of their declaration, and later ones read earlier ones:
// root needs src, xml needs root, jsonObject needs json and sink needs xml. Keep that order in the
// struct when adding members. A document of 1000 bytes gives the sink room for 1064 units. The two
// victims stay empty until the setups of "clear" fill them.
Fixture::Fixture(int n, const QByteArray &jsonOfRoot)
    : n(n),
      src(Sample::sourceDecl(n)),
      srcTwin(Sample::sourceDecl(n)),
      root(Sample::libDecl(src)),
      twin(Sample::libDeclFresh(n)),
      shared(root),
      xml(libXML(root)),
      json(jsonOfRoot.isEmpty() ? libJSON(root) : jsonOfRoot),
      jsonObject(QJsonDocument::fromJson(json).object()),
      sink(xml.size() + 64)
{ }

// The table is built on the first call and lives until the program ends. The outer lambdas capture
// nothing, as they must convert to function pointers. goals() in bench/Report.cpp names all these
// operations except the getter walk in its own literals, so a renaming has to be made in both
// places.
const std::vector<Operation> &operations()
{
    static const std::vector<Operation> table = {
            // Only the writer calls are timed, into a sink whose memory is already there; the
            // library writes the tree a host filled, not one sharing the floor's texts.
            {"writeXML", true,
             [](Fixture &f) {
                 // With a setup, measure() times a single run per sample; a second run would
                 // append to the same document. It looks only at the library side's setup to
                 // decide this, so a floor that needs a setup needs a library side that has one
                 // too.
                 return Side {[&f] { f.sink.start(); },
                              [&f] {
                                  f.twin.writeXML(f.sink.writer());
                              }};
             },
             [](Fixture &f) {
                 return Side {[&f] { f.sink.start(); },
                              [&f] {
                                  Floor::writeXML(f.sink.writer(), f.src);
                              }};
             }},
            // The engine alone: writeXML against the same loop as the floor's over the same
            // tree, each leaf read through its getters.
            {"writeXML (engine)", true,
             [](Fixture &f) {
                 return Side {[&f] { f.sink.start(); },
                              [&f] {
                                  f.twin.writeXML(f.sink.writer());
                              }};
             },
             [](Fixture &f) {
                 return Side {[&f] { f.sink.start(); },
                              [&f] {
                                  Floor::writeXML(f.sink.writer(), f.twin);
                              }};
             }},
            // The layout alone: that loop over the tree against the floor over plain structs.
            {"getter walk (layout)", true,
             [](Fixture &f) {
                 return Side {[&f] { f.sink.start(); },
                              [&f] {
                                  Floor::writeXML(f.sink.writer(), f.twin);
                              }};
             },
             [](Fixture &f) {
                 return Side {[&f] { f.sink.start(); },
                              [&f] {
                                  Floor::writeXML(f.sink.writer(), f.src);
                              }};
             }},
            {"writeJSON+toJson", true,
             [](Fixture &f) {
                 // An empty setup lets measure() repeat the run within a sample: an operation of
                 // 50 us is run 20e6 / 50000 = 400 times. The run must therefore leave the fixture
                 // as it found it.
                 return Side {{}, [&f] {
                                  keep(libJSON(f.root).size());
                              }};
             },
             [](Fixture &f) {
                 return Side {{}, [&f] {
                                  keep(floorJSON(f.src).size());
                              }};
             }},
            {"readJSON", true,
             [](Fixture &f) {
                 return Side {{}, [&f] {
                                  // The target is new in each run, so its construction and
                                  // destruction are timed, as they are for the floor.
                                  E21_CType r;
                                  r.readJSON(f.jsonObject);
                                  keep(r.GewSt1D_BS.count());
                              }};
             },
             [](Fixture &f) {
                 return Side {{}, [&f] {
                                  Plain::Decl d;
                                  Floor::readJSON(f.jsonObject, d);
                                  keep(d.parts.size());
                              }};
             }},
            // A tree built part by part as a host does it, against the plain vector.
            {"build (append)", true,
             [](Fixture &f) {
                 return Side {{}, [&f] {
                                  E21_CType r;
                                  for (const Plain::Part &p : f.src.parts)
                                      r.GewSt1D_BS.append(Sample::libPart(p));
                                  keep(r.GewSt1D_BS.count());
                              }};
             },
             [](Fixture &f) {
                 return Side {{}, [&f] {
                                  QVector<Plain::Part> parts;
                                  for (const Plain::Part &p : f.src.parts)
                                      parts.append(Sample::plainPart(p));
                                  keep(parts.size());
                              }};
             }},
            {"copy", false,
             [](Fixture &f) {
                 return Side {{}, [&f] {
                                  // The copy dies inside the run, so the figure covers making and
                                  // releasing it.
                                  const E21_CType copy(f.root);
                                  keep(copy.GewSt1D_BS.count());
                              }};
             },
             [](Fixture &f) {
                 return Side {{}, [&f] {
                                  const Plain::Decl copy(f.src);
                                  keep(copy.parts.size());
                              }};
             }},
            {"operator== (built apart)", true,
             [](Fixture &f) {
                 return Side {{}, [&f] {
                                  // Equal operands are the expensive case: a difference could end
                                  // the comparison early.
                                  keep(f.root == f.twin);
                              }};
             },
             [](Fixture &f) {
                 return Side {{}, [&f] {
                                  keep(f.src == f.srcTwin);
                              }};
             }},
            {"operator== (copies)", false,
             [](Fixture &f) {
                 return Side {{}, [&f] {
                                  keep(f.root == f.shared);
                              }};
             },
             nullptr},
            {"isEmpty", false,
             [](Fixture &f) {
                 return Side {{}, [&f] {
                                  keep(f.root.isEmpty());
                              }};
             },
             nullptr},
            {"isEmptyXML", false,
             [](Fixture &f) {
                 return Side {{}, [&f] {
                                  keep(f.root.isEmptyXML());
                              }};
             },
             nullptr},
            // clear() of a tree that nothing else shares: every part is released.
            {"clear", true,
             [](Fixture &f) {
                 // Assigning the new tree happens untimed, and the timed run then finds a full
                 // tree every time.
                 return Side {[&f] { f.victim = Sample::libDeclFresh(f.n); },
                              [&f] {
                                  f.victim.clear();
                              }};
             },
             [](Fixture &f) {
                 return Side {[&f] {
                                  f.plainVictim.main = Sample::sourceMain();
                                  f.plainVictim.parts.clear();
                                  for (int i = 0; i < f.n; ++i)
                                      f.plainVictim.parts.append(Sample::sourcePart(i));
                              },
                              [&f] {
                                  // The temporary is gone at the end of this statement, so the old
                                  // parts are released within the timed run even if the assignment
                                  // merely swaps them into it.
                                  f.plainVictim = Plain::Decl();
                              }};
             }},
    };
    return table;
}

// Memory first, on a quiet heap: an empty root (with its main form and header) and then the
// parts appended as a host does it.
Report::Memory memoryOf(int n, QByteArray *json)
{
    // Leaves *json untouched; a Fixture given an empty text writes the JSON itself.
    if (!Heap::bytesMeasured())
        return {n, -1, -1, -1};
    // Made before the first reading, so that its own memory is part of every reading and cancels
    // out.
    const Plain::Main main = Sample::sourceMain();
    const long long h0 = Heap::bytesInUse();
    E21_CType *root = new E21_CType;
    Sample::libMain(*root, main);
    const long long h1 = Heap::bytesInUse();
    for (int i = 0; i < n; ++i)
        root->GewSt1D_BS.append(Sample::libPart(Sample::sourcePart(i)));
    // Read before the JSON text is made, which would otherwise count as memory of the parts.
    const long long h2 = Heap::bytesInUse();
    *json = libJSON(*root);
    delete root;
    // The parsed document is alive from before h3 to the end, so it cancels out of the differences
    // below.
    const QJsonDocument doc = QJsonDocument::fromJson(*json);
    const long long h3 = Heap::bytesInUse();
    E21_CType *read = new E21_CType;
    read->readJSON(doc.object());
    const long long h4 = Heap::bytesInUse();
    delete read;
    const long long h5 = Heap::bytesInUse();
    Plain::Decl *plain = new Plain::Decl;
    plain->main = main;
    for (int i = 0; i < n; ++i)
        plain->parts.append(Sample::sourcePart(i));
    const long long h6 = Heap::bytesInUse();
    delete plain;
    // For n = 100, an empty root of 4000 bytes and 40000 more after appending give 400 bytes per
    // part. A read tree is measured whole, so the empty root's size is taken off: (50000 - 4000) /
    // 100 = 460. The floor's figure includes the Decl object itself. n must not be 0.
    return {n, double(h2 - h1) / n, double(h4 - h3 - (h1 - h0)) / n, double(h6 - h5) / n};
}

// The clock is checked between rounds, so the last round may run past the limit. Both sides write
// in each round, which warms up the code of both.
void warmUp()
{
    const Plain::Decl warm = Sample::sourceDecl(2000);
    const E21_CType warmRoot = Sample::libDecl(warm);
    const auto w0 = std::chrono::steady_clock::now();
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count() < 1.5)
        keep(libXML(warmRoot).size() + floorXML(warm).size());
}
