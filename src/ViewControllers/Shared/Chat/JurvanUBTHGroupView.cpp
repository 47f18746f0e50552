/*
 * Fills the briefs header from a chat group; placing the views is left to the base class, which
 * setGroup asks for a new layout.
 */
#include "ViewControllers/Shared/Chat/JurvanUBTHGroupView.h"

#include "Core/Model/JurvanGroup.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Images/RemoteImageSlot.h"
#include "UICategories/UIImageViewExtensions.h"

JurvanUBTHGroupView::JurvanUBTHGroupView(const QRectF &frame, QWidget *parent)
    : JurvanUserBriefsTableHeaderView(frame, parent)
{
}

void JurvanUBTHGroupView::setGroup(const std::shared_ptr<JurvanGroup> &group)
{
    // Compares pointers, not contents: a group edited in place and set again isn't redrawn.
    if (group == m_group)
        return;
    m_group = group;
    const QString imageId = group ? group->imageId : QString();
    if (imageId.isEmpty()) {
        // Stops the former group's picture from arriving late over the placeholder.
        avatarImageView()->cancelImageLoad();
        avatarImageView()->setImage(UIImageViewExtensions::defaultPlaceholder());
    } else {
        pf::RemoteImageSlot::Request request;
        request.url = ImageURLs::imageURLWithUserAvatar(imageId);
        request.placeholder = UIImageViewExtensions::defaultPlaceholder();
        request.options = pf::ImageLoader::Option::RetryFailed;
        avatarImageView()->loadImage(request);
    }
    textLabel()->setText(group ? group->name : QString());
    detailTextLabel()->setText(group ? group->desc : QString());
    // The base class leaves out empty lines, so new texts can move the others.
    setNeedsLayout();
}
