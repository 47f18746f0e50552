/*
 * Makes a comment author's avatar view and starts its image load as two separate steps, so one
 * view can be loaded again for another author.
 */
#include "UICommon/Comments/CommentAvatar.h"

#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"

pf::ImageView *CommentAvatar::make(const QRectF &frame, pf::View::Autoresizing margins, pf::View *parent)
{
    auto *avatar = new pf::ImageView(frame, parent);
    avatar->setAutoresizingMask(margins);
    // Half the width gives a circle for a square frame: 35 by 35 gets 17.5.
    avatar->setCornerRadius(frame.width() / 2);
    avatar->setClipsToBounds(true);
    return avatar;
}

void CommentAvatar::load(pf::ImageView *view, const QString &avatarId, const pf::Image &placeholder)
{
    pf::RemoteImageSlot::Request request;
    request.url = ImageURLs::imageURLWithUserAvatar(avatarId);
    request.placeholder = placeholder;
    request.options = pf::ImageLoader::Option::RetryFailed;
    view->loadImage(request);
}
