#include "ViewControllers/FrameTestSupport.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanSource.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/NSStringSizeOfFonts.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "Platform/UI/Controls/ImageView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleCreatorView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTitleView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTitleViewDelegate.h"
#include "ViewControllers/Article/ArticleDetail/JVSDNoteView.h"
#include "ViewControllers/Article/ArticleDetail/JVSDQuoteView.h"

#include <cmath>

namespace {

using frametest::FrameTest;

std::shared_ptr<JurvanUser> user(const QString &id, const QString &name, const QString &region, const QString &addr)
{
    auto made = std::make_shared<JurvanUser>();
    made->userId = id;
    made->userName = name;
    made->level = 6;
    if (!region.isNull()) {
        made->region = std::make_shared<JurvanRegion>();
        made->region->name = region;
    }
    made->addr = addr;
    return made;
}

std::shared_ptr<JurvanArticle> article()
{
    auto made = std::make_shared<JurvanArticle>();
    made->title = QStringLiteral("云溪老街改造完工 这些新变化你注意到了吗");
    made->articleTime = QDateTime::currentDateTimeUtc().addSecs(-120);
    made->source = std::make_shared<JurvanSource>();
    made->source->name = QStringLiteral("云溪日报");
    return made;
}

class QuoteNoteAndTitleViewsTest : public FrameTest, public ArticleTitleViewDelegate
{
protected:
    void articleTitleViewDidTapCreator(ArticleTitleView *) override { ++creatorTaps; }
    int creatorTaps = 0;
};

TEST_F(QuoteNoteAndTitleViewsTest, AQuoteIsAsHighAsItsTextAndItsTimeEndsAtTheRight)
{
    JVSDQuoteView quote(QRectF(0, 0, 320, 70));
    quote.setText(QString());
    EXPECT_EQ(quote.frame().height(), 50) << "an empty quote";

    quote.setCreatTime(QStringLiteral("2分钟前"));
    EXPECT_EQ(quote.creatTimeLabel()->frame().right(), 305);
    const QString longText(120, QChar(u'溪'));
    quote.setText(longText);
    const qreal height = NSStringSizeOfFonts::sizeOfFonts(longText, quote.textLabel()->font(), 0, QSizeF(270, 0)).height();
    EXPECT_GT(height, 40) << "wraps";
    EXPECT_EQ(quote.textLabel()->frame(), QRectF(30, 40, 270, height));
    EXPECT_EQ(quote.frame().height(), height + 50);
}

TEST_F(QuoteNoteAndTitleViewsTest, NotesOfBothTypesSizeThemselves)
{
    JVSDNoteView withAuthor(JVSDNoteView::WithAuthor, QStringLiteral("云溪小编"), QStringLiteral("周末限行。"));
    const QSizeF size = withAuthor.adjustSize();
    const qreal nameHeight = withAuthor.nameLabel()->frame().height();
    EXPECT_EQ(withAuthor.nameLabel()->frame().topLeft(), QPointF(20, 10));
    EXPECT_EQ(withAuthor.noteLabel()->frame().y(), nameHeight + 20);
    EXPECT_EQ(size, QSizeF(320, withAuthor.noteIndicatorView()->frame().bottom() + 10 + 9));
    EXPECT_EQ(withAuthor.triangleImage()->frame(),
              QRectF(30, std::floor(withAuthor.containerView()->frame().bottom()), 18, 9));

    JVSDNoteView textOnly(JVSDNoteView::TextOnly, QString(), QStringLiteral("周末限行。"));
    const QSizeF textSize = textOnly.adjustSize();
    EXPECT_EQ(textOnly.noteLabel()->frame().topLeft(), QPointF(25, 15));
    EXPECT_EQ(textOnly.containerView()->frame().height(), textOnly.noteLabel()->frame().height() + 30);
    EXPECT_EQ(textSize.height(), textOnly.containerView()->frame().height() + 9);
    EXPECT_EQ(textOnly.nameLabel(), nullptr);

    JVSDNoteView other(2, QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_EQ(other.adjustSize(), QSizeF(0, 0));
}

TEST_F(QuoteNoteAndTitleViewsTest, AHeaderWithoutCreatorShowsTheSourceUnderTheTitle)
{
    ArticleTitleView header(QRectF(0, 0, 320, 0));
    header.fillViewWithArticle(*article());
    header.fitToSuggestedHeight();
    header.layoutIfNeeded();

    EXPECT_TRUE(header.creatorView()->isHidden());
    EXPECT_FALSE(header.sourceNameLabel()->isHidden());
    const qreal title = header.articleTitle()->frame().height();
    EXPECT_EQ(header.articleTitle()->frame().y(), 15);
    EXPECT_EQ(header.frame().height(), title + header.sourceTimeLabel()->frame().height() + 25);
    EXPECT_EQ(header.sourceTimeLabel()->frame().right(), 300) << "ends 20 points from the screen's edge";
    EXPECT_EQ(header.sourceTimeLabel()->text(), QStringLiteral("2分钟前"));
}

TEST_F(QuoteNoteAndTitleViewsTest, AHeaderWithCreatorAndNoteStacksThem)
{
    auto shown = article();
    shown->creator = user(QStringLiteral("2003"), QStringLiteral("老街茶客"), QStringLiteral("云溪县"), QString());
    shown->isInClip = true;
    shown->note = QStringLiteral("老街周末实行交通管制，请绿色出行。");
    shown->noteUser = user(QStringLiteral("2009"), QStringLiteral("云溪小编"), QString(), QString());
    JurvanAppStatus::sharedInstance().noteStyle = QString();
    ArticleTitleView header(QRectF(0, 0, 320, 0));
    header.setDelegate(this);
    header.fillViewWithArticle(*shown);
    header.fitToSuggestedHeight();
    header.layoutIfNeeded();

    EXPECT_FALSE(header.creatorView()->isHidden());
    EXPECT_TRUE(header.sourceNameLabel()->isHidden());
    ASSERT_NE(header.noteView(), nullptr);
    EXPECT_EQ(header.noteView()->noteType(), JVSDNoteView::WithAuthor);
    EXPECT_EQ(header.noteView()->frame().y(), 46);
    const qreal note = header.noteView()->frame().height();
    EXPECT_EQ(header.articleTitle()->frame().y(), 46 + note + 15);
    EXPECT_EQ(header.sourceTimeLabel()->frame().x(), 20);
    EXPECT_EQ(header.creatorView()->detailTextLabel()->text(), QStringLiteral("来自: 云溪县"));

    header.creatorViewTapped();
    EXPECT_EQ(creatorTaps, 1);

    // A note by the creator goes without author line; an empty note takes the note away.
    shown->noteUser = shown->creator;
    ArticleTitleView own(QRectF(0, 0, 320, 0));
    own.fillViewWithArticle(*shown);
    EXPECT_EQ(own.noteView()->noteType(), JVSDNoteView::TextOnly);
    own.setNoteInfo(QString(), QString(), QString(), JVSDNoteView::WithAuthor);
    EXPECT_EQ(own.noteView(), nullptr);
}

TEST_F(QuoteNoteAndTitleViewsTest, TheNoteStyleOneGivesNotesWithoutAuthor)
{
    JurvanAppStatus::sharedInstance().noteStyle = QStringLiteral("1");
    ArticleTitleView header(QRectF(0, 0, 320, 0));
    header.setNoteInfo(QString(), QStringLiteral("提示"), QStringLiteral("小编"));
    EXPECT_EQ(header.noteView()->noteType(), JVSDNoteView::TextOnly);
    JurvanAppStatus::sharedInstance().noteStyle = QString();
    header.setNoteInfo(QString(), QStringLiteral("提示"), QStringLiteral("小编"));
    EXPECT_EQ(header.noteView()->noteType(), JVSDNoteView::WithAuthor);
}

TEST_F(QuoteNoteAndTitleViewsTest, TheCreatorRowCutsALongNameToKeepItsBadge)
{
    ArticleCreatorView row(QRectF(0, 0, 320, 46));
    row.setUser(user(QStringLiteral("1"), QString(40, QChar(u'名')), QString(), QString()));
    row.layoutIfNeeded();
    EXPECT_EQ(row.userBackground()->frame(), ArticleCreatorView::kUserBackgroundFrame);
    EXPECT_EQ(row.detailTextLabel()->frame(), QRectF());
    EXPECT_LE(row.levelBackground()->frame().right(), 227);
    EXPECT_EQ(row.levelBackground()->frame().x(), row.userNameLabel()->frame().right() + 5);
    EXPECT_EQ(row.levelLabel()->text(), QStringLiteral("Lv.6"));

    row.setUser(user(QStringLiteral("1"), QStringLiteral("阿明"), QStringLiteral("云溪县"), QStringLiteral("老街口")));
    row.layoutIfNeeded();
    EXPECT_EQ(row.userBackground()->frame(), ArticleCreatorView::kUserBackgroundFrameWithDetail);
    EXPECT_EQ(row.detailTextLabel()->text(), QStringLiteral("来自: 云溪县（老街口）"));
    EXPECT_EQ(row.detailTextLabel()->frame().topLeft(), QPointF(56, 26));
}

} // namespace
