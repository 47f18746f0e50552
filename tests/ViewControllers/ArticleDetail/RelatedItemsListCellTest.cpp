#include "ViewControllers/Article/ArticleDetail/RelatedItemsListCell.h"

#include "Core/Model/JurvanRelatedItem.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabelAttributes.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<JurvanRelatedItem> item(const QString &title, int actionType = 0)
{
    auto made = std::make_shared<JurvanRelatedItem>();
    made->title = title;
    made->actionType = actionType;
    made->articleId = QStringLiteral("3001");
    return made;
}

} // namespace

TEST(RelatedItemsListCell, LongTitlesAreCutTo31CharactersAndAnEllipsis)
{
    const struct {
        int length;
        QString expected;
    } cases[] = {
        {30, QString(30, QChar(u'云')) + QLatin1Char(' ')},
        {31, QString(31, QChar(u'云')) + QStringLiteral("…")},
        {40, QString(31, QChar(u'云')) + QStringLiteral("…")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RelatedItemsListCell::attributedTextForTitle(QString(c.length, QChar(u'云')), 0).string(), c.expected)
            << c.length;
}

TEST(RelatedItemsListCell, AnImageSetEndsWithARedTag)
{
    const AttributedText text = RelatedItemsListCell::attributedTextForTitle(QStringLiteral("老街新貌"), 1);
    EXPECT_EQ(text.string(), QStringLiteral("老街新貌 图集"));
    EXPECT_EQ(text.attributeAt(kRLBBackgroundFillColorAttributeName, 5).value<QColor>(), QColor(231, 76, 60));
    EXPECT_EQ(text.attributeAt(AttributedText::ForegroundColorAttribute, 6).value<QColor>(), QColor(Qt::white));
    EXPECT_FALSE(text.attributeAt(kRLBBackgroundFillColorAttributeName, 3).isValid());
    EXPECT_EQ(text.attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>(), QColor(17, 17, 17));
}

TEST(RelatedItemsListCell, MeasuresItsRowAndIgnoresUntitledOrEqualItems)
{
    EXPECT_EQ(RelatedItemsListCell::heightForRelatedItem(*item(QString())), 0);
    EXPECT_DOUBLE_EQ(RelatedItemsListCell::titleWidth(), 272);
    const qreal oneLine = RelatedItemsListCell::heightForRelatedItem(*item(QStringLiteral("短标题")));
    const qreal twoLines = RelatedItemsListCell::heightForRelatedItem(*item(QString(40, QChar(u'溪'))));
    EXPECT_GT(oneLine, 20);
    EXPECT_GT(twoLines, oneLine);

    RelatedItemsListCell cell(QStringLiteral("related"));
    cell.setRelatedItem(item(QString()));
    EXPECT_EQ(cell.relatedItem(), nullptr);
    auto first = item(QStringLiteral("短标题"));
    cell.setRelatedItem(first);
    EXPECT_EQ(cell.titleLabel()->frame().topLeft(), QPointF(33, 10));
    cell.setRelatedItem(item(QStringLiteral("短标题")));
    EXPECT_EQ(cell.relatedItem(), first) << "an equal item is not shown again";
}
