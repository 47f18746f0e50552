#pragma once

#include <QVariant>

namespace pf {
class Label;
} // namespace pf

// A label given a string or an attributed text (AttributedText) in a QVariant; anything else,
// nil included, clears it.
class KeysValuesCellViewExtensions
{
public:
    KeysValuesCellViewExtensions() = delete;

    static void setTextOrAttributed(pf::Label *label, const QVariant &object);
    static bool isText(const QVariant &object);
};
