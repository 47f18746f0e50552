#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/ServiceProvider/SPDirectory/SPCategoryTableViewCellDelegate.h"

#include <QList>
#include <QPointer>

#include <memory>

class JurvanSPCategory;
class SPCategoryItemView;

// A row of the category grid: up to three items side by side, each a third of the row wide.
class SPCategoryTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    using CategoryList = QList<std::shared_ptr<JurvanSPCategory>>;

    static inline const QString CellIdentifier = QStringLiteral("CellIdentifierCategory");

    static int numberOfCategories() { return 3; }

    explicit SPCategoryTableViewCell(const QString &reuseIdentifier = CellIdentifier);

    SPCategoryTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(SPCategoryTableViewCellDelegate *delegate) { m_delegate = delegate; }

    const CategoryList &categories() const { return m_categories; }
    // The same list again keeps the items as they are.
    void setCategories(const CategoryList &categories);
    pf::View *itemsContainer() const { return m_itemsContainer; }
    QList<SPCategoryItemView *> itemViews() const;

    void itemViewTapped(SPCategoryItemView *item);

protected:
    void layoutSubviews() override;

private:
    void layoutSubitems();

    pf::DelegatePointer<SPCategoryTableViewCellDelegate> m_delegate;
    QPointer<pf::View> m_itemsContainer;
    CategoryList m_categories;
};
