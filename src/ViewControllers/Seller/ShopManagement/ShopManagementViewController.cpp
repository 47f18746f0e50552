/*
 * Runs a shop's management menu, from building its rows to opening the chosen tool and deleting
 * the shop. The data source calls back into this controller to build the sections, each row
 * carries a callback into openItem or editForm, and the table draws from that data source. The
 * footer is assembled separately from two views created once in loadView. Deletion goes from the
 * button through a question and a server request to deletionAnswered, which branches on the
 * outcome. All paths share m_form, which should be set before the view loads.
 */
#include "ViewControllers/Seller/ShopManagement/ShopManagementViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/Commerce/ShopDeletionReply.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "UICommon/Tables/JurvanSection.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/ShopManagement/DeliverySettingViewController.h"
#include "ViewControllers/Seller/ShopManagement/ShopManagementBadgeTableViewCell.h"
#include "ViewControllers/Seller/ShopManagement/ShopManagementCenterTableViewCell.h"
#include "ViewControllers/Seller/ShopManagement/ShopManagementHeaderFooterView.h"
#include "ViewControllers/Seller/ShopManagement/WithdrawDeleteShopViewController.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormTimeBriefView.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopDetailView.h"

JV_REGISTER_VIEW_CONTROLLER(ShopManagementViewController)

namespace {

// Wraps a group in clear gaps whose hairlines face its rows: the header shows its bottom line, the
// footer its top line. Between the two groups the gap is 9 + 1 = 10 points, the first footer plus
// the second header.
std::shared_ptr<JurvanSection> menuSection(qreal headerHeight)
{
    auto section = std::make_shared<JurvanSection>();
    section->headerHeight = headerHeight;
    section->footerHeight = 9;
    section->setHeaderView(new ShopManagementHeaderFooterView(false, true));
    section->setFooterView(new ShopManagementHeaderFooterView(true, false));
    return section;
}

void showResult(const QString &text)
{
    // The toast goes into the key window, not this controller's view, so it does not depend on
    // this screen staying up. Without a key window nothing is shown.
    if (pf::Window *window = pf::Window::keyWindow())
        JVSDUtilitiesToast::showToastInView(window, text, 2, JVSDUtilitiesToast::kGravityCenter);
}

} // namespace

ShopManagementViewController::ShopManagementViewController(QObject *parent)
    : JurvanTableViewController(pf::TableView::Style::Grouped, parent)
{
    setTitle(Title);
    setLeftNaviButtonType(JVNavigationBar::Back);
    // From here on, reloading the data source comes back to dataSourceDidBeginReload for its
    // sections.
    m_dataSource.setDelegate(this);
}

ShopManagementViewController::~ShopManagementViewController()
{
    // The table holds the address of m_dataSource, a member that is destroyed right after this
    // body, so both links are cut first. The table is null if the view was never loaded.
    if (pf::TableView *table = tableView()) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

pf::CodingPtr ShopManagementViewController::formRecord() const
{
    return m_form;
}

void ShopManagementViewController::setFormRecord(const pf::CodingPtr &record)
{
    // A record of another type casts to null and leaves the controller without a shop; the menu
    // then gets no sections and the delete button does nothing.
    setForm(std::dynamic_pointer_cast<JurvanShop>(record));
}

// Building.

void ShopManagementViewController::loadView()
{
    // The base goes first, because the navigation bar and the table view are both used below.
    JurvanTableViewController::loadView();
    m_deleteButton = new pf::Button;
    m_deleteButton->setFrame(kDeleteButtonFrame);
    m_deleteButton->setTitle(DeleteText);
    // The colour of every button on the coloured bar: the highlight colour would not stand out on it.
    m_deleteButton->setTitleColor(skinColor(SkinPalette::i));
    m_deleteButton->titleLabel()->setFont(pf::Font::system(15));
    m_deleteButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { deleteButtonTapped(); });
    navigationBar()->setRightButton(m_deleteButton);

    // The time view receives the shop only here, and setForm merely stores its pointer, so a shop
    // set later would not reach this view.
    m_timeView = new JurvanFormTimeBriefView(m_form);
    m_timeView->setBackgroundColor(Qt::white);
    const qreal width = tableView()->bounds().width();
    // The huge height stands for "no limit", so the view reports the height it needs at this
    // width. reloadTableFooterView later keeps that height and resets only the position and width.
    m_timeView->setFrame(QRectF(QPointF(), m_timeView->sizeThatFits(QSizeF(width, 1e9))));
    auto *topLine = new pf::View(QRectF(0, 0, width, 0.5), m_timeView);
    topLine->setBackgroundColor(skinColor(SkinPalette::k0));
    m_shopDetailView = new JurvanShopDetailView;
}

void ShopManagementViewController::loadTableView()
{
    JurvanTableViewController::loadTableView();
    pf::TableView *table = tableView();
    table->setSeparatorColor(skinColor(SkinPalette::k2));
    // One object serves as both data source and delegate; the table gets only its address, which
    // the destructor takes back.
    table->setDataSource(&m_dataSource);
    table->setDelegate(&m_dataSource);
}

void ShopManagementViewController::viewDidLoad()
{
    JurvanTableViewController::viewDidLoad();
    reloadTableView();
}

void ShopManagementViewController::reloadTableView()
{
    // The sections are rebuilt before the table asks for them; in the reverse order it would draw
    // the old rows. The footer step needs the views made in loadView, so this must not be called
    // before the view is loaded.
    m_dataSource.reloadDataSource();
    tableView()->reloadData();
    reloadTableFooterView();
}

void ShopManagementViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    if (!m_form)
        return;
    // The tools must stay the first section: openDeliverySettings looks for the delivery row in
    // section 0.
    addToolsSection(dataSource);
    addEditSection(dataSource);
}

void ShopManagementViewController::addToolsSection(JurvanTableViewDataSource *dataSource)
{
    using Item = ShopManagementMenuRules::Item;
    auto section = menuSection(20);
    // The row callbacks hold a guarded pointer, which turns null when the controller is destroyed,
    // so a late call does nothing.
    QPointer<ShopManagementViewController> self(this);
    for (Item item : ShopManagementMenuRules::items(*m_form, WelmAppInfoManager::defaultManager().pay())) {
        auto row = std::make_shared<JurvanRow>();
        row->text = ShopManagementMenuRules::textOf(item);
        row->textColor = skinColor(SkinPalette::a);
        row->accessoryType = qint64(pf::TableViewCell::AccessoryType::DisclosureIndicator);
        if (item == Item::Delivery) {
            row->setCellClass(ShopManagementBadgeTableViewCell::ClassName);
            // This text is never displayed: the cell writes only row->text to its label, and the
            // badge cell reads the detail text as the flag for its dot.
            row->detailText = ShopManagementMenuRules::deliveryFlag(m_form->formId);
        } else {
            row->setCellClass(ShopManagementTableViewCell::ClassName);
        }
        row->height = ShopManagementTableViewCell::height();
        // The item is captured by value, so each row opens its own tool whatever its position,
        // which shifts with the optional entries.
        row->callback = [self, item](const pf::IndexPath &) {
            if (self)
                self->openItem(item);
        };
        section->rows << row;
    }
    dataSource->addSectionDataSource(section);
}

void ShopManagementViewController::addEditSection(JurvanTableViewDataSource *dataSource)
{
    // The edit entry is a group of its own with a single centred row. It sets no accessory, unlike
    // the tools, which carry a disclosure indicator.
    auto section = menuSection(1);
    auto row = std::make_shared<JurvanRow>();
    row->text = EditText;
    row->textColor = skinColor(SkinPalette::d);
    row->setCellClass(ShopManagementCenterTableViewCell::ClassName);
    row->height = ShopManagementTableViewCell::height();
    QPointer<ShopManagementViewController> self(this);
    row->callback = [self](const pf::IndexPath &) {
        if (self)
            self->editForm();
    };
    section->rows << row;
    dataSource->addSectionDataSource(section);
}

void ShopManagementViewController::reloadTableFooterView()
{
    const qreal width = tableView()->bounds().width();
    // Each reload makes a new container and moves the same two views into it. They have to leave
    // the old container before it is deleted, or they would be destroyed along with it.
    auto *container = new pf::View;
    container->addSubview(m_timeView);
    m_timeView->setFrame(QRectF(0, 0, width, m_timeView->frame().height()));
    m_shopDetailView->setForm(m_form);
    container->addSubview(m_shopDetailView);
    // The frame is read after setForm, so that any size the view takes for the shop counts. With a
    // time view 60 high and a detail view 400 high, the detail runs from 60 to 460 and the
    // container is 460 + 39 = 499 high.
    QRectF detail = m_shopDetailView->frame();
    detail.moveTopLeft(QPointF(0, m_timeView->frame().bottom()));
    m_shopDetailView->setFrame(detail);
    container->setFrame(QRectF(0, 0, width, detail.bottom() + kFooterBandHeight));
    // The old container is fetched before it is replaced, and its deletion is left to the event
    // loop. On the first load there may be none.
    pf::View *previous = tableView()->tableFooterView();
    tableView()->setTableFooterView(container);
    if (previous)
        previous->deleteLater();
}

// Rows.

void ShopManagementViewController::openItem(ShopManagementMenuRules::Item item)
{
    using Item = ShopManagementMenuRules::Item;
    switch (item) {
    case Item::Coupon:
        return pushScreen(QStringLiteral("CouponManagementListViewController"), "form");
    case Item::Member:
        return pushScreen(QStringLiteral("ShopMemberManageViewController"), "form");
    case Item::Withdraw:
        return pushScreen(QStringLiteral("WithdrawSettingViewController"), "form");
    case Item::Product:
        // The product screen takes the shop under "shop" where the others use "form", and it is
        // the only one here that is given a title.
        return pushScreen(QStringLiteral("ProductManagementViewController"), "shop", QStringLiteral("商品管理"));
    case Item::Delivery:
        return openDeliverySettings();
    }
}

void ShopManagementViewController::pushScreen(const QString &className, const char *property, const QString &title)
{
    auto screen = ScreenByName::make(className);
    // The default title is a null string, which leaves the screen's own title alone; the screen
    // itself may be null when the name yields none.
    if (screen && !title.isNull())
        screen->setTitle(title);
    // The shop is passed as a pf::CodingPtr, the type this class's own form property has too. It
    // is a shared pointer, so the opened screen works on the same shop object, not on a copy.
    ScreenByName::set(screen.get(), property, QVariant::fromValue(pf::CodingPtr(m_form)));
    FramePresenter::push(std::move(screen), this);
}

// The red dot goes at the first visit, whether or not anything is saved there.
void ShopManagementViewController::openDeliverySettings()
{
    // The flag must be stored before the reload, since rebuilding the rows reads it again through
    // deliveryFlag. Only then does the delivery row carry "1", which hides the dot.
    ShopManagementMenuRules::markDeliveryOpened(m_form->formId);
    m_dataSource.reloadDataSource();
    const auto &rows = m_dataSource.dataSource().constFirst()->rows;
    // The row is found by its cell class because its index varies: 1 without the member entry, 2
    // with it. Only that row is redrawn, not the whole table.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i)->cellClass() == ShopManagementBadgeTableViewCell::ClassName)
            tableView()->reloadRows({pf::IndexPath(0, i)}, pf::TableView::RowAnimation::Automatic);
    }
    auto settings = std::make_unique<DeliverySettingViewController>();
    settings->setShop(m_form);
    settings->setTitle(DeliverySettingViewController::Title);
    FramePresenter::push(std::move(settings), this);
}

void ShopManagementViewController::editForm()
{
    // Finds the user's column that the shop belongs to, taking the first one with the same clipId
    // and skipping null entries. If none matches, column stays null and the editor gets an empty
    // value for "postClip".
    std::shared_ptr<JurvanClip> column;
    for (const auto &clip : JurvanAppStatus::sharedInstance().userColumns) {
        if (clip && clip->clipId == m_form->clipId) {
            column = clip;
            break;
        }
    }
    // The configure block owns its own references to the shop and the column and does not touch
    // this controller, so it stays valid however late it runs.
    const std::shared_ptr<JurvanShop> shop = m_form;
    JVSDUtilitiesPhoneBinding::alertPhoneBindingIfNeededWithNavigationControllerShopEditViewControllerConfigureBlock(
        navigationController(), [shop, column](pf::ViewController *editor) {
            ScreenByName::set(editor, "updatingForm", QVariant::fromValue(pf::CodingPtr(shop)));
            ScreenByName::set(editor, "flowType", EditFlow);
            ScreenByName::set(editor, "postClip", column ? QVariant::fromValue(pf::CodingPtr(column)) : QVariant());
            ScreenByName::set(editor, "tagId", shop->tagId);
            editor->setTitle(EditorTitle);
        });
}

// Deleting.

void ShopManagementViewController::deleteButtonTapped()
{
    // deleteForm reads the shop's id directly, so the tap path stops here when there is no shop.
    if (!m_form)
        return;
    QPointer<ShopManagementViewController> self(this);
    // Only the confirming button has an action; the cancelling one carries an empty callback, so
    // choosing it sends no request.
    BlockAlert::show(DeleteQuestion, m_form->title, {QStringLiteral("取消"), {}},
                     {{QStringLiteral("确定"), [self] {
                           if (self)
                               self->deleteForm();
                       }}});
}

void ShopManagementViewController::deleteForm()
{
    // This progress toast stays the concern of deletionAnswered, which removes it whatever the
    // outcome.
    JVSDUtilitiesToast::showToastInView(view(), DeletingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<ShopManagementViewController> self(this);
    JurvanSDLibraryShops::removeFormWithFormId(
        m_form->formId, ShopDeletionReply::judging(true, [self](const ShopDeletionReply &answer) {
            // A reply that arrives after the controller is destroyed is dropped here.
            if (self)
                self->deletionAnswered(answer);
        }));
}

void ShopManagementViewController::deletionAnswered(const ShopDeletionReply &answer)
{
    // The progress toast goes before any branch runs. The call names no particular toast, so it
    // belongs ahead of showResult, which puts up the next one.
    JVSDUtilitiesToast::removeToastFromParentView();
    switch (answer.outcome) {
    case ShopDeletionReply::Outcome::Deleted:
        showResult(DeletedText);
        // The deleted shop travels with the notification, so observers can tell which one is gone.
        // Nothing here closes this screen.
        pf::NotificationCenter::defaultCenter().post(JurvanFormViewControllerDidDeleteFormNotification,
                                                     QVariant::fromValue(pf::CodingPtr(m_form)));
        return;
    // The shop is not deleted yet: the withdrawal screen takes over with the shop and the payout
    // account from the reply. Both are set before the push, as ownership of the screen moves away
    // there.
    case ShopDeletionReply::Outcome::MustWithdraw: {
        auto withdrawal = std::make_unique<WithdrawDeleteShopViewController>();
        withdrawal->setShop(m_form);
        withdrawal->setGatherAccount(answer.account);
        FramePresenter::push(std::move(withdrawal), this);
        return;
    }
    // A refusal and a failure are treated alike: the reply's message is shown and the menu stays
    // as it was, so the merchant can try again.
    case ShopDeletionReply::Outcome::Refused:
    case ShopDeletionReply::Outcome::Failed:
        showResult(answer.message);
        return;
    }
}
