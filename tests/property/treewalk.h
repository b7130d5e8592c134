#pragma once
// Every record of the declaration with its members in schema order, for visitors that build,
// predict or inspect whole trees. A visitor is called as v(name, member) for each member.
//
// An oracle on purpose: this is an independent description of the schema's members, written
// by hand, against which the library's own member description is checked. A member the
// library forgets to list, lists twice or lists out of order shows up as a difference from
// these lists. So they must never be generated from the library, nor reuse its member tables or
// macros: a copy of the library's lists would agree with every fault in them.

#include "gstz/v2020/E21_CType.h"
#include "record/LeafFamily.h"

#include <type_traits>

namespace TreeWalk {

using namespace Quelvo::EXML::GSTZ::V2020;

#define TW_M(m) v(QStringLiteral(#m), r.m)

template<class V>
void members(Untern_m214851172_CType &r, V &v)
{
    TW_M(E4100301), TW_M(E4100401), TW_M(E4100013);
}
template<class V>
void members(Abw_Empf_m214851172_CType &r, V &v)
{
    TW_M(E4100923), TW_M(E4100924), TW_M(E4100925), TW_M(E4100926), TW_M(E4100927);
}
template<class V>
void members(Rechtsf_m214851172_CType &r, V &v)
{
    TW_M(E4101203), TW_M(E4100810);
}
template<class V>
void members(Erg_Ang_m214851172_CType &r, V &v)
{
    TW_M(E4100928), TW_M(E4100929);
}
template<class V>
void members(Allg_2116135800_CType &r, V &v)
{
    TW_M(Untern), TW_M(Abw_Empf), TW_M(Rechtsf), TW_M(Erg_Ang);
}
template<class V>
void members(Art_1183934400_CType &r, V &v)
{
    TW_M(E4100922), TW_M(E4100907);
}
template<class V>
void members(P29NR2_1183934400_CType &r, V &v)
{
    TW_M(E4100920), TW_M(E4100921);
}
template<class V>
void members(Zerl_m1497392813_CType &r, V &v)
{
    TW_M(Zerlegungsmassstab), TW_M(E4101601), TW_M(E4101602), TW_M(E4100911);
}
template<class V>
void members(Abweichung_1183934400_CType &r, V &v)
{
    TW_M(Zerl);
}
template<class V>
void members(Ang_Zerl_2116135800_CType &r, V &v)
{
    TW_M(Art), TW_M(P29NR2), TW_M(Abweichung);
}
template<class V>
void members(Mitwirk_2116135800_CType &r, V &v)
{
    TW_M(E4103101), TW_M(E4103201), TW_M(E4103301), TW_M(E4103401), TW_M(E4103501);
    TW_M(E4103502), TW_M(E4103503), TW_M(E4103510), TW_M(E4101901), TW_M(E4103511);
    TW_M(E4103519), TW_M(E4103520);
}
template<class V>
void members(GewSt1D_67939_CType &r, V &v)
{
    TW_M(Allg), TW_M(Ang_Zerl), TW_M(Mitwirk);
}
template<class V>
void members(Zerl_821636403_CType &r, V &v)
{
    TW_M(Zerlegungsmassstab), TW_M(E4101003);
}
template<class V>
void members(Zerl_MS_m1774989455_CType &r, V &v)
{
    TW_M(Zerl);
}
template<class V>
void members(PersG_EU_m1774989455_CType &r, V &v)
{
    TW_M(E4101008);
}
template<class V>
void members(BS_m1777064254_CType &r, V &v)
{
    TW_M(E4101009), TW_M(E4101002), TW_M(E4101102), TW_M(E4101103), TW_M(E4101301);
    TW_M(E4101010), TW_M(Zerl_MS), TW_M(PersG_EU);
}
template<class V>
void members(GewSt1D_BS_67939_CType &r, V &v)
{
    TW_M(Gemeinde), TW_M(BS);
}
template<class V>
void members(Rueckuebermittlung_m1635471080_CType &r, V &v)
{
    TW_M(Bescheid), TW_M(ArtRueckuebermittlung), TW_M(SchluesselRueckuebermittlung);
    TW_M(AdresseRueckuebermittlung);
}
template<class V>
void members(Vorsatz_67939_CType &r, V &v)
{
    TW_M(Unterfallart), TW_M(Vorgang), TW_M(StNr), TW_M(Ordnungsbegriff), TW_M(ID);
    TW_M(IDEhefrau), TW_M(Zeitraum), TW_M(AbsName), TW_M(AbsStr), TW_M(AbsPlz), TW_M(AbsOrt);
    TW_M(Copyright), TW_M(TeleNummer), TW_M(OrdNrArt), TW_M(Rueckuebermittlung);
}
template<class V>
void members(E21_CType &r, V &v)
{
    TW_M(GewSt1D), TW_M(GewSt1D_BS), TW_M(Vorsatz);
}

#undef TW_M

/// An enumeration leaf; everything else without a leaf template is a record. The leaf families
/// are the engine's to tell apart, not part of the member lists this oracle states.
template<class T>
using IsEnum = Quelvo::Leaf::Detail::IsEnumElement<T>;

} // namespace TreeWalk
