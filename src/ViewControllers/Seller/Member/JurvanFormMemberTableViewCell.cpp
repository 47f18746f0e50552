/*
 * Fills a reusable row from one shop member. setMember drives it all: it hands the avatar id to
 * loadMemberAvatar, writes the name and join day, then asks for a new layout. Going from a member
 * to null blanks the texts and requests an image without an address.
 */
#include "ViewControllers/Seller/Member/JurvanFormMemberTableViewCell.h"

#include "Core/Model/JurvanShopMember.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/TimeZones.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

JurvanFormMemberTableViewCell::JurvanFormMemberTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanCouponUserBaseTableViewCell(reuseIdentifier, parent)
{
}

void JurvanFormMemberTableViewCell::setMember(const std::shared_ptr<JurvanShopMember> &member)
{
    // Compares pointers, not contents: a member edited in place under the same pointer keeps its
    // old texts.
    if (member == m_member)
        return;
    m_member = member;
    loadMemberAvatar(member ? member->avatar : QString());
    textLabel()->setText(member ? member->name : QString());
    // Built on the first call and shared by all cells; a join on 5 March 2024 reads 2024-03-05.
    static const pf::DateFormatter day(QStringLiteral("yyyy-MM-dd"), pf::TimeZones::device());
    const QString joined = member ? day.stringFromDate(member->joinDate) : QString();
    subdetailTextLabel()->setAttributedText(attributedTextWithHintText(
        JoinDateHint, joined, JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b)));
    setNeedsLayout();
}

void JurvanFormMemberTableViewCell::loadMemberAvatar(const QString &avatarId)
{
    static const pf::Image placeholder = pf::ImageCatalog::shared().named(AvatarPlaceholder);
    pf::RemoteImageSlot::Request request;
    // An empty id leaves the address unset, but the request still goes to the view with the
    // placeholder.
    if (!avatarId.isEmpty())
        request.url = ImageURLs::imageURLWithUserAvatar(avatarId);
    request.placeholder = placeholder;
    request.displaySize = QSizeF(kAvatarSide, kAvatarSide);
    request.options = pf::ImageLoader::Option::RetryFailed;
    imageView()->loadImage(request);
}
