#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "UICommon/Status/JVSDReminderViewDelegate.h"

#include <QVariantMap>

#include <memory>
#include <optional>

class JurvanPostRemind;

namespace pf {
class Label;
} // namespace pf

// A dark translucent 184 × 40 tab that slides in from the right edge of a screen to tell how
// many new likes and comments the user's posts have. A tap tells the delegate and slides it
// out; once out it goes (deleted later). A host shows at most one. GUI thread.
class JVSDReminderView : public pf::View
{
    Q_OBJECT

public:
    static inline const QString LikesCountUserInfoKey = QStringLiteral("kReminderLikesCountUserInfoKey");
    static inline const QString CommentsCountUserInfoKey = QStringLiteral("kReminderCommentsCountUserInfoKey");
    static constexpr qreal Width = 184;
    static constexpr qreal Height = 40;
    static constexpr qreal ArrowWidth = 19;
    static constexpr qreal TopOffset = 69;
    static constexpr double SlideDuration = 0.25;

    // Missing counts are left out; anything but a non-empty dictionary counts 0 of each.
    explicit JVSDReminderView(const QVariantMap &userInfo, QWidget *parent = nullptr);
    // Null when the record holds nothing new.
    static JVSDReminderView *withRemind(const std::shared_ptr<JurvanPostRemind> &remind, QWidget *parent = nullptr);

    static QString countStringWithNumber(double number);
    static QString textWithLikesCount(const std::optional<double> &likes, const std::optional<double> &comments);

    JVSDReminderViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JVSDReminderViewDelegate *delegate) { m_delegate = delegate; }
    pf::Label *textLabel() const { return m_textLabel; }

    // Slides in at the host's right edge, unless the host already shows a reminder.
    void showInView(pf::View *host);
    void moveInAnimateWithStartPoint(const QPointF &startPoint);
    void moveOutAnimate();
    void textLabelTapped();

private:
    static std::optional<double> countIn(const QVariantMap &userInfo, const QString &key);

    QPointF m_startPoint;
    pf::DelegatePointer<JVSDReminderViewDelegate> m_delegate;
    pf::Label *m_textLabel;
};
