#pragma once

namespace Quelvo::EXML {

/// The facet constants of a leaf type, published for the host; no operation checks them.
struct NoFacets
{ };

/// Text or digit pattern of Min to Max characters.
template<unsigned int Min, unsigned int Max>
struct LengthFacets
{
    static constexpr unsigned int m_minLength = Min; ///< fewest characters ELSTER accepts
    static constexpr unsigned int m_maxLength = Max; ///< most characters ELSTER accepts
};

/// Text of at most Max characters, without a minimum.
template<unsigned int Max>
struct MaxLengthFacet
{
    static constexpr unsigned int m_maxLength = Max; ///< most characters ELSTER accepts
};

/// Whole number of at most Digits digits.
template<unsigned int Digits>
struct DigitsFacet
{
    static constexpr unsigned int m_maxDigits = Digits; ///< most digits ELSTER accepts
};

} // namespace Quelvo::EXML
