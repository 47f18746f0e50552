#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>

class JurvanShop;
class RLBAttributedLabel;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// One member card: a 35-point band with "店铺：" and the shop's title in white, then a white body
// with the caption "会员介绍", the intro (two lines at most) and the disclosure arrow.
class MemberCardTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString BandImage = QStringLiteral("Club_Card_background");
    static constexpr qreal kBandHeight = 35;
    static constexpr qreal kBodyHeight = 66;

    explicit MemberCardTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    // Nothing happens for the shop already shown.
    void setForm(const std::shared_ptr<JurvanShop> &form);

    RLBAttributedLabel *shopLabel() const { return m_shopLabel; }
    pf::Label *introTitleLabel() const { return m_introTitleLabel; }
    pf::Label *memberIntroLabel() const { return m_memberIntroLabel; }

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<JurvanShop> m_form;
    pf::ImageView *m_band;
    pf::View *m_body;
    RLBAttributedLabel *m_shopLabel;
    pf::View *m_seperatorLine;
    pf::Label *m_introTitleLabel;
    pf::Label *m_memberIntroLabel;
    pf::ImageView *m_accessoryImageView;
    pf::View *m_bottomLine;
};
