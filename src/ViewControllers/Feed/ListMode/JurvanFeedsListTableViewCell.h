#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QMarginsF>
#include <QPointer>
#include <QRectF>

#include <memory>

class JurvanArticle;
class JurvanFeedsListTimeView;

namespace pf {
class GestureRecognizer;
class ImageView;
class Label;
} // namespace pf

// The base of the list rows: the title (bold 15.5, "a", two lines at most), the time row (14 high)
// and the editor's note (12, "b", two lines at most), stacked in the content frame
// (the bounds less the content inset); an image view that subclasses place. A long press posts
// "FeedsContentViewPerformDeleteNotification" with the row's article. Heights come from class
// operations that measure with the same fonts, widths and caps as the layout.
class JurvanFeedsListTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kTitleFontSize = 15.5;
    // The phone's two-line caps; taller lines of the font raise them (FeedGeometry::linesCap).
    static constexpr qreal kTitleCap = 37;
    static constexpr qreal kNoteFontSize = 12;
    static constexpr qreal kNoteCap = 29;
    static constexpr qreal kTimeRowHeight = 14;
    static constexpr qreal kTitleGap = 6;
    static constexpr qreal kNoteGap = 2;

    explicit JurvanFeedsListTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    static QMarginsF defaultContentInset() { return QMarginsF(10, 10, 10, 10); }
    static QFont titleFont();
    static QFont noteFont();
    // The title's height at the width, two lines at most, raised to a whole point; 0 without text.
    static qreal titleHeight(const QString &title, qreal width);
    // Beside a picture, where the time row waits under the title: the phone's cap alone.
    static qreal titleHeightBesidePicture(const QString &title, qreal width);
    // The note's height the same way.
    static qreal noteHeight(const QString &note, qreal width);
    // The content width of a row as wide as the application frame.
    static qreal contentWidth(const QMarginsF &inset);

    pf::Label *textLabel() const { return m_textLabel; }
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }
    pf::ImageView *imageView() const { return m_imageView; }
    JurvanFeedsListTimeView *timeView() const { return m_timeView; }
    QMarginsF contentInset() const { return m_contentInset; }
    void setContentInset(const QMarginsF &inset);
    QRectF contentFrame() const { return m_contentFrame; }

    // The row's article; nil for a bare base cell.
    virtual std::shared_ptr<JurvanArticle> article() const { return nullptr; }
    virtual void handleLongPressGesture(pf::GestureRecognizer *recognizer);

protected:
    void layoutSubviews() override;
    // Texts and time row of a new article (not the same one by equality), for the article cells.
    bool bindArticle(std::shared_ptr<JurvanArticle> &slot, const std::shared_ptr<JurvanArticle> &article);
    void postDeleteRequest(pf::GestureRecognizer *recognizer);
    // Stacked layout pieces, each placing its view or giving it the zero rectangle.
    qreal layoutTitle(qreal x, qreal y, qreal width, bool besidePicture = false);
    void layoutNote(qreal y);

private:
    pf::Label *m_textLabel;
    pf::Label *m_detailTextLabel;
    pf::ImageView *m_imageView;
    JurvanFeedsListTimeView *m_timeView;
    QMarginsF m_contentInset = defaultContentInset();
    QRectF m_contentFrame;
};
