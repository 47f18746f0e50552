#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/PickerViewDataSource.h"
#include "Platform/UI/Controls/PickerViewDelegate.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/View.h"
#include "UICommon/Sheets/JurvanPSEButtonView.h"
#include "UICommon/Sheets/JurvanPSEPickerView.h"
#include "UICommon/Sheets/JurvanPSESwitcherView.h"
#include "UICommon/Sheets/JurvanPickerSelectionEmbeddedView.h"
#include "UICommon/Sheets/JurvanPickerSelectionViewDelegate.h"

#include <QList>
#include <QPointer>

#include <functional>

namespace pf {
class Button;
class Switch;
class TableView;
} // namespace pf

class JurvanHeaderFooterView;

// A white panel of a form: a caption over a short column of rows (switch, start and end
// buttons, wheels, a number field), always exactly as tall as caption and rows. Rows are
// inserted, deleted and moved with animation while the height follows; the delegate hears the
// new size first. What the switch and buttons do is up to subclasses, which also send the
// picking notices. The sheet owns every row handed to it; the four standard rows live as long
// as the sheet and keep their state while they are not shown.
class JurvanPickerSelectionView : public pf::View,
                                  public pf::TableViewDataSource,
                                  public pf::TableViewDelegate,
                                  public pf::PickerViewDataSource,
                                  public pf::PickerViewDelegate
{
    Q_OBJECT

public:
    using EmbeddedViews = QList<JurvanPickerSelectionEmbeddedView *>;

    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");
    static constexpr int kEmbeddedViewTag = 140925140;
    static constexpr double kResizeSeconds = 0.25;

    explicit JurvanPickerSelectionView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~JurvanPickerSelectionView() override;

    JurvanPickerSelectionViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanPickerSelectionViewDelegate *delegate) { m_delegate = delegate; }
    JurvanHeaderFooterView *headerView() const { return m_headerView; }
    pf::TableView *tableView() const { return m_tableView; }
    pf::View *topSeparator() const { return m_topSeparator; }
    pf::View *bottomSeparator() const { return m_bottomSeparator; }
    pf::View *wrapperView() const { return m_wrapperView; }

    // The given width (the application frame's when 0) and caption plus rows; a size other than
    // the current one is told to the delegate first, whether or not it is then applied.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    qreal tableViewHeight() const;

    const EmbeddedViews &embeddedViews() const { return m_embeddedViews; }
    // An equal list changes nothing; otherwise reloads and fits the sheet to the rows.
    void setEmbeddedViews(const EmbeddedViews &views, bool animated = false);

    // The standard rows, made on the first request.
    virtual JurvanPSESwitcherView *switcherEmbeddedViewWithSwitcherOn(bool on);
    virtual JurvanPSEButtonView *startsButtonEmbeddedViewWithTitle(const QString &title);
    virtual JurvanPSEButtonView *endsButtonEmbeddedViewWithTitle(const QString &title);
    // Subclasses set the wheels to the value.
    virtual JurvanPSEPickerView *pickerEmbeddedViewWithString(const QString &value, bool animated);

    bool isSwitcherOn() const;
    // The start or end row the wheels lie directly under, or nullptr.
    JurvanPSEButtonView *performedPickingEmbeddedView() const;
    // The buttons' titles; null when the row was never made.
    virtual QString starts() const;
    virtual QString ends() const;
    bool isPicking() const;
    bool containsEmbeddedView(const pf::View *view) const;
    // Whether the view is the row directly below the other.
    bool isEmbeddedViewBelowedEmbeddedView(const pf::View *view, const pf::View *other) const;
    // Invalid for a view that is not a row.
    pf::IndexPath indexPathForEmbeddedView(const pf::View *view) const;
    // The paths of those views that are rows, in the order given.
    QList<pf::IndexPath> indexPathsForEmbeddedViews(const EmbeddedViews &views) const;
    // One path per view, from the start row on.
    QList<pf::IndexPath> indexPathsForEmbeddedViews(const EmbeddedViews &views, const pf::IndexPath &start) const;

    // Below nothing means at the top.
    void insertEmbeddedViews(const EmbeddedViews &views, const pf::View *below, bool animated);
    void deleteEmbeddedViews(const EmbeddedViews &views, bool animated);
    void moveEmbeddedViewAtIndexPath(const pf::IndexPath &from, const pf::IndexPath &to, bool animated);
    // Directly below the other row, whether it came from above or below.
    void moveEmbeddedView(const pf::View *view, const pf::View *below, bool animated);
    // Ends picking from outside (a tap elsewhere): the wheels go without animation or notice.
    virtual void resignPicker();

    void callDelegateWillBeginPicking();
    void callDelegateWillEndPicking();

    JurvanPSESwitcherView *switcherEmbeddedView() const { return m_switcherEmbeddedView; }
    JurvanPSEButtonView *startsButtonEmbeddedView() const { return m_startsButtonEmbeddedView; }
    JurvanPSEButtonView *endsButtonEmbeddedView() const { return m_endsButtonEmbeddedView; }
    JurvanPSEPickerView *pickerEmbeddedView() const { return m_pickerEmbeddedView; }

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

    // No wheels here; subclasses give them.
    int numberOfComponents(pf::PickerView *picker) override;
    int numberOfRowsInComponent(pf::PickerView *picker, int component) override;

protected:
    // What the rows' controls do; nothing here.
    virtual void switcherChangedValue(pf::Switch *switcher);
    virtual void startsButtonTapped(pf::Button *button);
    virtual void endsButtonTapped(pf::Button *button);

    void layoutSubviews() override;
    // A tap on the start or end row: the wheels under it close (telling that picking ends), the
    // wheels under the other row move under it, or the wheels open under it (telling that picking
    // begins); each time they show the row's title.
    void toggleWheelsBelowButtonRow(JurvanPSEButtonView *row);
    // The start and end rows leave with animation, and the wheels with them when shown (telling
    // that picking ends).
    void removeButtonRows();
    // The sheet owns the row from now on.
    void adopt(JurvanPickerSelectionEmbeddedView *view);

private:
    JurvanPSEButtonView *makeButtonRow(const std::function<void(pf::Button *)> &tapped);
    // The rows change to the list given, with the table animating the change of the rows at the
    // paths given, and the sheet's height following.
    void applyAnimatedChange(const EmbeddedViews &views, const std::function<void()> &tableChange, bool resize);
    static void place(pf::View *view, const QRectF &frame);

    pf::DelegatePointer<JurvanPickerSelectionViewDelegate> m_delegate;
    pf::View *m_wrapperView;
    JurvanHeaderFooterView *m_headerView;
    pf::TableView *m_tableView;
    pf::View *m_topSeparator;
    pf::View *m_bottomSeparator;
    EmbeddedViews m_embeddedViews;
    QList<QPointer<JurvanPickerSelectionEmbeddedView>> m_ownedRows;
    QPointer<JurvanPSESwitcherView> m_switcherEmbeddedView;
    QPointer<JurvanPSEButtonView> m_startsButtonEmbeddedView;
    QPointer<JurvanPSEButtonView> m_endsButtonEmbeddedView;
    QPointer<JurvanPSEPickerView> m_pickerEmbeddedView;
};
