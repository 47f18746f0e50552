#pragma once

#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/TextChangeFilter.h"
#include "Platform/UI/Controls/TextInputTraits.h"
#include "Platform/UI/Controls/TextLayout.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/Input/JVSDTextViewDelegate.h"
#include "UICommon/Input/MyTextViewDelegate.h"

#include <QFont>
#include <QMarginsF>
#include <QPointer>

namespace pf {
class ImageView;
class Label;
class TextView;
} // namespace pf

class MyTextView;

// The text input of comment and reply bars, form rows and editors: a text view in a border
// over a background, with a placeholder, optional accessory views at both ends, a length limit
// and a choice of what return does. It grows and shrinks with its text between the height it
// was made with and the height of maxNumberOfLines lines, keeping its bottom edge in place
// (beyond that the text scrolls inside), and follows the keyboard so that its bottom edge rests
// on the keyboard's top. Inputs embedded in forms stop the following with removeObserver().
class JVSDTextView : public pf::View, public MyTextViewDelegate
{
    Q_OBJECT

public:
    static inline const QString DefaultPlaceholder = QStringLiteral("输入评论…");
    static inline const QString BorderImageName = QStringLiteral("background_commentTextField.png");
    static constexpr double kGrowingSeconds = 0.1;

    // The insets lie between the border and the text; the placeholder label (nullptr for none)
    // becomes the bar's.
    JVSDTextView(const QRectF &frame, pf::Label *placeholder, const QMarginsF &textInset, QWidget *parent = nullptr);
    JVSDTextView(const QRectF &frame, pf::Label *placeholder, QWidget *parent = nullptr);
    // With the placeholder "输入评论…".
    explicit JVSDTextView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JVSDTextViewDelegate *delegate() const { return m_delegate.get(); }
    // Virtual: a bar that is its own delegate keeps it.
    virtual void setDelegate(JVSDTextViewDelegate *delegate) { m_delegate = delegate; }

    qreal maxTextViewHeight() const { return m_maxTextViewHeight; }
    qreal minTextViewHeight() const { return m_minTextViewHeight; }
    QRectF initFrame() const { return m_initFrame; }
    QMarginsF textInset() const { return m_textInset; }
    bool addedObserver() const { return m_addedObserver; }
    bool growingAnimate() const { return m_growingAnimate; }
    void setGrowingAnimate(bool animate) { m_growingAnimate = animate; }
    bool acceptNewLine() const { return m_acceptNewLine; }
    void setAcceptNewLine(bool accept) { m_acceptNewLine = accept; }
    // One shot: the next keyboard hide also returns the bar to its first height.
    bool revertToInitWhenResigned() const { return m_revertToInitWhenResigned; }
    void setRevertToInitWhenResigned(bool revert) { m_revertToInitWhenResigned = revert; }
    // In UTF-16 units; below 1 means no limit.
    int limitedLength() const { return m_limitedLength; }
    void setLimitedLength(int length) { m_limitedLength = length; }
    quint64 maxNumberOfLines() const { return m_maxNumberOfLines; }
    // Measures the height of that many lines once; 0 counts as 1.
    void setMaxNumberOfLines(quint64 lines);

    pf::View *leftView() const { return m_leftView; }
    // Installs the view at the left end and narrows the text; nullptr changes nothing.
    void setLeftView(pf::View *view);
    pf::View *rightView() const { return m_rightView; }
    void setRightView(pf::View *view);
    // Only left and right take effect; the view is laid out again on the next turn.
    QMarginsF leftViewInsets() const { return m_leftViewInsets; }
    void setLeftViewInsets(const QMarginsF &insets);
    QMarginsF rightViewInsets() const { return m_rightViewInsets; }
    void setRightViewInsets(const QMarginsF &insets);
    void hideRightViews();
    void hideLeftViews();
    void showAllViews();

    pf::Label *placeHolderLable() const { return m_placeHolderLable; }
    pf::ImageView *backgroundView() const { return m_backgroundView; }
    pf::ImageView *borderMaskView() const { return m_borderMaskView; }
    pf::ImageView *borderImageView() const { return m_borderMaskView; }
    // Where the border image sits in the bar: 10 points in from the sides and 4 from the top and
    // bottom unless a form's field draws its box across the whole row. The text keeps its place.
    void setBorderInsets(const QMarginsF &insets);
    MyTextView *textView() const { return m_textView; }
    QFont textFont() const { return m_textFont; }
    void setTextFont(const QFont &font);

    // Sets the text and handles it as a typed change (placeholder, growth, delegate).
    void setText(const QString &text);
    QString text() const;
    bool hasText() const { return !text().isEmpty(); }
    pf::ReturnKeyType returnKeyType() const;
    void setReturnKeyType(pf::ReturnKeyType type);
    pf::KeyboardType keyboardType() const;
    void setKeyboardType(pf::KeyboardType type);
    bool isEditable() const;
    void setEditable(bool editable);
    pf::TextAlignment textAlignment() const;
    void setTextAlignment(pf::TextAlignment alignment);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    pf::TextRange selectedRange() const;
    void setSelectedRange(const pf::TextRange &range);
    QSizeF contentSize() const;
    QPointF contentOffset() const;
    void setContentOffset(const QPointF &offset);
    // The panel the keyboard shows in place of its keys (the emoticon keyboard of reply bars).
    pf::View *inputView() const;
    void setInputView(pf::View *view);
    void reloadInputViews();
    bool isFirstResponder() const;
    bool becomeFirstResponder();
    bool resignFirstResponder();

    // Puts the placeholder on the caret at the start of the text.
    void adjustPlaceholderFromCaret();
    // The caret at the start of the selection, in the text view's coordinates.
    QRectF caretRect() const;
    // The caret where the last touch on the text began, in the bar's coordinates.
    QRectF touchedCaretRect() const;

    // The bar's width and the measured height of the text.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    // The content of a text view as it lays its text out: the text at the text view's width with
    // its insets; a last empty line counts.
    static QSizeF contentSizeOfTextView(const pf::TextView *textView);

    void removeObserver();
    // Observes the keyboard again, never twice.
    void readdObserver();

    // Stretchable backgrounds and borders in skin colours.
    // Hairlines in "k" at top and bottom around white; made once.
    static pf::Image resizableFlatBorderImage();
    // "输入内容～" draws the top line only, the empty text the bottom line only, any other text both.
    static pf::Image resizableFlatBorderImageWith(const QString &placeholder);
    // Hairlines in "k" around the colour; kept for the last colour asked for.
    static pf::Image resizableFlatImageWithBackgroundColor(const QColor &color);
    // A 0.5-point outline in "k" around white; kept for the last radius asked for.
    static pf::Image resizableFlatRoundedBorderImageWithCornerRadius(qreal radius);

    // The inner text view's questions and reports.
    bool textViewShouldBeginEditing(pf::TextView *textView) override;
    void myTextViewBecomFirstResponder(MyTextView *textView) override;
    void textViewDidEndEditing(pf::TextView *textView) override;
    // Only a pure deletion skips the return and length tests: a paste or a return over a
    // selection is held to them like any other insertion.
    bool textViewShouldChangeText(pf::TextView *textView, const pf::TextChange &change) override;
    void textViewDidChange(pf::TextView *textView) override;

protected:
    void layoutSubviews() override;

private:
    void build(pf::Label *placeholder);
    void keyboardWillChangeFrame(const pf::Notification &notification);
    qreal wantedTextViewHeight() const;
    qreal heightForText() const;
    // Tells the delegate, then moves the frame (animated when the duration is above 0).
    void moveTo(const QRectF &frame, double duration, pf::ViewAnimation::Options options);
    void layoutLeftView();
    void layoutRightView();
    void setTextAreaFrame(const QRectF &frame);
    static QSizeF measuredSize(const pf::TextView *textView, const QString &text);

    pf::DelegatePointer<JVSDTextViewDelegate> m_delegate;
    qreal m_maxTextViewHeight = 0;
    qreal m_minTextViewHeight = 0;
    QRectF m_initFrame;
    QMarginsF m_textInset;
    QMarginsF m_borderInsets;
    bool m_addedObserver = false;
    bool m_growingAnimate = false;
    bool m_acceptNewLine = false;
    bool m_revertToInitWhenResigned = false;
    int m_limitedLength = -1;
    quint64 m_maxNumberOfLines = 0;
    QPointer<pf::View> m_leftView;
    QPointer<pf::View> m_rightView;
    QMarginsF m_rightViewInsets;
    QMarginsF m_leftViewInsets;
    pf::Label *m_placeHolderLable = nullptr;
    pf::ImageView *m_backgroundView = nullptr;
    QFont m_textFont;
    MyTextView *m_textView = nullptr;
    pf::ImageView *m_borderMaskView = nullptr;
};
