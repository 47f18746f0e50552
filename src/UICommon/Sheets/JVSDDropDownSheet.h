#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/View.h"
#include "UICommon/Sheets/JVSDDropDownSheetDelegate.h"

#include <QPointer>
#include <QStringList>

#include <functional>

namespace pf {
class ImageView;
class Label;
class TableView;
} // namespace pf


// A small menu that drops out of a screen's navigation bar: a rounded list of titles centred
// under the bar, an arrow pointing up at the bar's title, over a dimmed background that closes
// it when tapped. A copy of the anchor (the bar's title) is drawn over the dimming so that it
// stays readable. The picked row keeps its check mark for the next showing.
//
// A host view shows at most one drop-down sheet: showing looks for any sheet among its
// subviews (the sheets' "every sheet is equal" rule serves only this; sheets are not
// comparable values). The arrow stands above the sheet's top edge; since a view here cannot draw
// outside its superview, it lives on the dimming layer, at the place arrowFrame() gives in the
// sheet's coordinates. A shown sheet belongs to its host view; a hidden one (before showing and
// after each dismissal) to whoever made it.
class JVSDDropDownSheet : public pf::View, public pf::TableViewDataSource, public pf::TableViewDelegate
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");
    static inline const QString ArrowImageName = QStringLiteral("icon_dropDownSheet_arrow.png");
    static constexpr QSizeF kArrowSize{10, 5};
    static constexpr double kFadeSeconds = 0.15;
    static constexpr double kSlideSeconds = 0.25;

    using FinishedBlock = std::function<void(bool finished)>;

    JVSDDropDownSheet();
    JVSDDropDownSheet(const QSizeF &size, const QStringList &titles);
    ~JVSDDropDownSheet() override;

    JVSDDropDownSheetDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JVSDDropDownSheetDelegate *delegate) { m_delegate = delegate; }
    pf::TableView *tableView() const { return m_tableView; }
    pf::View *translucentView() const { return m_translucentView; }
    pf::Label *backgroundHeaderLabel() const { return m_backgroundHeaderLabel; }
    pf::ImageView *backgroundHeaderView() const { return m_backgroundHeaderView; }
    pf::ImageView *arrowImageView() const { return m_arrowImageView; }
    // Where the arrow stands, in the sheet's coordinates (above its top edge).
    QRectF arrowFrame() const { return m_arrowFrame; }
    const QStringList &titles() const { return m_titles; }
    bool isVisible() const { return m_visible; }
    bool adjustArrowToAnchorPoint() const { return m_adjustArrowToAnchorPoint; }
    void setAdjustArrowToAnchorPoint(bool adjust) { m_adjustArrowToAnchorPoint = adjust; }
    uint itemHeight() const { return m_itemHeight; }
    void setItemHeight(uint height) { m_itemHeight = height; }

    // Inserts the sheet above the bar view and the dimming below it, and fades both in; nothing
    // when the host already shows a drop-down sheet.
    void showInView(pf::View *view, pf::View *aboveView);
    // Fades out and leaves the host; nothing unless visible.
    void dismiss();
    // Keeps the selected row selected when it still exists.
    void reloadTitles(const QStringList &titles);
    void selectTitleAtIndexPath(const pf::IndexPath &indexPath, bool animated);
    void setScrollEnabled(bool enabled);
    void setShowsVerticalScrollIndicator(bool shows);
    // At (0, 0); the position is set again when shown.
    void setSize(const QSizeF &size);

    void fadeInAnimationWithToPoint(const QPointF &point);
    void fadeOutAnimationWithCompletionBlock(const FinishedBlock &completion);
    void dismissAnimationWithCompletionBlock(const std::function<void()> &completion);
    void dropDownAnimationWithToPoint(const QPointF &point);
    void dropOutAnimationWithCompletionBlock(const FinishedBlock &completion);

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

private:
    void translucentViewTapped();
    void showAnchorCopy(pf::View *anchor);
    void placeArrowOnDimming();

    pf::DelegatePointer<JVSDDropDownSheetDelegate> m_delegate;
    pf::TableView *m_tableView;
    QPointer<pf::View> m_translucentView;
    pf::Label *m_backgroundHeaderLabel = nullptr;
    pf::ImageView *m_backgroundHeaderView = nullptr;
    pf::ImageView *m_arrowImageView;
    QRectF m_arrowFrame;
    QStringList m_titles;
    bool m_visible = false;
    bool m_adjustArrowToAnchorPoint = false;
    uint m_itemHeight = 50;
};
