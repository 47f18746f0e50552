// What a conversation row shown again while scrolling relies on: it draws what it showed before
// at once, and nothing of it goes through an offscreen pass on every frame.
#include "ViewControllers/Public/ChatMessageView.h"
#include "ViewControllers/Public/PublicMessageCell.h"

#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Model/JurvanPublic.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/ViewCompositor.h"
#include "support/LocalServer.h"

#include <QJsonObject>

namespace {

std::shared_ptr<JurvanPublic> received(const QJsonObject &fields)
{
    QJsonObject dictionary{{"id", 9601}, {"dir", 1}, {"type", 0}, {"message", ""}, {"postTime", 1717200000000LL},
                           {"userId", "2010"}, {"avatar", "portal.200.200.0.210"}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        dictionary.insert(it.key(), it.value());
    return JurvanPublic::fromDictionary(dictionary);
}

class PublicMessageCellReuseTest : public frametest::FrameTest
{
protected:
    PublicMessageCellReuseTest()
    {
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        JurvanHttpClient::setAPIHost(server.host());
    }
    ~PublicMessageCellReuseTest() override
    {
        JurvanHttpClient::sharedClient().clearConnectionCache();
        WelmClientContext::install(nullptr);
    }

    LocalServer server;
};

} // namespace

TEST_F(PublicMessageCellReuseTest, TheRoundAvatarNeedsNoOffscreenPass)
{
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        PublicMessageCell cell(direction, QStringLiteral("row"));
        cell.setFrame(QRectF(0, 0, 320, 60));
        cell.setPublicMessage(received({{"dir", direction}, {"message", QStringLiteral("旧书架还在吗？")}}), false);
        const pf::View &holder = *cell.avatarHolder();
        EXPECT_EQ(holder.cornerRadius(), holder.frame().width() / 2) << "the holder stays round";
        EXPECT_FALSE(pf::ViewCompositor::isNeededFor(holder));
        EXPECT_FALSE(pf::ViewCompositor::isNeededFor(*cell.userAvatar()));
    }
}

TEST_F(PublicMessageCellReuseTest, AStickerShownBeforeShowsAtOnceInAnotherRow)
{
    const QJsonObject sticker{{"sticker", QJsonObject{{"id", "yunxi.faces"}, {"icon", "wave.gif"}}}};
    ChatMessageView first(1);
    first.setPublicMessage(received(sticker));
    ASSERT_TRUE(waitUntil([&first] { return !first.postImage()->image().isNull(); }));

    ChatMessageView again(1);
    again.setPublicMessage(received(sticker));
    EXPECT_FALSE(again.postImage()->image().isNull()) << "drawn in the frame that shows the row";
}
