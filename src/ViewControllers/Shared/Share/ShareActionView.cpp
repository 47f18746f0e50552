/*
 * Builds the share sheet, lays it out, slides it in and out, and reports the tapped target to the
 * delegate. setItems is where the content enters: it feeds the grid, and the number of targets
 * then decides the panel's height and its pages. A tap goes through selectItemAt, which tells the
 * delegate first and then calls dismiss; the cancel button and a tap on the mask go straight to
 * dismiss. The panel keeps only a QPointer to its delegate and to its mask, since either can be
 * destroyed before it.
 */
#include "ViewControllers/Shared/Share/ShareActionView.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PageControl.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "Platform/UI/Window.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/BaseViewController/ShareActionViewDelegate.h"
#include "ViewControllers/Shared/Share/ShareActionViewGridViewLayout.h"
#include "ViewControllers/Shared/Share/ShareCategory.h"
#include "ViewControllers/Shared/Share/ShareIconView.h"
#include "ViewControllers/Shared/Share/SharePanelRegistration.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kTitleTop = 18;
constexpr qreal kGridGap = 18;
constexpr qreal kDotsGap = 7;
constexpr qreal kDotsHeight = 7;
constexpr qreal kButtonsSide = 9.5;
constexpr qreal kButtonsBottom = 65;
constexpr qreal kButtonsHeight = 45;
constexpr int kFewTargets = 5;

} // namespace

ShareActionView::ShareActionView(QWidget *parent)
    : pf::View(QRectF(0, 0, kWidth, kOneRowHeight), parent), m_titleLabel(new pf::Label(this)),
      m_collectionView(new pf::CollectionView(QRectF(), std::make_unique<ShareActionViewGridViewLayout>(), this)),
      m_buttonsWrapperView(new pf::View(this)), m_separator(new JurvanSeparator(QRectF(0, 0, kWidth, 0.5), this)),
      m_pageControl(new pf::PageControl(this))
{
    setBackgroundColor(skinColor(SkinPalette::l));
    m_separator->setBackgroundColor(skinColor(SkinPalette::b));
    m_separator->setAutoresizingMask(FlexibleWidth | FlexibleBottomMargin);

    m_titleLabel->setBackgroundColor(Qt::transparent);
    m_titleLabel->setText(DefaultTitle);
    m_titleLabel->setTextAlignment(pf::TextAlignment::Center);
    m_titleLabel->setTextColor(skinColor(SkinPalette::b));
    m_titleLabel->setFont(pf::Font::boldSystem(15));

    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setPagingEnabled(true);
    m_collectionView->setShowsHorizontalScrollIndicator(false);
    m_collectionView->setShowsVerticalScrollIndicator(false);
    m_collectionView->setScrollsToTop(false);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);

    m_buttonsWrapperView->setBackgroundColor(Qt::transparent);
    initButtons();

    m_pageControl->setBackgroundColor(Qt::transparent);
    m_pageControl->setPageIndicatorTintColor(Qt::white);
    m_pageControl->setCurrentPageIndicatorTintColor(skinColor(SkinPalette::c));
    m_pageControl->setHidden(true);
    m_pageControl->setUserInteractionEnabled(false);

    // Comes last because it reloads the grid and resizes the panel, which need the data source and
    // the subviews in place.
    setItems(ShareCategory::validShareActionCategories());
}

ShareActionView::~ShareActionView()
{
    // The grid is a child and is destroyed by the base class, after this part of the object is
    // gone. Clearing both pointers keeps it from calling back into a half-destroyed panel.
    m_collectionView->setDataSource(nullptr);
    m_collectionView->setDelegate(nullptr);
    // The mask sits in the host view, not in the panel, so the panel has to delete it. The
    // QPointer is null if the mask has already gone, and deleting null does nothing.
    delete m_maskView.data();
}

ShareActionViewDelegate *ShareActionView::delegate() const
{
    // A cast across from QObject to the interface: null when no delegate is set, when it has been
    // destroyed, or when it does not implement ShareActionViewDelegate. Callers check for that.
    return dynamic_cast<ShareActionViewDelegate *>(m_delegate.data());
}

ShareActionViewGridViewLayout *ShareActionView::gridLayout() const
{
    // Relies on the constructor having installed this layout type; giving the grid another kind of
    // layout would make the cast invalid.
    return static_cast<ShareActionViewGridViewLayout *>(m_collectionView->collectionViewLayout());
}

QString ShareActionView::title() const
{
    return m_titleLabel->text();
}

void ShareActionView::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
    setNeedsLayout();
}

void ShareActionView::setItems(const QList<ShareCategory *> &items)
{
    // The list is stored before the reload because the grid asks this object for its item count.
    // The layout is requested separately since the size may stay the same: going from 6 to 9
    // targets keeps 295 but can change the number of pages.
    m_items = items;
    m_collectionView->reloadData();
    sizeToFit();
    setNeedsLayout();
}

// Sizes -----------------------------------------------------------------------------------------

QSizeF ShareActionView::sizeThatFits(const QSizeF &) const
{
    // The proposed size is ignored; the count alone decides. 4 targets give 200, 5 give 295.
    return QSizeF(kWidth, m_items.size() < kFewTargets ? kOneRowHeight : kTwoRowsHeight);
}

QSizeF ShareActionView::collectionViewSizeThatFits(const QSizeF &size) const
{
    // A panel without a width is measured by the screen's width, so that the column count is not
    // worked out from zero.
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    const ShareActionViewGridViewLayout *layout = gridLayout();
    const int columns = layout->numberOfColumns(width);
    const QMarginsF inset = layout->sectionInset();
    // A started row counts as a whole one: 5 targets in 4 columns take 2 rows. Each row is counted
    // with the gap after it, so one gap is taken off again below for the last row.
    const qreal rowsHeight = std::ceil(qreal(m_items.size()) / columns) * layout->itemPaddingHeight();
    const qreal height = inset.top() + rowsHeight + inset.bottom() - layout->gapBetweenRows();
    // Targets that do not fit under the upper bound go to further pages instead of making the grid
    // taller.
    return QSizeF(width, std::clamp(height, kMinGridHeight, kMaxGridHeight));
}

int ShareActionView::numberOfPages() const
{
    // Uses the grid's present bounds, so the result is right only once the grid has its frame. 10
    // targets at 8 a page give 2 pages; no targets give 0.
    const QSizeF gridSize = m_collectionView->bounds().size();
    const int perPage = gridLayout()->numberOfColumns(gridSize.width()) * gridLayout()->numberOfRows(gridSize.height());
    return int(std::ceil(qreal(m_items.size()) / perPage));
}

int ShareActionView::currentPage() const
{
    const qreal width = m_collectionView->bounds().width();
    // Rounds to the nearest page, so the page changes halfway: at a width of 320, an offset of 150
    // is still page 0 and 170 is page 1. Before layout the width can be 0, which counts as the
    // first page.
    return width > 0 ? int(std::round(m_collectionView->contentOffset().x() / width)) : 0;
}

// Layout ----------------------------------------------------------------------------------------

void ShareActionView::layoutSubviews()
{
    const qreal width = bounds().width();
    const qreal height = bounds().height();
    const QSizeF titleFits = m_titleLabel->sizeThatFits(QSizeF(width, height));
    const QSizeF titleSize(std::ceil(std::min(titleFits.width(), width)), std::ceil(titleFits.height()));
    m_titleLabel->setFrame(QRectF((width - titleSize.width()) / 2, kTitleTop, titleSize.width(), titleSize.height()));
    // top runs down the panel as the lower edge of what has been placed; a title without height
    // takes no room, not even its top margin.
    qreal top = titleSize.height() > 0 ? kTitleTop + titleSize.height() : 0;

    const QSizeF gridSize = collectionViewSizeThatFits(bounds().size());
    m_collectionView->setFrame(QRectF((width - gridSize.width()) / 2, top + kGridGap, gridSize.width(), gridSize.height()));
    if (gridSize.height() > 0)
        top = m_collectionView->frame().bottom();

    // Must follow the setFrame of the grid, because the page count and the current page are both
    // read from the grid's bounds.
    const int pages = numberOfPages();
    m_pageControl->setNumberOfPages(pages);
    m_pageControl->setCurrentPage(currentPage());
    m_pageControl->setHidden(pages < 2);
    if (pages >= 2) {
        const qreal dotsWidth = pf::PageControl::sizeForNumberOfPages(pages).width();
        m_pageControl->setFrame(QRectF((width - dotsWidth) / 2, top + kDotsGap, dotsWidth, kDotsHeight));
    } else {
        m_pageControl->setFrame(QRectF());
    }

    // Placed from the bottom edge, independent of the grid above: in a panel 295 high the wrapper
    // runs from 230 to 275.
    m_buttonsWrapperView->setFrame(QRectF(kButtonsSide, height - kButtonsBottom, width - 2 * kButtonsSide, kButtonsHeight));
    layoutButtons();
}

// Buttons ---------------------------------------------------------------------------------------

pf::Button *ShareActionView::defaultButton() const
{
    // Created without a parent; the caller takes it over by adding it to a view.
    auto *button = new pf::Button;
    button->setCornerRadius(2.5);
    button->setBorderWidth(0.5);
    button->setBorderColor(skinColor(SkinPalette::u));
    button->setBackgroundColor(Qt::white);
    button->titleLabel()->setFont(pf::Font::system(17));
    button->setTitleColor(skinColor(SkinPalette::b));
    return button;
}

void ShareActionView::initButtons()
{
    pf::Button *cancel = defaultButton();
    cancel->setTitle(QStringLiteral("取消"));
    cancel->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { dismiss(); });
    m_buttonsWrapperView->addSubview(cancel);
}

void ShareActionView::layoutButtons()
{
    // Each button gets the wrapper's whole area, so a second one would cover the first unless this
    // is changed to divide the space.
    for (pf::View *button : m_buttonsWrapperView->subviews())
        button->setFrame(m_buttonsWrapperView->bounds());
}

// Showing and dismissal ---------------------------------------------------------------------------

void ShareActionView::showInView(pf::View *view)
{
    if (!view)
        return;
    // Showing the panel again replaces the earlier mask, so two never darken the screen together.
    delete m_maskView.data();
    m_maskView = new pf::View(view->bounds());
    m_maskView->setBackgroundColor(QColor(0, 0, 0, 128));
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { dismiss(); });
    m_maskView->addGestureRecognizer(tap);
    // The mask goes in before the panel so that the panel lies above it and receives its own taps.
    view->addSubview(m_maskView);
    view->addSubview(this);

    const qreal bottom = view->bounds().bottom();
    // Starts just below the visible area. In a view 568 high, a panel of 295 slides from y 568 up
    // to 273.
    setFrame(QRectF(QPointF(frame().x(), bottom), frame().size()));
    // Settles the layout at the starting position, so that pending layout work does not get mixed
    // into the slide.
    view->layoutIfNeeded();
    // The panel may be destroyed while the slide runs; the completion goes through this guard
    // rather than through this.
    QPointer<ShareActionView> guard(this);
    pf::ViewAnimation::animate(kSlideSeconds, [this, bottom] {
        setFrame(QRectF(QPointF(frame().x(), bottom - frame().height()), frame().size()));
    }, [guard](bool) {
        if (!guard)
            return;
        if (ShareActionViewDelegate *listener = guard->delegate())
            listener->shareActionViewDidShow(guard);
    });
}

void ShareActionView::showOverWindowOf(pf::View *view)
{
    auto *window = view ? qobject_cast<pf::Window *>(view->window()) : nullptr;
    showInView(window ? static_cast<pf::View *>(window) : view);
}

void ShareActionView::dismiss()
{
    QPointer<ShareActionView> guard(this);
    pf::ViewAnimation::animate(kSlideSeconds, [this] {
        // Moves down by the panel's own height, the reverse of the slide in showInView.
        setFrame(frame().translated(0, frame().height()));
    }, [guard](bool) {
        if (!guard)
            return;
        // The mask stays until the slide has ended, so the screen beneath remains covered
        // meanwhile.
        delete guard->m_maskView.data();
        if (ShareActionViewDelegate *listener = guard->delegate())
            listener->shareActionViewDidDismiss(guard);
        // Comes after the delegate's call, which receives the panel and may still read from it.
        // The deletion itself waits for the event loop, so callers must not keep a plain pointer
        // to a dismissed panel.
        guard->deleteLater();
    });
}

// Targets -----------------------------------------------------------------------------------------

int ShareActionView::collectionViewNumberOfItemsInSection(pf::CollectionView *, int)
{
    return int(m_items.size());
}

pf::CollectionViewCell *ShareActionView::collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                              const pf::IndexPath &indexPath)
{
    // The cast holds as long as this identifier is used for ShareIconView cells alone.
    auto *cell = static_cast<ShareIconView *>(collectionView->dequeueReusableCell(CellIdentifier));
    if (!cell)
        cell = new ShareIconView(CellIdentifier);
    // Set for reused cells too, as they may still show another target.
    cell->setShareCat(m_items.value(indexPath.item()));
    return cell;
}

void ShareActionView::collectionViewDidSelectItemAtIndexPath(pf::CollectionView *, const pf::IndexPath &indexPath)
{
    selectItemAt(indexPath.item());
}

void ShareActionView::selectItemAt(int index)
{
    // The delegate is told before the slide out begins, while the panel and anything a subclass
    // carries are still there to read. An index outside the list tells nobody but still closes the
    // panel.
    if (index >= 0 && index < m_items.size())
        tellDelegateOfTarget(m_items.at(index));
    dismiss();
}

void ShareActionView::tellDelegateOfTarget(const ShareCategory *category)
{
    ShareActionViewDelegate *listener = delegate();
    if (!listener)
        return;
    // A category with an id not listed here closes the panel without telling the delegate, so a
    // new target needs its own case.
    switch (category->categoryId()) {
    case ShareCategory::WechatId: listener->shareActionViewDidSelectWechat(this); break;
    case ShareCategory::RollId: listener->shareActionViewDidSelectRoll(this); break;
    case ShareCategory::WeiboId: listener->shareActionViewDidSelectWeibo(this); break;
    case ShareCategory::QQId: listener->shareActionViewDidSelectQQ(this); break;
    case ShareCategory::RenrenId: listener->shareActionViewDidSelectRenren(this); break;
    case ShareCategory::QQWeiboId: listener->shareActionViewDidSelectQQWeibo(this); break;
    case ShareCategory::EmailId: listener->shareActionViewDidSelectEmail(this); break;
    case ShareCategory::SMSId: listener->shareActionViewDidSelectSMS(this); break;
    case ShareCategory::QRCodeId: listener->shareActionViewDidSelectQRCode(this); break;
    case ShareCategory::FriendId: listener->shareActionViewDidSelectFriend(this); break;
    default: break;
    }
}

void ShareActionView::scrollViewDidScroll(pf::ScrollView *)
{
    // Keeps the dots in step while the grid moves, not only when it comes to rest.
    m_pageControl->setCurrentPage(currentPage());
}

// The plain panel is registered too, beside the subclasses that carry an article or a post.
JV_REGISTER_SHARE_PANEL(ShareActionView)
