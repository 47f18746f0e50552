#include "UICommon/RichText/RLBAttributedLabel.h"

#include "RichTextTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace richtexttest;

// Counts the hook's calls and keeps the records it was given, as the emoji label reads them.
class RecordingLabel : public RLBAttributedLabel
{
public:
    using RLBAttributedLabel::RLBAttributedLabel;
    int renders = 0;
    QList<QVariantMap> rendered;

protected:
    void renderImages() override
    {
        ++renders;
        rendered = imageInfoArr();
    }
};

QList<QVariantMap> imagesAt(const QList<qsizetype> &locations)
{
    QList<QVariantMap> images;
    for (const qsizetype location : locations)
        images.append({{RLBAttributedLabel::LocationKey, location}, {"fileName", QStringLiteral("微笑.png")}});
    return images;
}

QList<qsizetype> locationsOf(const QList<QVariantMap> &records)
{
    QList<qsizetype> locations;
    for (const QVariantMap &record : records)
        locations.append(record.value(RLBAttributedLabel::LocationKey).toLongLong());
    return locations;
}

// Six ideograph-wide slots a line.
void showTwoLines(RecordingLabel &label, const AttributedText &text, const QList<QVariantMap> &images)
{
    label.setFrame(QRectF(0, 0, 6 * advance() + advance() / 2, 2 * lineHeight()));
    label.setNumberOfLines(2);
    label.setText(text);
    label.setImages(images);
    label.layoutIfNeeded();
}

TEST(RLBAttributedLabelImagesTest, EveryDrawnPlaceholderGetsOneRecordInTextOrder)
{
    struct Case
    {
        const char *name;
        QString pattern; // P: a placeholder
        QList<qsizetype> locations;
        QList<qsizetype> placed;
    };
    const Case cases[] = {
        {"third line of a two-line label", QStringLiteral("P一二三四五P六七八九十P一二三"), {0, 6, 12}, {0, 6}},
        {"cut away for the token", QStringLiteral("一二三四五六七八九十甲P乙丙"), {11}, {}},
        {"records given out of order", QStringLiteral("P一P二"), {2, 0}, {0, 2}},
        {"no placeholder at the location", QStringLiteral("P一二"), {1, 0}, {0}},
        {"outside the text", QStringLiteral("P一二"), {-1, 40}, {}},
    };
    for (const Case &c : cases) {
        RecordingLabel label;
        showTwoLines(label, textWithPlaceholders(c.pattern), imagesAt(c.locations));
        EXPECT_EQ(locationsOf(label.rendered), c.placed) << c.name;
        for (const QVariantMap &record : label.rendered)
            EXPECT_EQ(record.value("fileName").toString(), QStringLiteral("微笑.png")) << c.name;
    }
}

TEST(RLBAttributedLabelImagesTest, BothRectanglesAreThePlaceholdersRoomOneFlippedAgainstTheLabel)
{
    RecordingLabel label;
    label.setTextAlignment(pf::TextAlignment::Right);
    showTwoLines(label, textWithPlaceholders(QStringLiteral("一二P")), imagesAt({2}));
    ASSERT_EQ(label.rendered.size(), 1);
    const QRectF mirror = label.rendered.first().value(RLBAttributedLabel::MirrorBoundsKey).toRectF();
    const QRectF img = label.rendered.first().value(RLBAttributedLabel::ImgBoundsKey).toRectF();
    const qreal ascent = QFontMetricsF(cjkFont()).ascent();
    EXPECT_NEAR(mirror.right(), label.bounds().width(), 0.01); // right-aligned: the last slot ends at the edge
    EXPECT_NEAR(mirror.width(), advance(), 0.01);
    EXPECT_NEAR(mirror.height(), ascent, 0.01);
    EXPECT_EQ(img.x(), mirror.x());
    EXPECT_EQ(img.size(), mirror.size());
    EXPECT_DOUBLE_EQ(img.y(), label.bounds().height() - (mirror.y() + mirror.height()));
    // The same room that hit testing finds the placeholder in.
    EXPECT_EQ(label.characterIndexAtPoint(mirror.center()), 2);
}

TEST(RLBAttributedLabelImagesTest, TheHookRunsAfterEveryLayoutPassWithTextOnly)
{
    RecordingLabel label;
    label.setFrame(QRectF(0, 0, 100, 40));
    label.layoutIfNeeded();
    EXPECT_EQ(label.renders, 0);
    label.setText(QStringLiteral("无图"));
    label.layoutIfNeeded();
    EXPECT_EQ(label.renders, 1);
    EXPECT_TRUE(label.rendered.isEmpty());
    label.setFrame(QRectF(0, 0, 120, 40));
    label.layoutIfNeeded();
    EXPECT_EQ(label.renders, 2);
    label.setText(QString());
    label.layoutIfNeeded();
    EXPECT_EQ(label.renders, 2);
    EXPECT_TRUE(label.imageInfoArr().isEmpty());
}

} // namespace
