#pragma once

#include "Platform/UI/View.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QString>
#include <QVariantList>

#include <memory>

namespace pf {
class Label;
} // namespace pf

class JurvanKeyValueCell;
class JurvanUserContact;

// A small white card of key/value lines under an optional bold title, between two hairlines: the
// contact card the editors attach to posts ("名称: ", "地址: ", "电话: "), or any card made from a
// title and two parallel lists. Line i takes keys[i], values[i] and the i-th entry of each style
// list; the first value is bold in "a" by default, the others regular in "b".
class JurvanKeyValueBriefsView : public pf::View
{
    Q_OBJECT

public:
    static inline const QString ContactTitle = QStringLiteral("添加联系电话");
    static inline const QString NameKey = QStringLiteral("名称: ");
    static inline const QString AddressKey = QStringLiteral("地址: ");
    static inline const QString PhoneKey = QStringLiteral("电话: ");
    static inline const QString NoAddress = QStringLiteral("无");
    static constexpr qreal kTitleTop = 17;
    static constexpr qreal kTitleBottom = 7;
    static constexpr qreal kTitleLeft = 15;

    explicit JurvanKeyValueBriefsView(const QRectF &frame = {}, QWidget *parent = nullptr);
    // Nullptr when the lists differ in length. Keys and values are texts or numbers; anything
    // else shows as nothing.
    static std::unique_ptr<JurvanKeyValueBriefsView> withTitle(const QString &title, const QVariantList &keys,
                                                               const QVariantList &values);
    // The contact card: the name and phone lines only when they are not empty, the address line
    // always ("无" without an address).
    static std::unique_ptr<JurvanKeyValueBriefsView> withUserContact(const std::shared_ptr<JurvanUserContact> &contact);

    void setTitleBackgroundColor(const QColor &color);
    void setBriefsBackgroundColor(const QColor &color);
    // Three lines (name and phone empty when missing, the address "无"); lines already shown are
    // refilled in place. The same contact again changes nothing.
    void setUserContact(const std::shared_ptr<JurvanUserContact> &contact);
    std::shared_ptr<JurvanUserContact> userContact() const { return m_userContact; }

    // Styles per line; they take effect at the next initCells.
    void initDefaultCustomize();
    void initCells();
    QList<QColor> hintColors() const { return m_hintColors; }
    void setHintColors(const QList<QColor> &colors) { m_hintColors = colors; }
    QList<QColor> textColors() const { return m_textColors; }
    void setTextColors(const QList<QColor> &colors) { m_textColors = colors; }
    QList<QFont> hintFonts() const { return m_hintFonts; }
    void setHintFonts(const QList<QFont> &fonts) { m_hintFonts = fonts; }
    QList<QFont> textFonts() const { return m_textFonts; }
    void setTextFonts(const QList<QFont> &fonts) { m_textFonts = fonts; }
    qreal gapBetweenTexts() const { return m_gapBetweenTexts; }
    void setGapBetweenTexts(qreal gap) { m_gapBetweenTexts = gap; }
    QMarginsF textInset() const { return m_textInset; }
    void setTextInset(const QMarginsF &inset) { m_textInset = inset; }

    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::View *titleAreaView() const { return m_titleAreaView; }
    pf::View *cellContainer() const { return m_cellContainer; }
    pf::View *topSeparator() const { return m_topSeparator; }
    pf::View *bottomSeparator() const { return m_bottomSeparator; }
    QList<JurvanKeyValueCell *> cells() const;

    // The given width and the rows' heights: key and value measured side by side, the taller wins.
    QSizeF cellSizeThatFits(const JurvanKeyValueCell *cell, const QSizeF &size) const;
    // The given width (the application frame's when 0) and title, lines, gaps and insets.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    void layoutSubcells();

protected:
    void layoutSubviews() override;

private:
    qreal titleHeight() const;
    static QString textOf(const QVariant &value);
    static void place(pf::View *view, const QRectF &frame);

    pf::View *m_cellContainer;
    pf::View *m_topSeparator;
    pf::View *m_bottomSeparator;
    pf::View *m_titleAreaView;
    pf::Label *m_titleLabel;
    QVariantList m_keys;
    QVariantList m_values;
    QList<QColor> m_hintColors;
    QList<QColor> m_textColors;
    QList<QFont> m_hintFonts;
    QList<QFont> m_textFonts;
    qreal m_gapBetweenTexts = 1;
    std::shared_ptr<JurvanUserContact> m_userContact;
    QMarginsF m_textInset{7, 7, 7, 7};
};
