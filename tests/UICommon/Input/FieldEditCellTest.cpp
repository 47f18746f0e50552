#include "Platform/UI/Controls/Label.h"
#include "UICommon/Input/FieldEditCell.h"
#include "UICommon/Input/JVSDTextView.h"

#include "UICommon/UICommonTestSupport.h"

namespace {

class RowRecorder : public FieldEditCellDelegate
{
public:
    QStringList events;
    QList<QRectF> frames;

    void jurvanTextViewDidReturn(JVSDTextView *) override { events << "return"; }
    bool jurvanTextViewShouldBeginEditing(JVSDTextView *) override
    {
        events << "should begin";
        return true;
    }
    void jurvantextViewDidBeginEditing(JVSDTextView *) override { events << "begin"; }
    void jurvantextViewDidEndEditing(JVSDTextView *) override { events << "end"; }
    void jurvanTextViewDidChange(JVSDTextView *) override { events << "change"; }
    void fieldEditCellDidChangeFrameTo(FieldEditCell *, const QRectF &frame) override { frames << frame; }
};

using FieldEditCellTest = ShippedResourcesTest;

TEST_F(FieldEditCellTest, HeightsAndHairlinesByStyle)
{
    const struct {
        int style;
        qreal height;
        bool top, bottom;
    } cases[] = {{0, 45, false, false}, {1, 45.5, true, false}, {2, 45.5, false, true}, {3, 46, true, true}};
    for (const auto &c : cases) {
        FieldEditCell row(QStringLiteral("抢购价格"), QStringLiteral("最高9,999,999"), c.style);
        EXPECT_EQ(row.frame(), QRectF(0, 0, 320, c.height)) << c.style;
        EXPECT_EQ(row.sizeThatFits(QSizeF()).height(), c.height);
        EXPECT_EQ(row.topLine() != nullptr, c.top);
        row.layoutIfNeeded();
        if (c.bottom) {
            EXPECT_EQ(row.bottomLine()->frame(), QRectF(0, c.height - 0.5, 320, 0.5));
        }
        const QRectF input = row.textView()->frame();
        EXPECT_EQ(input.x(), row.titleLabel()->frame().right() + 10);
        EXPECT_EQ(input.right(), 318);
        EXPECT_EQ(input.y(), c.top ? 3 : 2.5);
    }
    FieldEditCell row(QStringLiteral("限购数量"), QStringLiteral("请输入单人最多购买量，不填为不限购"), 3);
    row.layoutIfNeeded();
    EXPECT_EQ(row.placeHolderLabel()->frame().right(), 305);
    EXPECT_EQ(row.placeHolderLabel()->textColor(), skin("c"));
    EXPECT_EQ(row.titleLabel()->textColor(), QColor(0x43, 0x43, 0x43));
}

TEST_F(FieldEditCellTest, TheHintShowsOnlyWhileTheInputIsEmpty)
{
    FieldEditCell row(QStringLiteral("抢购价格"), QStringLiteral("最高9,999,999"), 0);
    RowRecorder recorder;
    row.setDelegate(&recorder);
    EXPECT_FALSE(row.placeHolderLabel()->isHidden());
    EXPECT_TRUE(row.jurvanTextViewShouldBeginEditing(row.textView()));
    row.jurvantextViewDidBeginEditing(row.textView());
    EXPECT_TRUE(row.placeHolderLabel()->isHidden());
    row.textView()->setText(QStringLiteral("12"));
    row.textView()->setText(QString());
    EXPECT_FALSE(row.placeHolderLabel()->isHidden()) << "emptied while editing";
    row.textView()->setText(QStringLiteral("3"));
    EXPECT_TRUE(row.placeHolderLabel()->isHidden());
    EXPECT_FALSE(row.jurvanTextViewShouldChangeFrame(row.textView(), QRectF(0, 0, 10, 100)));
    row.jurvanTextViewDidReturn(row.textView());
    row.jurvantextViewDidEndEditing(row.textView());
    EXPECT_EQ(recorder.events, QStringList({"should begin", "begin", "return", "end"})) << "changes are not passed on";
    EXPECT_EQ(row.frame().height(), 45) << "without autoResize the row keeps its height";

    FieldEditCell silent(QStringLiteral("库存"), QString(), 0);
    EXPECT_TRUE(silent.placeHolderLabel()->isHidden());
    silent.jurvantextViewDidEndEditing(silent.textView());
    EXPECT_TRUE(silent.placeHolderLabel()->isHidden()) << "an empty hint never shows";
}

TEST_F(FieldEditCellTest, AutoResizeGrowsOncePerHeight)
{
    FieldEditCell row(QStringLiteral("详细地址"), QString(), 3);
    RowRecorder recorder;
    row.setDelegate(&recorder);
    row.setAutoResize(true);
    const QString longText = QStringLiteral("云溪县溪口镇老街十八号对面的巷子往里走第三户人家门口有棵大樟树的那一户");
    row.textView()->setText(longText.left(3));
    EXPECT_TRUE(recorder.frames.isEmpty()) << "one line fits the row";
    row.textView()->setText(longText);
    row.textView()->setText(longText);
    ASSERT_EQ(recorder.frames.size(), 1) << "told once per change of height";
    EXPECT_GT(row.frame().height(), 46);
    EXPECT_EQ(row.frame().height(), row.sizeThatFits(QSizeF()).height());
    row.textView()->setText(QString());
    EXPECT_EQ(row.frame().height(), 46);
    EXPECT_EQ(recorder.frames.size(), 2);
}

} // namespace
