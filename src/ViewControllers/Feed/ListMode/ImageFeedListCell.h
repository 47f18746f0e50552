#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>

class JurvanArticle;
class JurvanImageView;
class RLBAttributedLabel;

namespace pf {
class GestureRecognizer;
class ImageView;
class Label;
class TapGestureRecognizer;
} // namespace pf

// The row of image columns (layout bit 0x20): a white card with a grey border holding the
// article's large picture (its picture count in the corner, a play mark for a video), the title
// in up to two lines, the time and the heat, and the editor's note in a tinted block. A tap on the
// picture of a video article plays it; a long press on the card asks the feed screen to delete
// the article. getCellHeight measures the same texts with the same fonts and limits.
class ImageFeedListCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("ImageFeedListCell");
    static constexpr int kPlayMarkTag = 1024;
    static constexpr qreal kTitleWidth = 268;
    static constexpr qreal kTitleTop = 158;
    static constexpr qreal kCardWidth = 290;
    // Notes of this many characters or more are cut to 19 and "…".
    static constexpr int kNoteCutLength = 21;

    explicit ImageFeedListCell(const QString &reuseIdentifier = ReuseIdentifier, QWidget *parent = nullptr);

    static int getCellHeight(const JurvanArticle &article);
    // The note as the row shows it between the quotes, cut in UTF-16 units at a character boundary.
    static QString quotedNoteText(const QString &note);

    // Nothing for the article already shown (the same object).
    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    std::shared_ptr<JurvanArticle> article() const { return m_article; }

    pf::View *bgView() const { return m_bgView; }
    JurvanImageView *articleImageView() const { return m_articleImageView; }
    pf::Label *imageCountLabel() const { return m_imageCountLabel; }
    RLBAttributedLabel *articleTitleLabel() const { return m_articleTitleLabel; }
    pf::Label *articleTimeLabel() const { return m_articleTimeLabel; }
    pf::ImageView *articleHotImageView() const { return m_articleHotImageView; }
    pf::Label *articleHotLabel() const { return m_articleHotLabel; }
    pf::View *gap() const { return m_gap; }
    pf::View *noteBackground() const { return m_noteBackground; }
    pf::Label *nameLabel() const { return m_nameLabel; }
    pf::Label *noteLabel() const { return m_noteLabel; }
    pf::TapGestureRecognizer *gr() const { return m_gr; }

    void addPlayVideoView();
    void removePlayVideoview();
    void tapImageView(pf::GestureRecognizer *recognizer);
    void longPressed(pf::GestureRecognizer *recognizer);

private:
    qreal layoutTitleAndTime();
    void layoutHeat(qreal timeTop);
    // The note block's height, or -1 when the article has no note (block and separator hidden).
    qreal layoutNote(qreal separatorY);

    std::shared_ptr<JurvanArticle> m_article;
    pf::View *m_bgView;
    JurvanImageView *m_articleImageView;
    pf::Label *m_imageCountLabel;
    RLBAttributedLabel *m_articleTitleLabel;
    pf::Label *m_articleTimeLabel;
    pf::ImageView *m_articleHotImageView;
    pf::Label *m_articleHotLabel;
    pf::View *m_gap;
    pf::View *m_noteBackground;
    pf::Label *m_nameLabel;
    pf::Label *m_noteLabel;
    pf::TapGestureRecognizer *m_gr;
};
