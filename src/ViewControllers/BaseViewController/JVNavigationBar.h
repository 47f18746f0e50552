#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Control.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"

#include <QPointer>
#include <QString>

// The application's own navigation bar, placed by every screen at the top of its view: a
// centred title, a left button made from a small table of types, an optional right button, an
// optional drop-down title with a small triangle, and a hairline at the bottom. Colours come from
// the skin: "g" background, "u" bottom line, "h" title, "i" text buttons.
//
// The bar is 64 points high; a subview that fits into the 44-point band is moved 20 points down
// when it is added, below the status bar (see didAddSubview). A replaced button or title view is
// taken out and released.
class JVNavigationBar : public pf::View
{
    Q_OBJECT

public:
    enum LeftButtonType { Close = 0, Back = 1, None = 2, Cancel = 3, More = 4 };

    static constexpr qreal kBottomLineHeight = 0.5;
    static constexpr qreal kCenterButtonWidth = 180;
    static constexpr qreal kCenterButtonHeight = 40;
    static constexpr qreal kCenterIconDrop = 7;
    static constexpr double kCenterIconDuration = 0.15;

    // 320 points wide, as the phone's init makes it.
    explicit JVNavigationBar(QWidget *parent = nullptr);
    explicit JVNavigationBar(const QRectF &frame, QWidget *parent = nullptr);
    ~JVNavigationBar() override;

    // A new button by the table of types; nullptr for type 2 and any unknown type.
    static pf::Button *navigationLeftButtonWithType(int type);

    // The title label's text; null while there is no label. A null title changes nothing.
    QString title() const;
    void setTitle(const QString &title);
    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::View *titleView() const { return m_titleView; }
    void setTitleView(pf::View *view);

    pf::Button *leftButton() const { return m_leftButton; }
    void setLeftButton(pf::Button *button);
    pf::Button *rightButton() const { return m_rightButton; }
    void setRightButton(pf::Button *button);

    // The drop-down title: a transparent button behind the title; icon style 1 takes the sheet
    // arrow turned down, any other style the comment triangle.
    void addCenterButtonWithTarget(const QObject *target, const pf::Control::Action &action, bool icon = true,
                                   int iconStyle = 0);
    pf::Button *centerButton() const { return m_centerButton; }
    pf::ImageView *centerButtonIcon() const { return m_centerButtonIcon; }
    bool centerButtonSelected() const { return m_centerButtonSelected; }
    void centerButtonTapped();
    // Closes an open drop-down title, animating the triangle back.
    void resetCenterButtonStatus();
    // Puts the triangle centred under the title text.
    void adjustTriangleIcon();

    pf::View *bottomLine() const { return m_bottomLine; }

    pf::View *leftCornerBackground() const { return m_leftCornerBackground; }
    void setLeftCornerBackground(pf::View *view) { m_leftCornerBackground = view; }
    pf::View *rightCornerBackground() const { return m_rightCornerBackground; }
    void setRightCornerBackground(pf::View *view) { m_rightCornerBackground = view; }
    void setLeftCornerBackgroundColor(const QColor &color);
    void setRightCornerBackgroundColor(const QColor &color);
    void setCornerBackgroundColor(const QColor &color);
    // Kept for the owner; the bar does nothing with it.
    pf::View *backgroundView() const { return m_backgroundView; }
    void setBackgroundView(pf::View *view) { m_backgroundView = view; }

protected:
    void didAddSubview(pf::View *subview) override;

private:
    void init(qreal lineWidth);
    void replaceButton(QPointer<pf::Button> &slot, pf::Button *button, pf::Control::HorizontalAlignment alignment);

    QPointer<pf::Label> m_titleLabel;
    QPointer<pf::View> m_titleView;
    QPointer<pf::Button> m_leftButton;
    QPointer<pf::Button> m_rightButton;
    QPointer<pf::Button> m_centerButton;
    QPointer<pf::ImageView> m_centerButtonIcon;
    bool m_centerButtonSelected = false;
    QPointer<pf::View> m_bottomLine;
    QPointer<pf::View> m_leftCornerBackground;
    QPointer<pf::View> m_rightCornerBackground;
    QPointer<pf::View> m_backgroundView;
};
