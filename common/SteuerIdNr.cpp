/*
 * Holds an identification number as a plain unsigned integer, copied and compared by value; no
 * digit count is checked here.
 */
#include "SteuerIdNr.h"

namespace Quelvo {

const unsigned int SteuerIdNr::Length = 11;

SteuerIdNr::SteuerIdNr() : m_value(0) { }
SteuerIdNr::SteuerIdNr(unsigned long long value) : m_value(value) { }
SteuerIdNr::SteuerIdNr(const SteuerIdNr &) = default;
SteuerIdNr::~SteuerIdNr() { }
SteuerIdNr &SteuerIdNr::operator=(const SteuerIdNr &) = default;
// The reference points into this object, so it must not outlive it and shows later setValue()
// calls.
const unsigned long long &SteuerIdNr::getValue() const
{
    return m_value;
}
void SteuerIdNr::setValue(const unsigned long long &value)
{
    m_value = value;
}
bool SteuerIdNr::operator==(const SteuerIdNr &other) const
{
    return m_value == other.m_value;
}
bool SteuerIdNr::operator!=(const SteuerIdNr &other) const
{
    return m_value != other.m_value;
}

} // namespace Quelvo
