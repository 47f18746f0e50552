#include "UICommon/Articles/JVSDArticleListCell.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Articles/JVSDSpliterLabelView.h"
#include "UICommon/Images/JVSDBorderImageView.h"

namespace {

constexpr qreal kTextX = 14.5;
constexpr qreal kTitleMaxHeight = 44;
const QRectF kImageFrame(15, 10, 62.5, 62.5);
constexpr qreal kImageGap = 9;

qreal screenWidth()
{
    return pf::Screen::main().applicationFrame().width();
}

} // namespace

JVSDArticleListCell::JVSDArticleListCell(qint64, const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_titleLabel(new pf::Label(contentView())),
      m_spliterLabel(new JVSDSpliterLabelView(QRectF(), contentView()))
{
    const qreal width = screenWidth();
    m_titleLabel->setFrame(QRectF(QPointF(kTextX, 8), titleSize(SampleTitle, width - 15)));
    m_titleLabel->setBackgroundColor(Qt::transparent);
    m_titleLabel->setNumberOfLines(2);
    m_titleLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_titleLabel->setTextColor(skinColor(SkinPalette::a));
    m_titleLabel->setFont(pf::Font::system(18));
    m_titleLabel->setText(SampleTitle);

    const QFont font = pf::Font::system(12);
    const qreal lineHeight = NSStringMySizeWithFont::mySizeWithFont(SampleSource, font).height();
    m_spliterLabel->setFrame(QRectF(kTextX, m_titleLabel->frame().height() + 10 + 8, width - 29, lineHeight));
    m_spliterLabel->setBackgroundColor(Qt::transparent);
    m_spliterLabel->setFont(font);
    m_spliterLabel->setTextColor(skinColor(SkinPalette::b));
    m_spliterLabel->setLeftText(SampleSource);
    m_spliterLabel->setSpliterText(Spliter);
    m_spliterLabel->setRightText(SampleTopic);
}

QSizeF JVSDArticleListCell::titleSize(const QString &title, qreal width)
{
    return NSStringMySizeWithFont::mySizeWithFont(title, pf::Font::system(18), QSizeF(width, kTitleMaxHeight),
                                                  NSStringMySizeWithFont::LineBreakMode::TruncateTail);
}

void JVSDArticleListCell::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
}

void JVSDArticleListCell::setSourceName(const QString &sourceName)
{
    m_sourceName = sourceName;
    m_spliterLabel->setLeftText(sourceName);
}

void JVSDArticleListCell::setTopicName(const QString &topicName)
{
    m_topicName = topicName;
    m_spliterLabel->setRightText(topicName);
}

void JVSDArticleListCell::setArticleImageId(const QString &imageId)
{
    if (!m_articleImageView) {
        m_articleImageView = new JVSDBorderImageView(kImageFrame, contentView());
        m_articleImageView->setBorderColor(QColor::fromRgbF(0.8, 0.8, 0.8));
        m_articleImageView->setBorderWidth(0.5);
        m_articleImageView->setShadowColor(Qt::transparent);
    }
    m_articleImageView->setImageId(imageId);

    const qreal x = kImageFrame.right() + kImageGap;
    QRectF title = m_titleLabel->frame();
    title.moveLeft(x);
    if (!m_titleLabel->text().isEmpty())
        title.setSize(titleSize(m_titleLabel->text(), screenWidth() - x));
    m_titleLabel->setFrame(title);
    QRectF spliter = m_spliterLabel->frame();
    spliter.moveLeft(x);
    m_spliterLabel->setFrame(spliter);
}
