#pragma once

#include <QHashFunctions>
#include <QMetaType>

namespace pf {

// A row (or item) in a section of a table or collection view.
class IndexPath
{
public:
    constexpr IndexPath() = default;
    constexpr IndexPath(int section, int row) : m_section(section), m_row(row) {}

    constexpr int section() const { return m_section; }
    constexpr int row() const { return m_row; }
    constexpr int item() const { return m_row; }
    constexpr bool isValid() const { return m_section >= 0 && m_row >= 0; }

    constexpr bool operator==(const IndexPath &other) const = default;
    constexpr bool operator<(const IndexPath &other) const
    {
        return m_section != other.m_section ? m_section < other.m_section : m_row < other.m_row;
    }

private:
    int m_section = -1;
    int m_row = -1;
};

inline size_t qHash(const IndexPath &path, size_t seed = 0) noexcept
{
    return qHashMulti(seed, path.section(), path.row());
}

} // namespace pf

Q_DECLARE_METATYPE(pf::IndexPath)
