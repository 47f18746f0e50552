#include "Core/Model/ArchiveKeyTable.h"

#include <unordered_map>

#include <QMutex>
#include <QMutexLocker>

namespace {

struct Registry
{
    QMutex mutex;
    std::unordered_map<std::type_index, const ArchiveKeyTable *> tables;
};

// Built on first use: tables are made during static initialisation, in no fixed order.
Registry &registry()
{
    static Registry instance;
    return instance;
}

const ArchiveKeyTable *tableOf(std::type_index type)
{
    Registry &r = registry();
    QMutexLocker locker(&r.mutex);
    const auto found = r.tables.find(type);
    return found == r.tables.end() ? nullptr : found->second;
}

} // namespace

ArchiveKeyTable::ArchiveKeyTable(std::type_index record, std::optional<std::type_index> base)
    : m_record(record), m_base(base)
{
    Registry &r = registry();
    QMutexLocker locker(&r.mutex);
    r.tables[record] = this;
}

ArchiveKeyTable::~ArchiveKeyTable()
{
    Registry &r = registry();
    QMutexLocker locker(&r.mutex);
    r.tables.erase(m_record);
}

const ArchiveKeyTable *ArchiveKeyTable::of(const pf::Coding &record)
{
    return tableOf(typeid(record));
}

QList<ArchiveKeyInfo> ArchiveKeyTable::keys() const
{
    QList<ArchiveKeyInfo> all;
    if (m_base) {
        if (const ArchiveKeyTable *base = tableOf(*m_base))
            all = base->keys();
    }
    return all + ownKeys();
}
