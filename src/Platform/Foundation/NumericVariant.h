#pragma once

class QVariant;

namespace pf {

// Which stored values count as numbers when a reader lets numbers stand in for one another:
// the integer and real kinds, and, where the reader takes a flag as 0 or 1, bool.
class NumericVariant
{
public:
    static bool isNumber(const QVariant &value);
    static bool isNumberOrBool(const QVariant &value);
};

} // namespace pf
