/*
 * Shows one of two layouts depending on the shop's memberFunctionOpened flag: a single centred row
 * with a warning below it, or two rows with disclosure arrows and no warning. Row taps push the
 * intro editor or the members list, handing over the same shop object. An update travels back as a
 * notification, memberChanged() copies two fields into that object, and reloadData() rebuilds the
 * texts and frames from it. The labels and the table are placed by hand, from the navigation bar
 * downwards.
 */
#include "ViewControllers/Seller/Member/ShopMemberManageViewController.h"

#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/Member/FormMemberIntroEditViewController.h"
#include "ViewControllers/Seller/Member/FormMemberListViewController.h"

#include <cmath>

JV_REGISTER_VIEW_CONTROLLER(ShopMemberManageViewController)

namespace {

constexpr qreal kHeaderTop = 15;
constexpr qreal kTableGap = 15;
constexpr qreal kWarningGap = 5;
// Serves as both the header and the footer height of the section, so reloadData() adds it twice
// when it sizes the table.
constexpr qreal kManageSectionGap = 0.1;
constexpr qreal kRowIndent = 15;
const QString kOpenedIdentifier = QStringLiteral("memberFunctionOpenedCell");

// The label gets no frame here, because only the caller knows the table's width. It is the content
// view's child, which is how the cell method finds it again with findChild.
pf::TableViewCell *rowCell(const QString &identifier, const QString &text, pf::TextAlignment alignment)
{
    auto *cell = new pf::TableViewCell(identifier);
    cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
    cell->contentView()->setBackgroundColor(Qt::white);
    auto *label = new pf::Label(cell->contentView());
    label->setFont(pf::Font::boldSystem(17));
    label->setTextColor(skinColor(SkinPalette::d));
    label->setTextAlignment(alignment);
    label->setText(text);
    return cell;
}

// The text and font must be set beforehand, since sizeToFit() measures them. In a width of 320, a
// label 120 wide lands at x = 100.
void placeCentred(pf::Label *label, qreal width, qreal top)
{
    label->sizeToFit();
    const QSizeF size = label->frame().size();
    label->setFrame(QRectF((width - size.width()) / 2, top, size.width(), size.height()));
}

} // namespace

ShopMemberManageViewController::ShopMemberManageViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController({}, parent)
{
    setTitle(Title);
}

// The table holds this object as data source and delegate, so both links are cut before it goes.
// The pointer is null if the view never loaded or the table has already been destroyed.
ShopMemberManageViewController::~ShopMemberManageViewController()
{
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

pf::CodingPtr ShopMemberManageViewController::formRecord() const
{
    return m_form;
}

// A null record, or one that is not a JurvanShop, leaves the form null, which isOpened() reads as
// not opened. Nothing is redrawn here.
void ShopMemberManageViewController::setFormRecord(const pf::CodingPtr &record)
{
    m_form = std::dynamic_pointer_cast<JurvanShop>(record);
}

bool ShopMemberManageViewController::isOpened() const
{
    return m_form && m_form->memberFunctionOpened;
}

void ShopMemberManageViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    pf::View *root = view();
    // The height of 100 is provisional; reloadData() replaces the whole frame at the end of this
    // method.
    m_tableView = new pf::TableView(QRectF(0, 0, root->bounds().width(), 100), pf::TableView::Style::Grouped);
    m_tableView->setBackgroundColor(root->backgroundColor());
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // The frame is made exactly as tall as the rows and the section gaps, so there is nothing to
    // scroll to.
    m_tableView->setScrollEnabled(false);
    root->addSubview(m_tableView);

    m_headerLabel = new pf::Label(root);
    m_headerLabel->setFont(pf::Font::system(15));
    m_headerLabel->setTextColor(skinColor(SkinPalette::b));
    m_headerLabel->setTextAlignment(pf::TextAlignment::Center);
    m_headerLabel->setText(OpenRowText);

    m_footerLabel = new pf::Label(root);
    QFont italic = pf::Font::system(15);
    italic.setItalic(true);
    m_footerLabel->setFont(italic);
    m_footerLabel->setTextColor(skinColor(SkinPalette::e));
    m_footerLabel->setTextAlignment(pf::TextAlignment::Center);
    m_footerLabel->setText(WarningText);
    auto *underline = new pf::View(m_footerLabel);
    underline->setBackgroundColor(skinColor(SkinPalette::e));
    underline->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    // reloadData() finds the underline by this tag, as no member keeps a pointer to it.
    underline->setTag(1);
    // Comes last because it uses the table and both labels without checking that they exist.
    reloadData();
}

// Each position depends on the one before: the header hangs from the navigation bar, the table
// from the header and the warning from the table. The header's text is therefore set before it is
// measured, and the table is framed before the footer is placed.
void ShopMemberManageViewController::reloadData()
{
    const qreal width = view()->bounds().width();
    m_tableView->reloadData();
    m_headerLabel->setText(isOpened() ? OpenedText : NotOpenedText);
    m_footerLabel->setHidden(isOpened());
    placeCentred(m_headerLabel, width, navigationBar()->frame().bottom() + kHeaderTop);
    // Two rows give 2 * 45 + 0.2 = 90.2 and the single unopened row gives 45.2.
    const qreal rows = tableViewNumberOfRowsInSection(m_tableView, 0) * kRowHeight + 2 * kManageSectionGap;
    // Rounding down puts the table's top edge on a whole point: a header ending at 97.6 puts it at
    // 112, not 112.6.
    m_tableView->setFrame(QRectF(0, std::floor(m_headerLabel->frame().bottom() + kTableGap), width, rows));
    placeCentred(m_footerLabel, width, m_tableView->frame().bottom() + kWarningGap);
    if (pf::View *underline = m_footerLabel->viewWithTag(1)) {
        const QRectF label = m_footerLabel->bounds();
        // Set again on each reload, because the label has just been resized to its text and the
        // line has to span its new width.
        underline->setFrame(QRectF(0, label.height() - 1, label.width(), 0.5));
    }
    view()->setNeedsLayout();
}

// Writes into the existing shop rather than swapping the pointer, so whoever shares that object
// sees the new state too. A payload without a JurvanShop under "form", or a screen without a form,
// is ignored.
void ShopMemberManageViewController::memberChanged(const pf::Notification &notification)
{
    const auto updated = std::dynamic_pointer_cast<JurvanShop>(
        notification.userInfo().value(QStringLiteral("form")).value<pf::CodingPtr>());
    if (!updated || !m_form)
        return;
    m_form->memberFunctionOpened = updated->memberFunctionOpened;
    m_form->memberIntro = updated->memberIntro;
    reloadData();
}

// Observing again at every opening keeps one registration however often the editor opens.
void ShopMemberManageViewController::gotoEditMemberIntro()
{
    auto &center = pf::NotificationCenter::defaultCenter();
    const QString name = FormMemberIntroEditViewController::FormMemberIntroUpdatedNotification;
    center.removeObserver(this, name);
    center.addObserver(this, name, [this](const pf::Notification &note) { memberChanged(note); });
    auto editor = std::make_unique<FormMemberIntroEditViewController>();
    editor->setForm(m_form);
    FramePresenter::push(std::move(editor), this);
}

void ShopMemberManageViewController::gotoMemberList()
{
    auto list = std::make_unique<FormMemberListViewController>();
    list->setForm(m_form);
    FramePresenter::push(std::move(list), this);
}

int ShopMemberManageViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return isOpened() ? 2 : 1;
}

pf::TableViewCell *ShopMemberManageViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                  const pf::IndexPath &indexPath)
{
    const qreal width = tableView->bounds().width();
    if (!isOpened()) {
        // This cell has an empty identifier and is never asked for again by dequeueReusableCell(),
        // so its centred label cannot turn up among the left-aligned opened rows.
        pf::TableViewCell *cell = rowCell(QString(), OpenRowText, pf::TextAlignment::Center);
        cell->contentView()->findChild<pf::Label *>()->setFrame(QRectF(0, 0, width, kRowHeight));
        return cell;
    }
    const QString text = indexPath.row() == 0 ? IntroRowText : MembersRowText;
    pf::TableViewCell *cell = tableView->dequeueReusableCell(kOpenedIdentifier);
    if (!cell) {
        cell = rowCell(kOpenedIdentifier, text, pf::TextAlignment::Left);
        cell->setAccessoryType(pf::TableViewCell::AccessoryType::DisclosureIndicator);
    }
    // Runs for new and reused cells alike: a reused one may still carry the other row's text or a
    // frame made for another width.
    if (auto *label = cell->contentView()->findChild<pf::Label *>()) {
        label->setText(text);
        label->setFrame(QRectF(kRowIndent, 0, width - kRowIndent, kRowHeight));
    }
    return cell;
}

qreal ShopMemberManageViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return kRowHeight;
}

qreal ShopMemberManageViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kManageSectionGap;
}

qreal ShopMemberManageViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kManageSectionGap;
}

void ShopMemberManageViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    // The single unopened row and the first opened row both lead to the editor. Only the second
    // row, which exists once the function is opened, leads to the members.
    if (isOpened() && indexPath.row() != 0)
        gotoMemberList();
    else
        gotoEditMemberIntro();
}
