/*
 * Fills the header and body of a message row according to the message kind. setUp() applies the
 * fonts and colours that depend on the kind alone, while fill() and fillBody() put in the contents
 * of one message. The body is a main text or a voice bubble in the briefs view, plus a detail text
 * that is chosen per kind and set at the end.
 */
#include "ViewControllers/PersonalDetail/JurvanNMRowFilling.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Comments/JurvanCommentBriefsView.h"
#include "UICommon/Images/JurvanExtendableImagesView.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "ViewControllers/PersonalDetail/JurvanNMTVCHeaderView.h"
#include "ViewControllers/PersonalDetail/JurvanNewMessageTexts.h"

namespace {

constexpr double kOrderOfMyShop = 4;

bool hasBoldName(JurvanNewMessageKind kind)
{
    return kind == JurvanNewMessageKind::System || kind == JurvanNewMessageKind::Order ||
        kind == JurvanNewMessageKind::Like;
}

// A message without an image list gives an empty result, and the ids keep their order.
QList<JurvanExtendableImagesView::Picture> pictures(const JurvanNewMessage &message)
{
    QList<JurvanExtendableImagesView::Picture> shown;
    for (const QString &imageId : message.imageIds.value_or(QStringList()))
        shown << imageId;
    return shown;
}

} // namespace

// Changes only what a kind needs and resets nothing, so a header and briefs view set up for one
// kind should stay with that kind.
void JurvanNMRowFilling::setUp(JurvanNewMessageKind kind, JurvanNMTVCHeaderView *header,
                               JurvanCommentBriefsView *briefs)
{
    if (hasBoldName(kind))
        header->textLabel()->setFont(pf::Font::boldSystem(15));
    if (kind == JurvanNewMessageKind::System) {
        header->textLabel()->setTextColor(skinColor(SkinPalette::e));
        briefs->detailTextLabel()->setTextColor(skinColor(SkinPalette::d));
    }
    if (kind == JurvanNewMessageKind::Order) {
        briefs->detailTextLabel()->setFont(pf::Font::system(15));
        briefs->detailTextLabel()->setTextColor(skinColor(SkinPalette::d));
    }
}

void JurvanNMRowFilling::fill(JurvanNewMessageKind kind, const JurvanNewMessage &message, JurvanNMTVCHeaderView *header,
                              JurvanCommentBriefsView *briefs)
{
    header->setMessage(message, kind != JurvanNewMessageKind::System);
    fillBody(kind, message, briefs);
}

// Needs no header, so a body can be filled by itself.
void JurvanNMRowFilling::fillBody(JurvanNewMessageKind kind, const JurvanNewMessage &message,
                                  JurvanCommentBriefsView *briefs)
{
    // Stays empty for a like, which clears the detail text a reused row had before.
    QString detail;
    // There is no default branch, so a compiler with switch warnings on can point out a kind that
    // is not handled.
    switch (kind) {
    case JurvanNewMessageKind::System:
        briefs->setCommonText(message.msg);
        detail = JurvanNewMessageTexts::formatedSystemTitle(message);
        break;
    case JurvanNewMessageKind::Order:
        // Type 4 takes the attributed order text; an order of another type shows the message text
        // as it came.
        if (message.type == kOrderOfMyShop)
            briefs->setCommonText(JurvanNewMessageTexts::attributedOrderText(message));
        else
            briefs->setCommonText(message.msg);
        detail = JurvanNewMessageTexts::formatedOrderTitle(message);
        break;
    case JurvanNewMessageKind::Like:
        briefs->setCommonText(JurvanNewMessageTexts::attributedLikeText(message));
        break;
    case JurvanNewMessageKind::Comment:
        fillVoiceOrText(message, briefs);
        detail = JurvanNewMessageTexts::commentDetailText(message);
        break;
    case JurvanNewMessageKind::Activity:
        fillVoiceOrText(message, briefs);
        detail = JurvanNewMessageTexts::activityDetailText(message);
        break;
    }
    briefs->detailTextLabel()->setText(detail);
}

void JurvanNMRowFilling::fillVoiceOrText(const JurvanNewMessage &message, JurvanCommentBriefsView *briefs)
{
    // Runs for voice and text alike, and with an empty list too, so a reused row is not left with
    // the pictures of an earlier message.
    briefs->imagesView()->setImages(pictures(message));
    // A voice record wins over the text: when there is one, msg is not passed on, and each fill
    // makes a new bubble for it.
    if (const JurvanAudioComment *voice = message.audioMsg.get())
        briefs->setAudioPlayView(
            new AudioPlayView(QRectF(), message.messageId, voice->duration, voice->commentLikesCount));
    else
        briefs->setEmojiText(message.msg);
}
