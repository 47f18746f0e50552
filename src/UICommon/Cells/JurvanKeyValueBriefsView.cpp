#include "UICommon/Cells/JurvanKeyValueBriefsView.h"

#include "Core/Model/JurvanUserContact.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Cells/JurvanKeyValueCell.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <QJsonValue>

#include <limits>

namespace {

constexpr qreal kUnlimited = std::numeric_limits<qreal>::max();

} // namespace

JurvanKeyValueBriefsView::JurvanKeyValueBriefsView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_cellContainer(new pf::View(this)), m_topSeparator(new pf::View(this)),
      m_bottomSeparator(new pf::View(this)), m_titleAreaView(new pf::View(this)),
      m_titleLabel(new pf::Label(m_titleAreaView))
{
    setBackgroundColor(Qt::white);
    m_cellContainer->setBackgroundColor(backgroundColor());
    m_topSeparator->setBackgroundColor(skinColor(SkinPalette::k));
    m_bottomSeparator->setBackgroundColor(skinColor(SkinPalette::k));
    m_titleAreaView->setBackgroundColor(Qt::transparent);
    m_titleLabel->setBackgroundColor(Qt::transparent);
    m_titleLabel->setTextAlignment(pf::TextAlignment::Left);
    m_titleLabel->setTextColor(skinColor(SkinPalette::b));
    m_titleLabel->setFont(pf::Font::boldSystem(14));
}

std::unique_ptr<JurvanKeyValueBriefsView> JurvanKeyValueBriefsView::withTitle(const QString &title,
                                                                             const QVariantList &keys,
                                                                             const QVariantList &values)
{
    if (keys.size() != values.size())
        return nullptr;
    auto view = std::make_unique<JurvanKeyValueBriefsView>();
    view->m_titleLabel->setText(title);
    view->m_keys = keys;
    view->m_values = values;
    view->initDefaultCustomize();
    view->initCells();
    return view;
}

std::unique_ptr<JurvanKeyValueBriefsView>
JurvanKeyValueBriefsView::withUserContact(const std::shared_ptr<JurvanUserContact> &contact)
{
    QVariantList keys;
    QVariantList values;
    if (contact && !contact->name.isEmpty()) {
        keys << NameKey;
        values << contact->name;
    }
    keys << AddressKey;
    values << (contact && !contact->address.isEmpty() ? contact->address : NoAddress);
    if (contact && !contact->phone.isEmpty()) {
        keys << PhoneKey;
        values << contact->phone;
    }
    return withTitle(ContactTitle, keys, values);
}

void JurvanKeyValueBriefsView::setTitleBackgroundColor(const QColor &color)
{
    m_titleAreaView->setBackgroundColor(color);
    m_titleLabel->setBackgroundColor(color);
}

void JurvanKeyValueBriefsView::setBriefsBackgroundColor(const QColor &color)
{
    m_cellContainer->setBackgroundColor(color);
    for (JurvanKeyValueCell *cell : cells())
        cell->setBackgroundColor(color);
}

void JurvanKeyValueBriefsView::setUserContact(const std::shared_ptr<JurvanUserContact> &contact)
{
    if (contact == m_userContact)
        return;
    m_userContact = contact;
    const auto orEmpty = [](const QString &text) { return text.isEmpty() ? QStringLiteral("") : text; };
    m_keys = {NameKey, AddressKey, PhoneKey};
    m_values = {orEmpty(contact ? contact->name : QString()),
                contact && !contact->address.isEmpty() ? contact->address : NoAddress,
                orEmpty(contact ? contact->phone : QString())};
    const QList<JurvanKeyValueCell *> lines = cells();
    if (lines.isEmpty()) {
        initDefaultCustomize();
        initCells();
    } else {
        // The lines keep their styles and number.
        for (int i = 0; i < lines.size() && i < m_keys.size(); ++i)
            lines.at(i)->setKey(textOf(m_keys.at(i)), textOf(m_values.at(i)));
    }
    setNeedsLayout();
}

void JurvanKeyValueBriefsView::initDefaultCustomize()
{
    m_hintColors.clear();
    m_textColors.clear();
    m_hintFonts.clear();
    m_textFonts.clear();
    for (int i = 0; i < m_keys.size(); ++i) {
        m_hintColors.append(skinColor(SkinPalette::b));
        m_hintFonts.append(pf::Font::system(12));
        m_textColors.append(skinColor(i == 0 ? SkinPalette::a : SkinPalette::b));
        m_textFonts.append(i == 0 ? pf::Font::boldSystem(12) : pf::Font::system(12));
    }
}

QString JurvanKeyValueBriefsView::textOf(const QVariant &value)
{
    return JurvanAPIUtil::stringOrNilOfData(QJsonValue::fromVariant(value));
}

void JurvanKeyValueBriefsView::initCells()
{
    const int count = int(std::min({m_keys.size(), m_values.size(), m_hintColors.size(), m_hintFonts.size(),
                                    m_textColors.size(), m_textFonts.size()}));
    for (int i = 0; i < count; ++i) {
        auto *cell = new JurvanKeyValueCell;
        cell->setBackgroundColor(m_cellContainer->backgroundColor());
        cell->textLabel()->setTextColor(m_hintColors.at(i));
        cell->textLabel()->setFont(m_hintFonts.at(i));
        cell->detailTextLabel()->setTextColor(m_textColors.at(i));
        cell->detailTextLabel()->setFont(m_textFonts.at(i));
        cell->setKey(textOf(m_keys.at(i)), textOf(m_values.at(i)));
        cell->detailTextLabel()->setNumberOfLines(1);
        m_cellContainer->addSubview(cell);
    }
}

QList<JurvanKeyValueCell *> JurvanKeyValueBriefsView::cells() const
{
    QList<JurvanKeyValueCell *> lines;
    for (pf::View *view : m_cellContainer->subviews()) {
        if (auto *cell = qobject_cast<JurvanKeyValueCell *>(view))
            lines.append(cell);
    }
    return lines;
}

QSizeF JurvanKeyValueBriefsView::cellSizeThatFits(const JurvanKeyValueCell *cell, const QSizeF &size) const
{
    const qreal width = size.width();
    const QSizeF key = cell->textLabel()->sizeThatFits(QSizeF(width, kUnlimited));
    const QSizeF value = cell->detailTextLabel()->sizeThatFits(QSizeF(width - key.width(), kUnlimited));
    return QSizeF(width, std::max(PointRounding::up(key.height()), PointRounding::up(value.height())));
}

qreal JurvanKeyValueBriefsView::titleHeight() const
{
    if (m_titleLabel->text().isEmpty())
        return 0;
    return std::ceil(pf::Font::lineHeight(m_titleLabel->font())) + kTitleTop + kTitleBottom;
}

QSizeF JurvanKeyValueBriefsView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() == 0 ? pf::Screen::main().applicationFrame().width() : size.width();
    const qreal available = width - m_textInset.left() - m_textInset.right();
    qreal lines = 0;
    const QList<JurvanKeyValueCell *> all = cells();
    for (int i = 0; i < all.size(); ++i)
        lines += cellSizeThatFits(all.at(i), QSizeF(available, kUnlimited)).height() + (i > 0 ? m_gapBetweenTexts : 0);
    return QSizeF(width, titleHeight() + lines + m_textInset.top() + m_textInset.bottom());
}

void JurvanKeyValueBriefsView::place(pf::View *view, const QRectF &frame)
{
    if (view->frame() != frame)
        view->setFrame(frame);
}

void JurvanKeyValueBriefsView::layoutSubcells()
{
    qreal y = 0;
    for (JurvanKeyValueCell *cell : cells()) {
        const QSizeF size = cellSizeThatFits(cell, QSizeF(m_cellContainer->bounds().width(), kUnlimited));
        place(cell, QRectF(QPointF(0, y), size));
        cell->setNeedsLayout();
        y += size.height() + m_gapBetweenTexts;
    }
}

void JurvanKeyValueBriefsView::layoutSubviews()
{
    const qreal width = bounds().width();
    const qreal height = bounds().height();
    const qreal title = titleHeight();
    if (title > 0) {
        place(m_titleAreaView, QRectF(0, 0, width, title));
        place(m_titleLabel, QRectF(kTitleLeft, kTitleTop, width - kTitleLeft, title - kTitleTop - kTitleBottom));
    } else {
        place(m_titleAreaView, QRectF());
    }
    const QMarginsF &inset = m_textInset;
    place(m_cellContainer, QRectF(inset.left(), inset.top() + title, width - inset.left() - inset.right(),
                                  height - inset.top() - inset.bottom() - title));
    layoutSubcells();
    place(m_topSeparator, QRectF(bounds().x(), title, width, 0.5));
    place(m_bottomSeparator, QRectF(bounds().x(), height - 0.5, width, 0.5));
}
