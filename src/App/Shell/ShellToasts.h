#pragma once

#include <QObject>
#include <QPointer>

#include "Platform/UI/Window.h"

namespace pf {
class Notification;
} // namespace pf

// The toasts the application delegate shows in its window (2 s, centred) for what happens
// behind the screens: the drafts the upload queue finished ("已上传…", after the posting score
// toast when that rule's toast is due), failed (the server's message, else a pointer to the draft
// box) or could not send for want of a network; the drafts waiting at launch; and the level-up
// notice when the user's level rose. GUI thread.
class ShellToasts : public QObject
{
    Q_OBJECT

public:
    static inline const QString UploadedText = QStringLiteral("已上传…");
    static inline const QString UploadFailedText = QStringLiteral("上传失败，请到[个人中心-草稿箱]重新发布");
    static inline const QString NetworkFailedText = QStringLiteral("您的网络不可用，请检查网络设置…");
    static inline const QString DraftsWaitingText = QStringLiteral("您的草稿箱中有未发布内容");
    static constexpr float ToastSeconds = 2;

    explicit ShellToasts(QObject *parent = nullptr);

    // The window the toasts show in.
    void setWindow(pf::Window *window) { m_window = window; }
    // "您的草稿箱中有未发布内容" when the upload queue holds drafts.
    void showDraftsWaitingIfAny();

private:
    void draftPostFinished();
    void draftPostFailed(const pf::Notification &notification);
    void userLevelDidChange(const pf::Notification &notification);
    void showToast(const QString &text);

    QPointer<pf::Window> m_window;
};
