#pragma once

#include "Platform/UI/View.h"

#include <QFont>
#include <QMarginsF>

namespace pf {
class Label;
} // namespace pf

// A caption band for sections of tables and forms: skin colour "l" with one bold line of text
// (skin colour "b") inside its insets. It measures its own height and shrinks to the insets when
// it has no text.
class JurvanHeaderFooterView : public pf::View
{
    Q_OBJECT

public:
    explicit JurvanHeaderFooterView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The size of a header with one line of text, measured once per process.
    static QSizeF defaultSize();

    pf::Label *textLabel() const { return m_textLabel; }
    // (top 13, left 15, bottom 8, right 15) unless set; a change does not ask for layout.
    QMarginsF textInset() const { return m_textInset; }
    void setTextInset(const QMarginsF &inset) { m_textInset = inset; }

    // The given width (the application frame's when 0) and the insets around one line of text,
    // or around nothing when the text is empty.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    // Also the label's background.
    void setBackgroundColor(const QColor &color);

protected:
    void layoutSubviews() override;
    // The text measured and laid out: the label's here; the action band's is its tappable label.
    virtual bool hasText() const;
    virtual QFont measuredFont() const;

private:
    pf::Label *m_textLabel;
    QMarginsF m_textInset{15, 13, 15, 8};
};
