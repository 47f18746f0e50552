#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/TextInputTraits.h"
#include "Platform/UI/View.h"
#include "UICommon/Input/FieldEditCellDelegate.h"
#include "UIUtils/Text/AttributedText.h"

#include <QString>

namespace pf {
class Label;
} // namespace pf

class JVSDTextView;

// One row of the merchant forms: a caption at the left and a right-aligned one-paragraph input
// filling the rest, with a small hint at the right edge while the input is empty and optional
// hairlines (style bit 1 top, bit 2 bottom). The row never lets its input resize itself; with
// autoResize it grows and shrinks with the text and tells its delegate the new frame.
class FieldEditCell : public pf::View, public JVSDTextViewDelegate
{
    Q_OBJECT

public:
    enum SeperatorStyleFlag { NoSeperator = 0, TopSeperator = 1 << 0, BottomSeperator = 1 << 1 };

    static constexpr qreal kRowHeight = 45;
    static constexpr qreal kCaptionLeft = 15;
    static constexpr qreal kInputGap = 10;
    static constexpr qreal kInputRightGap = 2;
    static constexpr qreal kInputInset = 2.5;
    static constexpr qreal kHintRight = 15;
    static constexpr qreal kLineWidth = 320;

    FieldEditCell(const QString &title, const QString &placeHolderText, int seperatorStyle, QWidget *parent = nullptr);
    FieldEditCell(const AttributedText &title, const QString &placeHolderText, int seperatorStyle,
                  QWidget *parent = nullptr);

    pf::Label *titleLabel() const { return m_titleLabel; }
    JVSDTextView *textView() const { return m_textView; }
    pf::Label *placeHolderLabel() const { return m_placeHolderLabel; }
    pf::View *topLine() const { return m_topLine; }
    pf::View *bottomLine() const { return m_bottomLine; }

    FieldEditCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(FieldEditCellDelegate *delegate) { m_delegate = delegate; }
    pf::KeyboardType keyboardType() const { return m_keyboardType; }
    void setKeyboardType(pf::KeyboardType type);
    bool autoResize() const { return m_autoResize; }
    void setAutoResize(bool autoResize) { m_autoResize = autoResize; }
    // Kept for the screen; the row never reads it.
    QString realText() const { return m_realText; }
    void setRealText(const QString &text) { m_realText = text; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

    bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) override;
    void jurvantextViewDidBeginEditing(JVSDTextView *textView) override;
    void jurvanTextViewDidReturn(JVSDTextView *textView) override;
    // Never: the row resizes, not its input.
    bool jurvanTextViewShouldChangeFrame(JVSDTextView *textView, const QRectF &frame) override;
    void jurvantextViewDidEndEditing(JVSDTextView *textView) override;
    void jurvanTextViewDidChange(JVSDTextView *textView) override;

protected:
    void layoutSubviews() override;

private:
    FieldEditCell(int seperatorStyle, QWidget *parent);
    void build(const QString &placeHolderText);
    qreal linesHeight() const;
    // The height the input's text needs, at its own width.
    qreal textHeight() const;
    qreal heightForText(qreal textHeight) const;
    void showHint(bool shows);
    void placeCaption();

    pf::Label *m_titleLabel;
    JVSDTextView *m_textView = nullptr;
    pf::Label *m_placeHolderLabel = nullptr;
    pf::View *m_topLine = nullptr;
    pf::View *m_bottomLine = nullptr;
    int m_seperatorStyle;
    pf::KeyboardType m_keyboardType = pf::KeyboardType::Default;
    bool m_autoResize = false;
    QString m_realText;
    pf::DelegatePointer<FieldEditCellDelegate> m_delegate;
};
