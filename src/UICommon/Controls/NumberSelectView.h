#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/TextFieldDelegate.h"
#include "Platform/UI/View.h"
#include "UICommon/Controls/NumberSelectViewDelegate.h"

#include <limits>

namespace pf {
class Button;
class TextField;
} // namespace pf

// The quantity control of the shopping screens: minus, a number field and plus in a 120 × 35
// strip. The buttons step the value by one within the bounds; typing is never refused, the text
// turns red while the typed number would pass the maximum, and the delegate decides what to do
// with a value out of range. GUI thread.
class NumberSelectView : public pf::View, private pf::TextFieldDelegate
{
    Q_OBJECT

public:
    static constexpr qreal Width = 120;
    static constexpr qreal Height = 35;
    static constexpr qreal ButtonSide = 35;

    explicit NumberSelectView(QWidget *parent = nullptr);

    // The field's text read as a 32-bit integer: a text that is no number reads 0.
    qint64 value() const;
    // Shown only when within the bounds.
    void setValue(qint64 value);
    qint64 minValue() const { return m_minValue; }
    void setMinValue(qint64 minValue);
    qint64 maxValue() const { return m_maxValue; }
    void setMaxValue(qint64 maxValue);
    NumberSelectViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(NumberSelectViewDelegate *delegate) { m_delegate = delegate; }

    pf::Button *minusButton() const { return m_minusButton; }
    pf::Button *plusButton() const { return m_plusButton; }
    pf::TextField *textField() const { return m_textField; }
    bool resignFirstResponder();

    void minusButtonTapped();
    void plusButtonTapped();

    static QColor normalTextColor();
    static QColor exceedingTextColor();

protected:
    void layoutSubviews() override;

private:
    pf::Button *makeButton(const QString &imageName);
    void showValue(qint64 value);

    void textFieldDidBeginEditing(pf::TextField *field) override;
    bool textFieldShouldChangeCharacters(pf::TextField *field, const pf::TextChange &change) override;
    void textFieldDidEndEditing(pf::TextField *field) override;

    qint64 m_minValue = 0;
    qint64 m_maxValue = std::numeric_limits<qint64>::max();
    pf::DelegatePointer<NumberSelectViewDelegate> m_delegate;
    pf::Button *m_minusButton = nullptr;
    pf::TextField *m_textField = nullptr;
    pf::Button *m_plusButton = nullptr;
};
