#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderViewCellsView.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderViewDelegate.h"

#include <QImage>
#include <QMarginsF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

namespace pf {
class Timer;
}

class JurvanUser;
class JurvanUserScore;

// The top of a user's home: a round avatar with the lines (level, region, address) and the
// self-description centred under it, on the user's own home also the sign-in and points buttons
// and the disclosure mark at the right. Points just earned float up over the points button. The
// screen gives the user and the score, sets the sign-in button's state, and adds its own tap to
// the whole header; the buttons' taps go to the delegate. Measures as nothing without a user.
class JurvanUserHomeTableHeaderView : public pf::View
{
    Q_OBJECT

public:
    enum class CheckinState { NotSignedIn, SigningIn, SignedIn };

    static constexpr qreal kAvatarSide = 60;
    static constexpr QSizeF kButtonSize{90, 25};
    static constexpr qreal kButtonsTop = 7;
    static constexpr int kCreditHideDelayMs = 2000;

    // What a layout needs of the header's state: the lines' size and the description's rounded
    // size, each measured at a given width (0 high when empty).
    using Measure = std::function<QSizeF(qreal width)>;
    struct Content {
        bool accessoryShown = true;
        bool hasButtons = true;
        Measure cells;
        Measure description;
    };
    // Frames of the header's parts: the accessory and the content in the header, the others in
    // the content; the buttons row is in the content too.
    struct Frames {
        QRectF accessory;
        QRectF content;
        QRectF avatar;
        QRectF cells;
        QRectF text;
        QRectF buttons;
        bool operator==(const Frames &) const = default;
    };

    static QMarginsF contentInsetFor(bool accessoryShown);
    static QSizeF sizeFor(qreal screenWidth, const Content &content);
    static Frames framesFor(const QSizeF &bounds, const Content &content);

    // Puts the view at the first rectangle, transparent, then moves it to the second while it
    // fades in over 0.3 s; the completion runs only when the move was not interrupted.
    static void moveFadeInView(pf::View *view, const QRectF &fromRect, const QRectF &toRect,
                               const std::function<void()> &completion = {});

    explicit JurvanUserHomeTableHeaderView(QWidget *parent = nullptr);
    ~JurvanUserHomeTableHeaderView() override;

    const std::shared_ptr<JurvanUser> &user() const { return m_user; }
    const std::shared_ptr<JurvanUserScore> &userScore() const { return m_userScore; }
    JurvanUserHomeTableHeaderViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanUserHomeTableHeaderViewDelegate *delegate) { m_delegate = delegate; }

    pf::View *contentView() const { return m_contentView; }
    pf::ImageView *imageView() const { return m_imageView; }
    pf::ImageView *accessoryImageView() const { return m_accessoryImageView; }
    JurvanUserHomeTableHeaderViewCellsView *cellsView() const { return m_cellsView; }
    pf::Label *textLabel() const { return m_textLabel; }
    pf::View *buttonsWrapperView() const { return m_buttonsWrapperView; }
    pf::Button *checkinButton() const { return m_checkinButton; }
    pf::Button *creditButton() const { return m_creditButton; }
    pf::Label *animateCreditLabel() const { return m_animateCreditLabel; }
    // The level line's text: the hint or the user's name.
    pf::Label *levelTextLabel() const;

    // Neither re-lays the header out by itself.
    bool buttonsHidden() const;
    void setButtonsHidden(bool hidden);
    // Any non-zero type shows the disclosure mark; reads 1 while shown, 0 while hidden.
    int accessoryType() const;
    void setAccessoryType(int type);
    bool hasButtons() const { return !buttonsHidden(); }

    // Fills the header and sizes it; a non-empty hint stands in place of the name. The sign-in
    // button shows whether the score's last sign-in was today, replacing a sign-in in progress.
    void setUser(const std::shared_ptr<JurvanUser> &user, const std::shared_ptr<JurvanUserScore> &userScore,
                 const QString &levelHintText);
    // The same with the user's own score.
    void setUser(const std::shared_ptr<JurvanUser> &user, const QString &levelHintText);

    CheckinState checkinState() const { return m_checkinState; }
    void setCheckinButtonWithCheckedin(bool checkedIn);
    void setCheckinButtonToLoading();
    void setCreditButtonToNormal();
    // Shows the new total; animated, the difference floats up over the points button first and
    // fades out 2 s after the total is shown.
    void setCreditTotal(quint64 total, quint64 difference, bool animated = true);

    virtual QMarginsF contentInset() const;
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;
    void draw(QPainter &painter) override;
    // This header's state for the class operations.
    Content content() const;
    void applyFrames(const Frames &frames);

private:
    void setCheckinState(CheckinState state);
    void checkinButtonTapped();
    void creditButtonTapped();
    void showCreditTitle(quint64 total);

    std::shared_ptr<JurvanUser> m_user;
    std::shared_ptr<JurvanUserScore> m_userScore;
    pf::DelegatePointer<JurvanUserHomeTableHeaderViewDelegate> m_delegate;
    CheckinState m_checkinState = CheckinState::NotSignedIn;
    QPointer<pf::View> m_contentView;
    QPointer<pf::ImageView> m_imageView;
    QPointer<pf::ImageView> m_accessoryImageView;
    QPointer<JurvanUserHomeTableHeaderViewCellsView> m_cellsView;
    QPointer<pf::Label> m_textLabel;
    QPointer<pf::View> m_buttonsWrapperView;
    QPointer<pf::Button> m_checkinButton;
    QPointer<pf::Button> m_creditButton;
    QPointer<pf::Label> m_animateCreditLabel;
    pf::Timer *m_creditHideTimer;
    QImage m_backgroundPattern;
};
