#pragma once

#include "Platform/Device/PhotoAlbum.h"
#include "Platform/UI/TableViewCell.h"

#include <memory>

namespace pf {
class ImageView;
class Label;
class TableView;
} // namespace pf

// A row of the album list: the album's newest photo, its name, and its number of photos in
// parentheses at the right, with a disclosure arrow.
class AssetsGroupCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kPosterSide = 57;

    explicit AssetsGroupCell(const QString &cellIdentifier, QWidget *parent = nullptr);
    // A reused cell of the table, or a new one.
    static AssetsGroupCell *cellForTableView(pf::TableView *tableView);

    std::shared_ptr<const pf::PhotoAlbum> assetsGroup() const { return m_assetsGroup; }
    void setAssetsGroup(std::shared_ptr<const pf::PhotoAlbum> album);

    pf::Label *textLabel() const { return m_textLabel; }
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }
    pf::ImageView *imageView() const { return m_imageView; }

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<const pf::PhotoAlbum> m_assetsGroup;
    pf::ImageView *m_imageView;
    pf::Label *m_textLabel;
    pf::Label *m_detailTextLabel;
};
