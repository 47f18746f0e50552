#include "ViewControllers/Public/PublicMessageCell.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Community/JurvanSDLibraryPublics.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/LongPressGestureRecognizer.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/NSStringSizeOfFonts.h"
#include "UICommon/Popover/JurvanPopoverView.h"
#include "UICommon/Voice/AudioMessageView.h"
#include "UIUtils/Images/JVSDUtilitiesAvatars.h"
#include "ViewControllers/Public/ChatMessageView.h"
#include "ViewControllers/Public/PublicMessageCellNotifications.h"

#include <QtMath>

#include <algorithm>
#include <limits>

namespace {

constexpr int SentDirection = 0;
constexpr int ReceivedDirection = 1;
constexpr int NoticeDirection = 2;
constexpr int TextType = 0;
constexpr int VoiceType = 2;

constexpr qreal TopWithoutSeparator = 10;
constexpr qreal TopWithSeparator = 35;
constexpr qreal AvatarSide = 35;
constexpr qreal SentAvatarX = 270;
constexpr qreal ReceivedAvatarX = 15;
constexpr qreal ReceivedBubbleX = 60;
constexpr qreal SentBubbleRight = 260;
constexpr qreal RetrySide = 23;
constexpr qreal RetryGap = 10;
constexpr qreal RetryDrop = 5;
constexpr qreal NameWidth = 245;
constexpr qreal NameGap = 5;
constexpr qreal SeparatorX = 75;
constexpr qreal SeparatorBand = 40;
constexpr qreal RuleGap = 3;
constexpr qreal RuleRightMargin = 15;
constexpr QRectF LeftRule(-58, 6, 55, 2); // from the separator label's origin
constexpr qreal RuleHeight = 2;
constexpr qreal NoticeTextWidth = 230;
constexpr qreal NoticeBoxX = 35;
constexpr qreal NoticeBoxWidth = 250;
constexpr qreal NoticeInset = 10;
constexpr qreal MenuWidth = 90;

constexpr qreal VoiceRowHeight = 56;
constexpr qreal BubbleRowExtra = 15;
constexpr qreal SeparatorRowExtra = 25;
constexpr qreal NameRowExtra = 20;
constexpr qreal NoticeRowExtra = 35;

int numberOf(const std::optional<double> &value)
{
    return value ? JsonNumber::toInt32(*value) : 0;
}

QFont noticeFont()
{
    return pf::Font::system(12);
}

const pf::DateFormatter &separatorFormatter()
{
    static const pf::DateFormatter formatter(PublicMessageCell::SeparatorDatePattern);
    return formatter;
}

// The screen's outermost view, where a menu shows above every row.
pf::View *menuHost(pf::View *view)
{
    while (view->superview())
        view = view->superview();
    return view;
}

QStringList menuItemTitles(const QList<MyMenuItem> &items)
{
    QStringList titles;
    for (const MyMenuItem &item : items)
        titles.append(item.title);
    return titles;
}

// The archive's screenful adds up these heights from the start.
const bool heightMeasureRegistered = [] {
    JurvanSDLibraryPublics::setMessageHeightMeasure(
        [](const JurvanPublic &message) { return PublicMessageCell::heightForPublicMessage(message); });
    return true;
}();

} // namespace

PublicMessageCell::PublicMessageCell(int direction, const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_direction(direction)
{
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(SelectionStyle::None);
    if (m_direction == NoticeDirection) {
        buildNotice();
        return;
    }
    buildBubbles();
    buildSeparator();
}

PublicMessageCell::~PublicMessageCell()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    JurvanPopoverView *menu = m_menu;
    m_menu.clear();
    delete menu;
}

void PublicMessageCell::buildNotice()
{
    m_labelBack = new pf::View(contentView());
    m_labelBack->setBackgroundColor(skinColor(SkinPalette::c));
    m_labelBack->setCornerRadius(2);
    m_messageLabel = new pf::Label(m_labelBack);
    m_messageLabel->setBackgroundColor(skinColor(SkinPalette::c));
    m_messageLabel->setFont(noticeFont());
    m_messageLabel->setTextColor(Qt::white);
    m_messageLabel->setTextAlignment(pf::TextAlignment::Center);
    m_messageLabel->setLineBreakMode(pf::LineBreakMode::WordWrap);
    m_messageLabel->setNumberOfLines(0);
}

void PublicMessageCell::buildBubbles()
{
    pf::View *content = contentView();
    m_avatarHolder = new pf::View(content);
    m_avatarHolder->setBackgroundColor(skinColor(SkinPalette::k));
    m_userAvatar = new pf::ImageView(m_avatarHolder);
    m_userAvatar->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_messageView = new ChatMessageView(m_direction, content);
    const qreal voiceX = m_direction == ReceivedDirection ? 60 : 160;
    m_audioView = new AudioMessageView(QRectF(voiceX, 10, 100, 41), content);

    if (m_direction == ReceivedDirection) {
        m_userAvatar->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("Icon")));
        m_userAvatar->setUserInteractionEnabled(true);
        auto *tap = new pf::TapGestureRecognizer(m_userAvatar);
        tap->addAction([this](pf::GestureRecognizer *) { userAvatarTapped(); });
        m_userAvatar->addGestureRecognizer(tap);
        m_nameLabel = new pf::Label(QRectF(60, 0, NameWidth, 15), content);
        m_nameLabel->setTextColor(skinColor(SkinPalette::b));
        m_nameLabel->setFont(pf::Font::boldSystem(11));
        m_nameLabel->setBackgroundColor(Qt::transparent);
        m_nameLabel->setHidden(true);
        m_nameLabel->setNumberOfLines(1);
        m_nameLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    } else {
        showCurrentUserAvatar();
        m_reUploadImageView = new pf::ImageView(
            UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_public_retry.png")), content);
        m_reUploadImageView->setFrame(QRectF(0, 0, RetrySide, RetrySide));
        m_reUploadImageView->setHidden(true);
        m_reUploadImageView->setUserInteractionEnabled(true);
        auto *tap = new pf::TapGestureRecognizer(m_reUploadImageView);
        tap->addAction([this](pf::GestureRecognizer *) { retryTapped(); });
        m_reUploadImageView->addGestureRecognizer(tap);
    }

    for (pf::View *bubble : {static_cast<pf::View *>(m_audioView), static_cast<pf::View *>(m_messageView)}) {
        auto *press = new pf::LongPressGestureRecognizer(bubble);
        press->addAction([this, bubble](pf::GestureRecognizer *recognizer) {
            if (recognizer->state() == pf::GestureRecognizer::State::Began)
                longPress(bubble, recognizer->locationInView(this));
        });
        bubble->addGestureRecognizer(press);
    }
}

void PublicMessageCell::buildSeparator()
{
    m_separatorLabel = new pf::Label(contentView());
    m_separatorLabel->setBackgroundColor(Qt::transparent);
    m_separatorLabel->setTextAlignment(pf::TextAlignment::Left);
    m_separatorLabel->setTextColor(QColor::fromRgbF(0.8f, 0.8f, 0.8f));
    m_separatorLabel->setFont(pf::Font::system(10));
    m_separatorLabel->setHidden(true);
    // Beside the label, not inside it: a view here cannot draw outside its parent.
    const pf::Image pattern = UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("pattern_public_separator_cell.png"));
    for (pf::View **rule : {&m_leftRule, &m_rightRule}) {
        auto *view = new pf::ImageView(pattern, contentView());
        view->setContentMode(pf::ImageView::ContentMode::ScaleToFill);
        view->setHidden(true);
        *rule = view;
    }
}

void PublicMessageCell::showCurrentUserAvatar()
{
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    const QUrl url = user && !user->isAnoymous ? ImageURLs::imageURLWithUserAvatar(user->userAvatar) : QUrl();
    if (url.isEmpty()) {
        m_userAvatar->setImage(JVSDUtilitiesAvatars::imageForAnonymousUser());
        return;
    }
    pf::RemoteImageSlot::Request request;
    request.url = url;
    request.placeholder = UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_default_userHeader.png"));
    m_userAvatar->loadImage(request);
}

void PublicMessageCell::setPublicMessage(const std::shared_ptr<JurvanPublic> &message, bool separatorShow)
{
    setPublicMessage(message, separatorShow, QString());
}

void PublicMessageCell::setPublicMessage(const std::shared_ptr<JurvanPublic> &message, bool separatorShow,
                                         const QString &name)
{
    if (!message)
        return;
    showRetryLink(message->performingStatus == 2);
    if (message == m_message && message->stickerId.isEmpty() && message->stickerIcon.isEmpty()
        && separatorShow == m_showSeparator && !name.isNull() && name == m_name)
        return;
    m_message = message;
    m_showSeparator = separatorShow;
    m_name = name;
    if (m_nameLabel)
        m_nameLabel->setHidden(true);
    if (m_direction == NoticeDirection) {
        layoutNotice(*message);
    } else {
        const qreal top = layoutSeparator(*message);
        if (numberOf(message->type) == VoiceType)
            layoutVoice(top);
        else
            layoutBubble(top);
        roundAvatar();
        if (m_direction == ReceivedDirection && !message->avatar.isEmpty())
            loadAvatar(message->avatar);
    }
    observeNameRefresh();
}

void PublicMessageCell::layoutNotice(const JurvanPublic &message)
{
    m_messageLabel->setText(message.message);
    const qreal height = qCeil(m_messageLabel->sizeThatFits(QSizeF(NoticeTextWidth, std::numeric_limits<qreal>::max())).height());
    m_messageLabel->setFrame(QRectF(NoticeInset, NoticeInset, NoticeTextWidth, height));
    m_labelBack->setFrame(QRectF(NoticeBoxX, NoticeInset, NoticeBoxWidth, height + 2 * NoticeInset));
}

qreal PublicMessageCell::layoutSeparator(const JurvanPublic &message)
{
    m_separatorLabel->setHidden(!m_showSeparator);
    m_leftRule->setHidden(!m_showSeparator);
    m_rightRule->setHidden(!m_showSeparator);
    if (!m_showSeparator)
        return TopWithoutSeparator;
    m_separatorLabel->setText(separatorFormatter().stringFromDate(message.postTime));
    const QSizeF fitting = m_separatorLabel->sizeThatFits(QSizeF(std::numeric_limits<qreal>::max(), std::numeric_limits<qreal>::max()));
    const QSizeF size(qCeil(fitting.width()), qCeil(fitting.height()));
    m_separatorLabel->setFrame(QRectF(QPointF(SeparatorX, (SeparatorBand - size.height()) / 2 - 5), size));
    m_leftRule->setFrame(LeftRule.translated(m_separatorLabel->frame().topLeft()));
    placeRightRule();
    return TopWithSeparator;
}

void PublicMessageCell::placeRightRule()
{
    if (!m_rightRule || m_rightRule->isHidden())
        return;
    const QRectF label = m_separatorLabel->frame();
    const qreal x = label.right() + RuleGap;
    m_rightRule->setFrame(QRectF(x, label.top() + LeftRule.top(), contentView()->bounds().width() - x - RuleRightMargin, RuleHeight));
}

void PublicMessageCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    placeRightRule();
}

qreal PublicMessageCell::placeName(qreal top)
{
    if (m_direction != ReceivedDirection || m_name.isNull())
        return top;
    m_nameLabel->setText(m_name);
    const QSizeF fitting = m_nameLabel->sizeThatFits(QSizeF(std::numeric_limits<qreal>::max(), std::numeric_limits<qreal>::max()));
    m_nameLabel->setFrame(QRectF(ReceivedBubbleX, top, std::min(fitting.width(), NameWidth), fitting.height()));
    m_nameLabel->setHidden(false);
    return int(m_nameLabel->frame().bottom() + NameGap);
}

void PublicMessageCell::layoutBubble(qreal top)
{
    m_audioView->setHidden(true);
    m_messageView->setHidden(false);
    m_messageView->setPublicMessage(m_message);
    const QSizeF size = m_messageView->suggestSize();
    if (m_direction == SentDirection) {
        m_avatarHolder->setFrame(QRectF(SentAvatarX, top, AvatarSide, AvatarSide));
        m_messageView->setFrame(QRectF(QPointF(int(SentBubbleRight - size.width()), top), size));
        m_reUploadImageView->setFrame(QRectF(QPointF(m_messageView->frame().x() - RetrySide - RetryGap, top + RetryDrop),
                                             m_reUploadImageView->frame().size()));
    } else {
        m_messageView->setFrame(QRectF(QPointF(ReceivedBubbleX, placeName(top)), size));
        m_avatarHolder->setFrame(QRectF(ReceivedAvatarX, top, AvatarSide, AvatarSide));
    }
}

void PublicMessageCell::layoutVoice(qreal top)
{
    m_messageView->setHidden(true);
    m_audioView->setHidden(false);
    m_audioView->setData(m_message);
    QRectF voice = m_audioView->frame();
    voice.moveTop(top);
    if (m_direction == SentDirection) {
        m_reUploadImageView->setFrame(QRectF(QPointF(int(voice.x()) - RetrySide - RetryGap, int(voice.y()) + RetryDrop),
                                             m_reUploadImageView->frame().size()));
        m_avatarHolder->setFrame(QRectF(SentAvatarX, top, AvatarSide, AvatarSide));
    } else {
        voice.moveTop(placeName(top));
        m_avatarHolder->setFrame(QRectF(ReceivedAvatarX, top, AvatarSide, AvatarSide));
    }
    m_audioView->setFrame(voice);
}

void PublicMessageCell::roundAvatar()
{
    const qreal side = m_avatarHolder->frame().width();
    // The round fill needs no clipping: its one subview, the avatar, rounds itself inside it, and
    // a clipped view with subviews would be drawn through an offscreen pass on every frame.
    m_avatarHolder->setCornerRadius(side / 2);
    m_userAvatar->setFrame(QRectF(0.5, 0.5, side - 1, side - 1));
    m_userAvatar->setCornerRadius((side - 1) / 2);
    m_userAvatar->setClipsToBounds(true);
}

void PublicMessageCell::loadAvatar(const QString &avatarId)
{
    const QUrl url = ImageURLs::imageURLWithUserAvatar(avatarId);
    if (url.isEmpty()) {
        m_userAvatar->setImage(JVSDUtilitiesAvatars::imageForAnonymousUser());
        return;
    }
    pf::RemoteImageSlot::Request request;
    request.url = url;
    request.options = pf::ImageLoader::Option::RetryFailed;
    m_userAvatar->loadImage(request);
}

void PublicMessageCell::observeNameRefresh()
{
    auto &center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, PublicCellRefreshUserNameNotification);
    if (m_direction == ReceivedDirection && !m_name.isNull())
        center.addObserver(this, PublicCellRefreshUserNameNotification,
                           [this](const pf::Notification &notification) { publicUserRefreshed(notification); });
}

void PublicMessageCell::publicUserRefreshed(const pf::Notification &notification)
{
    if (!m_message || notification.object().toString() != m_message->publicUserId)
        return;
    const auto user = std::dynamic_pointer_cast<JurvanUser>(
        notification.userInfo().value(QStringLiteral("user")).value<pf::CodingPtr>());
    if (!user || user->userId.isEmpty())
        return;
    m_nameLabel->setText(user->userName);
    const QSizeF fitting = m_nameLabel->sizeThatFits(QSizeF(std::numeric_limits<qreal>::max(), std::numeric_limits<qreal>::max()));
    m_nameLabel->setFrame(QRectF(m_nameLabel->frame().topLeft(), QSizeF(std::min(fitting.width(), NameWidth), fitting.height())));
    m_nameLabel->setHidden(false);
    const qreal bubbleTop = m_nameLabel->frame().bottom() + NameGap;
    m_avatarHolder->setFrame(QRectF(QPointF(m_avatarHolder->frame().x(), m_nameLabel->frame().y()), m_avatarHolder->frame().size()));
    for (pf::View *bubble : {static_cast<pf::View *>(m_messageView), static_cast<pf::View *>(m_audioView)})
        bubble->setFrame(QRectF(QPointF(bubble->frame().x(), bubbleTop), bubble->frame().size()));
    if (!user->userAvatar.isEmpty() && user->userAvatar != m_message->avatar)
        loadAvatar(user->userAvatar);
}

qreal PublicMessageCell::heightForPublicMessage(const JurvanPublic &message)
{
    return heightForPublicMessage(message, false);
}

qreal PublicMessageCell::heightForPublicMessage(const JurvanPublic &message, bool showSeparator)
{
    return heightForPublicMessage(message, showSeparator, false);
}

qreal PublicMessageCell::heightForPublicMessage(const JurvanPublic &message, bool showSeparator, bool showName)
{
    if (numberOf(message.dir) == NoticeDirection) {
        const QSizeF text = NSStringSizeOfFonts::sizeOfFonts(message.message, noticeFont(), 0,
                                                             QSizeF(NoticeTextWidth, std::numeric_limits<qreal>::max()));
        return qCeil(text.height()) + NoticeRowExtra;
    }
    qreal height = numberOf(message.type) == VoiceType ? VoiceRowHeight
                                                        : ChatMessageView::heightForPublicMessage(message) + BubbleRowExtra;
    if (showSeparator)
        height += SeparatorRowExtra;
    if (showName)
        height += NameRowExtra;
    return height;
}

void PublicMessageCell::setUploadProgress(qreal progress)
{
    setUploadProgress(progress, false);
}

void PublicMessageCell::setUploadProgress(qreal progress, bool percentHidden)
{
    if (m_messageView && m_message && numberOf(m_message->dir) != ReceivedDirection && numberOf(m_message->type) == 1)
        m_messageView->setUploadProgress(progress, percentHidden);
}

void PublicMessageCell::showRetryLink(bool show)
{
    if (m_reUploadImageView)
        m_reUploadImageView->setHidden(!show);
}

void PublicMessageCell::longPress(pf::View *pressedView, const QPointF &point)
{
    if (!m_message)
        return;
    menuDidHide();
    m_menuItems = {{DeleteMenuTitle, pressedView}};
    if (numberOf(m_message->type) == TextType && m_message->stickerId.isEmpty() && m_message->stickerIcon.isEmpty())
        m_menuItems.append({CopyMenuTitle, pressedView});
    const QStringList titles = menuItemTitles(m_menuItems);
    m_menu = new JurvanPopoverView(QSizeF(MenuWidth, JurvanPopoverView::RowHeight * titles.size()), titles);
    m_menu->setScrollEnabled(false);
    m_menu->setDelegate(this);
    pf::View *host = menuHost(this);
    m_menu->showPopoverAtPoint(convertPointTo(point, host), host);
    // The mask goes when the menu has faded out, whichever way it was closed.
    if (pf::View *mask = m_menu->maskView()) {
        JurvanPopoverView *shown = m_menu;
        connect(mask, &QObject::destroyed, this, [this, shown] {
            if (m_menu.data() == shown)
                menuDidHide();
        });
    }
    setAttachedViewSelected(true);
}

QStringList PublicMessageCell::menuTitles() const
{
    return m_menu ? menuItemTitles(m_menuItems) : QStringList();
}

void PublicMessageCell::menuDidHide()
{
    setAttachedViewSelected(false);
    m_menuItems.clear();
    if (m_menu) {
        m_menu->setDelegate(nullptr);
        m_menu->deleteLater();
        m_menu.clear();
    }
}

void PublicMessageCell::setAttachedViewSelected(bool selected)
{
    if (m_menuItems.isEmpty())
        return;
    if (auto *bubble = qobject_cast<ChatMessageView *>(m_menuItems.first().attatchedView.data()))
        bubble->setSelected(selected);
}

void PublicMessageCell::jurvanPopoverViewDidSelectRowAtIndexPath(JurvanPopoverView *popover, const pf::IndexPath &indexPath)
{
    const QString title = popover->titles().value(indexPath.row());
    popover->dismissPopover();
    if (title == DeleteMenuTitle)
        deleteMenuTapped();
    else if (title == CopyMenuTitle)
        copyMenuTapped();
}

void PublicMessageCell::deleteMenuTapped()
{
    pf::NotificationCenter::defaultCenter().post(PublicCellDeleteMenuTappedNotification,
                                                 QVariant::fromValue(static_cast<QObject *>(this)));
}

void PublicMessageCell::copyMenuTapped()
{
    pf::NotificationCenter::defaultCenter().post(PublicCellCopyMenuTappedNotification,
                                                 QVariant::fromValue(static_cast<QObject *>(this)));
}

void PublicMessageCell::retryTapped()
{
    showRetryLink(false);
    pf::NotificationCenter::defaultCenter().post(PublicCellRetryTappedNotification,
                                                 QVariant::fromValue(static_cast<QObject *>(this)));
}

void PublicMessageCell::userAvatarTapped()
{
    pf::NotificationCenter::defaultCenter().post(kPublicCellAvatarTappedNotification,
                                                 QVariant::fromValue(static_cast<QObject *>(this)));
}

void PublicMessageCell::prepareForReuse()
{
    pf::TableViewCell::prepareForReuse();
    menuDidHide();
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // The next message is laid out whatever it is.
    m_message.reset();
}
