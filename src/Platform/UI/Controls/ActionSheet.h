#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/OverlayDialog.h"

namespace pf {

class ActionSheetDelegate;
class Label;

// The sheet of choices that slides up from the bottom: an optional title, the destructive
// button (red, index 0 when given), the other buttons, and the cancel button (last, set apart
// below the others).
class ActionSheet : public OverlayDialog
{
    Q_OBJECT

public:
    ActionSheet(const QString &title, ActionSheetDelegate *delegate, const QString &cancelButtonTitle,
                const QString &destructiveButtonTitle, const QStringList &otherButtonTitles = {});
    ~ActionSheet() override;

    QString title() const;
    ActionSheetDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ActionSheetDelegate *delegate);
    // -1: none.
    int destructiveButtonIndex() const { return m_destructiveIndex; }
    int firstOtherButtonIndex() const;

    // Shown over the window of the view (the key window when it has none).
    void showInView(View *view);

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
    QRectF panelFrame(bool shown) const;

    DelegatePointer<ActionSheetDelegate> m_delegate;
    int m_destructiveIndex = -1;
    View *m_panel;
    View *m_group;
    Label *m_title;
    qreal m_panelHeight = 0;
};

} // namespace pf
