#pragma once

#include "Platform/UI/View.h"

#include <QMarginsF>

namespace pf {
class Label;
} // namespace pf

// A row of a selection sheet: a white band with a label on the left; each kind adds one control,
// placed in layoutSubviews within contentFrame (the bounds less contentInset).
class JurvanPickerSelectionEmbeddedView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kRowHeight = 45;

    explicit JurvanPickerSelectionEmbeddedView(QWidget *parent = nullptr);

    pf::Label *textLabel() const { return m_textLabel; }
    QMarginsF contentInset() const { return m_contentInset; }
    void setContentInset(const QMarginsF &inset) { m_contentInset = inset; }
    QRectF contentFrame() const { return m_contentFrame; }
    void setContentFrame(const QRectF &frame) { m_contentFrame = frame; }

    // The given width (the application frame's when 0) and the row's height.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    virtual qreal rowHeight() const { return kRowHeight; }
    void layoutSubviews() override;
    // Frames are set only when they change, as everywhere in the sheet.
    static void place(pf::View *view, const QRectF &frame);
    // The rounded-up one-line width of a text.
    static qreal textWidth(const QString &text, const QFont &font);

private:
    pf::Label *m_textLabel;
    QMarginsF m_contentInset{15, 12, 10, 12};
    QRectF m_contentFrame;
};
