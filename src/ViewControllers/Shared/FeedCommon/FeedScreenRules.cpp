/*
 * Decides, from plain values and model records, what the feed screen shows and allows, without
 * touching a screen. Each rule stands on its own and keeps no state, so calls may come in any
 * order. A null column or user is a normal input and takes the plainest answer. Tag positions and
 * items both start from the column's validTags().
 */
#include "ViewControllers/Shared/FeedCommon/FeedScreenRules.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanUser.h"
#include "UICommon/Segmented/JurvanSegmentedItem.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"

int FeedScreenRules::contentLayout(int sourceType, const JurvanClip *clip, int layoutType)
{
    // A column feed whose column is null still gets a layout, the screen's own.
    return sourceType == kColumnFeed && clip ? clip->layout : layoutType;
}

bool FeedScreenRules::showsContributeButton(int sourceType, const JurvanClip *clip)
{
    return sourceType == kColumnFeed && clip && clip->contrib;
}

bool FeedScreenRules::showsTagBar(int sourceType, const JurvanClip *clip)
{
    return sourceType == kColumnFeed && clip && clip->tags && !clip->tags->isEmpty();
}

std::shared_ptr<JurvanClipTag> FeedScreenRules::tagAt(const JurvanClip *clip, int position)
{
    const auto tags = clip ? clip->validTags() : std::nullopt;
    // The optional is tested first, so its size is not read when there are no tags.
    if (!tags || position < 0 || position >= tags->size())
        return nullptr;
    return tags->at(position);
}

QList<std::shared_ptr<JurvanSegmentedItem>> FeedScreenRules::tagItems(const JurvanClip &clip)
{
    const auto tags = clip.validTags().value_or(QList<std::shared_ptr<JurvanClipTag>>());
    QList<std::shared_ptr<JurvanSegmentedItem>> items;
    for (const auto &tag : tags) {
        if (!tag || tag->name.isEmpty())
            continue;
        auto item = std::make_shared<JurvanSegmentedItem>();
        item->title = tag->name;
        // The title must be set before this, since the width is measured from it. The gap goes by
        // the list's last tag, not the last item made: if that tag has no name and is skipped, the
        // item before it keeps its 25.
        item->width = JurvanSegmentedView::widthOfItem(item.get()) + (tag == tags.last() ? 0 : kTagGap);
        items.append(item);
    }
    return items;
}

FeedScreenRules::Title FeedScreenRules::title(int sourceType, const JurvanClip *clip, const QString &appName,
                                              bool showsTitlePicture, bool isFirstUserColumn)
{
    switch (sourceType) {
    case kLikedArticles:
        return {QStringLiteral("我喜欢的"), QString(), false};
    case kColumnFeed:
        if (!clip)
            return {};
        return {clip->name, clip->imageId, showsTitlePicture && isFirstUserColumn};
    case kHomeFeed:
        return {appName, QString(), showsTitlePicture};
    default:
        return {};
    }
}

FeedScreenRules::PostGate FeedScreenRules::postGate(qint32 loginType, bool anonymous, bool vipNow)
{
    // VIP status counts here only: an anonymous VIP posts with login type 1, but is asked to bind
    // with type 0.
    if (loginType != 0 && anonymous && !vipNow)
        return PostGate::AskLogin;
    if (loginType == 0 && anonymous)
        return PostGate::AskWeiboBinding;
    return PostGate::Post;
}

bool FeedScreenRules::offersDeletion(const JurvanUser *user)
{
    return user && user->role == 1;
}

FeedScreenRules::Removal FeedScreenRules::removalOf(const ReplyVerdict &verdict)
{
    const QString failure = QStringLiteral("删除失败");
    // A failed request is settled first, so its toast is the fixed text and no message is looked
    // for.
    if (verdict.error())
        return {false, failure};
    if (verdict.accepted())
        return {true, QStringLiteral("删除成功")};
    return {false, verdict.messageOr(failure)};
}

bool FeedScreenRules::presentsLoginFromRoot(qint32 naviStyle)
{
    return naviStyle == 3 || naviStyle == 4;
}

FeedScreenRules::SearchHost FeedScreenRules::searchHost(qint32 naviStyle)
{
    // Styles 1 to 4 search over the parent view, 0 over the drawer root; 5 or -1 gives None.
    if (naviStyle >= 1 && naviStyle <= 4)
        return SearchHost::ParentView;
    return naviStyle == 0 ? SearchHost::DrawerRoot : SearchHost::None;
}
