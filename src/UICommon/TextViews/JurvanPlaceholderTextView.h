#pragma once

#include "Platform/UI/Controls/TextView.h"
#include "UIUtils/Text/AttributedText.h"

#include <optional>

class RLBAttributedLabel;

// A multi-line text input that shows a grey placeholder, exactly where the first character
// would appear, while it holds no text; it measures itself by its placeholder while empty, and
// text set from the program counts as a change, as typing does.
class JurvanPlaceholderTextView : public pf::TextView
{
    Q_OBJECT

public:
    explicit JurvanPlaceholderTextView(const QRectF &frame = {}, QWidget *parent = nullptr);

    RLBAttributedLabel *placeholderLabel() const { return m_placeholderLabel; }
    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);
    // Its runs keep their own attributes; the label's font and colour fill in the rest.
    std::optional<AttributedText> attributedPlaceholder() const { return m_attributedPlaceholder; }
    void setAttributedPlaceholder(const AttributedText &placeholder);

    // The text view's and the placeholder's font.
    void setFont(const QFont &font);
    // Sets the text, then posts the text-did-change notification (no object, so that every
    // placeholder re-checks itself) and tells the delegate, as typing would.
    void setText(const QString &text);

    // Empty, the height the placeholder needs at the given width; otherwise the text's.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    void textDidChange();

    RLBAttributedLabel *m_placeholderLabel;
    std::optional<AttributedText> m_attributedPlaceholder;
};
