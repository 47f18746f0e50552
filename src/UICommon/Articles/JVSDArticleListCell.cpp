#include "UICommon/Articles/JVSDArticleListCell.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Articles/JVSDSpliterLabelView.h"
#include "UICommon/Images/JVSDBorderImageView.h"

#include <algorithm>

namespace {

constexpr qreal kTextX = 14.5;
constexpr qreal kTitleGap = 10;
const QRectF kImageFrame(15, 10, 62.5, 62.5);
constexpr qreal kImageGap = 9;

qreal screenWidth()
{
    return pf::Screen::main().applicationFrame().width();
}

} // namespace

JVSDArticleListCell::JVSDArticleListCell(qint64, const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_titleLabel(new pf::Label(contentView())),
      m_spliterLabel(new JVSDSpliterLabelView(QRectF(), contentView())), m_titleWidth(screenWidth() - 15)
{
    m_titleLabel->setBackgroundColor(Qt::transparent);
    m_titleLabel->setNumberOfLines(2);
    m_titleLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_titleLabel->setTextColor(skinColor(SkinPalette::a));
    m_titleLabel->setFont(pf::Font::system(18));
    m_titleLabel->setText(SampleTitle);

    const QFont font = pf::Font::system(12);
    const qreal lineHeight = NSStringMySizeWithFont::mySizeWithFont(SampleSource, font).height();
    m_spliterLabel->setFrame(QRectF(kTextX, 0, screenWidth() - 29, lineHeight));
    m_spliterLabel->setBackgroundColor(Qt::transparent);
    m_spliterLabel->setFont(font);
    m_spliterLabel->setTextColor(skinColor(SkinPalette::b));
    m_spliterLabel->setLeftText(SampleSource);
    m_spliterLabel->setSpliterText(Spliter);
    m_spliterLabel->setRightText(SampleTopic);
    layoutTexts();
}

// The title wraps to at most two lines of its font (whatever that font's line height), and the
// title with the source line under it stands in the middle of the row: one line or two, no row
// has a gap of its own under the source line.
QSizeF JVSDArticleListCell::titleSize(const QString &title, qreal width)
{
    const QFont font = pf::Font::system(18);
    const qreal line = NSStringMySizeWithFont::mySizeWithFont(SampleSource, font, QSizeF(width, kHeight)).height();
    return NSStringMySizeWithFont::mySizeWithFont(title, font, QSizeF(width, 2 * line + 1));
}

void JVSDArticleListCell::layoutTexts()
{
    const QSizeF title = titleSize(m_titleLabel->text(), m_titleWidth);
    const qreal spliterHeight = m_spliterLabel->frame().height();
    const qreal top = std::max<qreal>(0, (kHeight - title.height() - kTitleGap - spliterHeight) / 2);
    const qreal x = m_articleImageView ? kImageFrame.right() + kImageGap : kTextX;
    m_titleLabel->setFrame(QRectF(QPointF(x, top), title));
    QRectF spliter = m_spliterLabel->frame();
    spliter.moveTopLeft(QPointF(x, top + title.height() + kTitleGap));
    m_spliterLabel->setFrame(spliter);
}

void JVSDArticleListCell::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
    layoutTexts();
}

void JVSDArticleListCell::setSourceName(const QString &sourceName)
{
    m_sourceName = sourceName;
    restoreMetaWidth();
    m_spliterLabel->setLeftText(sourceName);
}

void JVSDArticleListCell::setTopicName(const QString &topicName)
{
    m_topicName = topicName;
    restoreMetaWidth();
    m_spliterLabel->setRightText(topicName);
}

// A lone topic narrows the source line to its own width; the next article of a reused row gets
// the whole width back, so that its source and topic are not cut.
void JVSDArticleListCell::restoreMetaWidth()
{
    QRectF meta = m_spliterLabel->frame();
    meta.setWidth(screenWidth() - 29);
    m_spliterLabel->setFrame(meta);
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
    m_titleWidth = screenWidth() - (kImageFrame.right() + kImageGap);
    layoutTexts();
}
