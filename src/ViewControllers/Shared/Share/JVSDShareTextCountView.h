#pragma once

#include "Platform/UI/View.h"

#include <QString>

namespace pf {
class Label;
} // namespace pf

// The count bar of the share text view: the share text on the left, a number the owner formats
// and "字" on the right. It computes nothing; the frames are fixed when it is made. GUI thread.
class JVSDShareTextCountView : public pf::View
{
    Q_OBJECT

public:
    explicit JVSDShareTextCountView(const QRectF &frame = {}, QWidget *parent = nullptr);

    QString shareText() const { return m_shareText; }
    // Null keeps what the label shows.
    void setShareText(const QString &text);
    QString textCount() const { return m_textCount; }
    void setTextCount(const QString &count);
    void setBackgroundColor(const QColor &color);

    pf::Label *shareTextLabel() const { return m_shareTextLabel; }
    pf::Label *countLabel() const { return m_countLabel; }
    pf::Label *unitLabel() const { return m_unitLabel; }

private:
    pf::Label *makeLabel(const QRectF &frame, qreal fontSize, const QColor &color, const QString &text);

    QString m_shareText;
    QString m_textCount;
    pf::Label *m_shareTextLabel;
    pf::Label *m_countLabel;
    pf::Label *m_unitLabel;
};
