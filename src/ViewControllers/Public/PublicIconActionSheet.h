#pragma once

#include "Platform/UI/View.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

// The panel that stands in the keyboard's place with three tiles: emoticons, camera and photo
// album. A tapped tile reports its index (its tag). GUI thread.
class PublicIconActionSheet : public pf::View
{
    Q_OBJECT

public:
    enum Tile { Emoticons = 0, Camera = 1, Album = 2 };

    static constexpr int kImageTag = 140221190;
    static constexpr int kLabelTag = 140221191;
    static constexpr qreal kTileSide = 70;
    static constexpr qreal kTileLeft = 15;
    static constexpr qreal kTileStep = 85;
    static constexpr qreal kTileTop = 15;

    using Tapped = std::function<void(int tile)>;

    PublicIconActionSheet(const QRectF &frame, Tapped tapped, QWidget *parent = nullptr);

    // Builds the tiles, or on a later call sets their tag, image and text again.
    void reloadIconActionSheetSubviews();
    pf::View *tileAt(int index) const;

private:
    pf::View *makeTile(int index);

    Tapped m_tapped;
    QList<QPointer<pf::View>> m_tiles;
};
