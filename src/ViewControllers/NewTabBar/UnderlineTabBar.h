#pragma once

#include "ViewControllers/BaseViewController/JVTabBar.h"

#include <QPointer>

// The tab bar of navigation style 4: a one-point white line under the icon of the selected tab,
// gliding over 0.2 s to a newly selected tab (set at once for the first selection and by layout).
class UnderlineTabBar : public JVTabBar
{
    Q_OBJECT

public:
    static constexpr double kGlideDuration = 0.2;

    explicit UnderlineTabBar(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::View *underLineView() const { return m_underLineView; }
    void setSelectedTab(JVTab *tab) override;

protected:
    void layoutSubviews() override;

private:
    // Under the tab's icon, in the bar's coordinates.
    QRectF underlineRect(JVTab *tab) const;

    QPointer<pf::View> m_underLineView;
};
