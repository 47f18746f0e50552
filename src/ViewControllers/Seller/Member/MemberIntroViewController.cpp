/*
 * Shows a shop's intro with a button to join or leave, and carries the change through. viewDidLoad
 * builds the page at once if the status is known, otherwise after fetchStatus has an answer. A tap
 * asks for confirmation, then changeMembership wraps the request and a status look-up in an
 * UncertainSend, whose state changes come back to changeMoved. m_memberStatus is the shared state:
 * the button, the banner, the layout and the question all derive from it through MemberStatusLook,
 * so reloadView must follow a change to it once the page is built.
 */
#include "ViewControllers/Seller/Member/MemberIntroViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryShopMembers.h"
#include "Core/API/Commerce/MembershipReplies.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/UIButtonCellLikeButton.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/Member/MemberHairlineBlock.h"
#include "ViewControllers/Seller/Member/MemberStatusLook.h"
#include "ViewControllers/Shared/ShopCells/ShopDetailNotifications.h"

JV_REGISTER_VIEW_CONTROLLER(MemberIntroViewController)

namespace {

constexpr qreal kBannerFontSize = 15;
constexpr qreal kIntroButtonFontSize = 17;
constexpr qreal kCaptionLeft = 10;
constexpr qreal kIntroScreenGap = 5;
constexpr qreal kIntroButtonGap = 10;

} // namespace

MemberIntroViewController::MemberIntroViewController(QObject *parent) : JurvanNavigationBarBaseViewController({}, parent)
{
    setTitle(Title);
}

pf::CodingPtr MemberIntroViewController::formRecord() const
{
    return m_form;
}

void MemberIntroViewController::setFormRecord(const pf::CodingPtr &record)
{
    // A record of another type leaves m_form null. The page copes with that by using an empty shop
    // id and an empty intro.
    m_form = std::dynamic_pointer_cast<JurvanShop>(record);
}

void MemberIntroViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    // A status set before the view loads spares the request.
    if (m_memberStatus != MembershipReplies::Unknown)
        loadContentView();
    else
        fetchStatus();
}

void MemberIntroViewController::fetchStatus()
{
    JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
    // The reply can come after the screen is gone; the guarded pointer then turns it into nothing.
    QPointer<MemberIntroViewController> self(this);
    setActiveOperation(JurvanSDLibraryShopMembers::isMemberOfShopId(
        m_form ? m_form->formId : QString(),
        ReplyReading::handing(&MembershipReplies::statusOfReply, [self](const std::optional<int> &status) {
            if (self)
                self->statusArrived(status);
        })));
}

// A refused answer is no answer: the page stays empty rather than offering a join to a member.
void MemberIntroViewController::statusArrived(const std::optional<int> &status)
{
    if (!status) {
        JVSDUtilitiesToast::showToastInView(view(), FetchFailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // Stored before the page is built, since loadContentView chooses the button's title and colour
    // from it.
    m_memberStatus = *status;
    JVSDUtilitiesToast::removeToastFromParentView();
    loadContentView();
}

void MemberIntroViewController::loadContentView()
{
    // The button is the last view made here, so its presence means the page is already built and a
    // second call adds nothing.
    if (m_button)
        return;
    pf::View *root = view();
    const qreal width = root->bounds().width();
    m_banner = new MemberHairlineBlock(QRectF(0, navigationBar()->frame().bottom(), width, kBannerHeight), root);
    auto *bannerLabel = new pf::Label(m_banner->bounds(), m_banner);
    bannerLabel->setFont(pf::Font::boldSystem(kBannerFontSize));
    bannerLabel->setTextColor(skinColor(SkinPalette::f));
    bannerLabel->setTextAlignment(pf::TextAlignment::Center);
    bannerLabel->setText(BannerText);

    // The caption and the intro block start at a height of 0; reloadView at the end of this method
    // moves them below the navigation bar through layoutContent.
    m_caption = MemberHairlineBlock::introCaption(QPointF(kCaptionLeft, 0), root);
    m_introBlock = MemberHairlineBlock::introBlock(QRectF(0, 0, width, kIntroHeight), m_form ? m_form->memberIntro : QString(), root);
    const MemberStatusLook look = MemberStatusLook::forStatus(m_memberStatus);
    m_button = UIButtonCellLikeButton::cellLikeButtonWithTitle(look.buttonTitle, pf::Font::system(kIntroButtonFontSize),
                                                               skinColor(look.buttonColorKey));
    root->addSubview(m_button);
    m_button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { buttonTapped(); });
    reloadView();
}

void MemberIntroViewController::reloadView()
{
    // Without the button the banner, caption and intro block do not exist yet either, and the
    // lines below use them unchecked.
    if (!m_button)
        return;
    const MemberStatusLook look = MemberStatusLook::forStatus(m_memberStatus);
    m_banner->setHidden(!look.showsBanner);
    if (pf::Label *label = UIButtonCellLikeButton::cellLikeLabel(m_button)) {
        label->setText(look.buttonTitle);
        label->setTextColor(skinColor(look.buttonColorKey));
    }
    layoutContent();
}

// Stacks caption, intro and button downwards, each from the bottom of the one above, so the order
// of the calls matters. With the bar ending at 64 and a caption 18 high, a member's caption starts
// at 64 + 55 = 119, the intro at 137 + 5 = 142 and the button at 232 + 10 = 242. For anyone else
// all three sit 40 higher, which is exactly the height of the hidden banner.
void MemberIntroViewController::layoutContent()
{
    const qreal width = view()->bounds().width();
    const MemberStatusLook look = MemberStatusLook::forStatus(m_memberStatus);
    const QRectF caption = m_caption->frame();
    m_caption->setFrame(QRectF(kCaptionLeft, navigationBar()->frame().bottom() + look.captionTop, caption.width(),
                               caption.height()));
    m_introBlock->setFrame(QRectF(0, m_caption->frame().bottom() + kIntroScreenGap, width, kIntroHeight));
    m_button->setFrame(QRectF(0, m_introBlock->frame().bottom() + kIntroButtonGap, width, kButtonHeight));
}

// The status is read at the tap, so the question always matches the button. A change whose
// outcome is still unknown is looked for again instead.
void MemberIntroViewController::buttonTapped()
{
    if (m_change && m_change->state() == UncertainSend::State::Unchecked) {
        JVSDUtilitiesToast::showToastInView(view(), CheckingText, JVSDUtilitiesToast::kGravityCenter);
        // The same UncertainSend goes on, so its look-up still carries the shop and the direction
        // of the first attempt.
        m_change->tap();
        return;
    }
    const MemberStatusLook look = MemberStatusLook::forStatus(m_memberStatus);
    QPointer<MemberIntroViewController> self(this);
    BlockAlert::show(QString(), look.question, {QStringLiteral("取消"), {}},
                     {{look.confirmTitle, [self, leaves = look.leaves] {
                           if (self)
                               self->changeMembership(leaves);
                       }}});
}

void MemberIntroViewController::changeMembership(bool leaves)
{
    // Assigning m_change below destroys the previous object, so a change still open must not be
    // replaced.
    if (m_change && m_change->isOpen())
        return;
    JVSDUtilitiesToast::showToastInView(view(), leaves ? LeavingText : JoiningText, JVSDUtilitiesToast::kGravityCenter);
    // Copied once for both closures, so that a form set later cannot make the look-up ask about
    // another shop than the one the change was sent for.
    const QString shopId = m_form ? m_form->formId : QString();
    QPointer<MemberIntroViewController> self(this);
    auto send = [self, shopId, leaves](std::function<void(UncertainSend::Outcome)> done) {
        auto judged = ReplyVerdict::judging([self, done = std::move(done)](const ReplyVerdict &verdict) {
            // The refusal text is stored before done is called, because changeMoved shows it when
            // the Refused state arrives.
            if (self)
                self->m_refusalText = verdict.messageOr(FailedText);
            done(UncertainSend::outcomeOf(verdict));
        });
        const auto operation = leaves ? JurvanSDLibraryShopMembers::removeMemberWithShopId(shopId, std::move(judged))
                                      : JurvanSDLibraryShopMembers::joinMemberWithShopId(shopId, std::move(judged));
        // Hands UncertainSend a way to cancel the request; the operation may be null, hence the
        // check.
        return UncertainSend::Cancel([operation] {
            if (operation)
                operation->cancel();
        });
    };
    // The shop's member status shows whether the change was made.
    auto lookUp = [shopId, leaves](std::function<void(UncertainSend::Found)> done) {
        return JurvanSDLibraryShopMembers::isMemberOfShopId(
            shopId, ReplyReading::handing(&MembershipReplies::statusOfReply,
                                          [done = std::move(done), leaves](const std::optional<int> &status) {
                                              if (!status)
                                                  done(UncertainSend::Found::Unknown);
                                              else if ((*status == MembershipReplies::Member) != leaves)
                                                  done(UncertainSend::Found::Copy);
                                              else
                                                  done(UncertainSend::Found::None);
                                          }));
    };
    // Stored before the tap starts the sending, so buttonTapped and changeMembership can see the
    // change from its first state on. The callback takes this bare because the controller owns the
    // UncertainSend, which is destroyed with it.
    m_change = std::make_unique<UncertainSend>(std::move(send), std::move(lookUp),
                                               [this, leaves](UncertainSend::State state) { changeMoved(leaves, state); });
    m_change->tap();
}

// Leaving needs the server's acceptance as joining does: a refused leave keeps the membership.
// A refusal says why when the server did ("店铺不存在"); a change found not made says to try again.
void MemberIntroViewController::changeMoved(bool leaves, UncertainSend::State state)
{
    const auto say = [this](const QString &text) {
        JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
    };
    // Only Sent goes on past the switch; every other state returns and leaves the status, the
    // button and the banner as they were.
    switch (state) {
    case UncertainSend::State::Looking:
        JVSDUtilitiesToast::showToastInView(view(), CheckingText, JVSDUtilitiesToast::kGravityCenter);
        return;
    case UncertainSend::State::Refused:
        say(m_refusalText);
        return;
    case UncertainSend::State::NotThere:
        say(FailedText);
        return;
    case UncertainSend::State::Unchecked:
        say(UncheckedText);
        return;
    case UncertainSend::State::Sent:
        break;
    // Nothing to say here: changeMembership has already shown the joining or leaving toast.
    case UncertainSend::State::Ready:
    case UncertainSend::State::Sending:
        return;
    }
    // The new status follows from the direction of the change. It is set first because both
    // reloadView and the notification read it.
    m_memberStatus = leaves ? MembershipReplies::NotMember : MembershipReplies::Member;
    JVSDUtilitiesToast::removeToastFromParentView();
    reloadView();
    pf::NotificationCenter::defaultCenter().post(MemberIntroViewControllerDidChangeStatusNotification, m_memberStatus);
}
