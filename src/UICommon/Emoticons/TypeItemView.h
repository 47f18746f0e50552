#pragma once

#include "Platform/UI/View.h"

#include <QColor>

namespace pf {
class ImageView;
} // namespace pf

// One tab of the emoticon keyboard's set bar: the set's icon, a hairline on its right, and
// while selected a background that joins it to the pages above.
class TypeItemView : public pf::View
{
    Q_OBJECT

public:
    explicit TypeItemView(const QRectF &frame = {}, QWidget *parent = nullptr);

    bool isSelected() const { return m_selected; }
    // Changes the look only when the value changes: selected shows selectedBackgroundColor
    // (white when none is set), unselected is clear.
    void setSelected(bool selected);
    QColor selectedBackgroundColor() const { return m_selectedBackgroundColor; }
    void setSelectedBackgroundColor(const QColor &color) { m_selectedBackgroundColor = color; }
    pf::ImageView *imageView() const { return m_imageView; }
    pf::View *separator() const { return m_separator; }

protected:
    void layoutSubviews() override;

private:
    bool m_selected = false;
    pf::ImageView *m_imageView;
    pf::View *m_separator;
    QColor m_selectedBackgroundColor;
};
