#pragma once

#include <QString>
#include <QUrl>

class RLBEmojiLabel;

// What an emoji label tells its owner about taps on links. Both are optional: answering false
// (the default) means "not implemented", and the label does its own thing (a web link opens in
// the browser, a phone number does nothing).
class RLBEmojiLabelDelegate
{
public:
    virtual ~RLBEmojiLabelDelegate() = default;

    // Only web links reach here (http or https; a link written without a scheme as http).
    virtual bool emojiLabelDidSelectLinkWithURL(RLBEmojiLabel *label, const QUrl &url)
    {
        (void)label;
        (void)url;
        return false;
    }
    virtual bool emojiLabelDidSelectLinkWithPhoneNumber(RLBEmojiLabel *label, const QString &phoneNumber)
    {
        (void)label;
        (void)phoneNumber;
        return false;
    }
};
