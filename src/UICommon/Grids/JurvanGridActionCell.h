#pragma once

#include "Platform/UI/CollectionViewCell.h"

#include <QMarginsF>

#include <memory>

class JurvanGridActionCellItem;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// One tile of the grid action panel: the icon above the caption in a rounded square.
class JurvanGridActionCell : public pf::CollectionViewCell
{
    Q_OBJECT

public:
    static constexpr qreal IconSide = 25;

    explicit JurvanGridActionCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *textLabel() const { return m_textLabel; }
    QMarginsF contentInset() const { return m_contentInset; }
    void setContentInset(const QMarginsF &inset);
    std::shared_ptr<JurvanGridActionCellItem> item() const { return m_item; }
    // An equal item changes nothing.
    void setItem(const std::shared_ptr<JurvanGridActionCellItem> &item);

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_imageView;
    pf::Label *m_textLabel;
    QMarginsF m_contentInset{10, 10, 10, 10};
    std::shared_ptr<JurvanGridActionCellItem> m_item;
};
