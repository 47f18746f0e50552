#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QMarginsF>

class JurvanFFTVCArticleBriefsView;
class JurvanGridImagesView;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// The post row of the feed-style forum: the title (15, "a", two lines at most), an optional
// 50 x 50 thumbnail at the left with a picture-count badge over its bottom, the author row at the
// bottom of the content and a hairline under the row. The class operation measures the row.
class JurvanFeedForumTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kThumbnailSide = 50;
    static constexpr qreal kTitleCap = 39;
    static constexpr qreal kTitleFontSize = 15;

    explicit JurvanFeedForumTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    static QMarginsF defaultTextInset() { return QMarginsF(10, 10, 10, 10); }
    // The row's height for a title, a width, insets, a brief view already given the post and
    // its picture count (0 or the not-found value: no pictures).
    static qreal heightWithTitle(const QString &title, qreal width, const QMarginsF &textInset,
                                 JurvanFFTVCArticleBriefsView *briefs, quint64 imagesCount);

    pf::Label *textLabel() const { return m_textLabel; }
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }
    pf::ImageView *imageView() const { return m_imageView; }
    JurvanFFTVCArticleBriefsView *articleBriefsView() const { return m_articleBriefsView; }
    void setArticleBriefsView(JurvanFFTVCArticleBriefsView *view) { m_articleBriefsView = view; }
    pf::Label *imagesCountLabel() const { return m_imagesCountLabel; }
    // No row here makes a picture grid; a row that has one sets it.
    JurvanGridImagesView *gridImagesView() const { return m_gridImagesView; }
    void setGridImagesView(JurvanGridImagesView *view) { m_gridImagesView = view; }
    pf::View *separator() const { return m_separator; }
    QMarginsF textInset() const { return m_textInset; }
    void setTextInset(const QMarginsF &inset);

protected:
    void layoutSubviews() override;
    // The content rectangle: the content view's bounds less the text inset.
    QRectF contentRect() const;
    // The title's height at the width, two lines at most, raised to a whole point.
    static qreal titleHeight(const QString &title, qreal width);

private:
    pf::Label *m_textLabel;
    pf::Label *m_detailTextLabel;
    pf::ImageView *m_imageView;
    JurvanFFTVCArticleBriefsView *m_articleBriefsView;
    pf::Label *m_imagesCountLabel;
    JurvanGridImagesView *m_gridImagesView = nullptr;
    pf::View *m_separator;
    QMarginsF m_textInset = defaultTextInset();
};
