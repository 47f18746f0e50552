/*
 * Fills a table row with item views made from a category list and passes their taps to the
 * delegate. setCategories replaces the views and places them at once, and layoutSubviews repeats
 * the same placement on later layout passes. The container's children are the only record of the
 * item views, so itemViews reads them back from there, and their order decides their columns.
 */
#include "ViewControllers/ServiceProvider/SPDirectory/SPCategoryTableViewCell.h"

#include "Platform/UI/TapGestureRecognizer.h"
#include "ViewControllers/ServiceProvider/SPDirectory/SPCategoryItemView.h"

SPCategoryTableViewCell::SPCategoryTableViewCell(const QString &reuseIdentifier) : pf::TableViewCell(reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    m_itemsContainer = new pf::View(contentView()->bounds(), contentView());
    m_itemsContainer->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_itemsContainer->setBackgroundColor(Qt::transparent);
}

QList<SPCategoryItemView *> SPCategoryTableViewCell::itemViews() const
{
    QList<SPCategoryItemView *> items;
    for (pf::View *subview : m_itemsContainer->subviews()) {
        if (auto *item = qobject_cast<SPCategoryItemView *>(subview))
            items.append(item);
    }
    return items;
}

void SPCategoryTableViewCell::setCategories(const CategoryList &categories)
{
    // The lists hold shared pointers, so this compares identity: a category altered in place does
    // not rebuild its item.
    if (categories == m_categories)
        return;
    m_categories = categories;
    for (pf::View *subview : m_itemsContainer->subviews())
        delete subview;
    // Categories past the third get no view, though m_categories still holds them.
    for (const auto &category : categories.mid(0, numberOfCategories())) {
        auto *item = new SPCategoryItemView;
        // Clear, so that each item's hairline, just outside it, shows over the next one.
        item->setBackgroundColor(m_itemsContainer->backgroundColor());
        item->setCategory(category);
        auto *tap = new pf::TapGestureRecognizer;
        tap->addAction([this, item](pf::GestureRecognizer *) { itemViewTapped(item); });
        item->addGestureRecognizer(tap);
        item->setUserInteractionEnabled(true);
        m_itemsContainer->addSubview(item);
    }
    // The new items were made with empty frames, so they need placing now.
    layoutSubitems();
}

void SPCategoryTableViewCell::itemViewTapped(SPCategoryItemView *item)
{
    // A null category in the list still takes a column, but its item holds none, so a tap on it
    // ends here.
    if (m_delegate && item->category())
        m_delegate->categoryCellDidSelecteCategory(this, item->category());
}

void SPCategoryTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    layoutSubitems();
}

void SPCategoryTableViewCell::layoutSubitems()
{
    // Divides by the fixed three, not by the items present: in a row 300 wide, a lone item is 100
    // wide at the left and lines up with fuller rows.
    const qreal width = m_itemsContainer->bounds().width() / numberOfCategories();
    const qreal height = m_itemsContainer->bounds().height();
    const QList<SPCategoryItemView *> items = itemViews();
    for (qsizetype i = 0; i < items.size(); ++i)
        items.at(i)->setFrame(QRectF(qreal(i) * width, 0, width, height));
}
