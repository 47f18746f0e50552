#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"

#include <QPointer>
#include <QString>

// The orange badge of an image's link: a phone number or a web address, with its text in
// white. Its fitting size is the text's width plus 25 by 40 points.
class LinkLabel : public pf::View
{
    Q_OBJECT

public:
    enum LinkType { Phone = 0, Web = 1 };

    static constexpr qreal kHeight = 40;
    static constexpr qreal kTextInset = 15;

    explicit LinkLabel(QWidget *parent = nullptr);

    int linkType() const { return m_linkType; }
    void setLinkType(int type) { m_linkType = type; }
    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }
    QString text() const { return m_text; }
    void setText(const QString &text);
    pf::Label *label() const { return m_label; }

    QSizeF fitSize() const;

protected:
    void layoutSubviews() override;

private:
    QSizeF textSize() const;

    int m_linkType = Phone;
    QString m_target;
    QString m_text;
    QPointer<pf::Label> m_label;
};
