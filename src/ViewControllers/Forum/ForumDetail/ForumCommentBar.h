#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/ImagePicker/ImagePickerControllerDelegate.h"
#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/View.h"
#include "UICommon/Emoticons/JurvanEmoticonSelectorDelegate.h"
#include "UICommon/Input/JVSDTextViewDelegate.h"
#include "UICommon/Voice/AudioRecordViewDelegate.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"
#include "ViewControllers/Forum/ForumDetail/ForumCommentBarDelegate.h"
#include "ViewControllers/Forum/ForumDetail/ForumCommentBarState.h"
#include "ViewControllers/Shared/ImagePicker/JurvanMultiImagePickerViewControllerDelegate.h"

#include <QPointer>
#include <QStringList>

class AudioRecordView;
class CommentUploadSession;
class JVBaseViewController;
class JVSDTextView;
class JurvanEmoticonSelector;

namespace pf {
class Button;
class ImageView;
class Notification;
class ScrollView;
} // namespace pf

// The comment bar over the bottom of a forum post page: the growing text bar with the
// voice/text toggle and the album button on its left and "回帖" on its right, and under it the
// emoticon keyboard or the picture panel (表情, 相机, 相册 and the strip of picked pictures).
// The bar and what it raises move as one view: on the keyboard's top, 216 above the page's
// bottom for a panel, at the bottom otherwise. It sends text and picture comments, replies and
// voice comments through its own upload session; a refused or failed comment keeps the text,
// the pictures and the floor answered. A tap on the page outside it lowers it. The comment
// screens of a shop and of a service provider use the same bar (Target::Shop,
// Target::ServiceProvider): "评论" sends, the comments go to that subject. GUI thread.
class ForumCommentBar : public pf::View,
                        public JVSDTextViewDelegate,
                        public AudioRecordViewDelegate,
                        public JurvanEmoticonSelectorDelegate,
                        public pf::ImagePickerControllerDelegate,
                        public JurvanMultiImagePickerViewControllerDelegate,
                        public pf::GestureRecognizerDelegate
{
    Q_OBJECT

public:
    using State = ForumCommentBarState;
    enum class Target { ForumPost, Shop, ServiceProvider };

    static constexpr int kTextModeTag = 11011;
    static constexpr int kVoiceModeTag = 11012;
    static constexpr int kBadgeLabelTag = 1234;
    static constexpr qreal kThumbnailSize = 85;
    static constexpr double kMoveSeconds = 0.25;
    static inline const QString SendTitle = QStringLiteral("回帖");
    static inline const QString ShopSendTitle = QStringLiteral("评论");
    static inline const QString ShopPlaceholder = QStringLiteral("发表评论…");
    static inline const QString ShopPictureSentText = QStringLiteral("评论上传成功");
    static inline const QStringList TileTitles{QStringLiteral("表情"), QStringLiteral("相机"), QStringLiteral("相册")};
    static inline const QString BlockedText = QStringLiteral("你已被对方屏蔽，无法回复");
    static inline const QString EmptyText = QStringLiteral("请输入评论");
    static inline const QString UploadingText = QStringLiteral("正在上传评论...");
    static inline const QString SentText = QStringLiteral("评论成功");
    static inline const QString TooShortText = QStringLiteral("录音时间太短，请重新录制");
    static inline const QString NoCameraText = QStringLiteral("呜呜，设备不支持");

    // Added to the page's view; the page presents the pickers and the album. For a shop the
    // article id is the shop's id.
    ForumCommentBar(JVBaseViewController *page, const QString &articleId, Target target = Target::ForumPost);
    ~ForumCommentBar() override;

    ForumCommentBarDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ForumCommentBarDelegate *delegate) { m_delegate = delegate; }
    const State &state() const { return m_state; }
    CommentUploadSession *uploadSession() const { return m_uploads; }

    JVSDTextView *textBar() const { return m_textBar; }
    pf::Button *toggleButton() const { return m_toggleButton; }
    pf::Button *albumButton() const { return m_albumButton; }
    pf::Button *sendButton() const { return m_sendButton; }
    pf::View *imageCountBadge() const { return m_badge; }
    AudioRecordView *audioRecordView() const { return m_audioRecordView; }
    JurvanEmoticonSelector *emoticonSelector() const { return m_emoticonSelector; }
    pf::View *iconActionSheet() const { return m_iconActionSheet; }
    pf::ScrollView *imageScrollView() const { return m_imageScrollView; }
    pf::TapGestureRecognizer *dismissRecognizer() const { return m_dismissRecognizer; }
    // The text bar's frame in the page's view.
    QRectF barFrameInPage() const;

    // The page's entry points: a floor's reply button, the body's comment button, a tap that
    // should lower everything.
    void replyToComment(const std::shared_ptr<JurvanAudioComment> &comment);
    void commentOnPost();
    void dismissKeyboard();

    void toggleButtonTapped();
    void albumButtonTapped();
    void iconTileTapped(int tile);
    void sendButtonTapped();
    void thumbnailTapped(int index);

    void jurvanTextViewDidReturn(JVSDTextView *textView) override;
    bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) override;
    void jurvantextViewDidEndEditing(JVSDTextView *textView) override;
    bool jurvanTextViewShouldChangeFrame(JVSDTextView *textView, const QRectF &frame) override;

    bool audioRecordViewShouldStartRecord(AudioRecordView *view) override;
    void audioRecordViewDidStartRecord(AudioRecordView *view) override;
    void audioRecordViewDidStopWithAudioFileURL(AudioRecordView *view, const QUrl &fileURL, const QString &audioName,
                                                float duration) override;
    void audioRecordViewDidCancelRecord(AudioRecordView *view) override;

    void emoticonSelectorDidSelectEmoticonText(JurvanEmoticonSelector *selector, const QString &text) override;
    void emoticonSelectorDidSelectBackSpace(JurvanEmoticonSelector *selector) override;

    void imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker, const QImage &picture) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController *picker) override;
    void imagePickerViewControllerDidSelectWithImages(JurvanMultiImagePickerViewController *picker,
                                                     const QList<pf::CodingPtr> &images) override;

    bool gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer, const pf::Touch &touch) override;

private:
    // The shop and service-provider screens' texts and send button.
    bool hasShopLook() const { return m_target != Target::ForumPost; }
    void buildTextBar();
    void buildBadge();
    void buildIconActionSheet();
    void buildEmoticonSelector();
    // Shows the mode, the panel, the placeholder and the badge, moves to the panel's place and,
    // unless the text bar is asking, gives or takes the keyboard.
    void applyState(bool moveResponder = true);
    void applyMode();
    void moveToPlace(double duration, int curve);
    qreal barHeight() const;
    void keyboardWillChangeFrame(const KeyboardMove &move);
    void reloadPostImages();
    void albumDeletedPicture(const pf::Notification &notification);
    void showToast(const QString &text, float seconds);
    void showBusyToast(const QString &text);
    void uploadSucceeded(const std::shared_ptr<JurvanAudioComment> &comment);
    void uploadFailed(const QString &message);
    void presentCamera();
    void presentAlbumPicker();

    QPointer<JVBaseViewController> m_page;
    pf::DelegatePointer<ForumCommentBarDelegate> m_delegate;
    State m_state;
    Target m_target;
    bool m_sendingVoice = false;
    qreal m_textHeight = State::kBarHeight;
    qreal m_keyboardLift = 0;
    KeyboardFollower m_keyboard;
    CommentUploadSession *m_uploads = nullptr; // a child: it lives as long as the bar
    JVSDTextView *m_textBar = nullptr;
    pf::View *m_leftView = nullptr;
    pf::Button *m_toggleButton = nullptr;
    pf::Button *m_albumButton = nullptr;
    pf::Button *m_sendButton = nullptr;
    pf::View *m_badge = nullptr;
    AudioRecordView *m_audioRecordView = nullptr;
    JurvanEmoticonSelector *m_emoticonSelector = nullptr;
    pf::View *m_iconActionSheet = nullptr;
    pf::ScrollView *m_imageScrollView = nullptr;
    QPointer<pf::TapGestureRecognizer> m_dismissRecognizer;
};
