/*
 * Lets a shop owner type a message and send it to the shop's members. Each edit refreshes the
 * counter through textViewDidChange, and the right button has MemberMessageRules judge the text
 * before anything is sent. While a request is under way the button is disabled, which is also what
 * blocks a second send. sendArrived then either enables it again for another try or leaves the
 * screen.
 */
#include "ViewControllers/Seller/Member/SendMemberMessageViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryShopMembers.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Window.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/Text/JVSDUtilitiesCountTexts.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/Member/MemberMessageRules.h"

JV_REGISTER_VIEW_CONTROLLER(SendMemberMessageViewController)

namespace {

constexpr QRectF kRightButtonFrame {266, 6, 44, 31};
constexpr qreal kCounterInset = 10;
constexpr qreal kCounterGap = 20;
constexpr qreal kCounterHeight = 15;
constexpr qreal kTextGap = 44;
constexpr qreal kMessageHairline = 0.5;

} // namespace

SendMemberMessageViewController::SendMemberMessageViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController({}, parent)
{
    setTitle(Title);
}

void SendMemberMessageViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    pf::View *root = view();
    const qreal width = root->bounds().width();
    const qreal barBottom = navigationBar()->frame().bottom();

    m_rightButton = new pf::Button(kRightButtonFrame);
    m_rightButton->setTitle(QStringLiteral("确定"));
    m_rightButton->setTitleColor(skinColor(SkinPalette::i));
    m_rightButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(m_rightButton);

    // Made before the text view, because refreshCounter uses this label unchecked while it allows
    // for a missing text view.
    m_textCountLabel = new RLBAttributedLabel(
        QRectF(kCounterInset, barBottom + kCounterGap, width - 2 * kCounterInset, kCounterHeight), root);
    m_textCountLabel->setFont(pf::Font::system(15));
    refreshCounter();

    m_textView = new pf::TextView(QRectF(0, barBottom + kTextGap, width, kTextHeight), root);
    m_textView->setBackgroundColor(Qt::white);
    m_textView->setFont(pf::Font::system(20));
    m_textView->setDelegate(this);
    // The lower line starts one hairline above the bottom edge, so both lines lie within the text
    // view's frame.
    for (const qreal y : {m_textView->frame().top(), m_textView->frame().bottom() - kMessageHairline}) {
        auto *line = new pf::View(QRectF(0, y, width, kMessageHairline), root);
        line->setBackgroundColor(skinColor(SkinPalette::k));
    }
}

void SendMemberMessageViewController::textViewDidChange(pf::TextView *)
{
    refreshCounter();
}

void SendMemberMessageViewController::refreshCounter()
{
    // The first call comes before the text view exists and counts 0. The size is in UTF-16 units
    // of the untrimmed text, the same measure the verdict uses, so counter and refusal agree; an
    // emoji outside the basic plane counts as 2.
    const qsizetype count = m_textView ? m_textView->text().size() : 0;
    m_textCountLabel->setAttributedText(JVSDUtilitiesCountTexts::attributedTextWithCount(quint64(count),
                                                                                         MemberMessageRules::kLimit));
}

// A blank text is refused like a long one: the server would deliver it to every member.
void SendMemberMessageViewController::navigationRightButtonTapped()
{
    // Disabled means a message is on its way, so a call that reaches this method by another path
    // than the button sends nothing either.
    if (!m_rightButton->isEnabled())
        return;
    const QString text = m_textView->text();
    const MemberMessageRules::Verdict verdict = MemberMessageRules::verdict(text);
    // A refused text returns before the keyboard, toast or button are touched, so the owner can go
    // on editing.
    if (verdict != MemberMessageRules::Verdict::Send) {
        JVSDUtilitiesAlerts::alertErrorMessage(MemberMessageRules::refusalText(verdict));
        return;
    }
    m_textView->resignFirstResponder();
    JVSDUtilitiesToast::showToastInView(view(), SendingText, JVSDUtilitiesToast::kGravityCenter);
    m_rightButton->setEnabled(false);
    // The reply may arrive after the screen has been closed; it is then ignored.
    QPointer<SendMemberMessageViewController> self(this);
    // The text goes out as typed: trimming serves only the blank check in the verdict.
    JurvanSDLibraryShopMembers::sendMembersOfShopId(m_shopId, text,
                                                    ReplyVerdict::judging([self](const ReplyVerdict &verdict) {
                                                        if (self)
                                                            self->sendArrived(verdict);
                                                    }));
}

void SendMemberMessageViewController::sendArrived(const ReplyVerdict &verdict)
{
    if (!verdict.accepted()) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        // Only a failure enables the button again, with the text still in place for another try.
        // After a success it stays disabled while the screen leaves, so the message cannot go out
        // twice.
        m_rightButton->setEnabled(true);
        return;
    }
    // The screen leaves at once: the word of the sending stays in the window, over the screen
    // it returns to.
    pf::View *window = pf::Window::keyWindow();
    // Without a key window the toast falls back to this screen's own view.
    JVSDUtilitiesToast::showToastInView(window ? window : view(), SentText, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
    FramePresenter::leave(this, true);
}
