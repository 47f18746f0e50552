#pragma once

#include "Platform/UI/Controls/Control.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/EditingTap.h"
#include "Platform/UI/Controls/TextChangeFilter.h"
#include "Platform/UI/Controls/TextInputResponder.h"
#include "Platform/UI/Controls/TextInputTraits.h"
#include "Platform/UI/Controls/TextLayout.h"

class QLineEdit;

namespace pf {

class TextChangeValidator;
class TextFieldDelegate;

// A one-line text input. Editing begins with a tap (as the finger lifts) or becomeFirstResponder()
// (if the delegate agrees) and brings up the simulated keyboard; every user edit goes through the
// length limit and the delegate before it shows. Sends the editing events (began, changed, ended, ended on
// return) and posts "UITextFieldTextDidBeginEditingNotification",
// "UITextFieldTextDidChangeNotification" and "UITextFieldTextDidEndEditingNotification".
// Text set in code is neither filtered nor reported.
class TextField : public Control, public TextInputResponder
{
    Q_OBJECT

public:
    enum class BorderStyle { None = 0, Line = 1, Bezel = 2, RoundedRect = 3 };
    // When the button that empties the field shows (only while the field holds text).
    enum class ViewMode { Never = 0, WhileEditing = 1, UnlessEditing = 2, Always = 3 };

    static inline const QString TextDidBeginEditingNotification = QStringLiteral("UITextFieldTextDidBeginEditingNotification");
    static inline const QString TextDidChangeNotification = QStringLiteral("UITextFieldTextDidChangeNotification");
    static inline const QString TextDidEndEditingNotification = QStringLiteral("UITextFieldTextDidEndEditingNotification");

    explicit TextField(QWidget *parent = nullptr);
    explicit TextField(const QRectF &frame, QWidget *parent = nullptr);
    ~TextField() override;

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
    BorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyle style);
    ViewMode clearButtonMode() const { return m_clearButtonMode; }
    void setClearButtonMode(ViewMode mode);
    bool isSecureTextEntry() const { return m_secure; }
    void setSecureTextEntry(bool secure);
    KeyboardType keyboardType() const override { return m_keyboardType; }
    void setKeyboardType(KeyboardType type);
    ReturnKeyType returnKeyType() const { return m_returnKeyType; }
    void setReturnKeyType(ReturnKeyType type) { m_returnKeyType = type; }
    // The longest text a user can make, in UTF-16 code units; 0 or less: no limit.
    int maxLength() const { return m_filter.maxLength(); }
    void setMaxLength(int length) { m_filter.setMaxLength(length); }

    TextFieldDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(TextFieldDelegate *delegate);

    bool isEditing() const { return m_editing; }
    bool isFirstResponder() const { return m_editing; }
    bool becomeFirstResponder();
    bool resignFirstResponder() { return resignFirstResponder(false); }
    bool resignFirstResponder(bool force) override;
    View *responderView() override { return this; }
    QWidget *keyReceiver() override;
    void touchesCancelled() override;

    // Where the text goes within the bounds.
    virtual QRectF textRectForBounds(const QRectF &bounds) const;
    QSizeF sizeThatFits(const QSizeF &size) const override;

    // The editor that shows the text and takes key presses.
    QLineEdit *editor() const { return m_editor; }

protected:
    void layoutSubviews() override;
    void draw(QPainter &painter) override;
    bool beginTracking(const QPointF &point) override;
    void continueTracking(const QPointF &point) override;
    void endTracking(const QPointF &point, bool inside) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void init();
    void applyLook();
    void applyClearButton();
    void userDidEdit();
    void returnPressed();
    void finishEditing();

    QLineEdit *m_editor = nullptr;
    TextChangeValidator *m_validator = nullptr;
    TextChangeFilter m_filter;
    EditingTap m_tap;
    DelegatePointer<TextFieldDelegate> m_delegate;
    QFont m_font;
    QColor m_textColor = Qt::black;
    QColor m_placeholderColor{199, 199, 205};
    TextAlignment m_alignment = TextAlignment::Left;
    BorderStyle m_borderStyle = BorderStyle::None;
    ViewMode m_clearButtonMode = ViewMode::Never;
    bool m_secure = false;
    KeyboardType m_keyboardType = KeyboardType::Default;
    ReturnKeyType m_returnKeyType = ReturnKeyType::Default;
    bool m_editing = false;
};

} // namespace pf
