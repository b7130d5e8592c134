#pragma once
// The declaration of N filled municipality parts that the hand-timed benchmarks measure on: one
// scale and the figure for partnerships in each part, a street with quotes to escape, each part
// its own number and key, so that checking finds nothing.

#include "gstz/v2020/E21_CType.h"

#include <QString>

/// The example's header and company, and @p parts municipality parts numbered from 1.
inline Quelvo::EXML::GSTZ::V2020::E21_CType filledDeclaration(int parts)
{
    using namespace Quelvo::EXML::GSTZ::V2020;
    E21_CType d;
    d.Vorsatz.Zeitraum.setValue(2020);
    d.Vorsatz.AbsName.setValue(QStringLiteral("Muster Bau GmbH"));
    d.Vorsatz.AbsPlz.setValue(80802);
    d.GewSt1D.Allg.Untern.E4100301.setValue(QStringLiteral("Muster Bau GmbH"));
    for (int i = 0; i < parts; ++i) {
        GewSt1D_BS_67939_CType part;
        part.Gemeinde.setValue(i + 1);
        part.BS.E4101009.setValue(80802);
        part.BS.E4101002.setValue(QStringLiteral("München"));
        part.BS.E4101102.setValue(QStringLiteral("Leopoldstraße 12 \"Hof\""));
        // Each part its own key: a key given twice is a finding, and checking would cost more.
        part.BS.E4101103.setValue(QString::number(10000000 + i));
        Zerl_821636403_CType scale;
        scale.Zerlegungsmassstab.setValue(QStringLiteral("Zerl1"));
        scale.E4101003.setValue(1380000 + i);
        part.BS.Zerl_MS.Zerl.append(scale);
        part.BS.PersG_EU.E4101008.setValue(7);
        d.GewSt1D_BS.append(part);
    }
    return d;
}
