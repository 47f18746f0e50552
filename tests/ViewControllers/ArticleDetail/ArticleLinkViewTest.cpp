/*
 * Checks how phone and web links measure themselves, place their label and sit inside the article
 * container. A link is first asked for its size, then given a frame of that size, and its parts
 * are placed only when layout runs. The container then moves the link into a slot taller than the
 * link itself.
 */
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Containers/JVArticleContainerView.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/Article/ArticleDetail/ArticleHyperLinkView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTelLinkView.h"

#include <cmath>

namespace {

using frametest::FrameTest;
using ArticleLinkViewTest = FrameTest;

TEST_F(ArticleLinkViewTest, KindsAndSizes)
{
    ArticleTelLinkView phone(QStringLiteral("0599-1234567"), QStringLiteral("05991234567"));
    ArticleHyperLinkView web(QStringLiteral("云溪生活"), QStringLiteral("http://yunxi.example"));
    EXPECT_EQ(phone.linkType(), ArticleLinkView::PhoneLink);
    EXPECT_EQ(web.linkType(), ArticleLinkView::WebLink);
    EXPECT_EQ(web.url(), "http://yunxi.example");
    EXPECT_FALSE(static_cast<pf::ImageView *>(phone.viewWithTag(ArticleLinkView::kBackgroundTag))->image().isNull())
        << "our pill ships";

    // 337 is the offered 380 less the 43 the link keeps beside its text. The 43 is then added back
    // and the sum rounded up, so a text 90.3 wide would give a link 134 wide.
    const qreal textWidth = NSStringMySizeWithFont::mySizeWithFont(phone.text(), pf::Font::system(16), QSizeF(337, 24)).width();
    EXPECT_EQ(phone.sizeConstrainedTo(QSizeF(380, 24)), QSizeF(std::ceil(float(textWidth + 43)), 24));
    // The height drops its fraction, so 24.7 gives 24.
    EXPECT_EQ(phone.sizeConstrainedTo(QSizeF(380, 24.7)).height(), 24);
    // At a width of 43 nothing is left for text, and at 10 the remainder would be negative; both
    // give an empty size.
    EXPECT_EQ(phone.sizeConstrainedTo(QSizeF(43, 24)), QSizeF(0, 0)) << "no room beside the insets";
    EXPECT_EQ(phone.sizeConstrainedTo(QSizeF(10, 24)), QSizeF(0, 0));
}

TEST_F(ArticleLinkViewTest, TheTextStartsAtTheInsetCentredVertically)
{
    ArticleHyperLinkView web(QStringLiteral("云溪生活"), QStringLiteral("http://yunxi.example"));
    const QSizeF size = web.sizeConstrainedTo(QSizeF(280, 24));
    web.setFrame(QRectF(QPointF(20, 10), size));
    web.layoutIfNeeded();
    pf::View *label = web.viewWithTag(ArticleLinkView::kLabelTag);
    // The background lies in the link's own coordinates, so it starts at (0, 0) although the link
    // is at (20, 10).
    EXPECT_EQ(web.viewWithTag(ArticleLinkView::kBackgroundTag)->frame(), QRectF(QPointF(), size));
    EXPECT_EQ(label->frame().x(), 24);
    // The offset is cut to a whole number: a label 19 high in a link of 24 has 2.5 above it, which
    // becomes 2. In the height of 40 used below, 10.5 becomes 10.
    EXPECT_EQ(label->frame().y(), std::trunc((24 - label->frame().height()) / 2));
    web.setFrame(QRectF(20, 10, size.width(), 40));
    web.layoutIfNeeded();
    EXPECT_EQ(label->frame().y(), std::trunc((40 - label->frame().height()) / 2)) << "re-centred at the new height";
}

TEST_F(ArticleLinkViewTest, TheContainerGivesLinksSlotsOf39)
{
    auto *link = new ArticleTelLinkView(QStringLiteral("0599-1234567"), QStringLiteral("05991234567"));
    link->setFrame(QRectF(QPointF(20, 10), link->sizeConstrainedTo(QSizeF(280, 24))));
    AttributedText text(QStringLiteral("联系电话"));
    text.setAttachedSize(QSizeF(290, 20));
    JVArticleContainerView container({text, QPointer<pf::View>(link)});
    container.reloadData();
    container.layoutIfNeeded();
    // Index 1 is the link, after the text. Its slot of 39 holds 5 above the link, the link's 24
    // and 10 below.
    EXPECT_EQ(container.viewHeight()[1], 39);
    // The link keeps its own x of 20, but its y of 10 is replaced by a position counted from the
    // slot's top.
    EXPECT_EQ(link->frame().topLeft(), QPointF(20, container.yPos()[1] + 5));
    EXPECT_EQ(link->superview(), &container);
}

} // namespace
