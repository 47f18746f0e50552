#include "UICommon/RichText/RLBAttributedLabel.h"

#include "Platform/UI/Controls/Pasteboard.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/ViewController.h"
#include "support/WaitUntil.h"

#include "RichTextTestSupport.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

using namespace richtexttest;
using T = TextCheckingResult;

class RecordingLinkDelegate : public RLBAttributedLabelDelegate
{
public:
    QStringList taps;
    bool handlesPhones = true;

    bool attributedLabelDidSelectLinkWithURL(RLBAttributedLabel *, const QUrl &url) override
    {
        taps.append("url " + url.toString());
        return true;
    }
    bool attributedLabelDidSelectLinkWithPhoneNumber(RLBAttributedLabel *, const QString &number) override
    {
        if (handlesPhones)
            taps.append("tel " + number);
        return handlesPhones;
    }
    bool attributedLabelDidSelectLinkWithDate(RLBAttributedLabel *, const QDateTime &) override
    {
        taps.append("date");
        return true;
    }
    void attributedLabelDidSelectLinkWithTextCheckingResult(RLBAttributedLabel *, const T &result) override
    {
        taps.append("result " + QString::number(result.resultType));
    }
};

// Two lines 10 points apart: "访问网站点这里" then "或者拨打电话", the second line shorter.
class LinkLabelTest : public ::testing::Test
{
protected:
    LinkLabelTest()
    {
        label.setFont(cjkFont());
        label.setNumberOfLines(0);
        label.setLineSpacing(10);
        label.setText(QStringLiteral("访问网站点这里或者拨打电话"));
        label.setFrame(QRectF(QPointF(0, 0), label.sizeThatFits(QSizeF(7.5 * advance(), 0))));
        label.layoutIfNeeded();
    }
    QPointF centreOf(int index) const { return label.boundingRectForCharacterRange({index, 1}).center(); }

    RLBAttributedLabel label;
};

TEST_F(LinkLabelTest, HitTestingFindsCharactersOnLinesOnly)
{
    for (int index : {0, 4, 6, 7, 12})
        EXPECT_EQ(label.characterIndexAtPoint(centreOf(index)), index) << index;
    const qreal gap = (label.boundingRectForCharacterRange({0, 1}).bottom()
                       + label.boundingRectForCharacterRange({7, 1}).top()) / 2;
    EXPECT_EQ(label.characterIndexAtPoint(QPointF(centreOf(3).x(), gap)), RLBAttributedLabel::NotFound);
    const QRectF last = label.boundingRectForCharacterRange({12, 1});
    EXPECT_EQ(label.characterIndexAtPoint(QPointF(last.right() + 3, last.center().y())), RLBAttributedLabel::NotFound);
    EXPECT_EQ(label.characterIndexAtPoint(QPointF(last.right(), last.center().y())), 12);
    EXPECT_EQ(label.characterIndexAtPoint(QPointF(-1, 1)), RLBAttributedLabel::NotFound);
}

TEST_F(LinkLabelTest, OverlappingLinksAnswerTheOneAddedLast)
{
    label.addLinkToURL(QUrl("http://a.example.com"), {2, 5});
    label.addLinkToPhoneNumber(QStringLiteral("10086"), {4, 5});
    EXPECT_EQ(label.linkAtCharacterIndex(3)->resultType, T::Link);
    EXPECT_EQ(label.linkAtCharacterIndex(5)->resultType, T::PhoneNumber);
    EXPECT_EQ(label.linkAtCharacterIndex(9), nullptr);
    EXPECT_EQ(label.linkAtPoint(centreOf(6))->phoneNumber, QStringLiteral("10086"));
    // Links are drawn in the link look.
    EXPECT_EQ(label.attributedText().attributeAt(AttributedText::ForegroundColorAttribute, 3).value<QColor>(),
              QColor(0, 0, 255));
    EXPECT_EQ(label.attributedText().attributeAt(AttributedText::UnderlineStyleAttribute, 3).toInt(), 1);
}

TEST_F(LinkLabelTest, ALinkAtAParagraphsStartKeepsItsSpacing)
{
    const QSizeF before = label.sizeThatFits(QSizeF(7.5 * advance(), 0));
    label.addLinkToURL(QUrl("http://a.example.com"), {0, 4});
    EXPECT_EQ(label.sizeThatFits(QSizeF(7.5 * advance(), 0)), before);
}

TEST_F(LinkLabelTest, RangesOutsideTheTextFindNothingAndBreakNothing)
{
    label.addLinkToURL(QUrl("http://a.example.com"), {11, 40});
    label.addLinkToPhoneNumber(QStringLiteral("1"), {-5, 2});
    EXPECT_EQ(label.linkAtCharacterIndex(40), label.links().first());
    label.setActiveLink(label.links().first());
    label.setActiveLink(label.links().last());
    label.setActiveLink(nullptr);
    EXPECT_EQ(label.accessibilityElementCount(), 2);
    EXPECT_TRUE(label.boundingRectForCharacterRange({100, 3}).isNull());
    EXPECT_EQ(label.accessibilityElementAtIndex(7), RLBAccessibilityElement());
    label.setText(AttributedText());
    EXPECT_EQ(label.characterIndexAtPoint(QPointF(1, 1)), RLBAttributedLabel::NotFound);
    EXPECT_TRUE(label.boundingRectForCharacterRange({0, 1}).isNull());
}

TEST_F(LinkLabelTest, AnActiveLinkIsShownOverTheSavedTextAndClearingRestoresIt)
{
    label.addLinkToURL(QUrl("http://a.example.com"), {2, 3});
    const AttributedText linked = label.attributedText();
    label.setActiveLink(label.links().first());
    EXPECT_EQ(label.attributedText().attributeAt(AttributedText::ForegroundColorAttribute, 2).value<QColor>(),
              QColor(255, 0, 0));
    label.setActiveLink(label.links().first());
    label.setActiveLink(nullptr);
    EXPECT_EQ(label.attributedText(), linked);
    // New text while a link is held keeps the new text.
    label.setActiveLink(label.links().first());
    label.setText(QStringLiteral("新的文字"));
    EXPECT_EQ(label.activeLink(), nullptr);
    label.setActiveLink(nullptr);
    EXPECT_EQ(label.text(), QStringLiteral("新的文字"));
    EXPECT_TRUE(label.links().isEmpty());
}

TEST_F(LinkLabelTest, DimmingSwapsTheLinkLookForTheInactiveOne)
{
    label.addLinkToURL(QUrl("http://a.example.com"), {2, 3});
    label.setTintAdjustmentMode(RLBAttributedLabel::TintAdjustmentMode::Dimmed);
    const AttributedText &dimmed = label.attributedText();
    EXPECT_EQ(dimmed.attributeAt(AttributedText::ForegroundColorAttribute, 3).value<QColor>(),
              QColor::fromRgbF(0.5, 0.5, 0.5));
    EXPECT_EQ(dimmed.attributeAt(AttributedText::UnderlineStyleAttribute, 3).toInt(), 0);
    label.setTintAdjustmentMode(RLBAttributedLabel::TintAdjustmentMode::Normal);
    EXPECT_EQ(label.attributedText().attributeAt(AttributedText::ForegroundColorAttribute, 3).value<QColor>(),
              QColor(0, 0, 255));
}

TEST_F(LinkLabelTest, AccessibilityListsEachLinkThenTheLabel)
{
    label.addLinkToURL(QUrl("http://a.example.com"), {2, 3});
    label.addLinkToPhoneNumber(QStringLiteral("拨打电话"), {9, 4});
    ASSERT_EQ(label.accessibilityElementCount(), 3);
    const RLBAccessibilityElement url = label.accessibilityElementAtIndex(0);
    EXPECT_EQ(url.label, QStringLiteral("网站点"));
    EXPECT_EQ(url.value, QStringLiteral("http://a.example.com"));
    EXPECT_TRUE(url.isLink);
    EXPECT_TRUE(label.accessibilityElementAtIndex(1).value.isEmpty()); // same as its characters
    EXPECT_FALSE(label.accessibilityElementAtIndex(2).isLink);
    EXPECT_EQ(label.accessibilityElementAtIndex(2).label, label.text());
    EXPECT_EQ(label.indexOfAccessibilityElement(url), 0);
    EXPECT_FALSE(label.isAccessibilityElement());
    EXPECT_TRUE(label.canPerformAction(RLBAttributedLabel::CopyAction));
    EXPECT_FALSE(label.canPerformAction(QStringLiteral("paste:")));
}

TEST_F(LinkLabelTest, DetectionAddsLinksOnlyToTheTextItScanned)
{
    label.setEnabledTextCheckingTypes(T::Link | T::PhoneNumber);
    label.setText(QStringLiteral("旧的 www.old.com"));
    label.setText(QStringLiteral("访问www.example.com或拨打13812345678"));
    ASSERT_TRUE(waitUntil([&] { return label.links().size() == 2; }));
    waitForPostedTasks();
    ASSERT_EQ(label.links().size(), 2);
    EXPECT_EQ(label.links().at(0)->url, QUrl("http://www.example.com"));
    EXPECT_EQ(label.links().at(1)->phoneNumber, QStringLiteral("13812345678"));

    // The same characters set again: the first scan's results are dropped, not doubled.
    label.setText(QStringLiteral("再来 www.again.com"));
    label.setText(QStringLiteral("再来 www.again.com"));
    ASSERT_TRUE(waitUntil([&] { return !label.links().isEmpty(); }));
    waitForPostedTasks();
    EXPECT_EQ(label.links().size(), 1);
}

TEST_F(LinkLabelTest, ALinkAttributeInTheTextBecomesAUrlLink)
{
    AttributedText text(QStringLiteral("打开帮助页面"), {{AttributedText::FontAttribute, cjkFont()}});
    text.addAttribute(AttributedText::LinkAttribute, QStringLiteral("https://help.example.com"), 2, 2);
    text.addAttribute(AttributedText::KernAttribute, 1.0, 3, 3);
    label.setText(text);
    ASSERT_EQ(label.links().size(), 1);
    EXPECT_EQ(label.links().first()->range, (pf::TextRange{2, 2}));
    EXPECT_EQ(label.links().first()->url, QUrl("https://help.example.com"));
}

// Touches on a shown window, through the platform's input path.
class LinkTouchTest : public ::testing::Test
{
protected:
    LinkTouchTest()
    {
        auto *controller = new pf::ViewController;
        window.setRootViewController(controller);
        root = controller->view();
        label = new RLBAttributedLabel(root);
        label->setFont(cjkFont());
        label->setNumberOfLines(0);
        label->setText(QStringLiteral("链接在这里，电话在那里"));
        label->setFrame(QRectF(QPointF(20, 100), label->sizeThatFits(QSizeF(280, 0))));
        label->addLinkToURL(QUrl("http://bbs.example.com"), {0, 2});
        label->addLinkToPhoneNumber(QStringLiteral("10086"), {6, 2});
        label->setDelegate(&delegate);
        uitest::show(window);
    }
    QPointF windowPointOf(int index) const
    {
        return label->convertPointTo(label->boundingRectForCharacterRange({index, 1}).center(), nullptr);
    }

    pf::Window window;
    pf::View *root = nullptr;
    RLBAttributedLabel *label = nullptr;
    RecordingLinkDelegate delegate;
};

TEST_F(LinkTouchTest, LiftingOnTheLinkReportsItByKind)
{
    uitest::Finger finger(window);
    finger.tap(windowPointOf(1));
    finger.tap(windowPointOf(7));
    finger.tap(windowPointOf(4));
    EXPECT_EQ(delegate.taps, (QStringList{"url http://bbs.example.com", "tel 10086"}));
    delegate.taps.clear();
    delegate.handlesPhones = false;
    finger.tap(windowPointOf(6));
    EXPECT_EQ(delegate.taps, QStringList{"result 2048"});
}

TEST_F(LinkTouchTest, AFingerThatLeavesTheLinkReportsNothingEvenWhenItComesBack)
{
    uitest::Finger finger(window);
    finger.down(windowPointOf(0));
    EXPECT_EQ(label->activeLink(), label->links().first());
    finger.moveTo(windowPointOf(4));
    EXPECT_EQ(label->activeLink(), nullptr);
    finger.moveTo(windowPointOf(0));
    finger.up();
    EXPECT_TRUE(delegate.taps.isEmpty());
    EXPECT_EQ(label->attributedText().attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>(),
              QColor(0, 0, 255));
}

TEST_F(LinkTouchTest, TouchesOffLinksGoToTheViewsBehindAndLinksKeepTheirs)
{
    int rootTaps = 0;
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([&](pf::GestureRecognizer *) { ++rootTaps; });
    root->addGestureRecognizer(tap);
    uitest::Finger finger(window);
    finger.tap(windowPointOf(4));
    uitest::settle();
    EXPECT_EQ(rootTaps, 1);
    finger.tap(windowPointOf(1));
    uitest::settle();
    EXPECT_EQ(rootTaps, 1);
    EXPECT_EQ(delegate.taps, QStringList{"url http://bbs.example.com"});
}

TEST_F(LinkTouchTest, CopyPutsThePlainTextOnThePasteboard)
{
    label->copy();
    EXPECT_EQ(pf::Pasteboard::general().string(), label->text());
}

} // namespace
