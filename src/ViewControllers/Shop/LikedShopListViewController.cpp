/*
 * Shows the liked shops page by page and lets the user remove them. The base class handles paging
 * and calls requestShops for each page, while ShopRowDeletion runs the edit mode and calls
 * commitDeletionOfRow with the chosen row. A removal changes the list first and asks the server
 * afterwards; unlikeAnswered puts the shop back if the reply is not an acceptance. Both loading
 * overrides run the base version first, because they add to the bar and table it builds.
 */
#include "ViewControllers/Shop/LikedShopListViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Touch.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"
#include "ViewControllers/Shop/JurvanFormShopRowCell.h"
#include "ViewControllers/Shop/ShopPhoneCall.h"
#include "ViewControllers/Shop/ShopRowDeletion.h"

JV_REGISTER_VIEW_CONTROLLER(LikedShopListViewController)

namespace {

// Only an accepted reply is a removal; anything else says why, or the generic text.
std::optional<QString> unlikeFailure(const ReplyVerdict &verdict)
{
    // An empty optional means success, so the caller needs no separate flag.
    if (verdict.accepted())
        return std::nullopt;
    const QString &fallback = LikedShopListViewController::UnlikeFailedText;
    // A verdict that carries an error gets the generic text. Without an error the verdict supplies
    // the text, with the generic one as its fallback.
    return verdict.error() ? fallback : verdict.failureText(fallback);
}

} // namespace

LikedShopListViewController::LikedShopListViewController(QObject *parent)
    : ShopPagedListViewController(DefaultTitle, parent)
{
}

LikedShopListViewController::LikedShopListViewController(const QString &clipId, QObject *parent)
    : LikedShopListViewController(parent)
{
    m_clipId = clipId;
}

void LikedShopListViewController::loadNavigationBar()
{
    ShopPagedListViewController::loadNavigationBar();
    m_editButton = new pf::Button(kEditButtonFrame);
    m_editButton->setTitle(EditTitle);
    m_editButton->setTitleColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::i));
    m_editButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(m_editButton);
}

void LikedShopListViewController::loadTableView()
{
    ShopPagedListViewController::loadTableView();
    // The deletion helper needs the finished table, so it is made after the base has loaded it. It
    // has this screen as its parent, and the callback's use of this relies on that.
    m_deletion = new ShopRowDeletion(tableView(), [this](int row) { commitDeletionOfRow(row); }, this);
}

WelmRequestOperation::Ptr LikedShopListViewController::requestShops(const QString &offset, qint32 size,
                                                                    Completion completion)
{
    return JurvanSDLibraryShops::getLikedShopsWithOffset(offset, size, std::move(completion));
}

// The button's title stays "编辑" in both modes.
void LikedShopListViewController::navigationRightButtonTapped()
{
    // The button and the table share one state, kept in m_deletion, so a tap simply inverts it.
    m_deletion->setEditing(!m_deletion->isEditing());
}

void LikedShopListViewController::tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                                           const pf::IndexPath &indexPath)
{
    ShopPagedListViewController::tableViewWillDisplayCell(tableView, cell, indexPath);
    // Each cell is decorated as it is about to appear, after the base has handled it, so reused
    // cells are covered too.
    m_deletion->decorate(cell);
}

void LikedShopListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                   const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    // shopAt gives null for a row without a shop; the tap then only clears the selection.
    if (const auto shop = mutableRules().shopAt(indexPath.row())) {
        FramePresenter::push(ScreenByName::makeWithRecord(QStringLiteral("ShopDetailViewController"),
                                                          ScreenRequest::Initializer::WithForm, shop),
                             this);
    }
}

// The favourites only offer the number: the call is not counted here.
void LikedShopListViewController::shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell,
                                                                                 quint32 accessoryType)
{
    auto *card = qobject_cast<JurvanFormShopCell *>(cell);
    // The form is dereferenced below, so a cell of another class or a card without a shop has to
    // stop here.
    if (accessoryType != JurvanShopCell::AccessoryPhone || !card || !card->form())
        return;
    // No sheet comes back when there is nothing to offer, and the tap then has no effect.
    if (pf::ActionSheet *sheet = ShopPhoneCall::sheetFor(*card->form(), ShopPhoneCall::Record::Nothing))
        sheet->showInView(view());
}

bool LikedShopListViewController::gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer,
                                                                      const pf::Touch &touch)
{
    // Only the swipe-back recognizer is judged here; others, and touches before the table exists,
    // follow the base rule.
    if (recognizer != panGestureRecognizerForPopViewController() || !tableView())
        return ShopPagedListViewController::gestureRecognizerShouldReceiveTouch(recognizer, touch);
    // The touch is in window coordinates, which the null source view stands for. Cell frames are
    // in the table's coordinates, so the point is converted before comparing.
    const QPointF inTable = tableView()->convertPointFrom(touch.windowPosition, nullptr);
    if (!tableView()->bounds().contains(inTable))
        return true;
    for (pf::TableViewCell *cell : tableView()->visibleCells()) {
        // A touch on a visible row is refused to the swipe back, leaving it to the row's own
        // swipe. With two rows in a tall table, a touch in the blank space below them still
        // reaches the swipe back.
        if (!cell->isHidden() && cell->frame().contains(inTable))
            return false;
    }
    return true;
}

// Removing a favourite.

void LikedShopListViewController::commitDeletionOfRow(int row)
{
    // The shared pointer is taken before the removal: it keeps the shop alive for the request and
    // for a possible restore.
    const auto shop = mutableRules().shopAt(row);
    if (!shop)
        return;
    // The list loses the shop before the table deletes the row, so the two agree on the row count
    // during the update.
    mutableRules().remove(*shop);
    tableView()->beginUpdates();
    tableView()->deleteRows({pf::IndexPath(0, row)}, pf::TableView::RowAnimation::Automatic);
    tableView()->endUpdates();
    // The reply can arrive after the screen is gone. The guarded pointer is then null and the
    // answer is dropped, though the request itself has been sent.
    QPointer<LikedShopListViewController> self(this);
    JurvanSDLibraryShops::unlikeShop(shop->formId, ReplyVerdict::judging([self, shop, row](const ReplyVerdict &verdict) {
        if (self)
            self->unlikeAnswered(shop, row, verdict);
    }));
}

void LikedShopListViewController::unlikeAnswered(const std::shared_ptr<JurvanShop> &shop, int row,
                                                 const ReplyVerdict &verdict)
{
    const std::optional<QString> failure = unlikeFailure(verdict);
    // On success nothing is left to do, as the row went when the request was made.
    if (!failure)
        return;
    // The row is the index captured at deletion, so the fourth shop is handed back with 3. The
    // list is restored before the reload, which reads it.
    mutableRules().restore(shop, row);
    tableView()->reloadData();
    showToast(*failure);
}
