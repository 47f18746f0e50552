/*
 * Lets a shop's owner write the member intro and sends it to the server. viewDidLoad() builds the
 * caption, the text box with its placeholder and the save button, and fills in the intro the shop
 * already suggests. A tap on save checks the text, raises m_saving and sends the request; the
 * reply comes back through saveArrived(), which lowers the flag again. On success the updated shop
 * is posted and the screen leaves, on failure it stays open with the text. The shop should be set
 * before the view loads, since the first text is read from it there.
 */
#include "ViewControllers/Seller/Member/FormMemberIntroEditViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryShopMembers.h"
#include "Core/API/Commerce/MembershipReplies.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextView.h"
#include "UICategories/UIButtonCellLikeButton.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/Member/MemberHairlineBlock.h"
#include "ViewControllers/Seller/Member/MemberIntroRules.h"

JV_REGISTER_VIEW_CONTROLLER(FormMemberIntroEditViewController)

namespace {

constexpr qreal kCaptionTop = 15;
constexpr qreal kCaptionLeft = 10;
constexpr qreal kBoxGap = 5;
constexpr QMarginsF kTextInsets {15, 10, 15, 10};
constexpr qreal kSaveGap = 15;
const QColor kPlaceholderColor = QColor::fromRgbF(0.8f, 0.8f, 0.8f);

} // namespace

FormMemberIntroEditViewController::FormMemberIntroEditViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController({}, parent)
{
    setTitle(Title);
}

pf::CodingPtr FormMemberIntroEditViewController::formRecord() const
{
    return m_form;
}

// A record that is not a JurvanShop turns into null; the screen then starts with an empty text and
// saving does nothing.
void FormMemberIntroEditViewController::setFormRecord(const pf::CodingPtr &record)
{
    m_form = std::dynamic_pointer_cast<JurvanShop>(record);
}

void FormMemberIntroEditViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    pf::View *root = view();
    const qreal width = root->bounds().width();

    auto *caption = new pf::Label(root);
    caption->setFont(pf::Font::system(15));
    caption->setTextColor(skinColor(SkinPalette::b));
    caption->setText(QStringLiteral("会员介绍"));
    caption->sizeToFit();
    // Sized to its text just before, because the box below is placed from the caption's bottom
    // edge.
    caption->setFrame(QRectF(QPointF(kCaptionLeft, navigationBar()->frame().bottom() + kCaptionTop), caption->frame().size()));

    auto *box = new MemberHairlineBlock(QRectF(0, caption->frame().bottom() + kBoxGap, width, kBoxHeight), root);
    // The insets leave a text view 70 high in the box of 90.
    m_textView = new pf::TextView(box->bounds().marginsRemoved(kTextInsets), box);
    m_textView->setFont(pf::Font::system(17));
    m_textView->setTextColor(skinColor(SkinPalette::a));
    m_textView->setBackgroundColor(Qt::white);
    m_textView->setDelegate(this);
    // Created after the text view in the same box, so it lies above it, at the same top left
    // corner.
    m_placeHolder = new pf::Label(box);
    m_placeHolder->setFont(pf::Font::system(16));
    m_placeHolder->setTextColor(kPlaceholderColor);
    m_placeHolder->setText(PlaceholderText);
    m_placeHolder->sizeToFit();
    m_placeHolder->setFrame(QRectF(QPointF(kTextInsets.left(), kTextInsets.top()), m_placeHolder->frame().size()));

    m_saveButton =
        UIButtonCellLikeButton::cellLikeButtonWithTitle(SaveTitle, pf::Font::boldSystem(17), skinColor(SkinPalette::d));
    // The text view's frame is in box coordinates, so the box's top is added. Its bottom is at 80,
    // which with the gap of 15 puts the button 95 below the box's top, 5 under its lower edge.
    m_saveButton->setFrame(QRectF(0, box->frame().top() + m_textView->frame().bottom() + kSaveGap, width, kSaveHeight));
    root->addSubview(m_saveButton);
    m_saveButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { saveButtonTapped(); });

    // The editing callbacks switch the placeholder only when editing begins or ends, so its first
    // state is set here by hand.
    const QString first = m_form ? MemberIntroRules::initialText(*m_form) : QString();
    m_textView->setText(first);
    if (first.isEmpty())
        showTextPlaceHolder();
    else
        hideTextPlaceHolder();
}

void FormMemberIntroEditViewController::showTextPlaceHolder()
{
    m_placeHolder->setHidden(false);
}

void FormMemberIntroEditViewController::hideTextPlaceHolder()
{
    m_placeHolder->setHidden(true);
}

// The placeholder goes as soon as editing begins, before a character is typed, and comes back at
// the end if the text is still empty.
void FormMemberIntroEditViewController::textViewDidBeginEditing(pf::TextView *)
{
    hideTextPlaceHolder();
}

void FormMemberIntroEditViewController::textViewDidEndEditing(pf::TextView *textView)
{
    if (textView->text().isEmpty())
        showTextPlaceHolder();
}

// One save at a time: a second tap while the first is on its way would open or post twice.
void FormMemberIntroEditViewController::saveButtonTapped()
{
    if (m_saving || !m_form)
        return;
    // The text that is checked is the very one that is sent.
    const QString intro = MemberIntroRules::textToSend(m_textView->text());
    if (intro.isEmpty()) {
        JVSDUtilitiesAlerts::alertErrorMessage(MemberIntroRules::EmptyAlertText);
        return;
    }
    // Raised after the checks, so an empty text does not block the next tap, and before the
    // request, so that the reply is what lowers it.
    m_saving = true;
    JVSDUtilitiesToast::showToastInView(view(), MemberIntroRules::busyText(*m_form), JVSDUtilitiesToast::kGravityCenter);
    // The screen can be closed while the request is under way; the reply is then dropped.
    QPointer<FormMemberIntroEditViewController> self(this);
    JurvanSDLibraryShopMembers::openMemberFunctionWithShopId(
        m_form->formId, intro,
        ReplyReading::handing(&MembershipReplies::updatedShopOfReply, [self](const std::shared_ptr<JurvanShop> &updated) {
            if (self)
                self->saveArrived(updated);
        }));
}

// A refusal never becomes a shop record: the management screen copies what is posted here.
void FormMemberIntroEditViewController::saveArrived(const std::shared_ptr<JurvanShop> &updated)
{
    // Lowered for both outcomes, so that after a failure the owner can tap save again.
    m_saving = false;
    if (!updated) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    JVSDUtilitiesToast::showToastInView(view(), SucceededText, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
    // Posted before leaving, while the editor named as the sender is still there. The record
    // travels as a pf::CodingPtr, so an observer has to read that type and cast it to the shop.
    pf::NotificationCenter::defaultCenter().post(FormMemberIntroUpdatedNotification, QVariant::fromValue<QObject *>(this),
                                                 {{QStringLiteral("form"), QVariant::fromValue(pf::CodingPtr(updated))}});
    FramePresenter::leave(this, true);
}
