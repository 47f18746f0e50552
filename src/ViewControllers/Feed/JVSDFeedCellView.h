#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/View.h"

#include <QPointer>
#include <QSizeF>
#include <QString>

#include <memory>

class JVSDLikeStatusView;
class JurvanArticle;
class JurvanImageView;

namespace pf {
class GestureRecognizer;
class Label;
} // namespace pf

// One card of the card layout: an article's picture, title, abstract or editor's note and source
// line in one of six layouts (1 text card with a large title, 2 text card, 3 small-image card, 4
// full-image card, 5 wide-image card, 6 text page), hairlines between the cards of a page,
// shading over pictures, a play mark for videos, and a long press that asks the feed screen to
// delete the article. The page manager fills it: layout, position, play mark, note, texts,
// article, in that order. GUI thread.
class JVSDFeedCellView : public pf::View
{
    Q_OBJECT

public:
    enum Position { Top = 0, Between = 1, Bottom = 2, Only = 3 };
    static constexpr int kPlayMarkTag = 9903;
    static constexpr int kAbstractCutLength = 100;

    explicit JVSDFeedCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The small cards' height for layouts 1 to 3, a page's for 4 to 6, 0 for any other value.
    static double heightForCellLayout(int layout);
    // Starts reading the picture masks on a worker, for a launch about to show cards.
    static void prefetchMasks();
    // At most 99 characters (never splitting one) and "…" for an abstract of 100 or more.
    static QString shownAbstract(const QString &abstract);

    int cellLayout() const { return m_cellLayout; }
    void setCellLayout(int layout, const QSizeF &imageSize, double imageRatio);
    void setCellLayout(int layout);
    void layoutSubviewsWithLayout(int layout);
    // The topic is accepted and not shown; a like count that is null or "0" hides the badge.
    void setTitleImage(const QString &imageId, const QString &title, const QString &abstract, const QString &source,
                       const QString &topic, const QString &likeCount);
    void setNoteInfo(const QString &avatar, const QString &note);
    int position() const { return m_position; }
    void setPosition(int position);
    bool clipAble() const { return m_clipAble; }
    void setClipAble(bool clipAble);
    void addPlayVideoView();
    void prepareForReuse();

    std::shared_ptr<JurvanArticle> article() const { return m_article; }
    void setArticle(const std::shared_ptr<JurvanArticle> &article) { m_article = article; }
    QString note() const { return m_note; }
    QSizeF imageSize() const { return m_imageSize; }
    double imageRatio() const { return m_imageRatio; }

    JurvanImageView *titleImageView() const { return m_titleImageView; }
    pf::View *containerView() const { return m_containerView; }
    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::Label *abstractLabel() const { return m_abstractLabel; }
    pf::Label *sourceLabel() const { return m_sourceLabel; }
    JVSDLikeStatusView *likeStatusView() const { return m_likeStatusView; }
    pf::View *introLine() const { return m_introLine; }
    pf::ImageView *topMaskView() const { return m_topMaskView; }
    pf::ImageView *bottomMaskView() const { return m_bottomMaskView; }
    pf::View *separatorTop() const { return m_separatorTop; }
    pf::View *separatorBottom() const { return m_separatorBottom; }

private:
    void setUpMasks(int layout);
    void removeMasks();
    void layoutPicture(int layout, bool compact);
    void layoutTitle(int layout, bool compact);
    qreal fitTitleHeight(int layout);
    // Shows the abstract (or the note) under the title.
    void placeAbstract(const QString &text, bool noteMode);
    void placeSourceLine(bool abstractShown);
    void placeLikeBadge(const QString &likeCount);
    void placeContainer();
    void longPressed(pf::GestureRecognizer *recognizer);

    int m_cellLayout = 0;
    int m_position = Top;
    bool m_clipAble = false;
    QSizeF m_imageSize;
    double m_imageRatio = 0;
    QString m_note;
    std::shared_ptr<JurvanArticle> m_article;
    JurvanImageView *m_titleImageView;
    pf::View *m_containerView;
    pf::Label *m_abstractLabel;
    pf::View *m_introLine;
    pf::Label *m_titleLabel;
    pf::Label *m_sourceLabel;
    JVSDLikeStatusView *m_likeStatusView;
    QPointer<pf::ImageView> m_topMaskView;
    QPointer<pf::ImageView> m_bottomMaskView;
    QPointer<pf::View> m_separatorTop;
    QPointer<pf::View> m_separatorBottom;
};
