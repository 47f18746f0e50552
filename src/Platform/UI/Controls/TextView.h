#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/EditingTap.h"
#include "Platform/UI/Controls/TextChangeFilter.h"
#include "Platform/UI/Controls/TextInputResponder.h"
#include "Platform/UI/Controls/TextInputTraits.h"
#include "Platform/UI/Controls/TextLayout.h"
#include "Platform/UI/View.h"

#include <QMarginsF>
#include <QPointer>

namespace pf {

class Label;
class TextViewDelegate;
class TextViewEditor;

// A multi-line text input that scrolls its text. Editing (begun by a tap as the finger lifts),
// the keyboard, the length limit and the delegate work as for text fields; a return is an edit
// like any other ("\n"). Posts "UITextViewTextDidBeginEditingNotification",
// "UITextViewTextDidChangeNotification" and "UITextViewTextDidEndEditingNotification". Text set
// in code is neither filtered nor reported.
class TextView : public View, public TextInputResponder
{
    Q_OBJECT

public:
    static inline const QString TextDidBeginEditingNotification = QStringLiteral("UITextViewTextDidBeginEditingNotification");
    static inline const QString TextDidChangeNotification = QStringLiteral("UITextViewTextDidChangeNotification");
    static inline const QString TextDidEndEditingNotification = QStringLiteral("UITextViewTextDidEndEditingNotification");
    static constexpr qreal kLineFragmentPadding = 5;

    explicit TextView(QWidget *parent = nullptr);
    explicit TextView(const QRectF &frame, QWidget *parent = nullptr);
    ~TextView() override;

    QString text() const;
    void setText(const QString &text);
    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);
    void setPlaceholderColor(const QColor &color);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    TextAlignment textAlignment() const { return m_alignment; }
    void setTextAlignment(TextAlignment alignment);
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    KeyboardType keyboardType() const override { return m_keyboardType; }
    void setKeyboardType(KeyboardType type);
    ReturnKeyType returnKeyType() const { return m_returnKeyType; }
    void setReturnKeyType(ReturnKeyType type) { m_returnKeyType = type; }
    int maxLength() const { return m_filter.maxLength(); }
    void setMaxLength(int length) { m_filter.setMaxLength(length); }

    TextViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(TextViewDelegate *delegate);

    TextRange selectedRange() const;
    void setSelectedRange(const TextRange &range);

    // The space between the bounds and the text (the phone's 8 points above and below, plus the
    // 5-point line padding left and right).
    QMarginsF textContainerInset() const { return m_containerInset; }
    void setTextContainerInset(const QMarginsF &inset);
    // The text's size with its insets; the offset scrolls it.
    QSizeF contentSize() const;
    QPointF contentOffset() const;
    void setContentOffset(const QPointF &offset);
    void scrollRangeToVisible(const TextRange &range);
    // The caret at a text position (the current one when negative), in bounds coordinates.
    QRectF caretRect(int position = -1) const;

    // Shown by the keyboard in place of its keys (an emoticon panel); it belongs to whoever set
    // it and is a subview of the key window while shown. reloadInputViews() swaps the panel
    // shown while editing.
    View *inputView() const override { return m_inputView; }
    void setInputView(View *view) { m_inputView = view; }
    void reloadInputViews();

    bool isEditing() const { return m_editing; }
    bool isFirstResponder() const { return m_editing; }
    virtual bool becomeFirstResponder();
    bool resignFirstResponder() { return resignFirstResponder(false); }
    bool resignFirstResponder(bool force) override;
    View *responderView() override { return this; }
    QWidget *keyReceiver() override;

    // The given width and the height the text needs at it.
    QSizeF sizeThatFits(const QSizeF &size) const override;

    TextViewEditor *editor() const { return m_editor; }

    // A tap that begins editing stays with the text view: an enclosing view's single tap (one
    // that ends editing, say) would take the keyboard away again as the finger lifts.
    bool gestureRecognizerShouldBegin(GestureRecognizer *recognizer) override;
    void touchesCancelled() override;

protected:
    void layoutSubviews() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void init();
    void applyLook();
    void applyContainerInset();
    void userDidEdit();
    void updatePlaceholder();

    TextViewEditor *m_editor = nullptr;
    Label *m_placeholder = nullptr;
    TextChangeFilter m_filter;
    EditingTap m_tap;
    DelegatePointer<TextViewDelegate> m_delegate;
    QFont m_font;
    QColor m_textColor = Qt::black;
    TextAlignment m_alignment = TextAlignment::Left;
    QMarginsF m_containerInset{0, 8, 0, 8};
    bool m_editable = true;
    KeyboardType m_keyboardType = KeyboardType::Default;
    ReturnKeyType m_returnKeyType = ReturnKeyType::Default;
    bool m_editing = false;
    QPointer<View> m_inputView;
};

} // namespace pf
