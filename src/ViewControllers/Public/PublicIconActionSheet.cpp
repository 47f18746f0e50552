#include "ViewControllers/Public/PublicIconActionSheet.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"

#include <array>

namespace {

struct IconTile {
    const char *name;
    const char *imageName;
};

const std::array<IconTile, 3> kIconTiles = {{
    {"表情", "icon_emoticon_public.png"},
    {"相机", "icon_camera.png"},
    {"相册", "icon_album.png"},
}};

constexpr qreal kIconTileRadius = 2;
constexpr qreal kIconTileBorder = 0.5;
constexpr qreal kIconTileSplit = 35;
constexpr qreal kIconImageTop = 10;
constexpr qreal kIconImageHeight = 25;
const QColor kIconTileEdge(179, 179, 179);
const QColor kIconTileFace(239, 239, 244);
const QColor kIconLabelColour(128, 128, 128);
const QColor kIconSheetBackground(250, 250, 250);

} // namespace

PublicIconActionSheet::PublicIconActionSheet(const QRectF &frame, Tapped tapped, QWidget *parent)
    : pf::View(frame, parent), m_tapped(std::move(tapped))
{
    setBackgroundColor(kIconSheetBackground);
    setAutoresizingMask(FlexibleTopMargin);
}

pf::View *PublicIconActionSheet::tileAt(int index) const
{
    return index >= 0 && index < m_tiles.size() ? m_tiles.at(index).data() : nullptr;
}

void PublicIconActionSheet::reloadIconActionSheetSubviews()
{
    for (int index = 0; index < int(kIconTiles.size()); ++index) {
        pf::View *tile = tileAt(index);
        if (!tile)
            tile = makeTile(index);
        tile->setTag(index);
        const IconTile &item = kIconTiles.at(size_t(index));
        if (auto *image = qobject_cast<pf::ImageView *>(tile->viewWithTag(kImageTag)))
            image->setImage(UIImageThemes::imageWithCurrentThemeNamed(QString::fromLatin1(item.imageName)));
        if (auto *label = qobject_cast<pf::Label *>(tile->viewWithTag(kLabelTag)))
            label->setText(QString::fromUtf8(item.name));
    }
}

pf::View *PublicIconActionSheet::makeTile(int index)
{
    auto *tile = new pf::View(QRectF(kTileLeft + kTileStep * index, kTileTop, kTileSide, kTileSide));
    tile->setBackgroundColor(kIconTileEdge);
    tile->setCornerRadius(kIconTileRadius);
    auto *tap = new pf::TapGestureRecognizer(tile);
    tap->addAction([this, tile](pf::GestureRecognizer *) {
        if (m_tapped)
            m_tapped(tile->tag());
    });
    tile->addGestureRecognizer(tap);

    const QRectF bounds = tile->bounds();
    auto *face = new pf::View(bounds.adjusted(kIconTileBorder, kIconTileBorder, -kIconTileBorder, -kIconTileBorder));
    face->setBackgroundColor(kIconTileFace);
    face->setCornerRadius(kIconTileRadius);
    face->setClipsToBounds(true);
    tile->addSubview(face);

    const auto grows = FlexibleWidth | FlexibleHeight | FlexibleTopMargin;
    auto *image = new pf::ImageView(QRectF(0, kIconImageTop, bounds.width(), kIconImageHeight));
    image->setBackgroundColor(Qt::transparent);
    image->setTag(kImageTag);
    image->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    image->setAutoresizingMask(grows);
    tile->addSubview(image);

    auto *label = new pf::Label(QRectF(0, kIconTileSplit, bounds.width(), bounds.height() - kIconTileSplit));
    label->setBackgroundColor(Qt::transparent);
    label->setTag(kLabelTag);
    label->setAutoresizingMask(grows);
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setTextColor(kIconLabelColour);
    label->setFont(pf::Font::system(15));
    tile->addSubview(label);
    addSubview(tile);
    m_tiles.resize(qMax(m_tiles.size(), qsizetype(index + 1)));
    m_tiles[index] = tile;
    return tile;
}
