#pragma once

#include "Platform/UI/View.h"

namespace pf {
class Button;
class Label;
} // namespace pf

// The translucent top bar of an article page: back button, the application's name, and the font
// button (disabled until the body can take a new size). GUI thread.
class ArticleTopBar : public pf::View
{
    Q_OBJECT

public:
    enum Tag { TitleLabelTag = 2107, FontButtonTag = 2400 };

    static constexpr qreal kHeight = 64;

    explicit ArticleTopBar(qreal width, QWidget *parent = nullptr);

    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::Button *backButton() const { return m_backButton; }
    pf::Button *fontButton() const { return m_fontButton; }

private:
    pf::Label *m_titleLabel;
    pf::Button *m_backButton;
    pf::Button *m_fontButton;
};
