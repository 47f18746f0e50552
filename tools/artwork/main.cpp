/*
 * Renders the application's pictures and emoticon sets into a resources folder named on the
 * command line. The picture writers share one path: a paint routine declared outside this code
 * goes through draw, which gives it a transparent canvas in point coordinates, and save then puts
 * the image on disk. The two emoticon sets also get property lists, built in memory by
 * PlistWriter, that tie names to the numbered image files, so the numbering in the lists must stay
 * in step with the file names. The bool results are chained in main, where the first failure skips
 * everything after it and sets the exit status.
 */
#include "Art.h"
#include "GifWriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <functional>

namespace {

// Pixels per point. The "@2x" in the file names states the same factor, so the two must change
// together.
constexpr qreal kScale = 2;
// The frames sample one cycle at phases 0, 1/8 and so on up to 7/8; phase 1 is not drawn.
constexpr int kStickerFrames = 8;
// GIF counts delays in hundredths of a second, so eight frames of 12 take 0.96 seconds.
constexpr int kStickerFrameDelayCs = 12;

// Sizes and paint coordinates are in points; only the returned image is in pixels. A 30 by 30
// point face becomes 60 by 60 pixels.
QImage draw(const QSizeF &points, const std::function<void(QPainter &)> &paint)
{
    // Scaling comes before rounding so that half points survive: 14.5 by 33.5 gives exactly 29 by
    // 67 pixels, while rounding first would give 30 by 68.
    QImage image((points * kScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so without this fill the areas that paint leaves
    // alone would show garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    paint(painter);
    return image;
}

// QImage takes the file format from the path's suffix and does not create folders, so the path
// needs an extension and an existing parent folder.
bool save(const QImage &image, const QString &path)
{
    if (image.save(path))
        return true;
    qCritical("cannot write %s", qPrintable(path));
    return false;
}

// The entities this produces for <, >, & and the double quote are all predefined in XML, so the
// HTML function also suits a property list.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Property lists as the application reads them, written as XML.
class PlistWriter
{
public:
    // The root element is opened here and closed in save, so callers write just what lies between.
    PlistWriter()
    {
        m_out += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n");
    }
    // Text goes in as it is, markup included; key and string therefore escape their values before
    // they call this.
    void line(const QString &text) { m_out += QString(m_depth, QLatin1Char('\t')) + text + QLatin1Char('\n'); }
    // Tags are not remembered or checked. The caller must match each open with a close of the same
    // tag, in reverse order.
    void open(const QString &tag)
    {
        line(QStringLiteral("<%1>").arg(tag));
        ++m_depth;
    }
    void close(const QString &tag)
    {
        // The depth drops before the line is written, so that the closing tag lines up with its
        // opening tag.
        --m_depth;
        line(QStringLiteral("</%1>").arg(tag));
    }
    void key(const QString &key) { line(QStringLiteral("<key>%1</key>").arg(escaped(key))); }
    void string(const QString &value) { line(QStringLiteral("<string>%1</string>").arg(escaped(value))); }
    void integer(int value) { line(QStringLiteral("<integer>%1</integer>").arg(value)); }
    bool save(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qCritical("cannot write %s", qPrintable(path));
            return false;
        }
        // The closing root tag is added to a temporary string, so m_out stays unchanged by a save.
        file.write((m_out + QStringLiteral("</plist>\n")).toUtf8());
        return true;
    }

private:
    QString m_out;
    // Counts the elements opened through open. The root is not counted, so the outermost dict or
    // array starts without a tab.
    int m_depth = 0;
};

// Filled by position in writeFaces and writeStickers, so reordering the fields would silently swap
// numbers between keys.
struct SetLayout
{
    QString type;
    int width, height, columns, rows, x, y, gapX, gapY;
};

// The names must not be empty, because the first one is read unconditionally, and must be in the
// order in which the image files were numbered. They should also differ, since each becomes a key
// of the file dictionary.
bool writeSetList(const QString &path, const QString &id, const QStringList &names, const QString &fileStem,
                  const SetLayout &layout)
{
    PlistWriter plist;
    plist.open(QStringLiteral("dict"));
    plist.key(QStringLiteral("emotionID"));
    plist.string(id);
    plist.key(QStringLiteral("emoticon_type"));
    plist.string(layout.type);
    const QList<QPair<QString, int>> numbers{{QStringLiteral("emoticon_width"), layout.width},
                                             {QStringLiteral("emoticon_height"), layout.height},
                                             {QStringLiteral("emoticon_columns"), layout.columns},
                                             {QStringLiteral("emoticon_rows"), layout.rows},
                                             {QStringLiteral("emoticon_x"), layout.x},
                                             {QStringLiteral("emoticon_y"), layout.y},
                                             {QStringLiteral("emoticon_gap_x"), layout.gapX},
                                             {QStringLiteral("emoticon_gap_y"), layout.gapY}};
    for (const auto &[key, value] : numbers) {
        plist.key(key);
        plist.integer(value);
    }
    plist.key(QStringLiteral("emoticon_image"));
    // The set's picture is given by the name of its first entry, which is why writeStickers makes
    // a PNG for index 0 alone.
    plist.string(names.first());
    plist.key(QStringLiteral("emoticon_text_array"));
    plist.open(QStringLiteral("array"));
    for (const QString &name : names)
        plist.string(name);
    plist.close(QStringLiteral("array"));
    plist.key(QStringLiteral("emoticon_file"));
    plist.open(QStringLiteral("dict"));
    for (int i = 0; i < names.size(); ++i) {
        plist.key(names.at(i));
        // Rebuilds the numbering of the image files, without folder or extension: index 0 with the
        // stem "face" gives "face_01", index 9 gives "face_10". A change here must be repeated in
        // writeFaces and writeStickers.
        plist.string(QStringLiteral("%1_%2").arg(fileStem).arg(i + 1, 2, 10, QLatin1Char('0')));
    }
    plist.close(QStringLiteral("dict"));
    plist.close(QStringLiteral("dict"));
    return plist.save(path);
}

bool writeFaces(const QDir &resources)
{
    const QString folder = resources.filePath(QStringLiteral("emoji_default.bundle"));
    // The folder must exist before the first save. An existing one is kept, along with any files
    // already in it.
    QDir().mkpath(folder);
    const QList<Face> all = faces();
    QStringList names;
    for (int i = 0; i < all.size(); ++i) {
        names.append(all.at(i).name);
        const QString file = QStringLiteral("%1/face_%2@2x.png").arg(folder).arg(i + 1, 2, 10, QLatin1Char('0'));
        if (!save(draw(QSizeF(30, 30), all.at(i).draw), file))
            return false;
    }
    // The sizes are in points and match the canvas passed to draw. Across, 7 faces of 30, 6 gaps
    // of 14 and a margin of 13 on both sides add up to 320.
    return writeSetList(folder + QStringLiteral("/emoticon.plist"), QStringLiteral("0"), names, QStringLiteral("face"),
                        {QStringLiteral("png"), 30, 30, 7, 3, 13, 16, 14, 16});
}

// Works like writeFaces, but every entry is drawn kStickerFrames times and stored as an animation.
bool writeStickers(const QDir &resources)
{
    const QString folder = resources.filePath(QStringLiteral("sticker_bubble.bundle"));
    QDir().mkpath(folder);
    const QList<Sticker> all = stickers();
    QStringList names;
    for (int i = 0; i < all.size(); ++i) {
        names.append(all.at(i).name);
        QList<QImage> frames;
        for (int f = 0; f < kStickerFrames; ++f) {
            // The conversion to qreal avoids integer division, which would make every phase 0;
            // frame 3 gets 0.375.
            const qreal phase = qreal(f) / kStickerFrames;
            // Capturing by reference is fine because draw calls the function before it returns,
            // while i and phase are still alive.
            frames.append(draw(QSizeF(60, 60), [&](QPainter &p) { all.at(i).draw(p, phase); }));
        }
        const QString stem = QStringLiteral("%1/sticker_%2").arg(folder).arg(i + 1, 2, 10, QLatin1Char('0'));
        // Qt's own image plugin reads GIF but does not write it, so the encoded bytes go through a
        // QFile instead of save.
        QFile gif(stem + QStringLiteral(".gif"));
        if (!gif.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        gif.write(GifWriter::write(frames, kStickerFrameDelayCs));
        // Every set's tab icon is a double-resolution PNG.
        if (i == 0 && !save(frames.first(), stem + QStringLiteral("@2x.png")))
            return false;
    }
    // The row again fills 320 points: 4 stickers of 60, 3 gaps of 16 and 16 on both sides.
    return writeSetList(folder + QStringLiteral("/emoticon.plist"), QStringLiteral("1"), names, QStringLiteral("sticker"),
                        {QStringLiteral("gif"), 60, 60, 4, 2, 16, 12, 16, 12});
}

bool writeShareTargets(const QDir &resources)
{
    for (const ShareTarget &target : shareTargets()) {
        if (!save(draw(QSizeF(50, 50), target.draw), resources.filePath(target.name + QStringLiteral("@2x.png"))))
            return false;
    }
    return true;
}

// Unlike the share targets, which are all drawn at 50 by 50 points, these icons bring their own
// size.
bool writeAccountIcons(const QDir &resources)
{
    for (const Icon &icon : accountIcons()) {
        if (!save(draw(icon.size, icon.draw), resources.filePath(icon.name + QStringLiteral("@2x.png"))))
            return false;
    }
    return true;
}

// The names are the bundle folders without ".bundle", and the ids repeat those passed to
// writeSetList. A new set needs its entry here as well as its own writer.
bool writeSetIndex(const QDir &resources)
{
    PlistWriter plist;
    plist.open(QStringLiteral("array"));
    const QList<QPair<QString, QString>> sets{{QStringLiteral("emoji_default"), QStringLiteral("0")},
                                              {QStringLiteral("sticker_bubble"), QStringLiteral("1")}};
    for (const auto &[name, id] : sets) {
        plist.open(QStringLiteral("dict"));
        plist.key(QStringLiteral("name"));
        plist.string(name);
        plist.key(QStringLiteral("bundle_pos"));
        plist.string(QStringLiteral("0"));
        plist.key(QStringLiteral("id"));
        plist.string(id);
        plist.close(QStringLiteral("dict"));
    }
    plist.close(QStringLiteral("array"));
    return plist.save(resources.filePath(QStringLiteral("emoticons.plist")));
}

// The feeds' pictures; the bar buttons are dark on the light default bar and white in the blue
// theme, as the frame's bar artwork is.
bool writeFeedArt(const QDir &resources)
{
    const QColor dark(0x55, 0x55, 0x55);
    // The first part is a path prefix: the empty one puts the dark buttons directly in the
    // resources folder, the other puts the white ones under the same file names in the theme's
    // bundle, which must already exist.
    const QList<QPair<QString, QColor>> bars{{QString(), dark}, {QStringLiteral("blue_st01.bundle/"), Qt::white}};
    for (const auto &[folder, colour] : bars) {
        if (!save(draw(QSizeF(39, 44), [&](QPainter &p) { drawFeedRefresh(p, colour); }),
                  resources.filePath(folder + QStringLiteral("feed_refresh@2x.png")))
            || !save(draw(QSizeF(39, 44), [&](QPainter &p) { drawFeedContribute(p, colour); }),
                     resources.filePath(folder + QStringLiteral("feed_contribute@2x.png"))))
            return false;
    }
    return save(draw(QSizeF(44, 44), drawPlayVideo), resources.filePath("image_playvideo@2x.png"))
        && save(draw(QSizeF(328, 408), drawCardShadow), resources.filePath("shadow_feed@2x.png"))
        && save(draw(QSizeF(320, 100), drawMaskTop), resources.filePath("background_feed_mask_top@2x.png"))
        && save(draw(QSizeF(320, 220), drawMaskBottom), resources.filePath("background_feed_mask@2x.png"))
        && save(draw(QSizeF(75, 75), drawSearchRefresh), resources.filePath("image_search_refresh@2x.png"))
        && save(draw(QSizeF(44, 44), drawCloseHistory), resources.filePath("image_button_close_searchHistory@2x.png"))
        && save(draw(QSizeF(12, 10), drawCommentIcon), resources.filePath("icon_comment_feedForum@2x.png"))
        && save(draw(QSizeF(75, 75), drawCouponNoPicture), resources.filePath("coupon_nopic@2x.png"))
        && save(draw(QSizeF(75, 75), drawNoData), resources.filePath("Image_NODATA@2x.png"));
}

} // namespace

int main(int argc, char **argv)
{
    // Qt needs this object before fonts can be used in painting, so it precedes every draw call.
    QGuiApplication app(argc, argv);
    // QGuiApplication has by now removed the options it recognises, such as -platform, from argc,
    // so they do not count as the folder argument.
    if (argc != 2) {
        qCritical("usage: portal-artwork <resources folder>");
        return 2;
    }
    // This folder must exist beforehand, since the first pictures are saved before any mkpath
    // runs.
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    // Evaluation runs left to right and stops at the first false. Files written up to then stay on
    // disk, so a failed run can leave a partial set.
    const bool written = save(draw(QSizeF(30, 30), drawDeleteKey), resources.filePath("icon_emoji_delete@2x.png"))
        && save(draw(QSizeF(10, 5), drawDropDownArrow), resources.filePath("icon_dropDownSheet_arrow@2x.png"))
        && save(draw(QSizeF(31, 37), drawCommentFieldBorder), resources.filePath("background_commentTextField@2x.png"))
        && save(draw(QSizeF(60, 60), drawAddImageButton), resources.filePath("post_add_image_button@2x.png"))
        && save(draw(QSizeF(50, 24), drawPhoneLinkPill), resources.filePath("phone-btn@2x.png"))
        && save(draw(QSizeF(50, 24), drawWebLinkPill), resources.filePath("web-btn@2x.png"))
        && save(draw(QSizeF(4, 4), drawSectionHeaderPattern), resources.filePath("background_section_headerView@2x.png"))
        && save(draw(QSizeF(320, 568), drawLaunchSplash), resources.filePath("launch_splash@2x.png"))
        && save(draw(QSizeF(10, 40), drawTitleShadow), resources.filePath("mask_focus_title@2x.png"))
        && save(draw(QSizeF(26, 26), drawMicrophoneToggle), resources.filePath("audio_record@2x.png"))
        && save(draw(QSizeF(26, 26), drawEmoticonToggle), resources.filePath("icon_emoticon@2x.png"))
        && save(draw(QSizeF(26, 26), drawKeyboardToggle), resources.filePath("icon_textComment@2x.png"))
        && save(draw(QSizeF(22, 22), drawCancelButton), resources.filePath("image_button_cancel@2x.png"))
        && save(draw(QSizeF(22, 22), drawResendButton), resources.filePath("image_button_submitFailed@2x.png"))
        && save(draw(QSizeF(320, 71), drawImageArticleUpShadow), resources.filePath("image_article_upshadow@2x.png"))
        && save(draw(QSizeF(320, 200), drawImageArticleDownShadow), resources.filePath("image_article_downshadow@2x.png"))
        && save(draw(QSizeF(20, 20), drawWhiteLikeButton), resources.filePath("image_button_like_white@2x.png"))
        && save(draw(QSizeF(20, 20), drawWhiteCommentButton), resources.filePath("image_button_comment_white@2x.png"))
        && save(draw(QSizeF(25, 25), [](QPainter &p) { drawSmallLikeButton(p, Qt::white, false); }),
                resources.filePath("image_button_small_whitelike@2x.png"))
        && save(draw(QSizeF(25, 25), [](QPainter &p) { drawSmallLikeButton(p, QColor(67, 67, 67), false); }),
                resources.filePath("image_button_small_blacklike@2x.png"))
        && save(draw(QSizeF(25, 25), [](QPainter &p) { drawSmallLikeButton(p, QColor(231, 76, 60), true); }),
                resources.filePath("image_button_small_redlike@2x.png"))
        && save(draw(QSizeF(25, 25), [](QPainter &p) { drawSmallCommentButton(p, Qt::white); }),
                resources.filePath("image_comment_white@2x.png"))
        && save(draw(QSizeF(25, 25), [](QPainter &p) { drawSmallCommentButton(p, QColor(67, 67, 67)); }),
                resources.filePath("image_comment_black@2x.png"))
        && save(draw(QSizeF(25, 25), drawAlbumShareButton), resources.filePath("image_button_share_album@2x.png"))
        && save(draw(QSizeF(25, 25), drawAlbumSaveButton), resources.filePath("image_button_save_album@2x.png"))
        && save(draw(QSizeF(25, 25), drawAlbumMoreButton), resources.filePath("album_article_more@2x.png"))
        && save(draw(QSizeF(8, 8), drawRelatedItemDot), resources.filePath("icon_dot_relatedItemsCell@2x.png"))
        && save(draw(QSizeF(320, 110), drawIssueCardShade), resources.filePath("image-shade@2x.png"))
        && save(draw(QSizeF(14.5, 33.5), drawPaperClip), resources.filePath("share_image_clip@2x.png"))
        && save(draw(QSizeF(7, 41), drawSelectionFrame), resources.filePath("image_topicSelected@2x.png"))
        && writeShareTargets(resources) && writeFaces(resources) && writeStickers(resources) && writeSetIndex(resources)
        && writeAccountIcons(resources) && writeFeedArt(resources);
    // Status 1 means that a write failed, as distinct from 2 for wrong usage.
    return written ? 0 : 1;
}
