#include "UICommon/Sheets/JurvanPSCountView.h"

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UICommon/Sheets/JurvanPSESwitcherView.h"
#include "UICommon/Sheets/JurvanPSETexFieldView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"

#include <algorithm>

namespace {

bool isDigits(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

JurvanPSCountView::JurvanPSCountView(const QRectF &frame, QWidget *parent) : JurvanPickerSelectionView(frame, parent)
{
    headerView()->textLabel()->setText(QStringLiteral("发放数量"));
}

void JurvanPSCountView::setCount(quint64 count, quint64 maxCount, bool isInfinite, bool animated)
{
    if (isInfinite) {
        setEmbeddedViews({switcherEmbeddedViewWithSwitcherOn(true)}, animated);
        return;
    }
    m_maxCount = maxCount;
    setEmbeddedViews({switcherEmbeddedViewWithSwitcherOn(false), textFieldEmbeddedViewWithCount(count)}, animated);
}

quint64 JurvanPSCountView::count() const
{
    return m_textFieldEmbeddedView ? m_textFieldEmbeddedView->textField()->text().toULongLong() : 0;
}

JurvanPSESwitcherView *JurvanPSCountView::switcherEmbeddedViewWithSwitcherOn(bool on)
{
    JurvanPSESwitcherView *row = JurvanPickerSelectionView::switcherEmbeddedViewWithSwitcherOn(on);
    row->textLabel()->setText(QStringLiteral("不限数量"));
    return row;
}

JurvanPSETexFieldView *JurvanPSCountView::textFieldEmbeddedViewWithText(const QString &text)
{
    if (!m_textFieldEmbeddedView) {
        m_textFieldEmbeddedView = new JurvanPSETexFieldView;
        adopt(m_textFieldEmbeddedView);
        m_textFieldEmbeddedView->textLabel()->setText(QStringLiteral("数量"));
        pf::TextField *field = m_textFieldEmbeddedView->textField();
        field->setDelegate(this);
        field->setKeyboardType(pf::KeyboardType::NumberPad);
        field->setClearButtonMode(pf::TextField::ViewMode::WhileEditing);
    }
    m_textFieldEmbeddedView->textField()->setText(text);
    return m_textFieldEmbeddedView;
}

JurvanPSETexFieldView *JurvanPSCountView::textFieldEmbeddedViewWithCount(quint64 count)
{
    return textFieldEmbeddedViewWithText(QString::number(count));
}

void JurvanPSCountView::switcherChangedValue(pf::Switch *switcher)
{
    if (switcher->isOn()) {
        if (m_textFieldEmbeddedView)
            deleteEmbeddedViews({m_textFieldEmbeddedView}, true);
        return;
    }
    insertEmbeddedViews({textFieldEmbeddedViewWithText(QStringLiteral("1"))}, switcherEmbeddedView(), true);
}

void JurvanPSCountView::resignPicker()
{
    callDelegateWillEndPicking();
    if (m_textFieldEmbeddedView)
        m_textFieldEmbeddedView->textField()->resignFirstResponder();
}

JurvanPSCountView::Verdict JurvanPSCountView::judgeChange(const QString &current, const pf::TextChange &change,
                                                          quint64 maxCount)
{
    const qsizetype location = std::clamp<qsizetype>(change.location, 0, current.size());
    const qsizetype length = std::clamp<qsizetype>(change.length, 0, current.size() - location);
    if (location < current.size() && length == 1 && change.replacement.isEmpty())
        return Verdict::Accepted;
    const QString result = QString(current).replace(location, length, change.replacement);
    if (!isDigits(result))
        return Verdict::NotADigit;
    if (result.size() > QString::number(maxCount).size())
        return Verdict::OverTheLimit;
    bool fits = false;
    const quint64 value = result.isEmpty() ? 0 : result.toULongLong(&fits);
    return (result.isEmpty() || fits) && value <= maxCount ? Verdict::Accepted : Verdict::OverTheLimit;
}

bool JurvanPSCountView::textFieldShouldChangeCharacters(pf::TextField *field, const pf::TextChange &change)
{
    const Verdict verdict = judgeChange(field->text(), change, m_maxCount);
    if (verdict == Verdict::OverTheLimit)
        JVSDUtilitiesAlerts::alertErrorMessage(QStringLiteral("超过限制"));
    return verdict == Verdict::Accepted;
}

bool JurvanPSCountView::textFieldShouldBeginEditing(pf::TextField *)
{
    callDelegateWillBeginPicking();
    return true;
}
