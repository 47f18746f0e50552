#pragma once

#include "Platform/Foundation/Coding.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

class JurvanAudioComment;

// The forum post page's comment bar as four parts: the input mode (text or voice), what is
// raised under the bar (nothing, the keyboard, the emoticon keyboard or the picture panel), the
// floor answered (none: a comment on the post) and the picked pictures. The view applies it;
// here live only the rules, so they hold without widgets.
class ForumCommentBarState
{
public:
    enum class Mode { Text, Voice };
    enum class Panel { None, Keyboard, Emoticons, Pictures };
    enum class ReplyResult { Started, Blocked };

    static constexpr qreal kBarHeight = 44;
    static constexpr qreal kPanelHeight = 216;
    static constexpr int kAlbumLimit = 9;
    static inline const QString PostPlaceholder = QStringLiteral("输入评论…");
    static inline const QString ReplyPlaceholder = QStringLiteral("回复 @%1:");

    // The placeholder while no comment is answered.
    void setPostPlaceholder(const QString &text) { m_postPlaceholder = text; }

    Mode mode() const { return m_mode; }
    Panel panel() const { return m_panel; }
    bool isRaised() const { return m_panel != Panel::None; }
    const std::shared_ptr<JurvanAudioComment> &replyTarget() const { return m_replyTarget; }
    const QList<pf::CodingPtr> &pictures() const { return m_pictures; }

    // The voice/text toggle: voice lowers everything; text raises the keyboard.
    void toggleMode();
    // The album button, reachable in text mode only; the picture panel replaces the keyboard or
    // the emoticon keyboard.
    void openPictures();
    void openEmoticons();
    void beginEditing();
    // The keyboard went without another panel taking its place.
    void keyboardHidden();
    // A tap outside the bar: everything lowers; with nothing typed or picked the floor answered
    // is forgotten too.
    void dismiss(bool hasText);

    // A floor whose author blocked the reader is refused and nothing changes.
    ReplyResult replyTo(const std::shared_ptr<JurvanAudioComment> &comment);
    void commentOnPost();
    // A text or picture comment was accepted: the draft goes and the bar lowers.
    void commentSent();
    // A voice comment was accepted: only the floor answered is forgotten.
    void voiceSent();

    void addPicture(const pf::CodingPtr &picture);
    void setPictures(const QList<pf::CodingPtr> &pictures) { m_pictures = pictures; }
    // The same object; one that is not picked changes nothing.
    void removePicture(const pf::CodingPtr &picture);

    bool canSend(const QString &text) const;
    QString placeholder() const;
    // Empty when no picture is picked.
    QString badgeText() const;
    // How far the bar's bottom edge sits above the page's bottom, given the keyboard's height.
    qreal barLift(qreal keyboardHeight) const;

private:
    Mode m_mode = Mode::Text;
    Panel m_panel = Panel::None;
    std::shared_ptr<JurvanAudioComment> m_replyTarget;
    QList<pf::CodingPtr> m_pictures;
    QString m_postPlaceholder = PostPlaceholder;
};
