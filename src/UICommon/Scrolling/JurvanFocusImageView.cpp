#include "UICommon/Scrolling/JurvanFocusImageView.h"

#include "Core/Model/JurvanHeadline.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PageControl.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICategories/UIViewFrameIfChanged.h"
#include "UICommon/Ads/JurvanAdBannerView.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kShadowHeight = 40;
constexpr qreal kTitleFontSize = 12;
// The rectangle the title and the dots keep to: in from the left, top, right and bottom.
constexpr qreal kInsetLeft = 14;
constexpr qreal kInsetTop = 25;
constexpr qreal kInsetRight = 15;
constexpr qreal kInsetBottom = 3.5;
constexpr qreal kDotsHeight = 7;
constexpr qreal kDotsRise = 10;
constexpr qreal kTitleGap = 10;

// Pages take no children but ad banners; those belong to the ad helper.
void removeAllSubviews(pf::View *page)
{
    for (pf::View *subview : page->subviews())
        subview->removeFromSuperview();
}

QTimer *repeatingTimer(int intervalMs, QObject *owner)
{
    auto *timer = new QTimer(owner);
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

JurvanFocusImageView::JurvanFocusImageView(const QRectF &frame, QWidget *parent)
    : JurvanImageScrollView(frame, parent),
      m_animatingTimer(repeatingTimer(kAdvanceIntervalMs, this)),
      m_checkingTimer(repeatingTimer(kCheckIntervalMs, this))
{
    setClipsToBounds(true);
    scrollView()->setBounces(false);

    const pf::Image shadow = UIImageThemes::imageWithCurrentThemeNamed(ShadowImageName);
    m_shadowViewBottom = new pf::ImageView(shadow, this);
    m_shadowViewBottom->setContentMode(pf::ImageView::ContentMode::ScaleToFill);
    m_shadowViewTop = new pf::ImageView(shadow.withOrientation(pf::Image::Orientation::Down), this);
    m_shadowViewTop->setContentMode(pf::ImageView::ContentMode::ScaleToFill);

    m_textLabel = new pf::Label(this);
    m_textLabel->setBackgroundColor(Qt::transparent);
    m_textLabel->setTextAlignment(pf::TextAlignment::Left);
    m_textLabel->setTextColor(Qt::white);
    m_textLabel->setFont(pf::Font::system(kTitleFontSize));

    m_pageControl = new pf::PageControl(this);
    m_pageControl->setNumberOfPages(kMaximumPages);
    m_pageControl->setBackgroundColor(Qt::transparent);
    m_pageControl->setUserInteractionEnabled(false);
    m_pageControl->setPageIndicatorTintColor(QColor::fromRgbF(0.6, 0.6, 0.6));
    m_pageControl->setHidesForSinglePage(true);

    m_adHelper.setDelegate(this);
    connect(m_animatingTimer, &QTimer::timeout, this, &JurvanFocusImageView::animatingTimerFire);
    connect(m_checkingTimer, &QTimer::timeout, this, &JurvanFocusImageView::intervalCheckingTimerFire);
}

JurvanFocusImageView::~JurvanFocusImageView()
{
    m_animatingTimer->stop();
    m_checkingTimer->stop();
    m_adHelper.setDelegate(nullptr);
}

// Entries and pages

std::shared_ptr<JurvanHeadline> JurvanFocusImageView::entryAt(qint64 row) const
{
    return row >= 0 && row < m_data.size() ? m_data.at(row) : nullptr;
}

int JurvanFocusImageView::numberOfPages() const
{
    return int(std::min<qsizetype>(m_data.size(), kMaximumPages));
}

QString JurvanFocusImageView::imageIdForIndexPath(const pf::IndexPath &indexPath) const
{
    const auto entry = entryAt(indexPath.row());
    return entry ? entry->imageId : QString();
}

QString JurvanFocusImageView::textForIndexPath(const pf::IndexPath &indexPath) const
{
    const auto entry = entryAt(indexPath.row());
    return entry ? entry->title : QString();
}

QString JurvanFocusImageView::itemIdForIndexPath(const pf::IndexPath &indexPath) const
{
    const auto entry = entryAt(indexPath.row());
    return entry ? entry->itemId : QString();
}

void JurvanFocusImageView::reloadData()
{
    m_data = m_adHelper.validHeadlines();
    scrollView()->reloadData();
    m_pageControl->setNumberOfPages(numberOfPages());
    showTitleOfCurrentPage();
    setNeedsLayout();
}

void JurvanFocusImageView::showTitleOfCurrentPage()
{
    const auto entry = numberOfPages() > 0 ? entryAt(scrollView()->currentIndex()) : nullptr;
    m_textLabel->setText(entry ? entry->title : QString());
}

// A carousel keeps advancing, or keeps waiting to resume, across new headlines.
void JurvanFocusImageView::setHeadlines(const HeadlineList &headlines)
{
    const bool checking = isCheckTimerRunning();
    const bool advancing = isAdvanceTimerRunning();
    if (checking)
        stopIntervalChecking();
    else if (advancing)
        stopAdvance();
    m_adHelper.setHeadlines(headlines);
    reloadData();
    if (checking)
        startIntervalChecking();
    else if (advancing)
        startAnimating();
}

void JurvanFocusImageView::adHelperDidLoadAnAdHeadline(JurvanFocusImageViewAdHelper *,
                                                       const std::shared_ptr<JurvanHeadline> &)
{
    if (JurvanFocusImageViewDelegate *delegate = m_delegate.get())
        delegate->focusImageViewWillReloadData(this);
    reloadData();
}

int JurvanFocusImageView::numberOfItemsInJurvanSimpleScrollView(JurvanSimpleScrollView *)
{
    return numberOfPages();
}

pf::View *JurvanFocusImageView::jurvanSimpleScrollViewItemForPositionAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                                                 const pf::IndexPath &indexPath)
{
    const auto entry = entryAt(indexPath.row());
    pf::View *reused = scrollView->dequeueReusableItem();
    return JurvanFocusImageViewAdHelper::isAdHeadline(entry) ? adPage(reused, entry) : imagePage(reused, entry);
}

// Pages are image views: they take no touches, so every tap reaches the strip and selects the page.
pf::View *JurvanFocusImageView::adPage(pf::View *reused, const std::shared_ptr<JurvanHeadline> &headline)
{
    auto *page = qobject_cast<pf::ImageView *>(reused);
    if (!page)
        page = new pf::ImageView;
    page->setImage({});
    removeAllSubviews(page);
    if (JurvanAdBannerView *banner = m_adHelper.bannerViewForHeadline(headline))
        page->addSubview(banner);
    return page;
}

pf::View *JurvanFocusImageView::imagePage(pf::View *reused, const std::shared_ptr<JurvanHeadline> &headline)
{
    auto *page = qobject_cast<pf::ImageView *>(reused);
    if (!page) {
        page = new pf::ImageView;
        page->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
        page->setClipsToBounds(true);
    }
    removeAllSubviews(page);
    UIImageViewExtensions::setImage(page, headline ? headline->imageId : QString(), bounds().width(),
                                    bounds().height());
    return page;
}

void JurvanFocusImageView::jurvanSimpleScrollViewWillDisplayItem(JurvanSimpleScrollView *, pf::View *item,
                                                                 const pf::IndexPath &indexPath)
{
    if (!JurvanFocusImageViewAdHelper::isAdHeadline(entryAt(indexPath.row())))
        return;
    for (pf::View *subview : item->subviews()) {
        if (auto *banner = qobject_cast<JurvanAdBannerView *>(subview)) {
            banner->setFrame(item->bounds());
            banner->setNeedsLayout();
        }
    }
}

void JurvanFocusImageView::jurvanSimpleScrollViewDidSelectItemAtIndexPath(JurvanSimpleScrollView *,
                                                                          const pf::IndexPath &indexPath)
{
    if (JurvanFocusImageViewDelegate *delegate = m_delegate.get())
        delegate->focusImageViewDidSelectImageWithItemId(this, itemIdForIndexPath(indexPath));
}

// Layout

void JurvanFocusImageView::layoutSubviews()
{
    const QSizeF size = bounds().size();
    const QRectF inner(kInsetLeft, kInsetTop, size.width() - kInsetLeft - kInsetRight,
                       size.height() - kInsetTop - kInsetBottom);
    const qreal dots = pf::PageControl::sizeForNumberOfPages(m_pageControl->numberOfPages()).width();
    UIViewFrameIfChanged::set(m_pageControl,
                              QRectF(inner.right() - dots, inner.bottom() - kDotsRise, dots, kDotsHeight));
    UIViewFrameIfChanged::set(m_shadowViewBottom,
                              QRectF(0, size.height() - kShadowHeight, size.width(), kShadowHeight));
    m_shadowViewTop->setFrame(QRectF(0, 0, size.width(), kShadowHeight));
    const qreal line = std::ceil(pf::Font::lineHeight(m_textLabel->font()));
    UIViewFrameIfChanged::set(m_textLabel,
                              QRectF(inner.left(), inner.bottom() - line, inner.width() - dots - kTitleGap, line));
}

// The advance

bool JurvanFocusImageView::isAdvanceTimerRunning() const
{
    return m_animatingTimer->isActive();
}

bool JurvanFocusImageView::isCheckTimerRunning() const
{
    return m_checkingTimer->isActive();
}

void JurvanFocusImageView::startAnimating()
{
    m_performedAnimating = true;
    if (!m_animatingTimer->isActive())
        m_animatingTimer->start();
}

void JurvanFocusImageView::stopAnimating()
{
    stopAdvance();
    stopIntervalChecking();
    m_pausedAdvance = m_pausedCheck = false;
}

void JurvanFocusImageView::stopAdvance()
{
    m_performedAnimating = false;
    m_animatingTimer->stop();
}

void JurvanFocusImageView::startIntervalChecking()
{
    if (!m_checkingTimer->isActive())
        m_checkingTimer->start();
}

void JurvanFocusImageView::stopIntervalChecking()
{
    m_checkingTimer->stop();
}

// 0, 1, … the last page, then back to 0.
void JurvanFocusImageView::animatingTimerFire()
{
    pf::ScrollView *strip = scrollView();
    const qreal width = strip->bounds().width();
    if (width <= 0)
        return;
    const qint64 next = qint64(std::round(strip->contentOffset().x() / width)) + 1;
    const qreal x = next < numberOfPages() ? next * width : 0;
    strip->setContentOffset(QPointF(x, strip->contentOffset().y()), true);
}

void JurvanFocusImageView::intervalCheckingTimerFire()
{
    if (m_draggingDate.isValid() && m_draggingDate.msecsTo(pf::Clock::now()) > kResumeAfterMs) {
        stopIntervalChecking();
        startAnimating();
    }
}

void JurvanFocusImageView::scrollViewDidScroll(pf::ScrollView *strip)
{
    if (m_performedAnimating && strip->isDragging()) {
        m_draggingDate = pf::Clock::now();
        stopAdvance();
        startIntervalChecking();
    }
    scrollView()->layoutIfNeeded();
    const qint64 current = scrollView()->currentIndex();
    m_pageControl->setCurrentPage(current == JurvanSimpleScrollView::NotFound ? 0 : int(current));
    showTitleOfCurrentPage();
}

// A carousel off screen keeps no timer running; it takes up where it was when shown again.
bool JurvanFocusImageView::event(QEvent *event)
{
    if (event->type() == QEvent::Hide && (isAdvanceTimerRunning() || isCheckTimerRunning())) {
        m_pausedAdvance = isAdvanceTimerRunning();
        m_pausedCheck = isCheckTimerRunning();
        m_animatingTimer->stop();
        m_checkingTimer->stop();
    } else if (event->type() == QEvent::Show) {
        if (m_pausedAdvance)
            m_animatingTimer->start();
        if (m_pausedCheck)
            m_checkingTimer->start();
        m_pausedAdvance = m_pausedCheck = false;
    }
    return JurvanImageScrollView::event(event);
}
