#pragma once

#include "Platform/UI/Controls/Control.h"
#include "UICommon/Cells/JurvanCellView.h"

// One key and its value on a line: the key in a left column at most half the content wide, the
// value right after the key's measured width, each placed vertically by its own alignment. The
// key texts carry their own trailing space ("名称: "). No insets, no hairlines.
class JurvanKeyValueCell : public JurvanCellView
{
    Q_OBJECT

public:
    using VerticalAlignment = pf::Control::VerticalAlignment;

    explicit JurvanKeyValueCell(const QRectF &frame = {}, QWidget *parent = nullptr);

    void setKey(const QString &key, const QString &value);
    QString key() const;
    QString value() const;

    VerticalAlignment keyContentVerticalAlignment() const { return m_keyAlignment; }
    void setKeyContentVerticalAlignment(VerticalAlignment alignment);
    VerticalAlignment valueContentVerticalAlignment() const { return m_valueAlignment; }
    void setValueContentVerticalAlignment(VerticalAlignment alignment);

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    // The y of a part of that height within the rectangle's extent.
    static qreal alignedY(VerticalAlignment alignment, const QRectF &rect, qreal height);

    VerticalAlignment m_keyAlignment = VerticalAlignment::Top;
    VerticalAlignment m_valueAlignment = VerticalAlignment::Top;
};
