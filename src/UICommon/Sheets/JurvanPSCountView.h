#pragma once

#include "Platform/UI/Controls/TextFieldDelegate.h"
#include "UICommon/Sheets/JurvanPSETexFieldView.h"
#include "UICommon/Sheets/JurvanPickerSelectionView.h"

// The count sheet ("发放数量"): a switch "不限数量" and, while it is off, a number row "数量" whose
// field takes digits up to a maximum. Editing the number is this sheet's picking.
class JurvanPSCountView : public JurvanPickerSelectionView, public pf::TextFieldDelegate
{
    Q_OBJECT

public:
    static constexpr quint64 kDefaultMaxCount = 999999;

    explicit JurvanPSCountView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // Unlimited: only the switch, on (the maximum stays as it was). Otherwise the switch off and
    // the number row showing the count.
    void setCount(quint64 count, quint64 maxCount, bool isInfinite, bool animated);
    // The number in the field (0 when empty or never made); callers test isSwitcherOn() first.
    quint64 count() const;
    quint64 maxCount() const { return m_maxCount; }
    void setMaxCount(quint64 maxCount) { m_maxCount = maxCount; }
    JurvanPSETexFieldView *textFieldEmbeddedView() const { return m_textFieldEmbeddedView; }

    JurvanPSESwitcherView *switcherEmbeddedViewWithSwitcherOn(bool on) override;
    JurvanPSETexFieldView *textFieldEmbeddedViewWithText(const QString &text);
    JurvanPSETexFieldView *textFieldEmbeddedViewWithCount(quint64 count);
    // Sends the end notice and ends editing of the number; the row stays.
    void resignPicker() override;

    // The result of the edit must be digits only, at most maxCount and no longer than its
    // digits; removing one character is always allowed. A number too large is refused with the
    // alert "超过限制".
    bool textFieldShouldChangeCharacters(pf::TextField *field, const pf::TextChange &change) override;
    bool textFieldShouldBeginEditing(pf::TextField *field) override;

    // Whether the count sheet's field would take that edit, and whether a refusal is for the
    // limit (the alert's case) rather than for a character that is not a digit.
    enum class Verdict { Accepted, NotADigit, OverTheLimit };
    static Verdict judgeChange(const QString &current, const pf::TextChange &change, quint64 maxCount);

protected:
    void switcherChangedValue(pf::Switch *switcher) override;

private:
    quint64 m_maxCount = kDefaultMaxCount;
    QPointer<JurvanPSETexFieldView> m_textFieldEmbeddedView;
};
