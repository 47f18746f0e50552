#pragma once

#include <QRectF>
#include <QString>
#include <QUrl>

class JurvanReplyTextView;

// What the reply bar reports to its screen, each with the bar (whose text the screen reads).
// The first five must be answered; the rest are optional.
class JurvanReplyTextViewDelegate
{
public:
    virtual ~JurvanReplyTextViewDelegate() = default;

    virtual void textViewDidStartAudioRecord(JurvanReplyTextView *bar) = 0;
    // The finger was lifted outside the hold-to-talk button.
    virtual void textViewDidCancelAudioRecord(JurvanReplyTextView *bar) = 0;
    virtual void textViewDidStopWithAudioFileURL(JurvanReplyTextView *bar, const QUrl &fileURL,
                                                 const QString &audioName, float duration) = 0;
    // Send: the return key, or the send button while the bar takes no line breaks.
    virtual void textViewDidReturn(JurvanReplyTextView *bar) = 0;
    virtual bool textViewShouldBeginEditing(JurvanReplyTextView *bar) = 0;

    virtual bool textViewShouldStartAudioRecord(JurvanReplyTextView *bar)
    {
        (void)bar;
        return true;
    }
    virtual void textViewDidBeginEditing(JurvanReplyTextView *bar) { (void)bar; }
    virtual void textViewDidEndEditing(JurvanReplyTextView *bar) { (void)bar; }
    // The bar is about to take the frame (in its superview) over the duration: the keyboard
    // moved, or the bar grew or shrank.
    virtual void textViewWillMoveTo(JurvanReplyTextView *bar, const QRectF &frame, double duration)
    {
        (void)bar;
        (void)frame;
        (void)duration;
    }
    // The send button while the bar takes line breaks.
    virtual void textViewDidClickSendButton(JurvanReplyTextView *bar) { (void)bar; }
};
