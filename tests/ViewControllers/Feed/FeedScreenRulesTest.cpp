#include "ViewControllers/Shared/FeedCommon/FeedScreenRules.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanUser.h"
#include "UICommon/Segmented/JurvanSegmentedItem.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Rules = FeedScreenRules;
constexpr int kHome = Rules::kHomeFeed;
constexpr int kColumn = Rules::kColumnFeed;
constexpr int kLiked = Rules::kLikedArticles;

std::shared_ptr<JurvanClipTag> tag(const QString &id, const QString &name)
{
    auto made = std::make_shared<JurvanClipTag>();
    made->tagId = id;
    made->name = name;
    return made;
}

// A column of layout 34 that takes posts, with two tags unless told otherwise.
std::shared_ptr<JurvanClip> column(bool contrib = true, JurvanClip::TagList tags = QList{tag("7", "出行"), tag("8", "健康")})
{
    auto clip = std::make_shared<JurvanClip>();
    clip->clipId = QStringLiteral("110");
    clip->name = QStringLiteral("图说云溪");
    clip->imageId = QStringLiteral("portal.25.25.0.9");
    clip->layout = 34;
    clip->contrib = contrib;
    clip->tags = std::move(tags);
    return clip;
}

// Layout, contribute button and tag bar by source and column; the screen's own layout type is 4.
TEST(FeedScreenRules, OnlyAColumnsFeedTakesTheColumnsLayoutButtonAndTags)
{
    const auto posting = column();
    const auto closed = column(false);
    const auto untagged = column(true, QList<std::shared_ptr<JurvanClipTag>>());
    const auto tagless = column(true, std::nullopt);
    const struct {
        const char *name;
        int source;
        const JurvanClip *clip;
        int layout;
        bool contribute;
        bool tagBar;
    } cases[] = {
        {"a column", kColumn, posting.get(), 34, true, true},
        {"a column closed to posts", kColumn, closed.get(), 34, false, true},
        {"a column with an empty tag list", kColumn, untagged.get(), 34, true, false},
        {"a column without tags", kColumn, tagless.get(), 34, true, false},
        {"a column source without a column", kColumn, nullptr, 4, false, false},
        {"the home feed of a column", kHome, posting.get(), 4, false, false},
        {"the liked list", kLiked, posting.get(), 4, false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Rules::contentLayout(c.source, c.clip, 4), c.layout) << c.name;
        EXPECT_EQ(Rules::showsContributeButton(c.source, c.clip), c.contribute) << c.name;
        EXPECT_EQ(Rules::showsTagBar(c.source, c.clip), c.tagBar) << c.name;
    }
}

TEST(FeedScreenRules, TheTagBarShowsAllContentFirstAndEveryNamedTag)
{
    const auto clip = column(true, QList{tag("7", "出行"), tag("9", QString()), tag("8", "健康")});
    const auto items = Rules::tagItems(*clip);
    ASSERT_EQ(items.size(), 3) << "a tag without a name gets no item";
    const QStringList titles{QStringLiteral("全部内容"), QStringLiteral("出行"), QStringLiteral("健康")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->title, titles[i]);
        EXPECT_EQ(items[i]->width, JurvanSegmentedView::widthOfItem(items[i].get()) + (i < 2 ? 25 : 0)) << i;
    }

    const struct {
        int position;
        QString tagId; // "-" for no tag
    } positions[] = {{0, QString()}, {1, "7"}, {3, "8"}, {4, "-"}, {-1, "-"}};
    for (const auto &p : positions) {
        const auto found = Rules::tagAt(clip.get(), p.position);
        EXPECT_EQ(found ? found->tagId : QStringLiteral("-"), p.tagId) << p.position;
    }
    EXPECT_FALSE(Rules::tagAt(nullptr, 0));
}

TEST(FeedScreenRules, TheTitleFollowsTheSource)
{
    const auto clip = column();
    const struct {
        const char *name;
        int source;
        const JurvanClip *clip;
        bool showsPicture;
        bool firstColumn;
        QString text;
        QString imageId;
        bool usesPicture;
    } cases[] = {
        {"liked", kLiked, clip.get(), true, true, "我喜欢的", QString(), false},
        {"a column", kColumn, clip.get(), true, false, "图说云溪", "portal.25.25.0.9", false},
        {"the first column", kColumn, clip.get(), true, true, "图说云溪", "portal.25.25.0.9", true},
        {"the first column, pictures off", kColumn, clip.get(), false, true, "图说云溪", "portal.25.25.0.9", false},
        {"a column source without a column", kColumn, nullptr, true, true, QString(), QString(), false},
        {"home", kHome, clip.get(), true, false, "云溪通", QString(), true},
        {"home, pictures off", kHome, clip.get(), false, false, "云溪通", QString(), false},
        {"another source", 7, clip.get(), true, true, QString(), QString(), false},
    };
    for (const auto &c : cases) {
        const Rules::Title title = Rules::title(c.source, c.clip, QStringLiteral("云溪通"), c.showsPicture, c.firstColumn);
        EXPECT_EQ(title.text, c.text) << c.name;
        EXPECT_EQ(title.imageId, c.imageId) << c.name;
        EXPECT_EQ(title.usesPicture, c.usesPicture) << c.name;
    }
}

TEST(FeedScreenRules, WhoMayPostAndWhereScreensOpenByNavigationStyle)
{
    using Gate = Rules::PostGate;
    const struct {
        qint32 loginType;
        bool anonymous;
        bool vip;
        Gate gate;
    } gates[] = {
        {1, true, false, Gate::AskLogin}, {1, true, true, Gate::Post},  {1, false, false, Gate::Post},
        {0, true, true, Gate::AskWeiboBinding}, {0, false, false, Gate::Post}, {2, true, false, Gate::AskLogin},
    };
    for (const auto &g : gates)
        EXPECT_EQ(Rules::postGate(g.loginType, g.anonymous, g.vip), g.gate) << g.loginType << g.anonymous << g.vip;

    using Host = Rules::SearchHost;
    const struct {
        qint32 style;
        Host host;
        bool loginFromRoot;
    } styles[] = {{0, Host::DrawerRoot, false}, {1, Host::ParentView, false}, {2, Host::ParentView, false},
                  {3, Host::ParentView, true},  {4, Host::ParentView, true},  {5, Host::None, false},
                  {-1, Host::None, false}};
    for (const auto &s : styles) {
        EXPECT_EQ(Rules::searchHost(s.style), s.host) << s.style;
        EXPECT_EQ(Rules::presentsLoginFromRoot(s.style), s.loginFromRoot) << s.style;
    }
}

// Only an editor deletes; the reply to the removal decides the toast.
TEST(FeedScreenRules, AnEditorsRemovalSucceedsOnlyWhenTheServerSaysSo)
{
    JurvanUser user;
    for (const auto &[role, offered] : {std::pair{1, true}, std::pair{0, false}, std::pair{2, false}}) {
        user.role = role;
        EXPECT_EQ(Rules::offersDeletion(&user), offered) << role;
    }
    EXPECT_FALSE(Rules::offersDeletion(nullptr));

    const struct {
        const char *reply;
        bool failed;
        bool removed;
        QString toast;
    } cases[] = {
        {R"({"code": 0})", false, true, "删除成功"},
        {R"({"code": 1, "message": "帖子不存在或无权删除"})", false, false, "帖子不存在或无权删除"},
        {R"({"code": 1, "message": ""})", false, false, "删除失败"},
        {R"({"code": 1, "message": {"text": "无"}})", false, false, "删除失败"},
        {R"({"message": "无"})", false, false, "无"},
        {R"([0])", false, false, "删除失败"},
        {R"({"code": 0})", true, false, "删除失败"},
    };
    for (const auto &c : cases) {
        const QJsonDocument document = QJsonDocument::fromJson(c.reply);
        const std::optional<pf::Error> error =
            c.failed ? std::optional(pf::Error(QStringLiteral("NSURLErrorDomain"), -1001)) : std::nullopt;
        const Rules::Removal removal = Rules::removalOf(
            ReplyVerdict(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()), error));
        EXPECT_EQ(removal.removed, c.removed) << c.reply;
        EXPECT_EQ(removal.toast, c.toast) << c.reply;
    }
}

} // namespace
