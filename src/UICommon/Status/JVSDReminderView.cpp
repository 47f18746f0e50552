#include "UICommon/Status/JVSDReminderView.h"

#include "Core/Model/JurvanPostRemind.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"

#include <cmath>

JVSDReminderView::JVSDReminderView(const QVariantMap &userInfo, QWidget *parent)
    : pf::View(QRectF(0, 0, Width, Height), parent),
      m_textLabel(new pf::Label(QRectF(0, 0, Width - ArrowWidth, Height), this))
{
    setBackgroundColor(QColor(0, 0, 0, int(255 * 0.7)));
    auto *arrow = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_triangle_reminderView.png")), this);
    arrow->setFrame(QRectF(Width - ArrowWidth, 0, ArrowWidth, Height));
    arrow->setContentMode(pf::ImageView::ContentMode::Center);
    m_textLabel->setTextAlignment(pf::TextAlignment::Center);
    m_textLabel->setTextColor(Qt::white);
    m_textLabel->setFont(pf::Font::system(14));
    m_textLabel->setNumberOfLines(1);
    m_textLabel->setAdjustsFontSizeToFitWidth(true);
    setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { textLabelTapped(); });
    addGestureRecognizer(tap);
    const bool counted = !userInfo.isEmpty();
    m_textLabel->setText(textWithLikesCount(counted ? countIn(userInfo, LikesCountUserInfoKey) : 0.0,
                                            counted ? countIn(userInfo, CommentsCountUserInfoKey) : 0.0));
}

std::optional<double> JVSDReminderView::countIn(const QVariantMap &userInfo, const QString &key)
{
    const QVariant value = userInfo.value(key);
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return value.isValid() && isNumber ? std::optional<double>(number) : std::nullopt;
}

JVSDReminderView *JVSDReminderView::withRemind(const std::shared_ptr<JurvanPostRemind> &remind, QWidget *parent)
{
    if (!remind)
        return nullptr;
    const qint64 likes = qint64(remind->remindLikes.value_or(0));
    const qint64 comments = qint64(remind->remindComments.value_or(0)) + qint64(remind->remindReplies.value_or(0));
    if (likes == 0 && comments == 0)
        return nullptr;
    QVariantMap userInfo;
    if (likes != 0)
        userInfo.insert(LikesCountUserInfoKey, *remind->remindLikes);
    if (comments != 0)
        userInfo.insert(CommentsCountUserInfoKey, double(comments));
    return new JVSDReminderView(userInfo, parent);
}

QString JVSDReminderView::countStringWithNumber(double number)
{
    return std::trunc(number) == number ? QString::number(qint64(number)) : QString::number(number);
}

QString JVSDReminderView::textWithLikesCount(const std::optional<double> &likes, const std::optional<double> &comments)
{
    QString text;
    if (likes)
        text += QStringLiteral("%1 个新喜欢").arg(countStringWithNumber(*likes));
    if (comments)
        text += (likes ? QStringLiteral(",  %1 个新评论") : QStringLiteral("%1 个新评论")).arg(countStringWithNumber(*comments));
    return text;
}

void JVSDReminderView::showInView(pf::View *host)
{
    if (!host)
        return;
    for (pf::View *subview : host->subviews()) {
        if (qobject_cast<JVSDReminderView *>(subview))
            return;
    }
    setHidden(true);
    host->addSubview(this);
    moveInAnimateWithStartPoint(QPointF(host->frame().width(), TopOffset));
}

void JVSDReminderView::moveInAnimateWithStartPoint(const QPointF &startPoint)
{
    m_startPoint = startPoint;
    setFrame(QRectF(startPoint, bounds().size()));
    setHidden(false);
    pf::ViewAnimation::animate(SlideDuration, [this, startPoint] {
        setFrame(QRectF(QPointF(startPoint.x() - bounds().width(), startPoint.y()), bounds().size()));
    });
}

void JVSDReminderView::moveOutAnimate()
{
    setFrame(QRectF(QPointF(m_startPoint.x() - bounds().width(), m_startPoint.y()), bounds().size()));
    setHidden(false);
    QPointer<JVSDReminderView> self(this);
    pf::ViewAnimation::animate(
        SlideDuration, [this] { setFrame(QRectF(m_startPoint, bounds().size())); },
        [self](bool finished) {
            if (!self || !finished)
                return;
            self->removeFromSuperview();
            self->deleteLater();
        });
}

void JVSDReminderView::textLabelTapped()
{
    if (m_delegate)
        m_delegate->reminderDidSelect(this);
    moveOutAnimate();
}
