#include "UICommon/Selectors/JurvanScrollSelector.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Selectors/JurvanScrollSelectorItem.h"
#include "UICommon/Selectors/ScrollSelectorGeometry.h"
#include "UIUtils/Images/JVSDImageCache.h"

JurvanScrollSelector::JurvanScrollSelector(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    const qreal width = bounds().width();
    const qreal height = bounds().height();
    // Each end is its background piece and, beside it over the scrolling area, its shadow: a
    // view here cannot draw outside itself, so both sit in one piece twice as wide.
    m_leftShadowView = makeEnd(0, QStringLiteral("image_shadow_left_subcolumn.png"), EndWidth);
    m_leftShadowView->setAutoresizingMask(pf::View::FlexibleHeight | pf::View::FlexibleRightMargin);
    m_rightShadowView = makeEnd(width - 2 * EndWidth, QStringLiteral("image_shadow_right_subcolumn.png"), 0);
    m_rightShadowView->setAutoresizingMask(pf::View::FlexibleHeight | pf::View::FlexibleLeftMargin);
    m_rightShadowView->subviews().first()->setFrame(QRectF(EndWidth, 0, EndWidth, height));

    m_scrollView = new pf::ScrollView(QRectF(EndWidth, 0, width - 2 * EndWidth, height));
    m_scrollView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setScrollsToTop(false);
    m_scrollView->setDelegate(this);
    insertSubviewBelow(m_scrollView, m_leftShadowView);

    auto *hairline = new pf::View(QRectF(0, height - 0.5, width, 0.5), this);
    hairline->setBackgroundColor(skinColor(SkinPalette::k));
    hairline->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);

    pf::NotificationCenter::defaultCenter().addObserver(&m_observer, JVSDImageCache::MemoryWarningNotification,
                                                        [this](const auto &) { didReceiveMemoryWarning(); });
}

pf::View *JurvanScrollSelector::makeEnd(qreal x, const QString &imageName, qreal imageX)
{
    const qreal height = bounds().height();
    auto *end = new pf::View(QRectF(x, 0, 2 * EndWidth, height), this);
    end->setHidden(true);
    auto *piece = new pf::View(QRectF(0, 0, EndWidth, height), end);
    piece->setAutoresizingMask(pf::View::FlexibleHeight);
    auto *shadow = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(imageName), end);
    shadow->setFrame(QRectF(imageX, 0, EndWidth, height));
    shadow->setAutoresizingMask(pf::View::FlexibleHeight);
    return end;
}

void JurvanScrollSelector::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_scrollView->setBackgroundColor(color);
    m_leftShadowView->subviews().first()->setBackgroundColor(color);
    m_rightShadowView->subviews().first()->setBackgroundColor(color);
}

void JurvanScrollSelector::setTitles(const QStringList &titles)
{
    m_titles = titles;
    pf::MainQueue::post(this, [this] { reloadData(); });
}

JurvanScrollSelectorItem *JurvanScrollSelector::defaultItem()
{
    auto *item = new JurvanScrollSelectorItem;
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this, item](pf::GestureRecognizer *) { titleItemTapped(item); });
    item->addGestureRecognizer(tap);
    return item;
}

void JurvanScrollSelector::reloadData()
{
    // Only the title views: the scroll view's indicators are subviews too.
    for (pf::View *subview : m_scrollView->subviews()) {
        if (qobject_cast<JurvanScrollSelectorItem *>(subview))
            delete subview;
    }
    m_items.clear();
    m_pool.clear();
    QList<qreal> widths;
    const QFont font = pf::Font::boldSystem(17);
    for (const QString &title : std::as_const(m_titles))
        widths.append(NSStringMySizeWithFont::mySizeWithFont(title, font).width());
    const qreal height = m_scrollView->bounds().height();
    m_rects = ScrollSelectorGeometry::frames(widths, height);
    m_scrollView->setContentSize(QSizeF(ScrollSelectorGeometry::contentWidth(m_rects), height));
    setShadowHidden();
    const QRectF visible = currentScrollVisibleRect();
    for (int row = 0; row < m_rects.size(); ++row) {
        if (m_rects.at(row).intersects(visible))
            showItem(row);
    }
    setItemSelected(true, m_selectedIndexPath);
    const QRectF target = m_scrolledRect.value_or(QRectF(0, 0, 0, 0));
    m_scrolledRect.reset();
    m_scrollView->scrollRectToVisible(QRectF(target.topLeft(), m_scrollView->bounds().size()), false);
}

QRectF JurvanScrollSelector::currentScrollVisibleRect() const
{
    return ScrollSelectorGeometry::visibleRect(m_scrollView->bounds().size(), m_scrollView->contentOffset(),
                                               m_scrollView->contentSize().width());
}

void JurvanScrollSelector::setShadowHidden()
{
    const qreal offset = m_scrollView->contentOffset().x();
    m_leftShadowView->setHidden(ScrollSelectorGeometry::leftShadowHidden(offset));
    m_rightShadowView->setHidden(ScrollSelectorGeometry::rightShadowHidden(
        offset, m_scrollView->contentSize().width(), m_scrollView->bounds().width()));
}

void JurvanScrollSelector::showItem(int row)
{
    JurvanScrollSelectorItem *item = dequeueObject();
    if (!item)
        item = defaultItem();
    if (item->superview() != m_scrollView)
        m_scrollView->addSubview(item);
    item->setHidden(false);
    item->setFrame(m_rects.at(row));
    item->textLabel()->setText(m_titles.value(row));
    item->textLabel()->setTextColor(skinColor(row == m_selectedIndexPath.row() ? SkinPalette::d : SkinPalette::b));
    m_items.insert(row, item);
}

void JurvanScrollSelector::scrollViewDidScroll(pf::ScrollView *)
{
    setShadowHidden();
    const QRectF visible = currentScrollVisibleRect();
    for (int row = 0; row < m_rects.size(); ++row) {
        const bool inSight = m_rects.at(row).intersects(visible);
        JurvanScrollSelectorItem *item = m_items.value(row);
        if (inSight && !item)
            showItem(row);
        else if (!inSight && item)
            enqueueObject(item, row);
    }
}

void JurvanScrollSelector::enqueueObject(JurvanScrollSelectorItem *item, int row)
{
    // A pooled view stays in the scroll view, out of sight, until it is used again.
    item->setHidden(true);
    m_pool.append(item);
    m_items.remove(row);
}

JurvanScrollSelectorItem *JurvanScrollSelector::dequeueObject()
{
    return m_pool.isEmpty() ? nullptr : m_pool.takeLast();
}

void JurvanScrollSelector::didReceiveMemoryWarning()
{
    qDeleteAll(m_pool);
    m_pool.clear();
}

void JurvanScrollSelector::setItemSelected(bool selected, const pf::IndexPath &indexPath)
{
    if (JurvanScrollSelectorItem *item = m_items.value(indexPath.row()))
        item->textLabel()->setTextColor(skinColor(selected ? SkinPalette::d : SkinPalette::b));
}

int JurvanScrollSelector::rowForItem(const JurvanScrollSelectorItem *item) const
{
    return int(m_rects.indexOf(item->frame()));
}

void JurvanScrollSelector::titleItemTapped(JurvanScrollSelectorItem *item)
{
    setItemSelected(false, m_selectedIndexPath);
    m_selectedIndexPath = pf::IndexPath(0, rowForItem(item));
    setItemSelected(true, m_selectedIndexPath);
    if (m_delegate)
        m_delegate->jurvanScrollSelectorDidSelectTitleAtIndexPath(this, m_selectedIndexPath);
}

void JurvanScrollSelector::selectedTitleAtIndexPath(const pf::IndexPath &indexPath)
{
    setItemSelected(false, m_selectedIndexPath);
    m_selectedIndexPath = indexPath;
    setItemSelected(true, m_selectedIndexPath);
}

void JurvanScrollSelector::scrollRectToVisible(const QRectF &rect, bool animated)
{
    m_scrolledRect = rect;
    m_scrollView->scrollRectToVisible(QRectF(rect.topLeft(), m_scrollView->bounds().size()), animated);
}
