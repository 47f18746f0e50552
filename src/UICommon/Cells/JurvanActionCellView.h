#pragma once

#include "Platform/UI/Images/Image.h"
#include "Platform/UI/View.h"

#include <QMarginsF>

#include <functional>

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A one-line row with an action: bold text, an optional disclosure arrow at the right and
// hairlines at the top (hidden by default) and bottom. Whoever stacks or holds it runs the
// action when it is tapped. Frames are set only when they change.
class JurvanActionCellView : public pf::View
{
    Q_OBJECT

public:
    using ActionBlock = std::function<void(JurvanActionCellView *cellView)>;

    static constexpr qint64 kAccessoryDisclosureIndicator = 1;
    static inline const QString DisclosureImageName = QStringLiteral("icon_accessory_disclosure_indicator");

    explicit JurvanActionCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::Label *textLabel() const { return m_textLabel; }
    pf::View *contentView() const { return m_contentView; }
    pf::ImageView *accessoryImageView() const { return m_accessoryImageView; }
    pf::View *topSeparator() const { return m_topSeparator; }
    pf::View *bottomSeparator() const { return m_bottomSeparator; }

    const ActionBlock &actionBlock() const { return m_actionBlock; }
    void setActionBlock(ActionBlock block) { m_actionBlock = std::move(block); }

    bool isSeparatorHidden() const { return m_separatorHidden; }
    // Hides or shows both hairlines (so NO also shows the top one).
    void setSeparatorHidden(bool hidden);
    qint64 accessoryType() const { return m_accessoryType; }
    void setAccessoryType(qint64 type);
    QMarginsF textInset() const { return m_textInset; }
    void setTextInset(const QMarginsF &inset);
    // Left and right shorten both hairlines.
    QMarginsF separatorInset() const { return m_separatorInset; }
    void setSeparatorInset(const QMarginsF &inset);
    // The view's and the text's background.
    void setBackgroundColor(const QColor &color);

    // 11 x 17 for the disclosure indicator and for types above 4 (those without an image).
    virtual QSizeF accessorySize() const;
    pf::Image accessoryImage() const;

    // The given width (the application frame's when 0) and one line of text with its insets.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::View *m_contentView;
    pf::Label *m_textLabel;
    pf::ImageView *m_accessoryImageView;
    pf::View *m_topSeparator;
    pf::View *m_bottomSeparator;
    ActionBlock m_actionBlock;
    bool m_separatorHidden = false;
    qint64 m_accessoryType = 0;
    QMarginsF m_textInset{10, 12, 10, 12};
    QMarginsF m_separatorInset{10, 0, 0, 0};
};
