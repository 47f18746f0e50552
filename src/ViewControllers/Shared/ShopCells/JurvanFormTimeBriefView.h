#pragma once

#include "Platform/UI/View.h"

#include <QDateTime>
#include <QList>
#include <QMarginsF>
#include <QString>

#include <memory>

class ColoredPrefixLabel;
class JurvanClip;
class JurvanShop;

// The white band over a shop that a merchant publishes or manages: when it was created, when
// it was last changed and in which column (and tag) it appears, one line each. Made from one
// shop and not changed afterwards; the owner sets the frame from sizeThatFits.
class JurvanFormTimeBriefView : public pf::View
{
    Q_OBJECT

public:
    static QMarginsF defaultTextInset() { return QMarginsF(17, 7, 17, 7); }

    explicit JurvanFormTimeBriefView(const std::shared_ptr<JurvanShop> &form, QWidget *parent = nullptr);

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    QMarginsF textInset() const { return m_textInset; }
    void setTextInset(const QMarginsF &inset);

    ColoredPrefixLabel *createLabel() const { return m_createLabel; }
    ColoredPrefixLabel *updateLabel() const { return m_updateLabel; }
    ColoredPrefixLabel *clipLabel() const { return m_clipLabel; }

    // The band reads as one surface: the labels take the colour too.
    void setBackgroundColor(const QColor &color);
    QSizeF sizeThatFits(const QSizeF &size) const override;

    // The prefix and the date to the second, or "无" without a date; nil only when both are
    // missing.
    static QString formatStringWithDate(const QDateTime &date, const QString &prefix);
    // The name of the shop's tag: its only tag when it carries a list, else the tag of its
    // column among the columns that take new shops; nil when none is found.
    static QString tagNameOfForm(const JurvanShop &form, const QList<std::shared_ptr<JurvanClip>> &shopColumns);

protected:
    void layoutSubviews() override;

private:
    ColoredPrefixLabel *addLabel();
    void setClipLine(const QString &clipName, const QString &tagName);
    QList<ColoredPrefixLabel *> shownLabels() const;
    qreal rowHeight() const;

    std::shared_ptr<JurvanShop> m_form;
    QMarginsF m_textInset = defaultTextInset();
    ColoredPrefixLabel *m_createLabel = nullptr;
    ColoredPrefixLabel *m_updateLabel = nullptr;
    ColoredPrefixLabel *m_clipLabel = nullptr;
};
