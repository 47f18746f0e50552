#pragma once

#include "Platform/UI/View.h"

#include <QString>

class JurvanImageView;

namespace pf {
class Label;
} // namespace pf

// A quoted microblog post inside an article body: a small avatar, the poster's name, the time
// (already formatted) ending 15 points from the right edge, and the text below, 30 in and 20 short
// of the right edge (270 wide in a 320-point view), which sets the view's height (text height + 50). Callers set image id, name, time and text in that order. A
// setter given the value already shown changes nothing. GUI thread.
class JVSDQuoteView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kTextX = 30;
    static constexpr qreal kTextRightMargin = 20;
    static constexpr qreal kTextTop = 40;
    static constexpr qreal kTimeRightMargin = 15;

    explicit JVSDQuoteView(const QRectF &frame, QWidget *parent = nullptr);

    // The text's width: the view's less its margins.
    qreal textWidth() const;

    QString imageId() const { return m_imageId; }
    void setImageId(const QString &imageId);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString creatTime() const { return m_creatTime; }
    void setCreatTime(const QString &creatTime);
    QString text() const { return m_text; }
    void setText(const QString &text);

    JurvanImageView *imageView() const { return m_imageView; }
    pf::Label *nameLabel() const { return m_nameLabel; }
    pf::Label *creatTimeLabel() const { return m_creatTimeLabel; }
    pf::Label *textLabel() const { return m_textLabel; }

private:
    QString m_imageId;
    QString m_name;
    QString m_text;
    QString m_creatTime;
    JurvanImageView *m_imageView;
    pf::Label *m_nameLabel;
    pf::Label *m_creatTimeLabel;
    pf::Label *m_textLabel;
};
