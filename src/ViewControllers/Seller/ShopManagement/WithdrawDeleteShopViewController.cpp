/*
 * Runs the last confirmation before a shop that still holds money is deleted, as a fixed
 * two-section table above a bar with two buttons. The payout account has to be set before the view
 * loads, because the detail rows are built from it at that moment; the shop is needed only once
 * deletion is confirmed. A tap on delete leads through a question to one request and then to its
 * reply, and an active operation blocks another round. Success is announced by a notification that
 * carries the shop, and this class does not close the screen itself.
 */
#include "ViewControllers/Seller/ShopManagement/WithdrawDeleteShopViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/Commerce/ShopDeletionReply.h"
#include "Core/Model/JurvanGatherAccount.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/ShopManagement/GatherAccountTexts.h"
#include "ViewControllers/Seller/ShopManagement/GatherInfoCell.h"

#include <cmath>

JV_REGISTER_VIEW_CONTROLLER(WithdrawDeleteShopViewController)

namespace {

const QColor kLineColor(0xDC, 0xDC, 0xDC);
const QColor kGreyColor(0x80, 0x80, 0x80);
const QColor kTextColor(0x43, 0x43, 0x43);
const QString kLineIdentifier = QStringLiteral("line");
const QString kInfoIdentifier = QStringLiteral("info");
const QString kNoticeIdentifier = QStringLiteral("notice");
// Indexed by position in m_detailTexts, so that list may hold at most four entries. A further
// detail row needs its own height here as well.
constexpr qreal kInfoHeights[] = {28, 28, 28, 38};

pf::View *line(const QRectF &frame, QWidget *parent)
{
    auto *view = new pf::View(frame, parent);
    view->setBackgroundColor(kLineColor);
    return view;
}

} // namespace

WithdrawDeleteShopViewController::WithdrawDeleteShopViewController(QObject *parent)
    : JurvanTableViewController(pf::TableView::Style::Grouped, parent)
{
    setTitle(Title);
    setLeftNaviButtonType(JVNavigationBar::Back);
}

void WithdrawDeleteShopViewController::loadView()
{
    // Taken once, before the base class loads the view, so that the row count is settled when the
    // table asks for it. A setGatherAccount after this point does not change the rows.
    m_detailTexts = GatherAccountTexts::detailTexts(m_gatherAccount.get());
    JurvanTableViewController::loadView();
}

void WithdrawDeleteShopViewController::loadTableView()
{
    loadBottomBar();
    JurvanTableViewController::loadTableView();
    pf::TableView *table = tableView();
    QRectF frame = table->frame();
    // The table gives up the height of the bar, so a 504 high table becomes 459. With scrolling
    // switched off below, a row hidden under the bar could not be brought into view.
    frame.setHeight(frame.height() - kBottomBarHeight);
    table->setFrame(frame);
    table->setScrollEnabled(false);
    table->setSeparatorColor(kLineColor);
    m_memoLabel = new pf::Label;
    m_memoLabel->setBackgroundColor(Qt::transparent);
    m_memoLabel->setFont(pf::Font::system(14));
    m_memoLabel->setTextColor(kTextColor);
    m_memoLabel->setNumberOfLines(0);
    m_memoLabel->setText(NoticeText);
    // The width leaves 10 on each side, 300 on a view 320 wide, and 1e9 stands for no limit on
    // height. Rounding up keeps a fractional size from cutting off the last line or wrapping a
    // word early. The notice row takes its height from this frame, so the label must be measured
    // before the table asks for heights.
    const QSizeF size = m_memoLabel->sizeThatFits(QSizeF(view()->bounds().width() - 20, 1e9));
    m_memoLabel->setFrame(QRectF(10, 15, std::ceil(size.width()), std::ceil(size.height())));
}

void WithdrawDeleteShopViewController::loadBottomBar()
{
    pf::View *root = view();
    const qreal width = root->bounds().width();
    m_bottomBar = new pf::View(QRectF(0, root->bounds().height() - kBottomBarHeight, width, kBottomBarHeight), root);
    m_bottomBar->setBackgroundColor(Qt::white);
    // Only the space above the bar may stretch, so it stays at the bottom edge when the view
    // changes height.
    m_bottomBar->setAutoresizingMask(pf::View::FlexibleTopMargin);
    line(QRectF(0, 0, width, 0.5), m_bottomBar);
    // Makes one half of the bar. On a view 320 wide the ignore button covers 0 to 160 and the
    // delete button 160 to 320, with the hairline at 160 between them.
    const auto button = [this, width](const QString &title, const QColor &color, qreal x) {
        auto *made = new pf::Button;
        made->setFrame(QRectF(x, 0, width / 2, kBottomBarHeight));
        made->setBackgroundColor(Qt::transparent);
        made->titleLabel()->setFont(pf::Font::system(15));
        made->setTitle(title);
        made->setTitleColor(color);
        m_bottomBar->addSubview(made);
        return made;
    };
    m_ignoreButton = button(IgnoreText, kGreyColor, 0);
    m_ignoreButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { ignoreButtonTapped(); });
    m_deleteButton = button(DeleteText, QColor(0x00, 0x79, 0xFF), width / 2);
    m_deleteButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { deleteButtonTapped(); });
    line(QRectF(width / 2, 0, 0.5, kBottomBarHeight), m_bottomBar);
}

// Table.

int WithdrawDeleteShopViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return 2;
}

int WithdrawDeleteShopViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    // The account section has two rows more than there are texts, a hairline before the first and
    // one after the last: four texts make six rows.
    return section == 0 ? 1 : int(m_detailTexts.size()) + 2;
}

pf::TableViewCell *WithdrawDeleteShopViewController::lineCell(pf::TableView *table)
{
    pf::TableViewCell *cell = table->dequeueReusableCell(kLineIdentifier);
    if (!cell) {
        cell = new pf::TableViewCell(kLineIdentifier);
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
        cell->setBackgroundColor(kLineColor);
        cell->contentView()->setBackgroundColor(kLineColor);
        // An inset as wide as the view pushes the table's own separator out of sight, so the row
        // shows as one plain line.
        cell->setSeparatorInset(QMarginsF(view()->bounds().width(), 0, 0, 0));
    }
    return cell;
}

pf::TableViewCell *WithdrawDeleteShopViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                    const pf::IndexPath &indexPath)
{
    if (indexPath.section() == 0) {
        pf::TableViewCell *cell = table->dequeueReusableCell(kNoticeIdentifier);
        if (!cell) {
            cell = new pf::TableViewCell(kNoticeIdentifier);
            cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
            cell->setBackgroundColor(Qt::white);
        }
        // There is a single notice label, and adding it again moves it into whichever cell is
        // being shown, so a reused cell never gathers a second copy.
        cell->contentView()->addSubview(m_memoLabel);
        return cell;
    }
    // Row 0 gives -1 and is the upper hairline. With four texts, rows 1 to 4 give 0 to 3 and row 5
    // gives 4, which is past the end and becomes the lower hairline.
    const int info = indexPath.row() - 1;
    if (info < 0 || info >= m_detailTexts.size())
        return lineCell(table);
    auto *cell = qobject_cast<GatherInfoCell *>(table->dequeueReusableCell(kInfoIdentifier));
    if (!cell) {
        cell = new GatherInfoCell(kInfoIdentifier);
        cell->setSeparatorInset(QMarginsF(view()->bounds().width(), 0, 0, 0));
    }
    // value() yields an empty title if there are fewer titles than texts, while at() relies on the
    // range check above.
    cell->setTitle(GatherAccountTexts::titles().value(info), m_detailTexts.at(info));
    return cell;
}

qreal WithdrawDeleteShopViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    // The label starts 15 below the top of the cell, and 30 leaves the same 15 beneath it.
    if (indexPath.section() == 0)
        return m_memoLabel->frame().height() + 30;
    // Uses the same shift by one as the cell method. The two must change together, or a hairline
    // would get the height of a text row.
    const int info = indexPath.row() - 1;
    return info >= 0 && info < m_detailTexts.size() ? kInfoHeights[info] : 0.5;
}

qreal WithdrawDeleteShopViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kHeaderHeight;
}

qreal WithdrawDeleteShopViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    // Leaves practically no gap under a section, so the visible spacing comes from the headers.
    return 0.1;
}

pf::View *WithdrawDeleteShopViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    auto *header = new pf::View(QRectF(0, 0, view()->bounds().width(), kHeaderHeight));
    header->setBackgroundColor(Qt::transparent);
    auto *label = new pf::Label;
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(13));
    label->setTextColor(kGreyColor);
    label->setText(SectionTitles.value(section));
    // The label takes its natural size first, since centring needs the height: a label 17 high in
    // the 31 high header starts at 7.
    label->sizeToFit();
    const QSizeF size = label->frame().size();
    label->setFrame(QRectF(10, (kHeaderHeight - size.height()) / 2, size.width(), size.height()));
    header->addSubview(label);
    return header;
}

// Buttons.

void WithdrawDeleteShopViewController::ignoreButtonTapped()
{
    // Takes the same way out as the back button and sends nothing to the server.
    navigationLeftButtonTapped();
}

void WithdrawDeleteShopViewController::deleteButtonTapped()
{
    if (activeOperation())
        return;
    // The question may still be open when the screen is gone, so its handler holds a guarded
    // pointer and does nothing once that is null.
    QPointer<WithdrawDeleteShopViewController> self(this);
    BlockAlert::show(QString(), DeleteQuestion, {QStringLiteral("否"), {}}, {{QStringLiteral("是"), [self] {
                                                                           if (self)
                                                                               self->deleteShop();
                                                                       }}});
}

void WithdrawDeleteShopViewController::deleteShop()
{
    // Checked again because a request may have started while the question was open, and because
    // this method is public and can be called without it. Without a shop there is no form id to
    // send.
    if (!m_shop || activeOperation())
        return;
    JVSDUtilitiesToast::showToastInView(view(), DeletingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<WithdrawDeleteShopViewController> self(this);
    setActiveOperation(JurvanSDLibraryShops::deleteShopAndWithdraw(
        m_shop->formId, ShopDeletionReply::judging(false, [self](const ShopDeletionReply &answer) {
            if (self)
                self->deletionAnswered(answer);
        })));
}

void WithdrawDeleteShopViewController::deletionAnswered(const ShopDeletionReply &answer)
{
    const bool deleted = answer.outcome == ShopDeletionReply::Outcome::Deleted;
    // Any reply here, a transport failure too, names what the server said or the plain refusal.
    const QString text = deleted ? DeletedText
                         : answer.outcome == ShopDeletionReply::Outcome::Failed ? ShopDeletionReply::RefusedText
                                                                                : answer.message;
    // The result goes to the window, not to this view, so it can still be read after the screen
    // has been popped. Without a key window there is nowhere to show it, and the progress text is
    // just taken down.
    if (pf::Window *window = pf::Window::keyWindow())
        JVSDUtilitiesToast::showToastInView(window, text, 2, JVSDUtilitiesToast::kGravityCenter);
    else
        JVSDUtilitiesToast::removeToastFromParentView();
    // Posted last, since a listener may pop this screen in response. A refused or failed deletion
    // posts nothing, so the shop stays listed and the merchant can try again from here.
    if (deleted)
        pf::NotificationCenter::defaultCenter().post(JurvanFormViewControllerDidDeleteFormNotification,
                                                     QVariant::fromValue(pf::CodingPtr(m_shop)));
}
