#pragma once

#include "ViewControllers/BaseViewController/JVTab.h"

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"

#include <QPointer>

// A tab button with the two badges the tab screens set: a number in a stretchable bubble at the
// top right of the icon and a small dot. The icon (25 points) is centred 5 points from the top,
// the title 3 points under it. JurvanSDTab and UnderlineStyleTab differ only in their colours.
class BadgedTab : public JVTab
{
    Q_OBJECT

public:
    static constexpr qreal kIconSide = 25;
    static constexpr qreal kIconTop = 5;
    static constexpr qreal kTitleGap = 3;
    static constexpr qreal kDotSide = 8;
    static constexpr qreal kBubbleMinimum = 19;
    static constexpr qreal kBadgeTop = 3;
    static constexpr qreal kBadgeRightInset = 3;

    explicit BadgedTab(QWidget *parent = nullptr);

    // Empties the number, hides the bubble and the dot.
    void clearBadge() override;
    // Null hides the bubble and keeps its text; the same text only shows it again.
    void setBadgeValue(const QString &value) override;
    void showBadgeIcon(bool show) override;

    pf::Label *badgeLabel() const { return m_badgeLabel; }
    pf::View *badgeContainer() const { return m_badgeContainer; }
    pf::ImageView *badgeDot() const { return m_badgeDot; }

protected:
    void layoutSubviews() override;

private:
    QPointer<pf::View> m_badgeContainer;
    QPointer<pf::Label> m_badgeLabel;
    QPointer<pf::ImageView> m_badgeDot;
};
