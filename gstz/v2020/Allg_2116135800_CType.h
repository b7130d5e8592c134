#pragma once

#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/Abw_Empf_m214851172_CType.h"
#include "gstz/v2020/Erg_Ang_m214851172_CType.h"
#include "gstz/v2020/Rechtsf_m214851172_CType.h"
#include "gstz/v2020/Untern_m214851172_CType.h"
#include "record/Record.h"

namespace Quelvo::EXML::GSTZ::V2020 {

/// General information ("Allg", first child of "GewSt1D").
class QUELVO_GSTZ_EXPORT Allg_2116135800_CType
{
public:
    Untern_m214851172_CType Untern;
    Abw_Empf_m214851172_CType Abw_Empf;
    Rechtsf_m214851172_CType Rechtsf;
    Erg_Ang_m214851172_CType Erg_Ang;

    QUELVO_RECORD(Allg_2116135800_CType, Untern, Abw_Empf, Rechtsf, Erg_Ang)
};

} // namespace Quelvo::EXML::GSTZ::V2020
