#pragma once
// Readable names for the generated classes a host works with most: the names of the schema's
// types say nothing of which is a municipality part's scale and which a scale's total.

#include "gstz/v2020/Abweichung_1183934400_CType.h"
#include "gstz/v2020/E21_CType.h"
#include "gstz/v2020/Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType.h"
#include "gstz/v2020/GewSt1D_BS_67939_CType.h"
#include "gstz/v2020/Zerl_821636403_CType.h"
#include "gstz/v2020/Zerl_MS_m1774989455_CType.h"
#include "gstz/v2020/Zerl_m1497392813_CType.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// The whole declaration, element "E21".
using Declaration = E21_CType;
/// One municipality part, "GewSt1D_BS": the municipality and its figures.
using MunicipalityPart = GewSt1D_BS_67939_CType;
/// The declaration's municipality parts (E21_CType::GewSt1D_BS), at most 99999.
using MunicipalityParts = decltype(E21_CType::GewSt1D_BS);
/// A part's figure of one scale, "Zerl" in "BS.Zerl_MS": the scale's index and the figure
/// E4101003.
using PartScale = Zerl_821636403_CType;
/// A part's figures, one per scale (Zerl_MS_m1774989455_CType::Zerl), at most five.
using PartScales = decltype(Zerl_MS_m1774989455_CType::Zerl);
/// One scale of the apportionment settings, "Zerl" in "Ang_Zerl.Abweichung": its index, name
/// and unit, and its total over all municipalities E4100911.
using ScaleTotal = Zerl_m1497392813_CType;
/// The settings' scales (Abweichung_1183934400_CType::Zerl), at most five.
using ScaleTotals = decltype(Abweichung_1183934400_CType::Zerl);
/// The index of a scale, Zerl1 to Zerl5, by which a part's figure names its scale's total.
using ScaleIndex = Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType;

} // namespace Quelvo::EXML::GSTZ::V2020
