#include "Operations.h"
#include "Floor.h"
#include "Heap.h"
#include "Sample.h"

#include <QJsonDocument>

#include <chrono>

using Measure::keep;
using Measure::Side;

namespace {

template<class Write>
QByteArray xmlDocument(Write write, int reserve)
{
    QByteArray out;
    out.reserve(reserve);
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    write(writer);
    writer.writeEndDocument();
    return out;
}

} // namespace

QByteArray libXML(const E21_CType &root, int reserve)
{
    return xmlDocument([&](QXmlStreamWriter &w) { root.writeXML(w); }, reserve);
}

QByteArray floorXML(const Plain::Decl &d, int reserve)
{
    return xmlDocument([&](QXmlStreamWriter &w) { Floor::writeXML(w, d); }, reserve);
}

QByteArray libJSON(const E21_CType &root)
{
    QJsonObject json;
    root.writeJSON(json, false);
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

QByteArray floorJSON(const Plain::Decl &d)
{
    return QJsonDocument(Floor::writeJSON(d)).toJson(QJsonDocument::Compact);
}

Fixture::Fixture(int n, const QByteArray &jsonOfRoot)
    : n(n),
      src(Sample::sourceDecl(n)),
      srcTwin(Sample::sourceDecl(n)),
      root(Sample::libDecl(src)),
      twin(Sample::libDeclFresh(n)),
      shared(root),
      xml(libXML(root)),
      json(jsonOfRoot.isEmpty() ? libJSON(root) : jsonOfRoot),
      jsonObject(QJsonDocument::fromJson(json).object())
{ }

const std::vector<Operation> &operations()
{
    static const std::vector<Operation> table = {
            {"writeXML", true,
             [](Fixture &f) {
                 return Side {{}, [&f] {
                                  keep(libXML(f.root, f.xml.size() + 64).size());
                              }};
             },
             [](Fixture &f) {
                 return Side {{}, [&f] {
                                  keep(floorXML(f.src, f.xml.size() + 64).size());
                              }};
             }},
            {"writeJSON+toJson", true,
             [](Fixture &f) {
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
    if (!Heap::bytesMeasured())
        return {n, -1, -1, -1};
    const Plain::Main main = Sample::sourceMain();
    const long long h0 = Heap::bytesInUse();
    E21_CType *root = new E21_CType;
    Sample::libMain(*root, main);
    const long long h1 = Heap::bytesInUse();
    for (int i = 0; i < n; ++i)
        root->GewSt1D_BS.append(Sample::libPart(Sample::sourcePart(i)));
    const long long h2 = Heap::bytesInUse();
    *json = libJSON(*root);
    delete root;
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
    return {n, double(h2 - h1) / n, double(h4 - h3 - (h1 - h0)) / n, double(h6 - h5) / n};
}

void warmUp()
{
    const Plain::Decl warm = Sample::sourceDecl(2000);
    const E21_CType warmRoot = Sample::libDecl(warm);
    const auto w0 = std::chrono::steady_clock::now();
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count() < 1.5)
        keep(libXML(warmRoot, 0).size() + floorXML(warm, 0).size());
}
