// libFuzzer entry point for reading XML back: any input must be read or refused without a crash,
// a refused one must leave the root unchanged, and a tree read must survive its own XML: the
// XML it writes reads back without findings to a tree that writes the same bytes.

#include "gstz/XmlReader.h"

#include <QByteArray>
#include <QXmlStreamWriter>

#include <cstdio>
#include <cstdlib>

using namespace Quelvo::EXML::GSTZ::V2020;

namespace {

QByteArray xmlOf(const E21_CType &root)
{
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    root.writeXML(writer);
    writer.writeEndDocument();
    return out;
}

void breach(const char *what, const QByteArray &detail)
{
    std::fprintf(stderr, "quelvo xml fuzz breach: %s: %s\n", what, detail.left(300).constData());
    std::abort();
}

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
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    E21_CType sentinel;
    sentinel.Vorsatz.StNr.setValue(QStringLiteral("unchanged"));
    E21_CType root = sentinel;
    const Quelvo::Findings findings = readXML(input, root);
    if (isRefused(findings)) {
        if (root != sentinel)
            breach("a refused document changed the root", input);
        return 0;
    }
    for (const Quelvo::Finding &f : findings) {
        if (f.path.isEmpty() || f.message.isEmpty())
            breach("a finding without place or message", f.path.toUtf8());
    }
    // A tree read writes XML that reads back without findings; from the second round on the
    // bytes are fixed (the first may still drop what XML cannot carry back, such as a text of
    // blanks only in the normalised leaf, written as an empty element).
    const QByteArray first = xmlOf(root);
    E21_CType again;
    const Quelvo::Findings second = readXML(first, again);
    if (!second.isEmpty())
        breach("the XML of a tree read gives findings", second.first().message.toUtf8());
    const QByteArray third = xmlOf(again);
    E21_CType fixed;
    readXML(third, fixed);
    if (xmlOf(fixed) != third)
        breach("no fixed point after two rounds", third);
    return 0;
}
