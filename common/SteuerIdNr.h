#pragma once

#include "common/quelvo_common_export.h"

namespace Quelvo {

/// The tax identification number: eleven digits, held as one number (0: none).
class QUELVO_COMMON_EXPORT SteuerIdNr
{
public:
    /// The number of digits of an identification number.
    static const unsigned int Length;

    SteuerIdNr();
    /// An identification number with the given value.
    explicit SteuerIdNr(unsigned long long value);
    /// A copy of @p other.
    SteuerIdNr(const SteuerIdNr &other);
    virtual ~SteuerIdNr();
    /// Takes the value of @p other.
    SteuerIdNr &operator=(const SteuerIdNr &other);

    /// The number held.
    const unsigned long long &getValue() const;
    /// Stores @p value unchecked.
    void setValue(const unsigned long long &value);

    /// The same number.
    bool operator==(const SteuerIdNr &other) const;
    /// Another number.
    bool operator!=(const SteuerIdNr &other) const;

private:
    unsigned long long m_value;
};

} // namespace Quelvo
