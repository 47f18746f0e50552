/*
 * Shows a note in two steps: the constructor creates the children the note type calls for, and
 * adjustSize measures their texts and places them. Children a type does not use stay null, so the
 * layout is chosen by the same stored type that decided what was created. Both layouts fill a box
 * 320 wide from the top down, put the triangle under it and answer the height of both. The view
 * does not resize itself; the caller applies the answer.
 */
#include "ViewControllers/Article/ArticleDetail/JVSDNoteView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/NSStringSizeOfFonts.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <cmath>
#include <limits>

namespace {

constexpr qreal kBoxWidth = 320;
constexpr qreal kNoteFontSize = 14;

QColor noteColor()
{
    return JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b);
}

} // namespace

JVSDNoteView::JVSDNoteView(qint32 noteType, const QString &noteName, const QString &noteText, QWidget *parent)
    : pf::View(parent), m_noteType(noteType), m_containerView(new pf::View(this))
{
    m_containerView->setBackgroundColor(Qt::white);
    if (noteType == WithAuthor) {
        m_nameLabel = new pf::Label(m_containerView);
        m_nameLabel->setTextColor(noteColor());
        m_nameLabel->setFont(pf::Font::system(kNoteFontSize));
        m_nameLabel->setText(noteName);
        m_nameLabel->setBackgroundColor(Qt::transparent);
        m_noteIndicatorView = new pf::View(m_containerView);
        m_noteIndicatorView->setBackgroundColor(noteColor());
    }
    if (noteType == WithAuthor || noteType == TextOnly) {
        m_noteLabel = new RLBAttributedLabel(m_containerView);
        m_noteLabel->setNumberOfLines(0);
        m_noteLabel->setBackgroundColor(Qt::transparent);
        m_noteLabel->setTextColor(noteColor());
        m_noteLabel->setFont(pf::Font::system(kNoteFontSize));
        m_noteLabel->setLineSpacing(5);
        m_noteLabel->setText(noteText);
    }
    m_triangleImage = new pf::ImageView(this);
    m_triangleImage->setImage(UIImageThemes::imageWithCurrentThemeNamed(TriangleImageName));
    // Gives the triangle a frame from the start, which for an unknown type is the only placing it
    // gets.
    placeTriangle();
    setBackgroundColor(Qt::transparent);
}

QSizeF JVSDNoteView::adjustSize()
{
    switch (m_noteType) {
    case WithAuthor:
        return adjustWithAuthor();
    case TextOnly:
        return adjustTextOnly();
    default:
        return {0, 0};
    }
}

QSizeF JVSDNoteView::adjustWithAuthor()
{
    const QSizeF name = NSStringSizeOfFonts::sizeOfFonts(m_nameLabel->text(), m_nameLabel->font(), 1, QSizeF(300, 20));
    m_nameLabel->setFrame(QRectF(20, 10, name.width(), name.height()));
    // The height is left open so that the whole text is measured, wrapped at 253.
    const QSizeF note = m_noteLabel->sizeThatFits(QSizeF(253, std::numeric_limits<qreal>::max()));
    const qreal top = m_nameLabel->frame().height() + 20;
    m_noteLabel->setFrame(QRectF(40, top, note.width(), note.height()));
    // The bar reaches 5 above and below the text. With a name 17 high and a note 40 high, the text
    // starts at 37, the bar runs from 32 to 82, the box is 92 high and the answer is 101.
    m_noteIndicatorView->setFrame(QRectF(27, top - 5, 3, note.height() + 10));
    m_containerView->setFrame(QRectF(0, 0, kBoxWidth, m_noteIndicatorView->frame().bottom() + 10));
    placeTriangle();
    return QSizeF(kBoxWidth, m_containerView->frame().height() + kTriangleSize.height());
}

QSizeF JVSDNoteView::adjustTextOnly()
{
    // Only the height is taken; the label keeps the full 270, which leaves 25 on both sides. A
    // note 40 high gives a box of 15 + 40 + 15 = 70 and an answer of 79.
    const qreal height = m_noteLabel->sizeThatFits(QSizeF(270, std::numeric_limits<qreal>::max())).height();
    m_noteLabel->setFrame(QRectF(25, 15, 270, height));
    m_containerView->setFrame(QRectF(0, 0, kBoxWidth, m_noteLabel->frame().bottom() + 15));
    placeTriangle();
    return QSizeF(kBoxWidth, m_containerView->frame().height() + kTriangleSize.height());
}

void JVSDNoteView::placeTriangle()
{
    // Needs the box's final frame, so the layouts call it after setting that. Text heights can be
    // fractional: a bottom of 92.4 puts the triangle at 92, overlapping the box slightly instead
    // of leaving a gap.
    m_triangleImage->setFrame(QRectF(QPointF(30, std::floor(m_containerView->frame().bottom())), kTriangleSize));
}
