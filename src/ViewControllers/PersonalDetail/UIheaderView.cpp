#include "ViewControllers/PersonalDetail/UIheaderView.h"

#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Labels/JurvanTagLabel.h"

#include <algorithm>
#include <cmath>

namespace {

// Room the one-line layout keeps besides the three texts: the badge's gap and both margins.
constexpr qreal kOneLineSlack = 5 + 10 + 10;

QSizeF fitted(const pf::View *label)
{
    const QSizeF size = label->sizeThatFits(QSizeF());
    return {std::ceil(size.width()), std::ceil(size.height())};
}

} // namespace

UIheaderView::UIheaderView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_nameLabel(new pf::Label(this)), m_tagLabel(new JurvanTagLabel({}, this)),
      m_timeLabel(new pf::Label(this))
{
    m_nameLabel->setBackgroundColor(Qt::transparent);
    m_nameLabel->setFont(pf::Font::boldSystem(15));
    m_nameLabel->setNumberOfLines(1);
    m_nameLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_nameLabel->setTextColor(QColor(23, 132, 253));
    m_timeLabel->setBackgroundColor(Qt::transparent);
    m_timeLabel->setTextColor(QColor(204, 204, 204));
    m_timeLabel->setFont(pf::Font::system(12));
    m_timeLabel->setNumberOfLines(1);
    m_timeLabel->setText(QStringLiteral("44分钟前"));
}

void UIheaderView::setNewMessage(const JurvanNewMessage &message)
{
    m_nameLabel->setText(message.user ? message.user->userName : QString());
    m_tagLabel->setText(QStringLiteral("Lv.%1").arg(message.user ? message.user->level : 0));
    m_timeLabel->setText(UtilHelper::getArticleIntervalString(message.time.value_or(0)));
    setNeedsLayout();
}

void UIheaderView::layoutSubviews()
{
    const qreal width = bounds().width();
    const QSizeF time = fitted(m_timeLabel);
    const QSizeF tag = fitted(m_tagLabel);
    const QSizeF name = fitted(m_nameLabel);
    m_timeLabel->setFrame(QRectF(QPointF(width - time.width(), kLabelTop), time));
    if (tag.width() + name.width() + kOneLineSlack + time.width() <= width) {
        m_nameLabel->setFrame(QRectF(QPointF(0, 0), name));
        m_tagLabel->setFrame(QRectF(QPointF(m_nameLabel->frame().right() + kTagGap, kLabelTop), tag));
        return;
    }
    m_tagLabel->setFrame(
        QRectF(QPointF(m_timeLabel->frame().left() - kTagGap - tag.width(), kLabelTop), tag));
    m_nameLabel->setFrame(QRectF(0, 0, std::max<qreal>(0, m_tagLabel->frame().left() - kTagGap), name.height()));
}
