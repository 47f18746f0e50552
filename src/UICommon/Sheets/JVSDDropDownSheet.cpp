#include "UICommon/Sheets/JVSDDropDownSheet.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/Sheets/JVSDDropDownSheetCell.h"
#include "UICommon/Sheets/JVSDDropDownSheetDelegate.h"
#include "UIUtils/Images/JVSDUtilitiesImageTransforms.h"

using pf::IndexPath;
using pf::ViewAnimation;

namespace {

constexpr qreal kCornerRadius = 3;
constexpr qreal kOverlapWithBar = 5;

QRectF centredArrow(qreal sheetWidth)
{
    return QRectF((sheetWidth - JVSDDropDownSheet::kArrowSize.width()) / 2, -JVSDDropDownSheet::kArrowSize.height(),
                  JVSDDropDownSheet::kArrowSize.width(), JVSDDropDownSheet::kArrowSize.height());
}

} // namespace

JVSDDropDownSheet::JVSDDropDownSheet() : JVSDDropDownSheet(QSizeF(210, 50), {}) {}

JVSDDropDownSheet::JVSDDropDownSheet(const QSizeF &size, const QStringList &titles)
    : pf::View(QRectF(QPointF(), size)), m_tableView(new pf::TableView(bounds(), pf::TableView::Style::Plain, this)),
      m_translucentView(new pf::View), m_arrowImageView(new pf::ImageView(m_translucentView)),
      m_arrowFrame(centredArrow(size.width())), m_titles(titles)
{
    setCornerRadius(kCornerRadius);

    m_translucentView->setBackgroundColor(QColor(0, 0, 0, 128));
    m_translucentView->setAlpha(0);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { translucentViewTapped(); });
    m_translucentView->addGestureRecognizer(tap);

    m_arrowImageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(ArrowImageName));

    m_tableView->setCornerRadius(kCornerRadius);
    m_tableView->setClipsToBounds(true);
    m_tableView->setBackgroundColor(QColor());
    m_tableView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setShowsHorizontalScrollIndicator(false);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setSeparatorColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    m_tableView->setSeparatorInset(QMarginsF());
    m_tableView->setScrollsToTop(false);
}

JVSDDropDownSheet::~JVSDDropDownSheet()
{
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
    delete m_translucentView.data();
}

// Showing and dismissal ------------------------------------------------------------------------

void JVSDDropDownSheet::showInView(pf::View *view, pf::View *aboveView)
{
    for (pf::View *subview : view->subviews()) {
        if (qobject_cast<JVSDDropDownSheet *>(subview))
            return;
    }
    m_translucentView->setFrame(view->bounds());
    view->insertSubviewAbove(this, aboveView);
    view->insertSubviewBelow(m_translucentView, this);

    JVSDDropDownSheetDelegate *delegate = m_delegate.get();
    pf::View *anchor = delegate ? delegate->anchorPointViewInDropDownSheet(this) : nullptr;
    if (anchor)
        showAnchorCopy(anchor);

    const QPointF target((pf::Screen::main().applicationFrame().width() - frame().width()) / 2,
                         aboveView->frame().bottom() - kOverlapWithBar);
    if (m_adjustArrowToAnchorPoint && anchor) {
        const QPointF anchorCenter = anchor->convertPointTo(anchor->bounds().center(), this);
        m_arrowFrame.moveLeft(anchorCenter.x() - (target.x() - frame().x()) - m_arrowFrame.width() / 2);
    }
    fadeInAnimationWithToPoint(target);
    placeArrowOnDimming();
    m_visible = true;
}

void JVSDDropDownSheet::showAnchorCopy(pf::View *anchor)
{
    const QRectF anchorFrame = anchor->convertRectTo(anchor->bounds(), m_translucentView);
    if (auto *label = qobject_cast<pf::Label *>(anchor)) {
        if (m_backgroundHeaderView)
            m_backgroundHeaderView->setHidden(true);
        if (!m_backgroundHeaderLabel) {
            m_backgroundHeaderLabel = new pf::Label(m_translucentView);
            m_backgroundHeaderLabel->setTextColor(Qt::white);
        }
        m_backgroundHeaderLabel->setHidden(false);
        m_backgroundHeaderLabel->setText(label->text());
        m_backgroundHeaderLabel->setFont(label->font());
        m_backgroundHeaderLabel->sizeToFit();
        m_backgroundHeaderLabel->setCenter(anchorFrame.center());
        return;
    }
    if (m_backgroundHeaderLabel)
        m_backgroundHeaderLabel->setHidden(true);
    if (!m_backgroundHeaderView)
        m_backgroundHeaderView = new pf::ImageView(m_translucentView);
    m_backgroundHeaderView->setHidden(false);
    m_backgroundHeaderView->setImage(JVSDUtilitiesImageTransforms::imageForView(anchor));
    m_backgroundHeaderView->setFrame(anchorFrame);
}

void JVSDDropDownSheet::placeArrowOnDimming()
{
    const QPointF origin = m_translucentView->convertPointFrom(frame().topLeft(), superview());
    m_arrowImageView->setFrame(m_arrowFrame.translated(origin));
    m_arrowImageView->setHidden(false);
    m_translucentView->bringSubviewToFront(m_arrowImageView);
}

void JVSDDropDownSheet::fadeInAnimationWithToPoint(const QPointF &point)
{
    setAlpha(0);
    m_translucentView->setAlpha(0);
    setFrame(QRectF(point, frame().size()));
    ViewAnimation::animate(kFadeSeconds, 0, ViewAnimation::CurveEaseIn, [this] {
        setAlpha(1);
        m_translucentView->setAlpha(1);
    });
}

void JVSDDropDownSheet::fadeOutAnimationWithCompletionBlock(const FinishedBlock &completion)
{
    setAlpha(1);
    m_translucentView->setAlpha(1);
    ViewAnimation::animate(
        kFadeSeconds, 0, ViewAnimation::CurveEaseOut,
        [this] {
            setAlpha(0);
            m_translucentView->setAlpha(0);
        },
        completion);
}

void JVSDDropDownSheet::dismissAnimationWithCompletionBlock(const std::function<void()> &completion)
{
    QPointer<JVSDDropDownSheet> self(this);
    fadeOutAnimationWithCompletionBlock([self, completion](bool finished) {
        // An interrupted fade leaves the sheet in place, still visible, for the next try.
        if (!self || !finished)
            return;
        self->removeFromSuperview();
        self->m_translucentView->removeFromSuperview();
        if (self->m_backgroundHeaderLabel)
            self->m_backgroundHeaderLabel->setHidden(true);
        if (self->m_backgroundHeaderView)
            self->m_backgroundHeaderView->setHidden(true);
        self->m_visible = false;
        if (completion)
            completion();
    });
}

void JVSDDropDownSheet::dismiss()
{
    if (m_visible)
        dismissAnimationWithCompletionBlock({});
}

void JVSDDropDownSheet::translucentViewTapped()
{
    if (JVSDDropDownSheetDelegate *delegate = m_delegate.get())
        delegate->dropDownSheetWillDismiss(this);
    dismiss();
}

void JVSDDropDownSheet::dropDownAnimationWithToPoint(const QPointF &point)
{
    setFrame(QRectF(point - QPointF(0, frame().height()), frame().size()));
    ViewAnimation::animate(kSlideSeconds, [this, point] { setFrame(QRectF(point, frame().size())); });
}

void JVSDDropDownSheet::dropOutAnimationWithCompletionBlock(const FinishedBlock &completion)
{
    const QRectF raised = frame().translated(0, -frame().height());
    ViewAnimation::animate(kSlideSeconds, [this, raised] { setFrame(raised); }, completion);
}

// Titles and rows ------------------------------------------------------------------------------

void JVSDDropDownSheet::reloadTitles(const QStringList &titles)
{
    const IndexPath selected = m_tableView->indexPathForSelectedRow();
    m_titles = titles;
    m_tableView->reloadData();
    if (selected.isValid() && selected.row() < m_titles.size())
        m_tableView->selectRowAtIndexPath(selected, false, pf::TableView::ScrollPosition::None);
}

void JVSDDropDownSheet::selectTitleAtIndexPath(const IndexPath &indexPath, bool animated)
{
    m_tableView->selectRowAtIndexPath(indexPath, animated, pf::TableView::ScrollPosition::None);
}

void JVSDDropDownSheet::setScrollEnabled(bool enabled)
{
    m_tableView->setScrollEnabled(enabled);
}

void JVSDDropDownSheet::setShowsVerticalScrollIndicator(bool shows)
{
    m_tableView->setShowsVerticalScrollIndicator(shows);
}

void JVSDDropDownSheet::setSize(const QSizeF &size)
{
    // The arrow keeps its place in proportion, as a view with flexible side margins does.
    const qreal oldRoom = frame().width() - m_arrowFrame.width();
    const qreal newRoom = size.width() - m_arrowFrame.width();
    m_arrowFrame.moveLeft(oldRoom > 0 ? m_arrowFrame.left() * newRoom / oldRoom : newRoom / 2);
    setFrame(QRectF(QPointF(), size));
}

int JVSDDropDownSheet::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_titles.size());
}

pf::TableViewCell *JVSDDropDownSheet::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                     const IndexPath &indexPath)
{
    auto *cell = static_cast<JVSDDropDownSheetCell *>(tableView->dequeueReusableCell(CellIdentifier));
    if (!cell)
        cell = new JVSDDropDownSheetCell(0, CellIdentifier);
    cell->titleLabel()->setText(m_titles.at(indexPath.row()));
    cell->setNeedsLayout();
    return cell;
}

qreal JVSDDropDownSheet::tableViewHeightForRowAtIndexPath(pf::TableView *, const IndexPath &)
{
    return m_itemHeight;
}

void JVSDDropDownSheet::tableViewDidSelectRowAtIndexPath(pf::TableView *, const IndexPath &indexPath)
{
    if (JVSDDropDownSheetDelegate *delegate = m_delegate.get())
        delegate->dropDownSheetDidSelectTitle(this, m_titles.at(indexPath.row()), indexPath);
    dismiss();
}
