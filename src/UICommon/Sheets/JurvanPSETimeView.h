#pragma once

#include "UICommon/Sheets/JurvanPickerSelectionEmbeddedView.h"

#include <QDateTime>

namespace pf {
class Button;
} // namespace pf

// A sheet row holding a "yyyy-MM-dd HH:mm" stamp split over a date button and a time button.
class JurvanPSETimeView : public JurvanPickerSelectionEmbeddedView
{
    Q_OBJECT

public:
    static inline const QString StampFormat = QStringLiteral("yyyy-MM-dd HH:mm");
    static constexpr qreal kTimeButtonWidth = 53;
    static constexpr qreal kDateButtonWidth = 100;

    explicit JurvanPSETimeView(QWidget *parent = nullptr);

    pf::Button *dateButton() const { return m_dateButton; }
    pf::Button *timeButton() const { return m_timeButton; }
    pf::View *spliter() const { return m_spliter; }

    // "date time" from both titles; null while either is empty.
    QString dateString() const;
    // A text holding a stamp, else the current time; it goes on the buttons only when it is
    // exactly the date and the time around one space.
    void setDateString(const QString &dateString);
    // The stamp read back; the current time without a stamp.
    QDateTime date() const;
    void setDate(const QDateTime &date);

protected:
    void layoutSubviews() override;

private:
    pf::Button *makeButton();

    pf::Button *m_dateButton;
    pf::Button *m_timeButton;
    pf::View *m_spliter;
};
