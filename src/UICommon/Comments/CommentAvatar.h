#pragma once

#include "Platform/UI/View.h"

#include <QRectF>
#include <QString>

namespace pf {
class Image;
class ImageView;
} // namespace pf

// The round avatar of a comment's author, as every comment row shows it: an image view clipped
// to a circle, loaded from the author's avatar id (retrying a failed address).
class CommentAvatar
{
public:
    CommentAvatar() = delete;

    static pf::ImageView *make(const QRectF &frame, pf::View::Autoresizing margins, pf::View *parent);
    static void load(pf::ImageView *view, const QString &avatarId, const pf::Image &placeholder);
};
