// The level and points pages against the sample portal: "aming" has level 5 with 1280 of 1500
// experience (10 today) and 320 points (5 today); the start-up rules hold the daily limit rule
// (300 experience, 50 points) and "score/rules" answers nine rules among four stray elements,
// its own limit rule saying the same.

#include "ViewControllers/AccountTestSupport.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanUserScore.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/PersonalDetail/JurvanUserInfoViewController.h"
#include "ViewControllers/PersonalDetail/Score/ExperienceProgress.h"
#include "ViewControllers/PersonalDetail/Score/GradeExplainCell.h"
#include "ViewControllers/PersonalDetail/Score/GradeExplainViewController.h"
#include "ViewControllers/PersonalDetail/Score/GradeViewCell.h"
#include "ViewControllers/PersonalDetail/Score/GradeViewController.h"
#include "ViewControllers/PersonalDetail/Score/IntroduceIntegralViewController.h"
#include "ViewControllers/PersonalDetail/Score/MyIntegralViewController.h"
#include "ViewControllers/PersonalDetail/Score/ScorePalette.h"
#include "ViewControllers/PersonalDetail/Score/UpgradeIntroduceCell.h"
#include "ViewControllers/PersonalDetail/Score/UpgradeIntroduceViewController.h"
#include "ViewControllers/PersonalDetail/UserInfoTableViewCell.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderView.h"
#include "ViewControllers/UserHome/UserHomeViewController.h"

#include <QJsonArray>
#include <QJsonObject>

#include <chrono>

namespace {

using namespace std::chrono_literals;

class ScorePagesTest : public accounttest::AccountTest
{
protected:
    ScorePagesTest()
    {
        JurvanAppStatus::sharedInstance().setScoreRulesData(QJsonArray{
            QJsonObject{{"name", "sign"}, {"text", QStringLiteral("每日签到")}, {"score", 5}},
            QJsonObject{{"name", "dayMax"}, {"text", QStringLiteral("每日上限")}, {"score", 50}, {"expr", 300}}});
    }
    ~ScorePagesTest() override { JurvanAppStatus::sharedInstance().setScoreRulesData(QJsonArray()); }

    static std::shared_ptr<JurvanUserScore> score(qint32 expr, qint32 gap, qint32 level = 2)
    {
        auto made = std::make_shared<JurvanUserScore>();
        made->expr = expr;
        made->gap = gap;
        made->level = level;
        made->exprToday = 3;
        made->score = 12;
        made->scoreToday = 2;
        return made;
    }
    // The page as its creator makes it: by name, with the records set by name.
    template <typename Page>
    Page *openByName(const QString &className, const std::shared_ptr<JurvanUserScore> &userScore,
                     const std::shared_ptr<JurvanUser> &user = nullptr)
    {
        auto screen = ScreenByName::make(className);
        if (user)
            ScreenByName::set(screen.get(), "user", QVariant::fromValue(pf::CodingPtr(user)));
        ScreenByName::set(screen.get(), "userScore", QVariant::fromValue(pf::CodingPtr(userScore)));
        auto *page = qobject_cast<Page *>(screen.release());
        EXPECT_NE(page, nullptr) << className.toStdString() << " is registered";
        push(page);
        return page;
    }
    void tap(const pf::View *view)
    {
        uitest::Finger(window()).tap(view->convertPointTo(view->bounds().center(), nullptr));
        uitest::settle();
    }
    void tapBack(ScorePageViewController *page)
    {
        ASSERT_TRUE(page->navigationBar()->leftButton());
        tap(page->navigationBar()->leftButton());
    }
    // Turns the event loop until the page's request has ended and its answer has run. The page holds
    // its request weakly, so a quick answer (a loaded machine's settling) may have let it go already.
    static void waitForAnswer(ScorePageViewController *page)
    {
        if (const auto request = page->activeOperation())
            ASSERT_TRUE(waitUntil([&] { return request->isFinished(); }));
        ASSERT_TRUE(waitForPostedTasks());
        uitest::settle();
    }
    template <typename Cell>
    static QList<Cell *> cellsOf(pf::TableView *table)
    {
        QList<Cell *> cells;
        for (int section = 0; section < table->numberOfSections(); ++section)
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                table->scrollToRowAtIndexPath(pf::IndexPath(section, row), pf::TableView::ScrollPosition::None, false);
                if (auto *cell = qobject_cast<Cell *>(table->cellForRowAtIndexPath(pf::IndexPath(section, row))))
                    cells.append(cell);
            }
        return cells;
    }
    // "title score" of every rules row, section by section.
    static QStringList ruleRows(pf::TableView *table)
    {
        QStringList rows;
        for (UpgradeIntroduceCell *cell : cellsOf<UpgradeIntroduceCell>(table))
            rows.append(cell->Titlelabel()->text() + ' ' + cell->scorelabel()->text());
        return rows;
    }
    static QList<int> rowsPerSection(pf::TableView *table)
    {
        QList<int> rows;
        for (int section = 0; section < table->numberOfSections(); ++section)
            rows.append(table->numberOfRowsInSection(section));
        return rows;
    }
    void tapRow(pf::TableView *table, const QString &title)
    {
        for (GradeViewCell *cell : cellsOf<GradeViewCell>(table))
            if (cell->Titlelabel()->text() == title)
                return tap(cell);
        ADD_FAILURE() << "no row " << title.toStdString();
    }
};

// The level page as the profile editor's level row opens it: drawn at once from the editor's
// records, then from the fresh score. Its rows open the upgrade rules (fetched, limit by text,
// strays skipped) and the privileges (fixed, no request).
TEST_F(ScorePagesTest, TheEditorsLevelRowOpensTheLevelPageWhoseRowsOpenTheRules)
{
    signIn(QStringLiteral("aming"));
    const auto user = JurvanSDLibrary::getCurrentUser();
    auto *editor = new JurvanUserInfoViewController(user, score(30, 70));
    push(editor);
    server.faults().inject("/api/user/score", sample::Fault::delayed(800ms).limitedTo(1));
    bool tapped = false;
    for (UserInfoTableViewCell *cell : cellsOf<UserInfoTableViewCell>(editor->tableView()))
        if (cell->textLabel()->text() == QStringLiteral("等级")) {
            tap(cell);
            tapped = true;
            break;
        }
    ASSERT_TRUE(tapped);
    auto *level = qobject_cast<GradeViewController *>(top());
    ASSERT_NE(level, nullptr) << "the level row opens the level page";
    EXPECT_EQ(level->navigationBar()->title(), QStringLiteral("当前等级"));
    EXPECT_EQ(level->levelTag()->text(), QStringLiteral("Lv.2")) << "the editor's record, before the reply";
    EXPECT_EQ(level->experienceLabel()->text(), QStringLiteral("当前经验值: 30/100"));
    EXPECT_NEAR(level->fillView()->frame().width(), 87, 0.01);

    ASSERT_TRUE(waitUntil([&] { return level->levelTag()->text() == QStringLiteral("Lv.5"); }));
    EXPECT_EQ(countTo(QStringLiteral("/api/user/score")), 1);
    EXPECT_EQ(level->todayExperienceLabel()->text(), QStringLiteral("10点(每日上限300点)"));
    EXPECT_EQ(level->experienceLabel()->text(), QStringLiteral("当前经验值: 1280/1500"));
    EXPECT_NEAR(level->fillView()->frame().width(), 1280.0 / 1500 * 290, 0.01);
    const AttributedText missing = level->missingExperienceLabel()->attributedText();
    EXPECT_EQ(missing.string(), QStringLiteral("距离升级还有220点经验"));
    EXPECT_EQ(missing.attributeAt(AttributedText::ForegroundColorAttribute, 6).value<QColor>(), ScorePalette::accent);
    EXPECT_EQ(missing.attributeAt(AttributedText::ForegroundColorAttribute, 8).value<QColor>(), ScorePalette::accent);
    EXPECT_NE(missing.attributeAt(AttributedText::ForegroundColorAttribute, 9).value<QColor>(), ScorePalette::accent);
    EXPECT_TRUE(uitest::showsTexts(level->view(), {user->userName, QStringLiteral("您当前等级为"),
                                                   QStringLiteral("今日已获取经验值"), QStringLiteral("如何快速升级?"),
                                                   QStringLiteral("等级有什么用?")}));
    EXPECT_EQ(level->tableView()->tableHeaderView()->frame().height(), GradeViewController::kHeaderHeight);
    EXPECT_FALSE(level->tableView()->isScrollEnabled()) << "two rows fit";
    writeShot(QStringLiteral("level_page"));

    tapRow(level->tableView(), QStringLiteral("如何快速升级?"));
    auto *upgrade = qobject_cast<UpgradeIntroduceViewController *>(top());
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->navigationBar()->title(), QStringLiteral("如何快速升级"));
    ASSERT_TRUE(waitUntil([&] { return !ruleRows(upgrade->tableView()).isEmpty(); }));
    EXPECT_EQ(ruleRows(upgrade->tableView()),
              (QStringList{QStringLiteral("每日签到 10分"), QStringLiteral("发表评论 5分"), QStringLiteral("论坛发帖 10分"),
                           QStringLiteral("分享文章 5分"), QStringLiteral("浏览文章 1分")}));
    EXPECT_EQ(upgrade->dataArray().size(), 9) << "the four stray elements are no rules";
    EXPECT_EQ(upgrade->maxExperience()->text(), QStringLiteral("300"));
    EXPECT_EQ(toastText(), QString()) << "the busy toast is gone";
    EXPECT_TRUE(uitest::showsTexts(upgrade->view(), {QStringLiteral("每日最高获取经验上限:"), QStringLiteral("以下行为可获得经验值")}));
    writeShot(QStringLiteral("level_upgrade_rules"));

    tapBack(upgrade);
    ASSERT_TRUE(waitUntil([&] { return top() == level; }));
    const int rulesAsked = countTo(QStringLiteral("/api/score/rules"));
    tapRow(level->tableView(), QStringLiteral("等级有什么用?"));
    auto *privileges = qobject_cast<GradeExplainViewController *>(top());
    ASSERT_NE(privileges, nullptr);
    EXPECT_EQ(privileges->navigationBar()->title(), QStringLiteral("等级有什么用"));
    EXPECT_EQ(rowsPerSection(privileges->tableView()), (QList<int>{1, 2}));
    QStringList privilegeRows;
    for (GradeExplainCell *cell : cellsOf<GradeExplainCell>(privileges->tableView()))
        privilegeRows.append(cell->Titlelabel()->text());
    EXPECT_EQ(privilegeRows, (QStringList{QStringLiteral("名称后专属等级标志，等级越高越牛！"), QStringLiteral("帖子标题加亮显示"),
                                          QStringLiteral("专属表情")}));
    EXPECT_TRUE(uitest::showsTexts(privileges->view(), {QStringLiteral("等级权限"), QStringLiteral("待开放权限"),
                                                        QStringLiteral("更多权限等待开放中...")}));
    writeShot(QStringLiteral("level_privileges"));
    EXPECT_EQ(countTo(QStringLiteral("/api/score/rules")), rulesAsked) << "the privileges are fixed";
    EXPECT_EQ(countTo(QStringLiteral("/api/user/score")), 1);
}

// When the fetch fails the header stays as the creator's record drew it; whatever the record,
// the fill stays within the 290-point bar (a negative threshold included) and a missing record
// reads as zeros.
TEST_F(ScorePagesTest, AFailedFetchKeepsTheCreatorsRecordWithTheFillWithinTheBar)
{
    server.faults().inject("/api/user/score", sample::Fault::of(sample::Fault::Kind::ServerError));
    struct Case
    {
        const char *name;
        std::shared_ptr<JurvanUserScore> record;
        QString tag;
        QString today;
        QString line;
        QString missing;
        qreal fill;
    };
    const Case cases[] = {
        {"no record", nullptr, QStringLiteral("Lv.0"), QStringLiteral("0点(每日上限300点)"), QStringLiteral("当前经验值: 0/0"),
         QStringLiteral("距离升级还有0点经验"), 0},
        {"negative threshold", score(10, -30), QStringLiteral("Lv.2"), QStringLiteral("3点(每日上限300点)"),
         QStringLiteral("当前经验值: 10/-20"), QStringLiteral("距离升级还有-30点经验"), 0},
        {"past the threshold", score(80, -20), QStringLiteral("Lv.2"), QStringLiteral("3点(每日上限300点)"),
         QStringLiteral("当前经验值: 80/60"), QStringLiteral("距离升级还有-20点经验"), 290},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *level = openByName<GradeViewController>(QStringLiteral("GradeViewController"), c.record);
        waitForAnswer(level);
        EXPECT_EQ(level->levelTag()->text(), c.tag);
        EXPECT_EQ(level->todayExperienceLabel()->text(), c.today);
        EXPECT_EQ(level->experienceLabel()->text(), c.line);
        EXPECT_EQ(level->missingExperienceLabel()->text(), c.missing);
        EXPECT_NEAR(level->fillView()->frame().width(), c.fill, 0.01);
        EXPECT_EQ(toastText(), QString()) << "no toast";
        if (!c.record)
            writeShot(QStringLiteral("level_page_no_score"));
        stack->popToRootViewController(false);
        uitest::settle();
    }
}

// My home's points button opens the points page. Made as the home makes it, the page shows the
// creator's numbers at once, then the fresh ones; the limit comes from the start-up rules and stays. Its row opens the points rules:
// the start-up limit until the reply names its own, gains then losses, strays and zeros left out.
TEST_F(ScorePagesTest, ThePointsPageOpensThePointsRulesWithGainsAndLosses)
{
    signIn(QStringLiteral("aming"));
    auto *home = new UserHomeViewController;
    home->setUser(JurvanSDLibrary::getCurrentUser());
    push(home);
    ASSERT_TRUE(waitUntil([&] { return home->headerView() && home->headerView()->creditButton()->isVisible(); }));
    tap(home->headerView()->creditButton());
    auto *fromHome = qobject_cast<MyIntegralViewController *>(top());
    ASSERT_NE(fromHome, nullptr) << "my home's points button opens the points page";
    EXPECT_TRUE(waitUntil([&] { return fromHome->scoreLabel()->text() == QStringLiteral("320"); }));
    stack->popToRootViewController(false);
    uitest::settle();

    // Every score reply is held back until the creator's numbers are seen: a late request of the
    // page popped above must not use up the delay meant for this one.
    server.faults().inject("/api/user/score", sample::Fault::delayed(800ms));
    auto *points = openByName<MyIntegralViewController>(QStringLiteral("MyIntegralViewController"), score(0, 0));
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->navigationBar()->title(), QStringLiteral("我的积分"));
    EXPECT_EQ(points->scoreLabel()->text(), QStringLiteral("12"));
    EXPECT_EQ(points->todayScoreLabel()->text(), QStringLiteral("2"));
    server.faults().clear("/api/user/score");
    ASSERT_TRUE(waitUntil([&] { return points->scoreLabel()->text() == QStringLiteral("320"); }));
    EXPECT_EQ(points->todayScoreLabel()->text(), QStringLiteral("5"));
    EXPECT_EQ(points->limitLabel()->text(), QStringLiteral("(每日上限50)"));
    EXPECT_EQ(points->scoreLabel()->textColor(), ScorePalette::accent);
    EXPECT_LT(points->scoreLabel()->frame().right(), points->navigationBar()->frame().width() - 15)
        << "the number ends where the unit starts";
    EXPECT_TRUE(uitest::showsTexts(points->view(), {QStringLiteral("当前总积分"), QStringLiteral("今日获得积分"),
                                                    QStringLiteral("如何赚取积分?")}));
    writeShot(QStringLiteral("points_page"));

    // A push asked for while the points page still slides in waits for the slide: the rules page
    // would not be on screen yet when its busy toast is looked for.
    ASSERT_TRUE(uitest::waitForRest(&window()));
    server.faults().inject("/api/score/rules", sample::Fault::delayed(800ms).limitedTo(1));
    tap(points->rulesControl());
    auto *rules = qobject_cast<IntroduceIntegralViewController *>(top());
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->navigationBar()->title(), QStringLiteral("如何获取积分"));
    EXPECT_EQ(rules->dayMaxScoreLabel()->text(), QStringLiteral("每日获取积分上限:50分")) << "before the reply";
    EXPECT_EQ(rowsPerSection(rules->tableView()), (QList<int>{0, 0}));
    EXPECT_EQ(toastTextNow(), QStringLiteral("努力获取中…"));
    ASSERT_TRUE(waitUntil([&] { return !ruleRows(rules->tableView()).isEmpty(); }));
    EXPECT_EQ(rules->dayMaxScoreLabel()->text(), QStringLiteral("每日获取积分上限:50分"));
    EXPECT_EQ(rowsPerSection(rules->tableView()), (QList<int>{5, 2}));
    EXPECT_EQ(ruleRows(rules->tableView()),
              (QStringList{QStringLiteral("每日签到 5分"), QStringLiteral("发表评论 1分"), QStringLiteral("论坛发帖 3分"),
                           QStringLiteral("分享文章 3分"), QStringLiteral("完善资料 20分"), QStringLiteral("内容被举报并删除 -20分"),
                           QStringLiteral("删除自己的帖子 -5分")}));
    EXPECT_TRUE(uitest::showsTexts(rules->view(), {QStringLiteral("以下行为,可获得相应积分")}));
    writeShot(QStringLiteral("points_rules"));

    tapBack(rules);
    ASSERT_TRUE(waitUntil([&] { return top() == points; }));
    EXPECT_EQ(points->limitLabel()->text(), QStringLiteral("(每日上限50)")) << "the page keeps the start-up limit";
}

// A rules reply of no use (a server error, a body that does not parse) takes the busy toast
// away, shows "获取数据失败" and leaves the empty sections and the limit as they were; the back
// button cancels a request still running, and nothing is shown for it afterwards.
TEST_F(ScorePagesTest, RulesPagesSayWhenTheRulesFailAndForgetACancelledRequest)
{
    signIn(QStringLiteral("aming"));
    struct Page
    {
        QString className;
        QList<int> sections;
    };
    const Page pages[] = {{QStringLiteral("UpgradeIntroduceViewController"), {0}},
                          {QStringLiteral("IntroduceIntegralViewController"), {0, 0}}};
    for (const Page &page : pages)
        for (const auto kind : {sample::Fault::Kind::ServerError, sample::Fault::Kind::MalformedJson}) {
            SCOPED_TRACE(page.className.toStdString());
            server.faults().inject("/api/score/rules", sample::Fault::of(kind));
            auto *rules = openByName<ScoreRulesViewController>(page.className, nullptr);
            EXPECT_TRUE(waitForToast(ScoreRulesViewController::FailedText));
            EXPECT_EQ(rowsPerSection(rules->tableView()), page.sections);
            if (auto *upgrade = qobject_cast<UpgradeIntroduceViewController *>(rules))
                EXPECT_EQ(upgrade->maxExperience()->text(), QStringLiteral("0"));
            if (auto *integral = qobject_cast<IntroduceIntegralViewController *>(rules))
                EXPECT_EQ(integral->dayMaxScoreLabel()->text(), QStringLiteral("每日获取积分上限:50分"));
            if (kind == sample::Fault::Kind::ServerError && rules->dataArray().isEmpty())
                writeShot(QStringLiteral("rules_failed_") + page.className);
            server.faults().clear("/api/score/rules");
            JVSDUtilitiesToast::removeToastFromParentView();
            stack->popToRootViewController(false);
            uitest::settle();
        }

    server.faults().inject("/api/score/rules", sample::Fault::delayed(1500ms));
    auto *running = openByName<ScoreRulesViewController>(QStringLiteral("UpgradeIntroduceViewController"), nullptr);
    const auto request = running->activeOperation();
    ASSERT_TRUE(request);
    tapBack(running);
    EXPECT_TRUE(request->isCancelled());
    ASSERT_TRUE(waitUntil([&] { return top() == start && request->isFinished(); }));
    uitest::settle();
    EXPECT_NE(toastText(), ScoreRulesViewController::FailedText) << "a cancelled request says nothing";
}

} // namespace
