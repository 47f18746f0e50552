#pragma once

#include "Platform/UI/Controls/Label.h"

#include <memory>

namespace pf {
class TextLayout;
} // namespace pf

// The card's post text: a label that draws the lines laid out when the post was measured, so a
// row shown long after (its layout gone from the shared cache) lays its text out no second time.
// Any other text draws as a plain label's.
class ForumPostTextLabel : public pf::Label
{
    Q_OBJECT

public:
    explicit ForumPostTextLabel(QWidget *parent = nullptr) : pf::Label(parent) {}

    // The lines of the label's text; ignored while they are of another text.
    void setTextLayout(std::shared_ptr<const pf::TextLayout> layout) { m_layout = std::move(layout); }

protected:
    void drawTextInRect(QPainter &painter, const QRectF &rect) override;

private:
    std::shared_ptr<const pf::TextLayout> m_layout;
};
