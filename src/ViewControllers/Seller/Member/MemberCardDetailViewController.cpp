/*
 * Builds the card screen from top to bottom and carries out its three actions: opening the shop,
 * offering a call and leaving the membership. viewDidLoad reads the shop once for the labels, so
 * the shop has to be set before the view loads. Leaving passes through buttonTapped, leave and
 * leaveArrived, which ask, send and judge in that order. The question and the reply can both
 * outlast the screen, so their callbacks hold a QPointer and do nothing once the controller is
 * gone.
 */
#include "ViewControllers/Seller/Member/MemberCardDetailViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryShopMembers.h"
#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/Commerce/MembershipReplies.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/UIButtonCellLikeButton.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/Member/MemberHairlineBlock.h"

JV_REGISTER_VIEW_CONTROLLER(MemberCardDetailViewController)

namespace {

constexpr qreal kFontSize = 15;
constexpr qreal kLeaveButtonFontSize = 17;
constexpr qreal kLineLeft = 15;
// Keeps the text clear of the phone icon: the icon takes 10 + 30 = 40 points from the right edge,
// which leaves 10 between the two.
constexpr qreal kLineRight = 50;
// The two lines must fit the block: 5 + 22 + 3 + 22 = 52 of kShopBlockHeight's 55 points. Raise
// that height along with any of these.
constexpr qreal kLineTop = 5;
constexpr qreal kLineHeight = 22;
constexpr qreal kLineGap = 3;
constexpr qreal kPhoneSide = 30;
constexpr qreal kPhoneTop = 13;
constexpr qreal kPhoneRight = 10;
constexpr qreal kCardCaptionTop = 15;
constexpr qreal kCardCaptionLeft = 10;
constexpr qreal kDetailIntroGap = 5;
constexpr qreal kLeaveButtonGap = 10;
const QString kPhoneImage = QStringLiteral("icon_phone_store");

// "店铺：" and "电话：" in "b", the value in "a".
AttributedText hintedLine(const QString &hint, const QString &value)
{
    // Each run carries its own attributes, so the font is given to both pieces and not only to the
    // hint.
    const QFont font = pf::Font::system(kFontSize);
    AttributedText text(hint, {{AttributedText::FontAttribute, font},
                               {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::b)}});
    text.append(value, {{AttributedText::FontAttribute, font},
                        {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::a)}});
    return text;
}

} // namespace

MemberCardDetailViewController::MemberCardDetailViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController({}, parent)
{
    setTitle(Title);
}

pf::CodingPtr MemberCardDetailViewController::formRecord() const
{
    return m_form;
}

void MemberCardDetailViewController::setFormRecord(const pf::CodingPtr &record)
{
    // The cast gives null for a record that is not a JurvanShop, so a wrong type clears the shop
    // instead of keeping the previous one.
    m_form = std::dynamic_pointer_cast<JurvanShop>(record);
}

QString MemberCardDetailViewController::telephone() const
{
    // A missing shop, a missing owner and a missing number all read as an empty string, so callers
    // need only one test.
    return m_form && m_form->owner ? m_form->owner->tel : QString();
}

void MemberCardDetailViewController::viewDidLoad()
{
    // The base goes first, since the layout below starts at the navigation bar's lower edge.
    JurvanNavigationBarBaseViewController::viewDidLoad();
    pf::View *root = view();
    const qreal top = navigationBar()->frame().bottom();
    const qreal width = root->bounds().width();
    // Starts at the bar's bottom, so everything inside counts its y from 0. With a root 667 high
    // and a bar ending at 64, the container is 603 high.
    auto *container = new pf::View(QRectF(0, top, width, root->bounds().height() - top), root);
    container->setBackgroundColor(root->backgroundColor());
    loadShopView(container);

    // The caption starts at 55 + 15 = 70 in the container.
    pf::Label *caption =
        MemberHairlineBlock::introCaption(QPointF(kCardCaptionLeft, kShopBlockHeight + kCardCaptionTop), container);
    // From here each piece hangs on the bottom of the one above. If the caption ends at 90, the
    // intro runs from 95 to 185 and the button from 195 to 240, so a taller caption moves both
    // down.
    m_introBlock = MemberHairlineBlock::introBlock(QRectF(0, caption->frame().bottom() + kDetailIntroGap, width, kIntroHeight),
                                                   m_form ? m_form->memberIntro : QString(), container);
    m_button = UIButtonCellLikeButton::cellLikeButtonWithTitle(LeaveButtonTitle, pf::Font::system(kLeaveButtonFontSize),
                                                               skinColor(SkinPalette::e));
    m_button->setFrame(QRectF(0, m_introBlock->frame().bottom() + kLeaveButtonGap, width, kButtonHeight));
    container->addSubview(m_button);
    m_button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { buttonTapped(); });
}

void MemberCardDetailViewController::loadShopView(pf::View *container)
{
    const qreal width = container->bounds().width();
    m_shopView = new MemberHairlineBlock(QRectF(0, 0, width, kShopBlockHeight), container);
    // On a block 320 wide this gives 320 - 15 - 50 = 255 points of text.
    const qreal lineWidth = width - kLineLeft - kLineRight;
    auto *shopLine = new RLBAttributedLabel(QRectF(kLineLeft, kLineTop, lineWidth, kLineHeight), m_shopView);
    shopLine->setNumberOfLines(1);
    shopLine->setAttributedText(hintedLine(QStringLiteral("店铺："), m_form ? m_form->title : QString()));
    const QString tel = telephone();
    auto *phoneLine = new RLBAttributedLabel(
        QRectF(kLineLeft, shopLine->frame().bottom() + kLineGap, lineWidth, kLineHeight), m_shopView);
    phoneLine->setNumberOfLines(1);
    // The line stays when there is no number and reads "无", so the block keeps its shape; only the
    // icon disappears.
    phoneLine->setAttributedText(hintedLine(QStringLiteral("电话："), tel.isEmpty() ? QStringLiteral("无") : tel));
    auto *shopTap = new pf::TapGestureRecognizer(m_shopView);
    shopTap->addAction([this](pf::GestureRecognizer *) { shopViewTapped(); });
    m_shopView->addGestureRecognizer(shopTap);

    m_phoneIcon = new pf::ImageView(QRectF(width - kPhoneRight - kPhoneSide, kPhoneTop, kPhoneSide, kPhoneSide), m_shopView);
    m_phoneIcon->setImage(pf::ImageCatalog::shared().named(kPhoneImage));
    // The icon has a tap recogniser of its own, so it has to accept touches.
    m_phoneIcon->setUserInteractionEnabled(true);
    // Hidden rather than left out, so phoneImageView() still has a view to return when there is no
    // number.
    m_phoneIcon->setHidden(tel.isEmpty());
    auto *phoneTap = new pf::TapGestureRecognizer(m_phoneIcon);
    phoneTap->addAction([this](pf::GestureRecognizer *) { phoneImageTapped(); });
    m_phoneIcon->addGestureRecognizer(phoneTap);
}

void MemberCardDetailViewController::shopViewTapped()
{
    // No page may come back for the name, and then the tap does nothing.
    auto page = ScreenByName::makeWithRecord(ShopPageClassName, ScreenRequest::Initializer::WithForm, m_form);
    if (!page)
        return;
    // Set by property name and as a plain int, because the page's type is not known here. It is
    // done before the push, while this function still owns the page.
    ScreenByName::set(page.get(), "memberStatus", int(MembershipReplies::Member));
    FramePresenter::push(std::move(page), this);
}

void MemberCardDetailViewController::phoneImageTapped()
{
    // Both values are copied into the callback, which captures no controller, so it can still run
    // after the screen has closed.
    const QString tel = telephone();
    const QString shopId = m_form ? m_form->formId : QString();
    JVSDUtilitiesAlerts::showActionSheetView(JVSDUtilitiesAlerts::actionSheetWithPhone(tel, [tel, shopId] {
        // A call is recorded only when both the number and the shop's id are known.
        if (!tel.isEmpty() && !shopId.isEmpty())
            JurvanSDLibraryShops::recordFormPhoneCalledWithFormId(shopId, tel);
    }));
}

void MemberCardDetailViewController::buttonTapped()
{
    QPointer<MemberCardDetailViewController> self(this);
    BlockAlert::show(QString(), QStringLiteral("是否退出会员?"), {QStringLiteral("取消"), {}},
                     {{QStringLiteral("退出"), [self] {
                           if (self)
                               self->leave();
                       }}});
}

void MemberCardDetailViewController::leave()
{
    JVSDUtilitiesToast::showToastInView(view(), LeavingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<MemberCardDetailViewController> self(this);
    JurvanSDLibraryShopMembers::removeMemberWithShopId(
        m_form ? m_form->formId : QString(), ReplyVerdict::judging([self](const ReplyVerdict &verdict) {
            if (self)
                self->leaveArrived(verdict);
        }));
}

// Only an accepted exit drops the card: a refused one keeps the membership on the server.
void MemberCardDetailViewController::leaveArrived(const ReplyVerdict &verdict)
{
    // Returning here keeps the screen open with its shop and button, so the user can try again.
    if (!verdict.accepted()) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    JVSDUtilitiesToast::showToastInView(view(), LeftText, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
    // The shop is wrapped as pf::CodingPtr, so listeners have to take that type out of the
    // QVariant and cast it to JurvanShop themselves. It is posted before the screen leaves, while
    // m_form is certain to be held.
    pf::NotificationCenter::defaultCenter().post(MemberRemovedSucceedNotification, QVariant::fromValue(pf::CodingPtr(m_form)));
    FramePresenter::leave(this, true);
}
