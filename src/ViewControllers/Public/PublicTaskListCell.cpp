/*
 * Fills and lays out a list row with a round icon, title, message, time and unread dot, either
 * from a task or from plain values. Filling only stores the contents and asks for a layout;
 * layoutSubviews then measures the texts and places them. A swipe to the left uncovers a delete
 * button and one to the right hides it, but the button needs a title first. The row carries out
 * neither a deletion nor an icon tap itself: it emits a signal for the one and posts a
 * notification for the other.
 */
#include "ViewControllers/Public/PublicTaskListCell.h"

#include "Core/Model/JurvanPublicTask.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Control.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/SwipeGestureRecognizer.h"
#include "UICategories/NSStringSizeOfFonts.h"

#include <cmath>

namespace {

// The icon covers x 10 to 50 inside the 60 wide tap area, and the texts start where that area
// ends. The dot covers x 44 to 56, so it straddles the icon's right edge.
constexpr qreal kIconHolderWidth = 60;
constexpr qreal kIconLeft = 10;
constexpr qreal kIconSide = 40;
constexpr qreal kTextLeft = 60;
constexpr qreal kTitleTop = 15;
constexpr QSizeF kTitleBounds(200, 20);
constexpr QSizeF kMessageBounds(260, 20);
constexpr QSizeF kTimeBounds(100, 20);
constexpr qreal kMessageGap = 5;
constexpr qreal kTimeRight = 10;
constexpr QRectF kIndicatorFrame(44, 4, 12, 12);
const QColor kBackground(0xFE, 0xFE, 0xFE);
const QColor kTimeColor(0x80, 0x80, 0x80);
const QColor kDeleteColor(0xFF, 0x3B, 0x30);

pf::Label *rowLabel(const QRectF &frame, qreal fontSize, const QColor &color, pf::View *parent)
{
    auto *label = new pf::Label(frame, parent);
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(fontSize));
    label->setTextColor(color);
    return label;
}

// The text's size within the bounds on one line, in whole points.
QSizeF fittedSize(const pf::Label *label, const QSizeF &bounds)
{
    const QSizeF size = NSStringSizeOfFonts::sizeOfFonts(label->text(), label->font(), 1, bounds);
    // The bound is applied before rounding up: a measured width of 57.3 gives 58, one of 230 under
    // a bound of 200 gives 200. Rounding down could leave a label narrower than its text.
    return QSizeF(std::ceil(qMin(size.width(), bounds.width())), std::ceil(qMin(size.height(), bounds.height())));
}

} // namespace

// The label frames given here are provisional, as layoutSubviews replaces them; only the dot keeps
// its frame. m_iconView takes m_iconHolder as its parent, so the holder must stay declared before
// it in the class.
PublicTaskListCell::PublicTaskListCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_iconHolder(new pf::Control(QRectF(0, 0, kIconHolderWidth, contentView()->bounds().height()), contentView())),
      m_iconView(new pf::ImageView(m_iconHolder)),
      m_titleLabel(rowLabel(QRectF(60, 15, 200, 20), 16, skinColor(SkinPalette::a), contentView())),
      m_messageLabel(rowLabel(QRectF(60, 40, 200, 18), 12, skinColor(SkinPalette::b), contentView())),
      m_timeLabel(rowLabel(QRectF(260, 15, 50, 18), 12, kTimeColor, contentView())),
      m_indicatorView(new pf::ImageView(kIndicatorFrame, contentView())),
      m_deleteButton(new pf::Button(pf::Button::Type::Custom, this))
{
    setBackgroundColor(kBackground);
    setSelectionStyle(SelectionStyle::None);
    m_iconHolder->setBackgroundColor(Qt::transparent);
    m_iconHolder->setAutoresizingMask(pf::View::FlexibleHeight);
    // A control, not a tap recogniser: the press stays with it, so the row is not selected too.
    m_iconHolder->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { iconViewTapped(); });
    // Half of the side, 20 of 40, makes the square a circle; clipping cuts the picture to it.
    m_iconView->setCornerRadius(kIconSide / 2);
    m_iconView->setClipsToBounds(true);
    m_messageLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_timeLabel->setTextAlignment(pf::TextAlignment::Right);
    m_indicatorView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_prompt_dotLarge.png")));
    m_indicatorView->setHidden(true);

    m_deleteButton->setBackgroundColor(kDeleteColor);
    m_deleteButton->setTitleColor(Qt::white);
    m_deleteButton->titleLabel()->setFont(pf::Font::system(16));
    m_deleteButton->setHidden(true);
    // The button only announces the wish to delete. The row stays as it is, with the button still
    // showing, until a listener acts.
    m_deleteButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { emit deleteConfirmed(this); });
    auto *swipeLeft = new pf::SwipeGestureRecognizer;
    swipeLeft->setDirection(pf::SwipeGestureRecognizer::Left);
    swipeLeft->addAction([this](pf::GestureRecognizer *) { setShowsDeleteConfirmation(true); });
    addGestureRecognizer(swipeLeft);
    auto *swipeRight = new pf::SwipeGestureRecognizer;
    swipeRight->setDirection(pf::SwipeGestureRecognizer::Right);
    swipeRight->addAction([this](pf::GestureRecognizer *) { setShowsDeleteConfirmation(false); });
    addGestureRecognizer(swipeRight);
}

// A null task is stored, but the row goes on showing its former contents.
void PublicTaskListCell::setTask(const std::shared_ptr<JurvanPublicTask> &task, bool unread)
{
    m_task = task;
    if (!task)
        return;
    pf::RemoteImageSlot::Request request;
    request.url = ImageURLs::imageURLWithImageId(task->iconId, qint32(kIconSide), qint32(kIconSide));
    request.options = pf::ImageLoader::Option::RetryFailed;
    m_iconView->loadImage(request);
    m_titleLabel->setText(task->title);
    m_messageLabel->setText(task->message);
    // An invalid time gives an empty text, so that no interval is worked out from a meaningless
    // number of seconds.
    m_timeLabel->setText(task->updateTime.isValid()
                             ? UtilHelper::getArticleIntervalString(double(task->updateTime.toSecsSinceEpoch()))
                             : QString());
    m_indicatorView->setHidden(!unread);
    setNeedsLayout();
}

// Shows a row that stands for no task, so the task held before is dropped. Such a row has neither
// a time nor an unread dot.
void PublicTaskListCell::setEntry(const QString &title, const QString &message, const pf::Image &icon)
{
    m_task.reset();
    // Must come before the new icon is set: a picture still loading for the former task could
    // otherwise arrive later and replace it.
    m_iconView->cancelImageLoad();
    m_iconView->setImage(icon);
    m_titleLabel->setText(title);
    m_messageLabel->setText(message);
    m_timeLabel->setText(QString());
    m_indicatorView->setHidden(true);
    setNeedsLayout();
}

void PublicTaskListCell::setDeleteTitle(const QString &title)
{
    // The title is also the switch for deleting: an empty one closes a button already showing and
    // keeps later swipes from opening it.
    m_deleteButton->setTitle(title);
    if (title.isEmpty())
        setShowsDeleteConfirmation(false);
}

bool PublicTaskListCell::isShowingDeleteConfirmation() const
{
    // The button's own hidden flag is the only record of this state, so there is no second one to
    // keep in step.
    return !m_deleteButton->isHidden();
}

void PublicTaskListCell::setShowsDeleteConfirmation(bool shows)
{
    m_deleteButton->setHidden(!shows || m_deleteButton->currentTitle().isEmpty());
    setNeedsLayout();
}

void PublicTaskListCell::iconViewTapped()
{
    // The cell is wrapped as a QObject pointer, so observers must take that type out of the
    // variant and cast it themselves.
    pf::NotificationCenter::defaultCenter().post(kCellIconViewTappedNotification,
                                                 QVariant::fromValue(static_cast<QObject *>(this)));
}

// Runs after each change of contents, since the label sizes depend on their texts. The title has
// to be placed before the message, whose top is taken from the title's bottom: a title 20 high
// ends at 35 and puts the message at 40.
void PublicTaskListCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    m_iconHolder->setFrame(QRectF(0, 0, kIconHolderWidth, content.height()));
    m_iconView->setFrame(QRectF(kIconLeft, (content.height() - kIconSide) / 2, kIconSide, kIconSide));
    const QSizeF title = fittedSize(m_titleLabel, kTitleBounds);
    m_titleLabel->setFrame(QRectF(QPointF(kTextLeft, kTitleTop), title));
    const QSizeF message = fittedSize(m_messageLabel, kMessageBounds);
    m_messageLabel->setFrame(QRectF(QPointF(kTextLeft, m_titleLabel->frame().bottom() + kMessageGap), message));
    const QSizeF time = fittedSize(m_timeLabel, kTimeBounds);
    // Placed from the right edge: in a row 320 wide, a time 42 wide starts at 268 and leaves 10
    // free.
    m_timeLabel->setFrame(QRectF(QPointF(bounds().width() - time.width() - kTimeRight, kTitleTop), time));
    m_deleteButton->setFrame(QRectF(bounds().width() - kDeleteButtonWidth, 0, kDeleteButtonWidth, bounds().height()));
    // The button shares the right end of the row with the time, so it has to lie above its sibling
    // views to cover them and receive the tap.
    m_deleteButton->raise();
}
