// A host program: builds a small declaration through the installed headers and libraries and
// writes its XML document to standard output.

#include "gstz/Check.h"
#include "gstz/Names.h"
#include "gstz/Translation.h"
#include "gstz/Version.h"
#include "gstz/v2020/E21_CType.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QXmlStreamWriter>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

using namespace Quelvo::EXML::GSTZ::V2020;

#ifdef QUELVO_EXPECT_QT_MAJOR
// With both majors installed side by side, the package must bring the Qt it was built with.
static_assert(QT_VERSION_MAJOR == QUELVO_EXPECT_QT_MAJOR, "the package brought the wrong Qt major");
#endif

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The headers and the library loaded must be of one version.
    if (std::strcmp(Quelvo::GSTZ::libraryVersion(), QUELVO_GSTZ_VERSION_STRING) != 0) {
        std::fprintf(stderr, "header version %s, library version %s\n", QUELVO_GSTZ_VERSION_STRING,
                     Quelvo::GSTZ::libraryVersion());
        return 1;
    }

    // The Qt loaded is the one compiled against: no library of the other major came along.
    if (QByteArray(qVersion()).split('.').value(0).toInt() != QT_VERSION_MAJOR) {
        std::fprintf(stderr, "compiled against Qt %s, running with Qt %s\n", QT_VERSION_STR,
                     qVersion());
        return 1;
    }

    // The readable names (gstz/Names.h) for the scale's total and the part's figure of it.
    Declaration declaration;
    declaration.GewSt1D.Allg.Untern.E4100301.setValue(QStringLiteral("Muster Bau GmbH"));
    ScaleTotal wages;
    wages.Zerlegungsmassstab.setValue(ScaleIndex::Type::Zerl1);
    wages.E4100911.setValue(1380000);
    ScaleTotals &totals = declaration.GewSt1D.Ang_Zerl.Abweichung.Zerl;
    totals.append(wages);
    MunicipalityPart part;
    part.Gemeinde.setValue(1);
    part.BS.E4101002.setValue(QStringLiteral("München"));
    PartScale figure;
    figure.Zerlegungsmassstab.setValue(ScaleIndex::Type::Zerl1);
    figure.E4101003.setValue(1380000);
    PartScales &figures = part.BS.Zerl_MS.Zerl;
    figures.append(figure);
    MunicipalityParts &parts = declaration.GewSt1D_BS;
    parts.append(part);
    declaration.Vorsatz.Zeitraum.setValue(2020);

    // The installed library brings its German translation: the host's one line.
    if (!Quelvo::GSTZ::installTranslation(QLocale(QLocale::German))) {
        std::fprintf(stderr, "no German translation in the installed library\n");
        return 1;
    }
    GewSt1D_BS_67939_CType tooLong;
    tooLong.Gemeinde.setValue(2);
    tooLong.BS.E4101002.setValue(QStringLiteral("Eine Gemeinde mit zu langem Namen"));
    const Quelvo::Findings findings = checkTree(tooLong);
    if (findings.size() != 1 || !findings.at(0).message.contains(QStringLiteral("Zeichen"))) {
        std::fprintf(stderr, "the finding is not in German\n");
        return 1;
    }

    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    declaration.writeXML(writer);
    writer.writeEndDocument();
    std::printf("%s\n", xml.constData());
    return 0;
}
