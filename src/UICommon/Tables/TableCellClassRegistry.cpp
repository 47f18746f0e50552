#include "UICommon/Tables/TableCellClassRegistry.h"

#include "Platform/UI/TableViewCell.h"
#include "UICommon/Tables/JurvanRow.h"

#include <QHash>

namespace {

QHash<QString, TableCellClassRegistry::Factory> &factories()
{
    static QHash<QString, TableCellClassRegistry::Factory> registered{
        {JurvanRow::PlainCellClass,
         [](qint64, const QString &identifier) { return new pf::TableViewCell(identifier); }},
    };
    return registered;
}

} // namespace

void TableCellClassRegistry::registerClass(const QString &className, Factory factory)
{
    if (factory)
        factories().insert(className, std::move(factory));
}

bool TableCellClassRegistry::containsClass(const QString &className)
{
    return factories().contains(className);
}

pf::TableViewCell *TableCellClassRegistry::make(const QString &className, qint64 style, const QString &identifier)
{
    const auto found = factories().constFind(className);
    pf::TableViewCell *cell = found != factories().cend() ? (*found)(style, identifier) : nullptr;
    return cell ? cell : new pf::TableViewCell(identifier);
}
