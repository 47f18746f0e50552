#pragma once

#include <QString>

#include <functional>

namespace pf {
class TableViewCell;
} // namespace pf

// Table cell class name -> factory, so that a row names the class of its cell and the table
// model makes it without knowing it. The platform's plain cell is always known. GUI thread.
class TableCellClassRegistry
{
public:
    using Factory = std::function<pf::TableViewCell *(qint64 style, const QString &identifier)>;

    TableCellClassRegistry() = delete;

    static void registerClass(const QString &className, Factory factory);
    static bool containsClass(const QString &className);
    // A new cell of the class; the plain cell (with the identifier) for a class nobody
    // registered, so a misnamed row still shows.
    static pf::TableViewCell *make(const QString &className, qint64 style, const QString &identifier);
};

// In the cell's .cpp, at namespace scope: JURVAN_REGISTER_CELL_CLASS(ShopProductCell), for a
// class constructible from (qint64 style, const QString &reuseIdentifier). The executables link
// the layers whole-archive, so these registrars are kept.
#define JURVAN_REGISTER_CELL_CLASS(ClassName)                                                  \
    namespace {                                                                                \
    [[maybe_unused]] const bool jurvanCellClassRegistered_##ClassName = [] {                   \
        ::TableCellClassRegistry::registerClass(                                               \
            QStringLiteral(#ClassName), [](qint64 style, const QString &identifier) {          \
                return static_cast<::pf::TableViewCell *>(new ClassName(style, identifier));   \
            });                                                                                \
        return true;                                                                           \
    }();                                                                                       \
    }
