#pragma once

#include "Platform/UI/TableViewCell.h"
#include "UICommon/Popover/JurvanPopoverView.h"
#include "UICommon/Popover/JurvanPopoverViewDelegate.h"
#include "ViewControllers/Public/MyMenuItem.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class AudioMessageView;
class ChatMessageView;
class JurvanPublic;

namespace pf {
class ImageView;
class Label;
class Notification;
} // namespace pf

// One row of a conversation, made for one direction for life: 0 the user's own messages on the
// right (with the retry mark of a failed send), 1 received ones on the left (with the sender's
// name in groups), 2 notices in a centred box. Over the message an optional time separator.
// Text, picture and sticker go to the message bubble, voice to the voice bubble. A long press
// offers "删除" (and "复制" for plain text); every gesture is posted through the notification
// centre (PublicMessageCellNotifications.h). Row heights come from the class operations, which
// JurvanSDLibraryPublics also uses for the archive's screenful. GUI thread.
class PublicMessageCell : public pf::TableViewCell, private JurvanPopoverViewDelegate
{
    Q_OBJECT

public:
    static inline const QString DeleteMenuTitle = QStringLiteral("删除");
    static inline const QString CopyMenuTitle = QStringLiteral("复制");
    static inline const QString SeparatorDatePattern = QStringLiteral("yyyy/MM/dd HH:mm");

    // 0 sent, 1 received, 2 notice (the message's dir).
    PublicMessageCell(int direction, const QString &reuseIdentifier, QWidget *parent = nullptr);
    ~PublicMessageCell() override;

    int direction() const { return m_direction; }
    std::shared_ptr<JurvanPublic> publicMessage() const { return m_message; }
    bool showSeparator() const { return m_showSeparator; }
    // The sender's name shown above the bubble; null when none.
    QString name() const { return m_name; }

    // Without a name.
    void setPublicMessage(const std::shared_ptr<JurvanPublic> &message, bool separatorShow);
    // A null name shows none. The message already shown with the same flag and an equal name
    // (not null) is not laid out again; the retry mark always follows the sending state.
    void setPublicMessage(const std::shared_ptr<JurvanPublic> &message, bool separatorShow, const QString &name);

    static qreal heightForPublicMessage(const JurvanPublic &message);
    static qreal heightForPublicMessage(const JurvanPublic &message, bool showSeparator);
    // showName exactly when the row is given a name.
    static qreal heightForPublicMessage(const JurvanPublic &message, bool showSeparator, bool showName);

    // The picture's upload, for the user's own picture messages only.
    void setUploadProgress(qreal progress);
    void setUploadProgress(qreal progress, bool percentHidden);
    void showRetryLink(bool show);

    // The menu of a long press on the message or voice bubble, at a point in the cell.
    void longPress(pf::View *pressedView, const QPointF &point);
    // The menu shown, or null.
    JurvanPopoverView *menu() const { return m_menu; }
    QStringList menuTitles() const;
    void deleteMenuTapped();
    void copyMenuTapped();
    void retryTapped();
    void userAvatarTapped();

    void prepareForReuse() override;

    ChatMessageView *messageView() const { return m_messageView; }
    AudioMessageView *audioView() const { return m_audioView; }
    pf::View *avatarHolder() const { return m_avatarHolder; }
    pf::ImageView *userAvatar() const { return m_userAvatar; }
    pf::ImageView *reUploadImageView() const { return m_reUploadImageView; }
    pf::Label *separatorLabel() const { return m_separatorLabel; }
    pf::View *separatorLeftRule() const { return m_leftRule; }
    pf::View *separatorRightRule() const { return m_rightRule; }
    pf::View *labelBack() const { return m_labelBack; }
    pf::Label *messageLabel() const { return m_messageLabel; }
    pf::Label *nameLabel() const { return m_nameLabel; }

protected:
    void layoutSubviews() override;

private:
    void buildNotice();
    void buildBubbles();
    void buildSeparator();
    void showCurrentUserAvatar();
    void layoutNotice(const JurvanPublic &message);
    qreal layoutSeparator(const JurvanPublic &message);
    void placeRightRule();
    void layoutBubble(qreal top);
    void layoutVoice(qreal top);
    // Places the name at (60, top) when one is given; the bubble's top below it, else top.
    qreal placeName(qreal top);
    void roundAvatar();
    void loadAvatar(const QString &avatarId);
    void observeNameRefresh();
    void publicUserRefreshed(const pf::Notification &notification);
    void menuDidHide();
    // Marks the pressed bubble (the first item's attatchedView) selected or not.
    void setAttachedViewSelected(bool selected);
    void jurvanPopoverViewDidSelectRowAtIndexPath(JurvanPopoverView *popover, const pf::IndexPath &indexPath) override;

    int m_direction;
    std::shared_ptr<JurvanPublic> m_message;
    bool m_showSeparator = false;
    QString m_name;
    ChatMessageView *m_messageView = nullptr;
    AudioMessageView *m_audioView = nullptr;
    pf::View *m_avatarHolder = nullptr;
    pf::ImageView *m_userAvatar = nullptr;
    pf::ImageView *m_reUploadImageView = nullptr;
    pf::Label *m_separatorLabel = nullptr;
    pf::View *m_leftRule = nullptr;
    pf::View *m_rightRule = nullptr;
    pf::View *m_labelBack = nullptr;
    pf::Label *m_messageLabel = nullptr;
    pf::Label *m_nameLabel = nullptr;
    QPointer<JurvanPopoverView> m_menu;
    QList<MyMenuItem> m_menuItems;
};
