#pragma once

#include "Platform/UI/Images/Image.h"
#include "Platform/UI/View.h"

#include <QColor>
#include <QString>

#include <functional>

namespace pf {
class ImageView;
class Label;
} // namespace pf

// One of the three buttons under a forum post (share, comment, like): a 50 x 50 round
// background with an 18-point icon and a caption under it; highlighted, the caption turns red
// and the background takes its highlighted picture. The owner sets the frame. GUI thread.
class ForumArticleActionButton : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kSide = 50;
    static constexpr qreal kIconSide = 18;
    static constexpr qreal kIconTop = 9;
    static constexpr qreal kCaptionGap = 3;
    static inline const QColor CaptionColor{0x80, 0x80, 0x80};
    static inline const QColor HighlightedCaptionColor{0xFF, 0x3A, 0x2F};

    ForumArticleActionButton(const pf::Image &image, const QString &text, QWidget *parent = nullptr);

    void setText(const QString &text);
    void setImage(const pf::Image &image);
    void setHighlight(bool highlight);
    bool isHighlight() const { return m_highlight; }
    // Runs on every tap.
    void setTapBlock(std::function<void()> block) { m_tapBlock = std::move(block); }

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *label() const { return m_label; }

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_bgView;
    pf::ImageView *m_imageView;
    pf::Label *m_label;
    std::function<void()> m_tapBlock;
    bool m_highlight = false;
};
