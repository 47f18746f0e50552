// What scrolling conversation rows relies on: nothing of a row goes through an offscreen pass on
// every frame.
#include "ViewControllers/Public/PublicMessageCell.h"

#include "ViewControllers/FrameTestSupport.h"

#include "Core/Model/JurvanPublic.h"
#include "Platform/UI/ViewCompositor.h"

#include <QJsonObject>

namespace {

std::shared_ptr<JurvanPublic> textMessage(const QJsonObject &fields)
{
    QJsonObject dictionary{{"id", 9601}, {"dir", 1}, {"type", 0}, {"message", ""}, {"postTime", 1717200000000LL},
                           {"userId", "2010"}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        dictionary.insert(it.key(), it.value());
    return JurvanPublic::fromDictionary(dictionary);
}

// Our resources and a window, no server: the rows load no avatar.
using PublicMessageCellReuseTest = frametest::FrameTest;

} // namespace

TEST_F(PublicMessageCellReuseTest, TheRoundAvatarNeedsNoOffscreenPass)
{
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        PublicMessageCell cell(direction, QStringLiteral("row"));
        cell.setFrame(QRectF(0, 0, 320, 60));
        cell.setPublicMessage(textMessage({{"dir", direction}, {"message", QStringLiteral("旧书架还在吗？")}}), false);
        const pf::View &holder = *cell.avatarHolder();
        EXPECT_EQ(holder.cornerRadius(), holder.frame().width() / 2) << "the holder stays round";
        EXPECT_FALSE(pf::ViewCompositor::isNeededFor(holder));
        EXPECT_FALSE(pf::ViewCompositor::isNeededFor(*cell.userAvatar()));
    }
}
