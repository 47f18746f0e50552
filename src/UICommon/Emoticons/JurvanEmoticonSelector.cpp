#include "UICommon/Emoticons/JurvanEmoticonSelector.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/PageControl.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/Emoticons/EmoticonItem.h"
#include "UICommon/Emoticons/JurvanEmoticon.h"
#include "UICommon/Emoticons/JurvanEmoticonBundle.h"
#include "UICommon/Emoticons/JurvanEmoticonManager.h"
#include "UICommon/Emoticons/JurvanEmoticonSelectorDelegate.h"
#include "UICommon/Emoticons/JurvanEmoticonWrapperView.h"
#include "UICommon/Emoticons/TypeItemView.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "UICommon/Scrolling/PagingGridView.h"

#include <cmath>

using pf::IndexPath;

namespace {

const QColor kEmoticonAreaColor(250, 250, 250);
const QColor kTypeAreaColor(227, 227, 232);
const QColor kHairlineColor(179, 179, 179);
constexpr double kSlideSeconds = 0.3;
constexpr qreal kPageControlBottom = 12;
constexpr qreal kPageControlHeight = 7;

} // namespace

JurvanEmoticonSelector::JurvanEmoticonSelector(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    sizeToFit();
    const qreal typeHeight = bounds().height() * kTabBarShare;
    const qreal emoticonHeight = bounds().height() - typeHeight;
    buildEmoticonArea(QRectF(0, 0, bounds().width(), emoticonHeight));
    buildTypeArea(QRectF(0, emoticonHeight, bounds().width(), typeHeight));
    reloadEmoticonView();
}

void JurvanEmoticonSelector::buildEmoticonArea(const QRectF &frame)
{
    m_emoticonWrapperView = new JurvanEmoticonWrapperView(frame, this);
    m_emoticonWrapperView->setBackgroundColor(kEmoticonAreaColor);
    m_emoticonWrapperView->setAutoresizingMask(FlexibleWidth | FlexibleBottomMargin);
    m_pagingGridView = new PagingGridView(m_emoticonWrapperView->bounds(), m_emoticonWrapperView);
    m_pagingGridView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_pagingGridView->setDataSource(this);
    m_pagingGridView->setDelegate(this);
    m_pageControl = new pf::PageControl(m_emoticonWrapperView);
    m_pageControl->setPageIndicatorTintColor(QColor::fromRgbF(0.8, 0.8, 0.8));
    m_pageControl->setCurrentPageIndicatorTintColor(QColor::fromRgbF(0.4, 0.4, 0.4));
}

void JurvanEmoticonSelector::buildTypeArea(const QRectF &frame)
{
    m_typeWrapperView = new JurvanEmoticonWrapperView(frame, this);
    m_typeWrapperView->setBackgroundColor(kTypeAreaColor);
    m_typeWrapperView->setAutoresizingMask(FlexibleWidth | FlexibleTopMargin);
    auto *hairline = new pf::View(QRectF(0, 0, frame.width(), 0.5), m_typeWrapperView);
    hairline->setBackgroundColor(kHairlineColor);
    hairline->setAutoresizingMask(FlexibleWidth | FlexibleBottomMargin);
    m_scrollView = new JurvanSimpleScrollView(m_typeWrapperView->bounds(), m_typeWrapperView);
    m_scrollView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_scrollView->setPagingEnabled(false);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setScrollsToTop(false);
    m_scrollView->setDataSource(this);
    m_scrollView->setDelegate(this);
}

JurvanEmoticonManager &JurvanEmoticonSelector::emoticonManager() const
{
    return m_manager ? *m_manager : JurvanEmoticonManager::globalEmoticons();
}

QSizeF JurvanEmoticonSelector::sizeThatFits(const QSizeF &) const
{
    return QSizeF(pf::Screen::main().applicationFrame().width(), kHeight);
}

void JurvanEmoticonSelector::setEmoticonBundleIds(const QStringList &ids)
{
    if (ids == m_emoticonBundleIds)
        return;
    m_emoticonBundleIds = ids;
    reloadEmoticonView();
    m_scrollView->reloadData();
}

void JurvanEmoticonSelector::selectTypeAtIndexPath(const IndexPath &indexPath)
{
    if (indexPath == m_selectedTypeIndexPath)
        return;
    setTabSelected(m_selectedTypeIndexPath, false);
    m_selectedTypeIndexPath = indexPath;
    setTabSelected(indexPath, true);
    reloadEmoticonView();
}

void JurvanEmoticonSelector::setTabSelected(const IndexPath &indexPath, bool selected)
{
    if (auto *tab = qobject_cast<TypeItemView *>(m_scrollView->itemForIndexPath(indexPath)))
        tab->setSelected(selected);
}

void JurvanEmoticonSelector::reloadEmoticonView()
{
    m_pageControl->setNumberOfPages(numberOfPagesInEmoticonBundle(selectedBundle().get()));
    setNeedsLayout();
    m_pagingGridView->setContentOffset(QPointF(0, 0), false);
    m_pageControl->setCurrentPage(m_pagingGridView->currentPageIndex());
}

void JurvanEmoticonSelector::layoutSubviews()
{
    // Every pass builds the cells afresh; only the grid's offset keeps the page.
    m_pagingGridView->reset();
    const QSizeF area = m_emoticonWrapperView->bounds().size();
    const qreal width = pf::PageControl::sizeForNumberOfPages(m_pageControl->numberOfPages()).width();
    const QRectF frame((area.width() - width) / 2, area.height() - kPageControlBottom, width, kPageControlHeight);
    if (m_pageControl->frame() != frame)
        m_pageControl->setFrame(frame);
}

// Sets and their pages -------------------------------------------------------------------------

std::shared_ptr<JurvanEmoticonBundle> JurvanEmoticonSelector::emoticonBundleForIndexPath(const IndexPath &indexPath) const
{
    if (indexPath.row() < 0 || indexPath.row() >= m_emoticonBundleIds.size())
        return nullptr;
    return emoticonManager().bundleWithId(m_emoticonBundleIds.at(indexPath.row()));
}

std::shared_ptr<JurvanEmoticonBundle> JurvanEmoticonSelector::selectedBundle() const
{
    return emoticonBundleForIndexPath(m_selectedTypeIndexPath);
}

pf::Image JurvanEmoticonSelector::bundleDefaultImageAtIndexPath(const IndexPath &indexPath) const
{
    const std::shared_ptr<JurvanEmoticonBundle> bundle = emoticonBundleForIndexPath(indexPath);
    return bundle ? bundle->bundleDefaultImage() : pf::Image();
}

quint64 JurvanEmoticonSelector::numberOfEmoticonInEmoticonBundle(const JurvanEmoticonBundle *bundle)
{
    return bundle ? bundle->emoticonColumns() * bundle->emoticonRows() : 0;
}

int JurvanEmoticonSelector::numberOfPagesInEmoticonBundle(const JurvanEmoticonBundle *bundle)
{
    const quint64 cells = numberOfEmoticonInEmoticonBundle(bundle);
    // A still set gives one cell of every page to the delete key.
    const quint64 perPage = bundle && bundle->bundleType() == JurvanEmoticonBundle::Png ? (cells > 0 ? cells - 1 : 0)
                                                                                        : cells;
    if (perPage == 0)
        return 0;
    return int(std::ceil(float(bundle->emoticonTextArray().size()) / float(perPage)));
}

JurvanEmoticonSelector::GridPosition JurvanEmoticonSelector::indexPointOfEmoticonBundle(const JurvanEmoticonBundle *bundle,
                                                                                         const IndexPath &indexPath)
{
    const quint64 columns = bundle ? bundle->emoticonColumns() : 0;
    const auto item = quint64(std::max(0, indexPath.row()));
    if (columns == 0)
        return {0, item};
    return {item / columns, item % columns};
}

bool JurvanEmoticonSelector::isDeleteKey(const JurvanEmoticonBundle *bundle, const IndexPath &indexPath)
{
    if (!bundle || bundle->bundleType() != JurvanEmoticonBundle::Png || bundle->emoticonRows() == 0
        || bundle->emoticonColumns() == 0)
        return false;
    const GridPosition position = indexPointOfEmoticonBundle(bundle, indexPath);
    return position.line == bundle->emoticonRows() - 1 && position.column == bundle->emoticonColumns() - 1;
}

QString JurvanEmoticonSelector::emoticonTextOfEmoticonBundle(const JurvanEmoticonBundle *bundle,
                                                             const IndexPath &indexPath)
{
    const quint64 cells = numberOfEmoticonInEmoticonBundle(bundle);
    if (cells == 0 || indexPath.section() < 0 || indexPath.row() < 0)
        return {};
    const quint64 perPage = bundle->bundleType() == JurvanEmoticonBundle::Png ? cells - 1 : cells;
    const quint64 index = quint64(indexPath.section()) * perPage + quint64(indexPath.row());
    const QStringList &texts = bundle->emoticonTextArray();
    return index < quint64(texts.size()) ? texts.at(qsizetype(index)) : QString();
}

std::shared_ptr<JurvanEmoticon> JurvanEmoticonSelector::emoticonOfEmoticonBundle(const JurvanEmoticonBundle *bundle,
                                                                                 const IndexPath &indexPath)
{
    const QString text = emoticonTextOfEmoticonBundle(bundle, indexPath);
    return text.isNull() ? nullptr : bundle->emoticonFromText(text);
}

// Presentation ---------------------------------------------------------------------------------

void JurvanEmoticonSelector::showInView(pf::View *view, const Completion &completion)
{
    const qreal height = bounds().height();
    setCenter(QPointF(view->bounds().width() / 2, view->bounds().height() + height / 2));
    slide(-height, completion);
}

void JurvanEmoticonSelector::dismissWithCompletion(const Completion &completion)
{
    slide(bounds().height(), completion);
}

void JurvanEmoticonSelector::slide(qreal distance, const Completion &completion)
{
    const QPointF target = center() + QPointF(0, distance);
    pf::ViewAnimation::animate(kSlideSeconds, [this, target] { setCenter(target); },
                               [completion](bool finished) {
                                   if (finished && completion)
                                       completion();
                               });
}

// Pages ----------------------------------------------------------------------------------------

int JurvanEmoticonSelector::pagingGridViewNumberOfPages(PagingGridView *)
{
    return numberOfPagesInEmoticonBundle(selectedBundle().get());
}

int JurvanEmoticonSelector::pagingGridViewNumberOfItems(PagingGridView *, int)
{
    return int(numberOfEmoticonInEmoticonBundle(selectedBundle().get()));
}

PagingGridViewItem *JurvanEmoticonSelector::pagingGridViewItemAtIndexPath(PagingGridView *gridView,
                                                                          const IndexPath &indexPath)
{
    auto *item = static_cast<EmoticonItem *>(gridView->dequeueReusableItemWithReuseIdentifier(GridIdentifier));
    if (!item)
        item = new EmoticonItem(GridIdentifier);
    const std::shared_ptr<JurvanEmoticonBundle> bundle = selectedBundle();
    item->setFrame(QRectF(0, 0, bundle->emoticonWidth(), bundle->emoticonHeight()));
    if (isDeleteKey(bundle.get(), indexPath)) {
        item->imageView()->setImage(UIImageThemes::imageWithCurrentThemeNamed(DeleteKeyImageName));
    } else {
        const std::shared_ptr<JurvanEmoticon> emoticon = emoticonOfEmoticonBundle(bundle.get(), indexPath);
        item->imageView()->setImage(emoticon ? emoticon->staticalImage() : pf::Image());
    }
    return item;
}

std::optional<QPointF> JurvanEmoticonSelector::pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *,
                                                                                           const IndexPath &indexPath)
{
    const std::shared_ptr<JurvanEmoticonBundle> bundle = selectedBundle();
    if (!bundle)
        return std::nullopt;
    const GridPosition position = indexPointOfEmoticonBundle(bundle.get(), indexPath);
    // Halves in whole points, truncated, as the sets' grid fields are written for.
    const qint64 x = bundle->emoticonX() + qint64(position.column) * (qint64(bundle->emoticonGapX()) + bundle->emoticonWidth())
        + bundle->emoticonWidth() / 2;
    const qint64 y = bundle->emoticonY() + qint64(position.line) * (qint64(bundle->emoticonGapY()) + bundle->emoticonHeight())
        + bundle->emoticonHeight() / 2;
    return QPointF(x, y);
}

void JurvanEmoticonSelector::pagingGridViewDidSelectItemAtIndexPath(PagingGridView *, const IndexPath &indexPath)
{
    const std::shared_ptr<JurvanEmoticonBundle> bundle = selectedBundle();
    JurvanEmoticonSelectorDelegate *delegate = m_delegate.get();
    if (!bundle || !delegate)
        return;
    if (isDeleteKey(bundle.get(), indexPath)) {
        delegate->emoticonSelectorDidSelectBackSpace(this);
        return;
    }
    const QString text = emoticonTextOfEmoticonBundle(bundle.get(), indexPath);
    if (text.isEmpty())
        return;
    if (bundle->bundleType() == JurvanEmoticonBundle::Gif)
        delegate->emoticonSelectorDidSelectSticker(this, text, bundle->bundleID(), QStringLiteral("[%1]").arg(text));
    else
        delegate->emoticonSelectorDidSelectEmoticonText(this, text);
}

void JurvanEmoticonSelector::pagingGridViewPageChanged(PagingGridView *gridView)
{
    m_pageControl->setCurrentPage(gridView->currentPageIndex());
}

// Tabs -----------------------------------------------------------------------------------------

int JurvanEmoticonSelector::numberOfItemsInJurvanSimpleScrollView(JurvanSimpleScrollView *)
{
    return int(m_emoticonBundleIds.size());
}

pf::View *JurvanEmoticonSelector::jurvanSimpleScrollViewItemForPositionAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                                                   const IndexPath &indexPath)
{
    auto *tab = qobject_cast<TypeItemView *>(scrollView->dequeueReusableItem());
    if (!tab) {
        tab = new TypeItemView;
        tab->setSelectedBackgroundColor(m_emoticonWrapperView->backgroundColor());
    }
    tab->imageView()->setImage(bundleDefaultImageAtIndexPath(indexPath));
    tab->setSelected(indexPath == m_selectedTypeIndexPath);
    return tab;
}

std::optional<qreal> JurvanEmoticonSelector::jurvanSimpleScrollViewWidthForItemAtIndexPath(JurvanSimpleScrollView *,
                                                                                           const IndexPath &)
{
    return kTabWidth;
}

void JurvanEmoticonSelector::jurvanSimpleScrollViewDidSelectItemAtIndexPath(JurvanSimpleScrollView *,
                                                                            const IndexPath &indexPath)
{
    selectTypeAtIndexPath(indexPath);
}
