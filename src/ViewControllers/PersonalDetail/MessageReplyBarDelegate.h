#pragma once

#include <QRectF>
#include <QString>
#include <QUrl>

class MessageReplyBar;

// What the reply bar of the message screens reports: the text to send, the recorder's course
// and each move of the bar (before it happens), so that the owner can keep its list above it.
class MessageReplyBarDelegate
{
public:
    virtual ~MessageReplyBarDelegate() = default;

    // The return key or "发送", with the text as typed.
    virtual void replyBarDidReturn(MessageReplyBar *bar, const QString &text) = 0;
    // A recording ended; the duration is in seconds (0 when it failed).
    virtual void replyBarDidRecord(MessageReplyBar *bar, const QUrl &fileURL, const QString &audioName,
                                   float duration) = 0;
    virtual bool replyBarShouldStartRecord(MessageReplyBar *bar)
    {
        (void)bar;
        return true;
    }
    virtual void replyBarDidStartRecord(MessageReplyBar *bar) { (void)bar; }
    virtual void replyBarDidCancelRecord(MessageReplyBar *bar) { (void)bar; }
    // Frames in the screen view's coordinates; an unchanged frame is not reported.
    virtual void replyBarWillMoveTo(MessageReplyBar *bar, const QRectF &from, const QRectF &to, double duration)
    {
        (void)bar;
        (void)from;
        (void)to;
        (void)duration;
    }
};
