/*
 * Measures and lays out the header from one description of its state: content() wraps the live
 * views in measuring functions, sizeFor adds them up to a height and framesFor turns them into
 * frames. Those two must use the same gaps in the same order. setUser fills the parts first and
 * then asks for a new size and a layout. The two buttons change their look through small setters
 * and pass their taps to the delegate. Earned points run as a chain: the label floats up, the
 * button takes the new total, and a timer fades the label out.
 */
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderView.h"

#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanUserScore.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICategories/UIViewExtensions.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/UserHome/UserHomeCheckinRules.h"

#include <QBrush>
#include <QPainter>

#include <limits>

namespace {

constexpr qreal kInsetTopBottom = 10;
constexpr qreal kInsetSideWithAccessory = 31;
constexpr qreal kInsetSide = 10;
constexpr qreal kLinesTop = 8;
constexpr qreal kDescriptionTop = 6;
constexpr qreal kButtonsSide = 34;
constexpr QSizeF kAccessorySize(11, 17);
constexpr qreal kAccessoryRight = 26;
constexpr double kFloatDuration = 0.3;
const QColor kCheckinColor(243, 101, 63);
const QColor kCheckedInColor(242, 87, 45);
const QColor kCreditColor(23, 132, 253);
const QString kBackgroundImageName = QStringLiteral("background_user_home_header");

// The button comes back without a parent; the constructor hands it to the buttons row. The radius
// of half the height, 12.5 for a 25-point button, makes the ends fully round.
pf::Button *makeRoundButton()
{
    auto *button = new pf::Button;
    button->titleLabel()->setFont(pf::Font::system(14));
    button->setBorderWidth(1);
    button->setCornerRadius(JurvanUserHomeTableHeaderView::kButtonSize.height() / 2);
    button->setClipsToBounds(true);
    return button;
}

// An unchanged frame is left alone, so repeated layouts cost nothing here. The radius follows the
// height, so the ends stay round if the button is given another size.
void placeButton(pf::Button *button, const QRectF &frame)
{
    if (button->frame() == frame)
        return;
    button->setFrame(frame);
    button->setCornerRadius(frame.height() / 2);
    button->setClipsToBounds(true);
}

} // namespace

QMarginsF JurvanUserHomeTableHeaderView::contentInsetFor(bool accessoryShown)
{
    const qreal side = accessoryShown ? kInsetSideWithAccessory : kInsetSide;
    return QMarginsF(side, kInsetTopBottom, side, kInsetTopBottom);
}

QSizeF JurvanUserHomeTableHeaderView::sizeFor(qreal screenWidth, const Content &content)
{
    const QMarginsF inset = contentInsetFor(content.accessoryShown);
    const qreal width = screenWidth - inset.left() - inset.right();
    qreal height = inset.top() + kAvatarSide;
    if (const qreal cells = content.cells(width).height(); cells > 0)
        height += kLinesTop + cells;
    if (const qreal description = content.description(width).height(); description > 0)
        height += kDescriptionTop + description;
    if (content.hasButtons)
        height += kButtonsTop + kButtonSize.height();
    return QSizeF(screenWidth, height + inset.bottom());
}

JurvanUserHomeTableHeaderView::Frames JurvanUserHomeTableHeaderView::framesFor(const QSizeF &bounds, const Content &content)
{
    Frames frames;
    if (content.accessoryShown)
        frames.accessory = accessoryFrameFor(bounds, bounds.height() / 2);
    frames.content = QRectF(QPointF(), bounds).marginsRemoved(contentInsetFor(content.accessoryShown));
    const qreal width = frames.content.width();
    frames.avatar = QRectF((width - kAvatarSide) / 2, 0, kAvatarSide, kAvatarSide);
    qreal y = kAvatarSide;
    if (const QSizeF cells = content.cells(width); cells.height() > 0) {
        frames.cells = QRectF(QPointF((width - cells.width()) / 2, y + kLinesTop), cells);
        y = frames.cells.bottom();
    }
    if (const QSizeF description = content.description(width); description.height() > 0) {
        frames.text = QRectF(QPointF((width - description.width()) / 2, y + kDescriptionTop), description);
        y = frames.text.bottom();
    }
    // With a content width of 258 the row is 258 - 68 = 190 wide, which holds two 90-point buttons
    // with 10 between them.
    if (content.hasButtons)
        frames.buttons = QRectF(kButtonsSide, y + kButtonsTop, width - 2 * kButtonsSide, kButtonSize.height());
    return frames;
}

QRectF JurvanUserHomeTableHeaderView::accessoryFrameFor(const QSizeF &bounds, qreal centreY)
{
    // kAccessoryRight is the distance from the header's right edge to the mark's left edge, not
    // its right one: in a 320-point header the 11-point mark spans x 294 to 305.
    return QRectF(QPointF(bounds.width() - kAccessoryRight, centreY - kAccessorySize.height() / 2), kAccessorySize);
}

void JurvanUserHomeTableHeaderView::moveFadeInView(pf::View *view, const QRectF &fromRect, const QRectF &toRect,
                                                   const std::function<void()> &completion)
{
    // Both rectangles are in the coordinates of the view's parent. The start frame and the zero
    // alpha are set before the view is unhidden, so a view used earlier does not show at its old
    // place first.
    view->setFrame(fromRect);
    view->setAlpha(0);
    view->setHidden(false);
    pf::ViewAnimation::animate(
        kFloatDuration,
        [view, toRect] {
            view->setFrame(toRect);
            view->setAlpha(1);
        },
        [completion](bool finished) {
            if (finished && completion)
                completion();
        });
}

JurvanUserHomeTableHeaderView::JurvanUserHomeTableHeaderView(QWidget *parent)
    : pf::View(QRectF(), parent),
      m_contentView(new pf::View),
      m_imageView(new pf::ImageView),
      m_accessoryImageView(new pf::ImageView),
      m_cellsView(new JurvanUserHomeTableHeaderViewCellsView),
      m_textLabel(new pf::Label),
      m_buttonsWrapperView(new pf::View),
      m_checkinButton(makeRoundButton()),
      m_creditButton(makeRoundButton()),
      m_animateCreditLabel(new pf::Label),
      m_creditHideTimer(new pf::Timer(this))
{
    const pf::Image background = UIImageThemes::imageWithCurrentThemeNamed(kBackgroundImageName);
    m_backgroundPattern = background.bitmap();
    // The bitmap carries the image's scale as its device pixel ratio, so that the brush in draw()
    // can tell its size in points from its size in pixels.
    m_backgroundPattern.setDevicePixelRatio(background.scale());
    setClipsToBounds(true);
    auto &skins = JurvanSDSkinManager::sharedInstance();
    m_accessoryImageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_accessory_disclosure_indicator_dark")));
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setCornerRadius(kAvatarSide / 2);
    m_imageView->setClipsToBounds(true);
    m_cellsView->setBackgroundColor(QColor());
    m_cellsView->setCellsAlignment(JurvanUserHomeTableHeaderViewCellsView::Alignment::Center);
    m_textLabel->setFont(pf::Font::system(12));
    m_textLabel->setTextColor(skins.getSkinColor(SkinPalette::a));
    m_textLabel->setNumberOfLines(2);
    m_textLabel->setTextAlignment(pf::TextAlignment::Center);
    m_buttonsWrapperView->setClipsToBounds(true);
    // Undoes the one-point border from makeRoundButton: the points button is a plain filled shape,
    // while the sign-in button needs the border for its signed-in look.
    m_creditButton->setBorderWidth(0);
    m_creditButton->setBackgroundColor(kCreditColor);
    m_creditButton->setTitleColor(Qt::white);
    m_animateCreditLabel->setFont(pf::Font::boldSystem(14));
    m_animateCreditLabel->setTextColor(kCreditColor);
    m_animateCreditLabel->setBackgroundColor(QColor());
    m_animateCreditLabel->setTextAlignment(pf::TextAlignment::Center);
    m_animateCreditLabel->setHidden(true);

    addSubview(m_accessoryImageView);
    addSubview(m_contentView);
    // Added to the header itself and after the content, so it lies over the buttons. Inside the
    // buttons row it would be cut off, as that row clips and is only one button high, while the
    // label rises a full button height.
    addSubview(m_animateCreditLabel);
    for (pf::View *part : std::initializer_list<pf::View *>{m_imageView, m_cellsView, m_textLabel, m_buttonsWrapperView})
        m_contentView->addSubview(part);
    m_buttonsWrapperView->addSubview(m_checkinButton);
    m_buttonsWrapperView->addSubview(m_creditButton);
    m_checkinButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { checkinButtonTapped(); });
    m_creditButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { creditButtonTapped(); });
    setCheckinButtonWithCheckedin(false);
    setCreditButtonToNormal();
}

JurvanUserHomeTableHeaderView::~JurvanUserHomeTableHeaderView() = default;

pf::Label *JurvanUserHomeTableHeaderView::levelTextLabel() const
{
    return m_cellsView->cell(JurvanUserHomeTableHeaderViewCell::Kind::Level)->textLabel();
}

bool JurvanUserHomeTableHeaderView::buttonsHidden() const
{
    return m_buttonsWrapperView->isHidden();
}

void JurvanUserHomeTableHeaderView::setButtonsHidden(bool hidden)
{
    m_buttonsWrapperView->setHidden(hidden);
}

int JurvanUserHomeTableHeaderView::accessoryType() const
{
    return m_accessoryImageView->isHidden() ? 0 : 1;
}

void JurvanUserHomeTableHeaderView::setAccessoryType(int type)
{
    m_accessoryImageView->setHidden(type == 0);
}

void JurvanUserHomeTableHeaderView::setUser(const std::shared_ptr<JurvanUser> &user,
                                            const std::shared_ptr<JurvanUserScore> &userScore,
                                            const QString &levelHintText)
{
    m_user = user;
    m_userScore = userScore;
    UIImageViewExtensions::setImage(m_imageView, user ? user->userAvatar : QString(), 0, 0);
    m_textLabel->setText(user ? user->desc : QString());
    m_cellsView->setUser(user, userScore, levelHintText);
    // A missing score and one below 1 both give the plain title without a number, so the cast to
    // unsigned only meets positive values.
    if (userScore && userScore->score >= 1)
        setCreditTotal(quint64(userScore->score), 0, false);
    else
        setCreditButtonToNormal();
    setCheckinButtonWithCheckedin(userScore && UserHomeCheckinRules::signedInToday(userScore->lastSignedDate, pf::Clock::now()));
    // Comes after all the texts are set, because the size is measured from what the views hold
    // now. The layout is asked for separately: a new user may give the same height and still need
    // other widths for the lines and the description.
    sizeToFit();
    setNeedsLayout();
}

void JurvanUserHomeTableHeaderView::setUser(const std::shared_ptr<JurvanUser> &user, const QString &levelHintText)
{
    setUser(user, user ? user->score : nullptr, levelHintText);
}

void JurvanUserHomeTableHeaderView::setCheckinButtonWithCheckedin(bool checkedIn)
{
    setCheckinState(checkedIn ? CheckinState::SignedIn : CheckinState::NotSignedIn);
}

void JurvanUserHomeTableHeaderView::setCheckinButtonToLoading()
{
    setCheckinState(CheckinState::SigningIn);
}

// The one place that sets the state, so m_checkinState and the button's look change together.
// Signed in is an outline with no fill, as an invalid QColor stands for no background; in the
// other two looks the border has the fill's colour and does not stand out.
void JurvanUserHomeTableHeaderView::setCheckinState(CheckinState state)
{
    struct Look {
        QString title;
        QColor background;
        QColor border;
        QColor titleColor;
    };
    m_checkinState = state;
    const QColor loading = JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::c);
    const Look look = state == CheckinState::SignedIn  ? Look{QStringLiteral("今日已签到"), QColor(), kCheckedInColor, kCheckedInColor}
                      : state == CheckinState::SigningIn ? Look{QStringLiteral("签到中…"), loading, loading, Qt::white}
                                                         : Look{QStringLiteral("签到"), kCheckinColor, kCheckinColor, Qt::white};
    m_checkinButton->setTitle(look.title);
    m_checkinButton->setBackgroundColor(look.background);
    m_checkinButton->setBorderColor(look.border);
    m_checkinButton->setTitleColor(look.titleColor);
}

void JurvanUserHomeTableHeaderView::setCreditButtonToNormal()
{
    m_creditButton->setTitle(QStringLiteral("积分"));
}

void JurvanUserHomeTableHeaderView::showCreditTitle(quint64 total)
{
    m_creditButton->setTitle(QStringLiteral("%1 积分").arg(total));
}

// With a total of 120 and a difference of 5, "+5" rises 25 points in 0.3 s while the button keeps
// its old title. Then the title becomes the total of 120, and 2 s later the label fades. Without
// animation only the title changes.
void JurvanUserHomeTableHeaderView::setCreditTotal(quint64 total, quint64 difference, bool animated)
{
    if (!animated) {
        showCreditTitle(total);
        return;
    }
    // A hide still pending from an earlier float would otherwise take the label away in the middle
    // of this one.
    m_creditHideTimer->stop();
    // The float starts from where the button is shown, also when a new fill has not been laid out.
    layoutIfNeeded();
    // The button's frame is in the coordinates of the buttons row, but the label is a child of the
    // header, so the rectangle has to be converted.
    const QRectF from = m_buttonsWrapperView->convertRectTo(m_creditButton->frame(), this);
    m_animateCreditLabel->setText(QStringLiteral("+%1").arg(difference));
    // The completion can come after the header is gone, hence the guarded pointer. An interrupted
    // float does not run it, so neither the title nor the hide timer is touched by that float.
    moveFadeInView(m_animateCreditLabel, from, from.translated(0, -from.height()), [guard = QPointer(this), total] {
        if (!guard)
            return;
        guard->showCreditTitle(total);
        // The header owns the timer, so a gone header's fade never fires.
        guard->m_creditHideTimer->start(std::chrono::milliseconds(kCreditHideDelayMs), false, [header = guard.data()] {
            UIViewExtensions::setHidden(header->m_animateCreditLabel, true, true);
        });
    });
}

// A tap changes nothing in the header by itself; the delegate must set the loading or signed-in
// look. Without a delegate the tap is dropped.
void JurvanUserHomeTableHeaderView::checkinButtonTapped()
{
    if (auto *delegate = m_delegate.get())
        delegate->headerViewDidTapCheckinButton(this);
}

void JurvanUserHomeTableHeaderView::creditButtonTapped()
{
    if (auto *delegate = m_delegate.get())
        delegate->headerViewDidTapCreditButton(this);
}

QMarginsF JurvanUserHomeTableHeaderView::contentInset() const
{
    return contentInsetFor(accessoryType() == 1);
}

JurvanUserHomeTableHeaderView::Content JurvanUserHomeTableHeaderView::content() const
{
    Content content;
    content.accessoryShown = accessoryType() == 1;
    content.hasButtons = hasButtons();
    // The measuring functions hold this header and read its views when called, not when created,
    // so a Content must not outlive the header.
    content.cells = [this](qreal width) { return m_cellsView->sizeThatFits(QSizeF(width, 0)); };
    content.description = [this](qreal width) {
        if (m_textLabel->text().isEmpty())
            return QSizeF(0, 0);
        // The unlimited height leaves the label's two-line limit as the only bound. Rounding up
        // keeps a fractional size from giving a frame too small for the text.
        return PointRounding::up(m_textLabel->sizeThatFits(QSizeF(width, std::numeric_limits<qreal>::max())));
    };
    return content;
}

// Ignores the offered size: the width is the screen's and the height follows from the content.
// layoutSubviews works from the actual bounds instead, so the parts fill the header exactly only
// when it has the size measured here.
QSizeF JurvanUserHomeTableHeaderView::sizeThatFits(const QSizeF &) const
{
    if (!m_user)
        return QSizeF(0, 0);
    return sizeFor(pf::Screen::main().applicationFrame().width(), content());
}

void JurvanUserHomeTableHeaderView::layoutSubviews()
{
    applyFrames(framesFor(bounds().size(), content()));
}

// Parts that framesFor left out get an empty frame here, which also clears the place they had for
// an earlier user.
void JurvanUserHomeTableHeaderView::applyFrames(const Frames &frames)
{
    m_accessoryImageView->setFrame(frames.accessory);
    m_contentView->setFrame(frames.content);
    m_imageView->setFrame(frames.avatar);
    m_cellsView->setFrame(frames.cells);
    m_textLabel->setFrame(frames.text);
    m_buttonsWrapperView->setFrame(frames.buttons);
    placeButton(m_checkinButton, QRectF(QPointF(), kButtonSize));
    // Flush with the row's right end: in a row 190 wide it starts at x 100. With no buttons the
    // row is 0 wide and this gives -90, which is not seen because the row is hidden.
    placeButton(m_creditButton, QRectF(QPointF(frames.buttons.width() - kButtonSize.width(), 0), kButtonSize));
}

// Uses the picture loaded once in the constructor, so drawing needs no theme lookup. A null
// picture leaves the header's background unpainted here.
void JurvanUserHomeTableHeaderView::draw(QPainter &painter)
{
    // The pattern colour: the picture repeated from the header's corner.
    if (!m_backgroundPattern.isNull())
        painter.fillRect(bounds(), QBrush(m_backgroundPattern));
}
