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
    SteuerIdNr(const SteuerIdNr &other);
    virtual ~SteuerIdNr();
    SteuerIdNr &operator=(const SteuerIdNr &other);

    const unsigned long long &getValue() const;
    void setValue(const unsigned long long &value);

    bool operator==(const SteuerIdNr &other) const;
    bool operator!=(const SteuerIdNr &other) const;

private:
    unsigned long long m_value;
};

} // namespace Quelvo
