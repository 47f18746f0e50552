#include "ViewControllers/Feed/ListMode/JurvanFeedsListTableViewCell.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/LongPressGestureRecognizer.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/ListMode/JurvanFeedsListTimeView.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

namespace {

// Two lines at most where the row grows with its text; beside a picture the phone's cap alone,
// so that the title never runs into the time row under it.
qreal cappedHeight(const QString &text, const QFont &font, qreal width, qreal phoneCap, bool besidePicture = false)
{
    if (text.isEmpty())
        return 0;
    const qreal cap = besidePicture ? phoneCap : FeedGeometry::linesCap(font, 2, phoneCap);
    return FeedGeometry::ceilPoint(NSStringMySizeWithFont::mySizeWithFont(text, font, QSizeF(width, cap)).height());
}

} // namespace

JurvanFeedsListTableViewCell::JurvanFeedsListTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_textLabel(new pf::Label(contentView())),
      m_detailTextLabel(new pf::Label(contentView())),
      m_imageView(new pf::ImageView(contentView())),
      m_timeView(new JurvanFeedsListTimeView(QRectF(), contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    m_textLabel->setFont(titleFont());
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
    m_textLabel->setNumberOfLines(0);
    m_detailTextLabel->setFont(noteFont());
    m_detailTextLabel->setTextColor(skinColor(SkinPalette::b));
    m_detailTextLabel->setNumberOfLines(0);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    auto *press = new pf::LongPressGestureRecognizer(this);
    press->addAction([this](pf::GestureRecognizer *recognizer) { handleLongPressGesture(recognizer); });
    contentView()->addGestureRecognizer(press);
    contentView()->setUserInteractionEnabled(true);
}

QFont JurvanFeedsListTableViewCell::titleFont()
{
    return pf::Font::boldSystem(kTitleFontSize);
}

QFont JurvanFeedsListTableViewCell::noteFont()
{
    return pf::Font::system(kNoteFontSize);
}

qreal JurvanFeedsListTableViewCell::titleHeight(const QString &title, qreal width)
{
    return cappedHeight(title, titleFont(), width, kTitleCap);
}

qreal JurvanFeedsListTableViewCell::titleHeightBesidePicture(const QString &title, qreal width)
{
    return cappedHeight(title, titleFont(), width, kTitleCap, true);
}

qreal JurvanFeedsListTableViewCell::noteHeight(const QString &note, qreal width)
{
    return cappedHeight(note, noteFont(), width, kNoteCap);
}

qreal JurvanFeedsListTableViewCell::contentWidth(const QMarginsF &inset)
{
    return FeedScreenMetrics::screenWidth() - inset.left() - inset.right();
}

void JurvanFeedsListTableViewCell::setContentInset(const QMarginsF &inset)
{
    m_contentInset = inset;
    setNeedsLayout();
}

void JurvanFeedsListTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF area = bounds();
    m_contentFrame = QRectF(m_contentInset.left(), m_contentInset.top(),
                            area.width() - m_contentInset.left() - m_contentInset.right(),
                            area.height() - m_contentInset.top() - m_contentInset.bottom());
    FeedGeometry::setFrame(m_imageView, QRectF());
    const qreal titleBottom = layoutTitle(m_contentFrame.x(), m_contentFrame.y(), m_contentFrame.width());
    QRectF timeRow;
    if (area.height() > 0)
        timeRow = QRectF(m_contentFrame.x(), titleBottom > m_contentFrame.y() ? titleBottom + kTitleGap : m_contentFrame.y(),
                         m_contentFrame.width(), kTimeRowHeight);
    FeedGeometry::setFrame(m_timeView, timeRow);
    layoutNote(m_timeView->frame().bottom());
}

// Answers the title's bottom, or y when it has no text.
qreal JurvanFeedsListTableViewCell::layoutTitle(qreal x, qreal y, qreal width, bool besidePicture)
{
    if (m_textLabel->text().isEmpty()) {
        FeedGeometry::setFrame(m_textLabel, QRectF());
        return y;
    }
    const qreal height = besidePicture ? titleHeightBesidePicture(m_textLabel->text(), width)
                                       : titleHeight(m_textLabel->text(), width);
    FeedGeometry::setFrame(m_textLabel, QRectF(x, y, width, height));
    return y + height;
}

void JurvanFeedsListTableViewCell::layoutNote(qreal y)
{
    if (m_detailTextLabel->text().isEmpty()) {
        FeedGeometry::setFrame(m_detailTextLabel, QRectF());
        return;
    }
    const qreal height = noteHeight(m_detailTextLabel->text(), m_contentFrame.width());
    FeedGeometry::setFrame(m_detailTextLabel, QRectF(m_contentFrame.x(), y + kNoteGap, m_contentFrame.width(), height));
}

bool JurvanFeedsListTableViewCell::bindArticle(std::shared_ptr<JurvanArticle> &slot,
                                               const std::shared_ptr<JurvanArticle> &article)
{
    if (article == slot || (article && slot && *article == *slot))
        return false;
    slot = article;
    m_textLabel->setText(article ? article->title : QString());
    m_timeView->setArticle(article);
    m_detailTextLabel->setText(article ? article->note.trimmed() : QString());
    setNeedsLayout();
    return true;
}

void JurvanFeedsListTableViewCell::handleLongPressGesture(pf::GestureRecognizer *recognizer)
{
    Q_UNUSED(recognizer);
}

void JurvanFeedsListTableViewCell::postDeleteRequest(pf::GestureRecognizer *recognizer)
{
    if (recognizer->state() != pf::GestureRecognizer::State::Began)
        return;
    const auto current = article();
    pf::NotificationCenter::defaultCenter().post(FeedsViewController::DeleteNotification,
                                                 current ? QVariant::fromValue(pf::CodingPtr(current)) : QVariant());
}
