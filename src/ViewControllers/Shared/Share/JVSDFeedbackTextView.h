/*
 * Declares a feedback text box that is at once a view and the delegate of its own text controls,
 * together with the interface through which its owner hears the Send key. The style passed to the
 * constructor decides which child controls exist, and the pointer getters expose them as they are,
 * null when absent. The view class comes first among the bases because Qt's meta-object compiler
 * needs the QObject base in that place.
 */
#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/TextFieldDelegate.h"
#include "Platform/UI/Controls/TextViewDelegate.h"
#include "UICommon/Containers/JVSDCornerSuperView.h"

class JVSDFeedbackTextView;
class JVSDShareTextCountView;

namespace pf {
class Label;
class TextField;
class TextView;
} // namespace pf

// Hears the e-mail field's Send key.
class JVSDFeedbackTextViewDelegate
{
public:
    virtual ~JVSDFeedbackTextViewDelegate() = default;
    // The default answer is false, so a listener overrides this only if it wants to act on the
    // key.
    virtual bool JVSDFeedbackTextViewShouldReturn(JVSDFeedbackTextView *view)
    {
        (void)view;
        return false;
    }
};

// A multi-line text with a placeholder and, by style, an e-mail row (1) or a count strip (2)
// below it; style 0 is the text alone. GUI thread.
class JVSDFeedbackTextView : public JVSDCornerSuperView, public pf::TextViewDelegate, public pf::TextFieldDelegate
{
    Q_OBJECT

public:
    enum Style { DefaultStyle = 0, EmailFieldStyle = 1, TextCountStyle = 2 };
    static constexpr qreal kRowHeight = 40;
    static constexpr qreal kCountHeight = 31;

    // The style is a plain int, and a value outside Style is accepted but creates no controls.
    JVSDFeedbackTextView(const QRectF &frame, int style, QWidget *parent = nullptr);
    ~JVSDFeedbackTextView() override;

    // 1 point on a screen of 320 pixels or fewer, else half a point.
    static qreal hairline();

    JVSDFeedbackTextViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JVSDFeedbackTextViewDelegate *delegate) { m_delegate = delegate; }
    QString text() const;
    void setText(const QString &text);
    // Null without an e-mail row.
    QString emailAddress() const;
    // Does nothing without an e-mail row.
    void setEmailAddress(const QString &address);
    QString placeHolder() const { return m_placeHolder; }
    void setPlaceHolder(const QString &placeHolder);
    // Has no effect until setPlaceHolder() has created the label.
    void setPlaceHolderHidden(bool hidden);
    void setSeparatorColor(const QColor &color);
    bool resignFirstResponder();

    pf::TextView *textView() const { return m_textView; }
    pf::TextField *textField() const { return m_textField; }
    pf::View *separator() const { return m_separator; }
    pf::Label *placeHolderLabel() const { return m_placeHolderLabel; }
    JVSDShareTextCountView *textCountView() const { return m_textCountView; }

    void textViewDidBeginEditing(pf::TextView *view) override;
    void textViewDidEndEditing(pf::TextView *view) override;
    bool textFieldShouldReturn(pf::TextField *field) override;

private:
    void initWithDefaultStyle();
    void initWithEmailFieldStyle();
    void initWithTextCountStyle();
    pf::TextView *makeTextView(const QRectF &frame);
    pf::View *makeSeparator(const QRectF &frame);

    // Belongs to the owner's side; the text controls' delegate is this view itself.
    pf::DelegatePointer<JVSDFeedbackTextViewDelegate> m_delegate;
    QString m_placeHolder;
    QColor m_separatorColor;
    // This and the control pointers below do not own: each control is a child in the widget tree
    // and is destroyed with it. The null defaults matter, because each style sets only some of
    // them.
    pf::TextView *m_textView = nullptr;
    pf::View *m_separator = nullptr;
    pf::TextField *m_textField = nullptr;
    pf::Label *m_placeHolderLabel = nullptr;
    JVSDShareTextCountView *m_textCountView = nullptr;
};
