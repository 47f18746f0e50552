#pragma once

#include "Platform/UI/View.h"

#include <QString>

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A link line in an article or post body: a pill-shaped picture stretched to the view's size
// (its left 25 and right 17 points kept whole) with the link's text in white over it, starting at
// the left inset and centred vertically. The view handles no touches; pages give it a tap
// recogniser and tell the kinds apart by class. Made on the GUI thread: a page that works the body
// out on a worker hands the link's kind, text and target over and makes the view afterwards.
class ArticleLinkView : public pf::View
{
    Q_OBJECT

public:
    enum LinkType { PhoneLink = 0, WebLink = 1 };

    static constexpr int kBackgroundTag = 110;
    static constexpr int kLabelTag = 111;
    static constexpr qreal kFontSize = 16;

    ArticleLinkView(const QString &text, const QString &url, const QString &imageName, QWidget *parent = nullptr);

    qint32 linkType() const { return m_linkType; }
    void setLinkType(qint32 type) { m_linkType = type; }
    qint32 labelLeftInset() const { return m_labelLeftInset; }
    void setLabelLeftInset(qint32 inset) { m_labelLeftInset = inset; }
    qint32 labelRightInset() const { return m_labelRightInset; }
    void setLabelRightInset(qint32 inset) { m_labelRightInset = inset; }
    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

    // The pill's width for its text within the size (rounded up in single precision) and the
    // size's height cut to whole points; zero when the insets leave no room.
    QSizeF sizeConstrainedTo(const QSizeF &size) const;

protected:
    void layoutSubviews() override;

private:
    QSizeF textSize(const QSizeF &constraint) const;

    qint32 m_linkType = PhoneLink;
    qint32 m_labelLeftInset = 0;
    qint32 m_labelRightInset = 0;
    QString m_url;
    QString m_text;
};
