/*
 * Shows the commerce columns as a tickable table and sends the ticked ones for review.
 * viewDidLoad() builds the table, header and footer, then either requests the application state or
 * draws from the app-wide column list. A reply goes through clipsArrived() into m_state, and
 * reloadData() redraws the header, button, ticks and rows from it. Submitting runs through
 * confirmProductClips() and applicationArrived(), which closes the screen after a short message on
 * success. Rows index m_allClips, while the ticks live in m_state by column id.
 */
#include "ViewControllers/Seller/SellerProduct/ProductClipsViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProductEditing.h"
#include "Core/API/Catalog/ProductClipsReply.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/ColoredText.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/JVSDUtilitiesDrawing.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/Text/ColoredLineText.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerViewCell.h"

JV_REGISTER_VIEW_CONTROLLER(ProductClipsViewController)

namespace {

constexpr float kSubmittedToastSeconds = 1.0f;
constexpr qreal kInset = 10;
constexpr qreal kHeaderTop = 8;
constexpr qreal kHeaderExtraHeight = 16;
constexpr qreal kFooterLineGap = 7;
constexpr qreal kButtonGap = 30;
constexpr qreal kFooterBottom = 20;
constexpr QSizeF kButtonSize {300, 45};
constexpr qreal kTextSize = 12;
const QColor kLeadColor(0x80, 0x80, 0x80);
const QColor kStatusColor(0x43, 0x43, 0x43);
const QColor kActiveFill(0x2E, 0xCC, 0x71);
const QColor kDisabledFill(0xBC, 0xBC, 0xBC);

// No error at all counts as not cancelled. Both reply handlers use this to leave the screen as it
// is when their request was called off.
bool isCancelled(const std::optional<pf::Error> &error)
{
    return error && WelmURLError::isCancellation(*error);
}

} // namespace

ProductClipsViewController::ProductClipsViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController({}, parent)
{
    setTitle(Title);
}

pf::CodingPtr ProductClipsViewController::productRecord() const
{
    return m_product;
}

// A record of another type, or a null one, leaves m_product null, and the screen then works from
// m_productIds.
void ProductClipsViewController::setProductRecord(const pf::CodingPtr &record)
{
    m_product = std::dynamic_pointer_cast<JurvanProduct>(record);
}

void ProductClipsViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    pf::View *root = view();
    const qreal top = navigationBar()->frame().bottom();
    // The table starts at the bottom edge of the navigation bar and takes the remaining height.
    m_tableView = new pf::TableView(QRectF(0, top, root->bounds().width(), root->bounds().height() - top));
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setBackgroundColor(root->backgroundColor());
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    root->insertSubviewBelow(m_tableView, navigationBar());
    // The header and footer attach to m_tableView, so it has to exist first. The footer also
    // creates the two buttons that reloadData() switches, so it must be built before the branch
    // below.
    reloadableHeaderView();
    loadTableFooterView();

    m_allClips = JurvanAppStatus::sharedInstance().productClips;
    const bool cached = !m_allClips.isEmpty();
    // A single product is requested each time, because its application state comes only with the
    // reply. A batch needs a request only when no column list is cached; otherwise the cached
    // columns are shown at once with an untouched state.
    if (m_product || (!m_productIds.isEmpty() && !cached))
        loadProductClips();
    else
        reloadData();
}

// Called again on each reloadData(): the views are created once, then text and sizes are worked
// out anew, because the status text may change from one line to several.
void ProductClipsViewController::reloadableHeaderView()
{
    const qreal width = view()->bounds().width();
    if (!m_headerView) {
        m_headerView = new pf::View;
        m_headerView->setBackgroundColor(Qt::transparent);
        m_headerLabel = new RLBAttributedLabel(m_headerView);
        m_headerLabel->setBackgroundColor(Qt::transparent);
        m_headerLabel->setNumberOfLines(0);
        m_headerLabel->setLineBreakMode(pf::LineBreakMode::WordWrap);
    }
    const ColoredLine line {{HeaderLead, ThemedColor::fixed(kLeadColor)},
                            {m_state.statusText(), ThemedColor::fixed(kStatusColor)}};
    m_headerLabel->setAttributedText(ColoredLineText::attributedText(line, pf::Font::system(kTextSize)));
    const QSizeF size = m_headerLabel->sizeThatFits(QSizeF(width - 2 * kInset, 0));
    m_headerLabel->setFrame(QRectF(QPointF(kInset, kHeaderTop), size));
    // The extra 16 leaves 8 above the label and 8 below it: a text 15 high gives a header of 31.
    m_headerView->setFrame(QRectF(0, 0, width, size.height() + kHeaderExtraHeight));
    // Handed to the table again after resizing, since the header's height follows the text.
    m_tableView->setTableHeaderView(m_headerView);
}

// Wraps the text to the view's width less 10 on each side. The label becomes a child of the
// footer, and its frame tells the caller where the next line may start.
pf::Label *ProductClipsViewController::footerLabel(const QString &text, qreal top, pf::View *footer)
{
    auto *label = new pf::Label(footer);
    label->setTextColor(kLeadColor);
    label->setFont(pf::Font::system(kTextSize));
    label->setBackgroundColor(Qt::transparent);
    label->setTextAlignment(pf::TextAlignment::Left);
    label->setLineBreakMode(pf::LineBreakMode::WordWrap);
    label->setNumberOfLines(0);
    label->setText(text);
    const qreal width = view()->bounds().width() - 2 * kInset;
    label->setFrame(QRectF(QPointF(kInset, top), label->sizeThatFits(QSizeF(width, 0))));
    return label;
}

pf::Button *ProductClipsViewController::buttonWithFrame(const QRectF &frame, const QColor &fillColor,
                                                        const QString &title) const
{
    auto *button = new pf::Button(frame);
    button->setTitle(title);
    button->setTitleColor(Qt::white);
    button->titleLabel()->setFont(pf::Font::boldSystem(17));
    button->titleLabel()->setShadowOffset(QSizeF(0, -1));
    // The radius is half the height, 22.5 for a button 45 high, which makes the ends fully round.
    button->setBackgroundImage(JVSDUtilitiesDrawing::selectedRoundedRectImageWithRect(
        QRectF(QPointF(), frame.size()), Qt::transparent, fillColor, frame.height() / 2, ImageCornerStyle::Default));
    return button;
}

void ProductClipsViewController::loadTableFooterView()
{
    auto *footer = new pf::View;
    footer->setBackgroundColor(Qt::transparent);
    // `bottom` carries the lower edge of the last label, so each hint sits 7 below the one before,
    // however many lines it wraps to.
    qreal bottom = footerLabel(QStringLiteral("温馨提示:"), kInset, footer)->frame().bottom();
    for (const QString &text : {QStringLiteral("*分类申请将提交给管理员，不合理的分类申请将会被拒绝"),
                                QStringLiteral("*商品在一个月内只能进行一次分类操作"),
                                QStringLiteral("*只有通过审核的分类才会被客户看见")})
        bottom = footerLabel(text, bottom + kFooterLineGap, footer)->frame().bottom();

    // Both buttons get the same frame, and enableConfirmButton() shows one of them at a time.
    const QRectF buttonFrame(QPointF(kInset, bottom + kButtonGap), kButtonSize);
    // The grey button gets no tap handler, so tapping it sends nothing.
    m_disabledButton = buttonWithFrame(buttonFrame, kDisabledFill, SubmitTitle);
    footer->addSubview(m_disabledButton);
    m_confirmButton = buttonWithFrame(buttonFrame, kActiveFill, SubmitTitle);
    // Starts hidden, so the grey button stands in until reloadData() has decided whether an
    // application may be sent.
    m_confirmButton->setHidden(true);
    m_confirmButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { confirmProductClips(); });
    footer->addSubview(m_confirmButton);
    footer->setFrame(QRectF(0, 0, view()->bounds().width(), buttonFrame.bottom() + kFooterBottom));
    m_tableView->setTableFooterView(footer);
}

void ProductClipsViewController::loadProductClips()
{
    JVSDUtilitiesToast::showToastInView(view(), LoadingText, JVSDUtilitiesToast::kGravityCenter);
    // A batch has no single product, so the id is empty in that case.
    const QString productId = m_product ? m_product->productId : QString();
    // The reply may arrive after the screen is gone; the QPointer is then null and the reply is
    // dropped.
    QPointer<ProductClipsViewController> self(this);
    setActiveOperation(JurvanSDLibraryProductEditing::listClipsOfProduct(
        productId, m_allClips.isEmpty(),
        ReplyReading::handing(&ProductClipsReply::ofReply,
                              [self](const std::optional<ProductClipsReply> &clips, const ReplyVerdict &verdict) {
                                  if (self)
                                      self->clipsArrived(clips, verdict);
                              })));
}

// A failed load leaves only the grey button: nothing can be sent on a state the screen never read.
void ProductClipsViewController::clipsArrived(const std::optional<ProductClipsReply> &clips, const ReplyVerdict &verdict)
{
    // Tested before the missing result, so that a cancelled request doesn't show the load failure
    // message.
    if (isCancelled(verdict.error()))
        return;
    JVSDUtilitiesToast::removeToastFromParentView();
    if (!clips) {
        JVSDUtilitiesToast::showToastInView(view(), LoadFailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // A reply with a column list also refreshes the app-wide copy, which the next screen of this
    // kind starts from. Without one the present list stays.
    if (auto all = m_state.applyReply(*clips)) {
        JurvanAppStatus::sharedInstance().productClips = *all;
        m_allClips = *all;
    }
    reloadData();
}

// Expects m_state to be up to date. The ticks are reset before the table reloads because the cells
// read them while being drawn; ticks not yet submitted are lost here.
void ProductClipsViewController::reloadData()
{
    reloadableHeaderView();
    enableConfirmButton(m_state.isSubmitOpen(pf::Clock::now()));
    m_state.resetSelection();
    m_tableView->reloadData();
}

void ProductClipsViewController::enableConfirmButton(bool enabled)
{
    m_confirmButton->setHidden(!enabled);
    m_disabledButton->setHidden(enabled);
}

void ProductClipsViewController::confirmProductClips()
{
    // With nothing ticked the method stops at the alert: no request is sent and the button stays
    // usable.
    if (m_state.selectedClips.isEmpty()) {
        (new pf::AlertView(QString(), NothingTickedText, nullptr, QStringLiteral("确定"), {}))->show();
        return;
    }
    // The grey button covers the time until the reply, so a second tap can't send the same
    // application again.
    enableConfirmButton(false);
    JVSDUtilitiesToast::showToastInView(view(), SubmittingText, JVSDUtilitiesToast::kGravityCenter);
    const QString productIds =
        ProductClipsState::applicationProductIds(m_product ? m_product->productId : QString(), m_productIds);
    QPointer<ProductClipsViewController> self(this);
    // The column ids travel as one comma-separated text: ticks on "3" and "7" are sent as "3,7",
    // in the order they were ticked.
    setActiveOperation(JurvanSDLibraryProductEditing::setClipsOfProducts(
        productIds, m_state.selectedClips.join(QLatin1Char(',')),
        ReplyVerdict::judging([self](const ReplyVerdict &verdict) {
            if (self)
                self->applicationArrived(verdict);
        })));
}

void ProductClipsViewController::applicationArrived(const ReplyVerdict &verdict)
{
    if (isCancelled(verdict.error()))
        return;
    // Restored before the verdict is examined, so that a refused or failed application can be sent
    // again; the ticks are still in place.
    enableConfirmButton(true);
    if (!verdict.accepted()) {
        JVSDUtilitiesToast::showToastInView(view(), SubmitFailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // The screen closes only when the message ends, one second later. By then it may be destroyed
    // or no longer in a navigation controller, so both are tested.
    QPointer<ProductClipsViewController> self(this);
    JVSDUtilitiesToast::showToastInView(view(), SubmittedText, kSubmittedToastSeconds,
                                        JVSDUtilitiesToast::kGravityCenter, [self] {
                                            if (self && self->navigationController())
                                                self->navigationController()->popViewController(true);
                                        });
}

int ProductClipsViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_allClips.size());
}

pf::TableViewCell *ProductClipsViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                              const pf::IndexPath &indexPath)
{
    // Null when there is no cell to reuse, and a new one is made.
    auto *cell = qobject_cast<ColumnPickerViewCell *>(tableView->dequeueReusableCell(ColumnPickerViewCell::Identifier));
    if (!cell) {
        cell = new ColumnPickerViewCell;
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
    }
    const auto &clip = m_allClips.at(indexPath.row());
    // Name and highlight are set on reused cells too, or a cell would keep the text and tick of
    // its former row.
    cell->textLabel()->setText(clip->clipName);
    cell->setHighlight(m_state.isSelected(clip->clipId));
    return cell;
}

qreal ProductClipsViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return kRowHeight;
}

void ProductClipsViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                  const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, false);
    // The tick is changed in m_state first, by column id, so it holds even when the row has no
    // cell on screen; such a row gets its highlight when its cell is next made.
    const bool ticked = m_state.toggle(m_allClips.at(indexPath.row())->clipId);
    if (auto *cell = qobject_cast<ColumnPickerViewCell *>(tableView->cellForRowAtIndexPath(indexPath)))
        cell->setHighlight(ticked);
}
