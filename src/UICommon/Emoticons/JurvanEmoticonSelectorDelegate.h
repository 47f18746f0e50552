#pragma once

#include <QString>

class JurvanEmoticonSelector;

// What the emoticon keyboard reports; every call is optional.
class JurvanEmoticonSelectorDelegate
{
public:
    virtual ~JurvanEmoticonSelectorDelegate() = default;

    // An emoticon of a still set, by its name as the set keeps it.
    virtual void emoticonSelectorDidSelectEmoticonText(JurvanEmoticonSelector *selector, const QString &text)
    {
        (void)selector;
        (void)text;
    }
    // A sticker of an animated set; the description is "[name]".
    virtual void emoticonSelectorDidSelectSticker(JurvanEmoticonSelector *selector, const QString &sticker,
                                                  const QString &bundlerId, const QString &stickerDesc)
    {
        (void)selector;
        (void)sticker;
        (void)bundlerId;
        (void)stickerDesc;
    }
    virtual void emoticonSelectorDidSelectBackSpace(JurvanEmoticonSelector *selector) { (void)selector; }
};
