#include "UICommon/Sheets/JurvanPickerSelectionView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UICommon/Sheets/JurvanPSEButtonView.h"
#include "UICommon/Sheets/JurvanPSEPickerView.h"
#include "UICommon/Sheets/JurvanPSESwitcherView.h"
#include "UICommon/Sheets/JurvanPickerSelectionEmbeddedView.h"
#include "UICommon/Sheets/JurvanPickerSelectionViewDelegate.h"

#include <limits>

using pf::IndexPath;

JurvanPickerSelectionView::JurvanPickerSelectionView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_wrapperView(new pf::View(bounds(), this)), m_headerView(new JurvanHeaderFooterView),
      m_tableView(new pf::TableView), m_topSeparator(new pf::View), m_bottomSeparator(new pf::View)
{
    setClipsToBounds(true);
    setBackgroundColor(Qt::white);
    m_wrapperView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_wrapperView->addSubview(m_headerView);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setShowsHorizontalScrollIndicator(false);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setScrollEnabled(false);
    m_tableView->setScrollsToTop(false);
    m_wrapperView->addSubview(m_tableView);
    m_topSeparator->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    addSubview(m_topSeparator);
    m_bottomSeparator->setBackgroundColor(m_topSeparator->backgroundColor());
    addSubview(m_bottomSeparator);
}

JurvanPickerSelectionView::~JurvanPickerSelectionView()
{
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
    for (const QPointer<JurvanPickerSelectionEmbeddedView> &row : std::as_const(m_ownedRows))
        delete row.data();
}

void JurvanPickerSelectionView::adopt(JurvanPickerSelectionEmbeddedView *view)
{
    if (view && !m_ownedRows.contains(view))
        m_ownedRows.append(view);
}

// Size and layout ------------------------------------------------------------------------------

qreal JurvanPickerSelectionView::tableViewHeight() const
{
    qreal height = 0;
    for (JurvanPickerSelectionEmbeddedView *view : m_embeddedViews)
        height += view->sizeThatFits(QSizeF(m_tableView->bounds().width(), 0)).height();
    return height;
}

QSizeF JurvanPickerSelectionView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() == 0 ? pf::Screen::main().applicationFrame().width() : size.width();
    const qreal caption = m_headerView->sizeThatFits(QSizeF(width, std::numeric_limits<qreal>::max())).height();
    const QSizeF fitting(width, caption + tableViewHeight());
    if (fitting != bounds().size()) {
        if (JurvanPickerSelectionViewDelegate *delegate = m_delegate.get())
            delegate->pickerSelectionViewWillChangeSize(const_cast<JurvanPickerSelectionView *>(this), fitting);
    }
    return fitting;
}

void JurvanPickerSelectionView::place(pf::View *view, const QRectF &frame)
{
    if (view->frame() != frame)
        view->setFrame(frame);
}

void JurvanPickerSelectionView::layoutSubviews()
{
    const QRectF wrapper = m_wrapperView->frame();
    const qreal captionHeight = m_headerView->sizeThatFits(QSizeF(wrapper.width(), 0)).height();
    place(m_headerView, QRectF(0, 0, wrapper.width(), captionHeight));
    place(m_tableView, QRectF(0, captionHeight, wrapper.width(), wrapper.height() - captionHeight));
    place(m_topSeparator, QRectF(wrapper.x(), captionHeight, wrapper.width(), 0.5));
    place(m_bottomSeparator, QRectF(wrapper.x(), wrapper.height() - 0.5, wrapper.width(), 0.5));
}

// Rows -----------------------------------------------------------------------------------------

void JurvanPickerSelectionView::setEmbeddedViews(const EmbeddedViews &views, bool animated)
{
    if (views == m_embeddedViews)
        return;
    m_embeddedViews = views;
    for (JurvanPickerSelectionEmbeddedView *view : views)
        adopt(view);
    auto apply = [this] {
        m_tableView->reloadData();
        sizeToFit();
    };
    if (animated)
        pf::ViewAnimation::animate(kResizeSeconds, apply);
    else
        apply();
}

void JurvanPickerSelectionView::applyAnimatedChange(const EmbeddedViews &views, const std::function<void()> &tableChange,
                                                    bool resize)
{
    m_embeddedViews = views;
    for (JurvanPickerSelectionEmbeddedView *view : views)
        adopt(view);
    m_tableView->beginUpdates();
    tableChange();
    m_tableView->endUpdates();
    if (resize)
        pf::ViewAnimation::animate(kResizeSeconds, [this] { sizeToFit(); });
}

void JurvanPickerSelectionView::insertEmbeddedViews(const EmbeddedViews &views, const pf::View *below, bool animated)
{
    if (views.isEmpty())
        return;
    const IndexPath belowPath = indexPathForEmbeddedView(below);
    const int start = belowPath.isValid() ? std::min(belowPath.row() + 1, int(m_embeddedViews.size())) : 0;
    EmbeddedViews changed = m_embeddedViews;
    for (int i = 0; i < views.size(); ++i)
        changed.insert(start + i, views.at(i));
    if (!animated) {
        setEmbeddedViews(changed);
        return;
    }
    const QList<IndexPath> paths = indexPathsForEmbeddedViews(views, IndexPath(0, start));
    applyAnimatedChange(changed, [this, paths] { m_tableView->insertRows(paths, pf::TableView::RowAnimation::Automatic); },
                        true);
}

void JurvanPickerSelectionView::deleteEmbeddedViews(const EmbeddedViews &views, bool animated)
{
    if (views.isEmpty())
        return;
    const QList<IndexPath> paths = indexPathsForEmbeddedViews(views);
    EmbeddedViews changed = m_embeddedViews;
    for (JurvanPickerSelectionEmbeddedView *view : views)
        changed.removeAll(view);
    if (!animated) {
        setEmbeddedViews(changed);
        return;
    }
    applyAnimatedChange(changed, [this, paths] { m_tableView->deleteRows(paths, pf::TableView::RowAnimation::Automatic); },
                        true);
}

void JurvanPickerSelectionView::moveEmbeddedViewAtIndexPath(const IndexPath &from, const IndexPath &to, bool animated)
{
    const int count = int(m_embeddedViews.size());
    if (!from.isValid() || !to.isValid() || from.row() >= count || to.row() >= count)
        return;
    EmbeddedViews changed = m_embeddedViews;
    changed.insert(to.row(), changed.takeAt(from.row()));
    if (!animated) {
        setEmbeddedViews(changed);
        return;
    }
    applyAnimatedChange(changed, [this, from, to] { m_tableView->moveRowAtIndexPath(from, to); }, false);
}

void JurvanPickerSelectionView::moveEmbeddedView(const pf::View *view, const pf::View *below, bool animated)
{
    const IndexPath belowPath = indexPathForEmbeddedView(below);
    if (!belowPath.isValid())
        return;
    // The view leaves its place before it is put back, so this lands right under the other row
    // from either side.
    const IndexPath to(belowPath.section(), std::min(belowPath.row() + 1, int(m_embeddedViews.size()) - 1));
    moveEmbeddedViewAtIndexPath(indexPathForEmbeddedView(view), to, animated);
}

void JurvanPickerSelectionView::toggleWheelsBelowButtonRow(JurvanPSEButtonView *row)
{
    const QString value = row->button()->title(pf::Button::Normal);
    if (isEmbeddedViewBelowedEmbeddedView(m_pickerEmbeddedView, row)) {
        callDelegateWillEndPicking();
        deleteEmbeddedViews({m_pickerEmbeddedView}, true);
    } else if (isPicking()) {
        moveEmbeddedView(pickerEmbeddedViewWithString(value, true), row, true);
    } else {
        callDelegateWillBeginPicking();
        insertEmbeddedViews({pickerEmbeddedViewWithString(value, false)}, row, true);
    }
}

void JurvanPickerSelectionView::removeButtonRows()
{
    EmbeddedViews leaving;
    if (m_startsButtonEmbeddedView)
        leaving.append(m_startsButtonEmbeddedView);
    if (m_endsButtonEmbeddedView)
        leaving.append(m_endsButtonEmbeddedView);
    if (isPicking()) {
        callDelegateWillEndPicking();
        leaving.append(m_pickerEmbeddedView);
    }
    deleteEmbeddedViews(leaving, true);
}

void JurvanPickerSelectionView::resignPicker()
{
    if (m_pickerEmbeddedView)
        deleteEmbeddedViews({m_pickerEmbeddedView}, false);
}

// Queries --------------------------------------------------------------------------------------

bool JurvanPickerSelectionView::isSwitcherOn() const
{
    return m_switcherEmbeddedView && m_switcherEmbeddedView->switcher()->isOn();
}

QString JurvanPickerSelectionView::starts() const
{
    return m_startsButtonEmbeddedView ? m_startsButtonEmbeddedView->button()->title(pf::Button::Normal) : QString();
}

QString JurvanPickerSelectionView::ends() const
{
    return m_endsButtonEmbeddedView ? m_endsButtonEmbeddedView->button()->title(pf::Button::Normal) : QString();
}

JurvanPSEButtonView *JurvanPickerSelectionView::performedPickingEmbeddedView() const
{
    if (isEmbeddedViewBelowedEmbeddedView(m_pickerEmbeddedView, m_startsButtonEmbeddedView))
        return m_startsButtonEmbeddedView;
    if (isEmbeddedViewBelowedEmbeddedView(m_pickerEmbeddedView, m_endsButtonEmbeddedView))
        return m_endsButtonEmbeddedView;
    return nullptr;
}

bool JurvanPickerSelectionView::isPicking() const
{
    return containsEmbeddedView(m_pickerEmbeddedView);
}

bool JurvanPickerSelectionView::containsEmbeddedView(const pf::View *view) const
{
    return indexPathForEmbeddedView(view).isValid();
}

bool JurvanPickerSelectionView::isEmbeddedViewBelowedEmbeddedView(const pf::View *view, const pf::View *other) const
{
    const IndexPath viewPath = indexPathForEmbeddedView(view);
    const IndexPath otherPath = indexPathForEmbeddedView(other);
    return viewPath.isValid() && otherPath.isValid() && viewPath.row() == otherPath.row() + 1;
}

IndexPath JurvanPickerSelectionView::indexPathForEmbeddedView(const pf::View *view) const
{
    if (!view)
        return {};
    for (int row = 0; row < m_embeddedViews.size(); ++row) {
        if (m_embeddedViews.at(row) == view)
            return IndexPath(0, row);
    }
    return {};
}

QList<IndexPath> JurvanPickerSelectionView::indexPathsForEmbeddedViews(const EmbeddedViews &views) const
{
    QList<IndexPath> paths;
    for (JurvanPickerSelectionEmbeddedView *view : views) {
        if (const IndexPath path = indexPathForEmbeddedView(view); path.isValid())
            paths.append(path);
    }
    return paths;
}

QList<IndexPath> JurvanPickerSelectionView::indexPathsForEmbeddedViews(const EmbeddedViews &views,
                                                                      const IndexPath &start) const
{
    QList<IndexPath> paths;
    if (!start.isValid())
        return paths;
    for (int i = 0; i < views.size(); ++i)
        paths.append(IndexPath(0, start.row() + i));
    return paths;
}

// The standard rows ----------------------------------------------------------------------------

JurvanPSESwitcherView *JurvanPickerSelectionView::switcherEmbeddedViewWithSwitcherOn(bool on)
{
    if (!m_switcherEmbeddedView) {
        m_switcherEmbeddedView = new JurvanPSESwitcherView;
        adopt(m_switcherEmbeddedView);
        pf::Switch *switcher = m_switcherEmbeddedView->switcher();
        switcher->addTarget(this, pf::Control::ValueChanged,
                            [this, switcher](pf::Control *) { switcherChangedValue(switcher); });
    }
    m_switcherEmbeddedView->switcher()->setOn(on, false);
    return m_switcherEmbeddedView;
}

JurvanPSEButtonView *JurvanPickerSelectionView::makeButtonRow(const std::function<void(pf::Button *)> &tapped)
{
    auto *row = new JurvanPSEButtonView;
    adopt(row);
    pf::Button *button = row->button();
    button->addTarget(this, pf::Control::TouchUpInside, [tapped, button](pf::Control *) { tapped(button); });
    return row;
}

JurvanPSEButtonView *JurvanPickerSelectionView::startsButtonEmbeddedViewWithTitle(const QString &title)
{
    if (!m_startsButtonEmbeddedView)
        m_startsButtonEmbeddedView = makeButtonRow([this](pf::Button *button) { startsButtonTapped(button); });
    m_startsButtonEmbeddedView->button()->setTitle(title);
    return m_startsButtonEmbeddedView;
}

JurvanPSEButtonView *JurvanPickerSelectionView::endsButtonEmbeddedViewWithTitle(const QString &title)
{
    if (!m_endsButtonEmbeddedView)
        m_endsButtonEmbeddedView = makeButtonRow([this](pf::Button *button) { endsButtonTapped(button); });
    m_endsButtonEmbeddedView->button()->setTitle(title);
    return m_endsButtonEmbeddedView;
}

JurvanPSEPickerView *JurvanPickerSelectionView::pickerEmbeddedViewWithString(const QString &, bool)
{
    if (!m_pickerEmbeddedView) {
        m_pickerEmbeddedView = new JurvanPSEPickerView;
        adopt(m_pickerEmbeddedView);
        m_pickerEmbeddedView->pickerView()->setDataSource(this);
        m_pickerEmbeddedView->pickerView()->setDelegate(this);
    }
    return m_pickerEmbeddedView;
}

void JurvanPickerSelectionView::switcherChangedValue(pf::Switch *) {}

void JurvanPickerSelectionView::startsButtonTapped(pf::Button *) {}

void JurvanPickerSelectionView::endsButtonTapped(pf::Button *) {}

void JurvanPickerSelectionView::callDelegateWillBeginPicking()
{
    if (JurvanPickerSelectionViewDelegate *delegate = m_delegate.get())
        delegate->pickerSelectionViewWillBeginPicking(this);
}

void JurvanPickerSelectionView::callDelegateWillEndPicking()
{
    if (JurvanPickerSelectionViewDelegate *delegate = m_delegate.get())
        delegate->pickerSelectionViewWillEndPicking(this);
}

// Table and wheels -----------------------------------------------------------------------------

int JurvanPickerSelectionView::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_embeddedViews.size());
}

pf::TableViewCell *JurvanPickerSelectionView::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                             const IndexPath &indexPath)
{
    pf::TableViewCell *cell = tableView->dequeueReusableCell(CellIdentifier);
    if (!cell) {
        cell = new pf::TableViewCell(CellIdentifier);
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
    }
    pf::View *content = cell->contentView();
    // A row view lives in one cell at a time: the one shown here before goes first.
    if (pf::View *shown = content->viewWithTag(kEmbeddedViewTag); shown && shown != content)
        shown->removeFromSuperview();
    JurvanPickerSelectionEmbeddedView *row = m_embeddedViews.at(indexPath.row());
    row->setTag(kEmbeddedViewTag);
    row->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    row->setFrame(QRectF(row->frame().topLeft(), content->bounds().size()));
    content->addSubview(row);
    return cell;
}

qreal JurvanPickerSelectionView::tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const IndexPath &indexPath)
{
    return m_embeddedViews.at(indexPath.row())->sizeThatFits(QSizeF(tableView->bounds().width(), 0)).height();
}

int JurvanPickerSelectionView::numberOfComponents(pf::PickerView *)
{
    return 0;
}

int JurvanPickerSelectionView::numberOfRowsInComponent(pf::PickerView *, int)
{
    return 0;
}
