#pragma once

#include <QVariant>

class RLBAttributedLabel;

// A label given a string (in the label's looks) or an attributed text (AttributedText, its runs
// keeping their own attributes) in a QVariant; anything else, nil included, clears it.
class KeysValuesCellViewExtensions
{
public:
    KeysValuesCellViewExtensions() = delete;

    static void setTextOrAttributed(RLBAttributedLabel *label, const QVariant &object);
    static bool isText(const QVariant &object);
};
