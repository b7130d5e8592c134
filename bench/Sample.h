#pragma once
// The benchmark's declaration: a filled main form and header and N filled municipality parts,
// as plain structs and as the library's tree built from the same data.

#include "PlainModel.h"

#include "gstz/v2020/E21_CType.h"

namespace Sample {

using Quelvo::EXML::GSTZ::V2020::E21_CType;
using Quelvo::EXML::GSTZ::V2020::GewSt1D_BS_67939_CType;

/// The main form and header: aliases, a control character that XML leaves out and a carriage
/// return that XML writes as "&#13;".
Plain::Main sourceMain();
/// Part @p i: a padded number, texts with non-ASCII letters, the eight-character code, three
/// scales and a print-zero 0 in every fourth part.
Plain::Part sourcePart(int i);
/// The main form with parts 0 .. n-1.
Plain::Decl sourceDecl(int n);
/// A copy of @p p filled field by field, as a host fills a plain part.
Plain::Part plainPart(const Plain::Part &p);

/// The library's part holding the data of @p p, filled with setters.
GewSt1D_BS_67939_CType libPart(const Plain::Part &p);
/// Fills the main form and header of @p root from @p m.
void libMain(E21_CType &root, const Plain::Main &m);
/// The library's tree of @p d; its texts share their data with @p d.
E21_CType libDecl(const Plain::Decl &d);
/// The same tree as libDecl(sourceDecl(n)), but sharing no text with anything else: what a host
/// holds after filling it.
E21_CType libDeclFresh(int n);

} // namespace Sample
