/*
 * Checks that the toast for a risen level names the same missing experience as the level page. The
 * fixture signs a user in with a stored level below the server's, the test makes the day's
 * sign-in, and a refresh through the notification center brings up the card. The page is then
 * built by name with the user and a newly fetched score, and the numbers in the two texts are
 * compared.
 */
#include "App/Shell/ShellTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Community/JurvanSDLibraryUserPoints.h"
#include "Core/Config/CountsInfoStore.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanUserScore.h"
#include "Platform/UI/NavigationController.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Toasts/JurvanAlertedToastView.h"
#include "UICommon/Toasts/JurvanToast.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/PersonalDetail/Score/GradeViewController.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace {

// The first number of a text.
int numberIn(const QString &text)
{
    // Gives -1 for a text without digits.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\d+")).match(text);
    return match.hasMatch() ? match.captured().toInt() : -1;
}

// aming (level 5) signs in to an app whose stored counts knew him at level 4, after the day's
// sign-in moved him closer to level 6.
class LevelRiseToastTest : public ShellTest
{
protected:
    // Turns a call that answers through a block into one that returns its value, by waiting until
    // the block has stored a reply. The error is dropped, and a call that gives no answer fails
    // the test and returns null.
    QJsonValue answer(const std::function<JurvanSDLibraryBase::OperationPtr(JurvanSDLibraryBase::CompletionBlock)> &call)
    {
        std::optional<QJsonValue> reply;
        call([&reply](const QJsonValue &value, const std::optional<pf::Error> &) { reply = value; });
        EXPECT_TRUE(waitUntil([&reply] { return reply.has_value(); }));
        return reply.value_or(QJsonValue());
    }
    void signInAsAming()
    {
        const QJsonValue reply = signInReply(QStringLiteral("aming"));
        const auto user = JurvanUser::fromDictionary(reply[QStringLiteral("user")]);
        ASSERT_TRUE(user);
        // What an earlier session stored for him, one level lower.
        JurvanSDLibraryAccount::setCurrentUser(user, false);
        // This has to be stored before setUser(): the step from 4 to the 5 the server gives is
        // what counts as a rise. The gap of 30 is an old value and must not be the one told.
        CountsInfoStore::write(QJsonObject{{"user", QJsonObject{{"level", "4"}, {"levelGap", 30}}}},
                               CountsInfoStore::BaseKeyPrefix);
        JurvanSDLibraryAccount::setUser(user, reply[QStringLiteral("token")].toString());
    }
    static JurvanAlertedToastView *shownLevelCard()
    {
        auto *card = qobject_cast<JurvanAlertedToastView *>(JurvanToast::sharedInstance().view());
        // The title is compared too, since a score toast uses the same card class.
        return card && card->titleLabel()->text().startsWith(QStringLiteral("恭喜您已升级到")) ? card : nullptr;
    }
};

} // namespace

// A real rise shows the level reached and the experience still missing, as the level page does.
TEST_F(LevelRiseToastTest, TheRiseTellsTheLevelPagesGap)
{
    launch();
    signInAsAming();
    // Has to come before the refresh, because it changes the gap that the card tells.
    answer([](auto done) { return JurvanSDLibraryUserPoints::userSignWithCompletionBlock(done); });

    JurvanNotificationCenter::defaultCenter().getLatestServerInfo();
    ASSERT_TRUE(waitUntil([] { return shownLevelCard() != nullptr; }));
    JurvanAlertedToastView *card = shownLevelCard();
    EXPECT_EQ(card->titleLabel()->text(), QStringLiteral("恭喜您已升级到5级"));
    const int toldGap = numberIn(card->textLabel()->text());

    const auto score = JurvanUserScore::fromDictionary(
        answer([](auto done) { return JurvanSDLibraryUserPoints::getUserScoreWithCompletionBlock(done); }));
    ASSERT_TRUE(score);
    auto page = ScreenByName::make(QStringLiteral("GradeViewController"));
    ScreenByName::set(page.get(), "user", QVariant::fromValue(pf::CodingPtr(JurvanSDLibraryAccount::getCurrentUser())));
    ScreenByName::set(page.get(), "userScore", QVariant::fromValue(pf::CodingPtr(score)));
    auto *level = qobject_cast<GradeViewController *>(page.release());
    ASSERT_TRUE(level);
    delegate->rootNavigationController()->pushViewController(level, false);
    ASSERT_TRUE(waitUntil([level] { return level->isViewLoaded() && level->missingExperienceLabel(); }));
    EXPECT_EQ(toldGap, numberIn(level->missingExperienceLabel()->text()));
    // Pins the number itself; without it, two texts with no digits would both give -1 and pass.
    EXPECT_EQ(toldGap, 210) << "the sign-in's score";
    JurvanToast::sharedInstance().dismissAll();
}
