#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/OverlayDialog.h"

namespace pf {

class AlertViewDelegate;
class Label;
class TextField;

// The centred alert: a title, a message, optional text fields and buttons. The cancel button,
// when given, is index 0 and the other buttons follow; two buttons stand side by side (cancel
// on the left), more are stacked (cancel last). With a text-input style the first field begins
// editing when the alert shows, and the alert keeps clear of the keyboard.
class AlertView : public OverlayDialog
{
    Q_OBJECT

public:
    enum class Style { Default, SecureTextInput, PlainTextInput, LoginAndPasswordInput };

    static constexpr qreal kWidth = 270;

    AlertView(const QString &title, const QString &message, AlertViewDelegate *delegate,
              const QString &cancelButtonTitle, const QStringList &otherButtonTitles = {});
    ~AlertView() override;

    QString title() const;
    void setTitle(const QString &title);
    QString message() const;
    void setMessage(const QString &message);
    AlertViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(AlertViewDelegate *delegate);
    // -1: none.
    int firstOtherButtonIndex() const;

    Style style() const { return m_style; }
    void setStyle(Style style);
    // The text fields of the style: one, or login and password; null for other indexes.
    TextField *textField(int index) const;

    void show();

protected:
    Button *makeButton(int index) override;
    void willPresent() override;
    void didPresent() override;
    void didClickButton(int index) override;
    void willDismiss(int index) override;
    void didDismiss(int index) override;
    void setShownLook(bool shown) override;
    double transitionSeconds() const override;
    void layoutSubviews() override;

private:
    qreal layOutContent(qreal width);
    void layOutButtons(qreal top);

    DelegatePointer<AlertViewDelegate> m_delegate;
    Style m_style = Style::Default;
    View *m_panel;
    Label *m_title;
    Label *m_message;
    QList<TextField *> m_fields;
    QList<View *> m_separators;
};

} // namespace pf
