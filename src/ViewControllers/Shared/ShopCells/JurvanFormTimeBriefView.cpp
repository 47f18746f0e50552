/*
 * Shows the creation time, the change time and the column of one shop as up to three stacked text
 * lines. The constructor makes the labels and fills them once; the static helpers turn the dates
 * and the tag into text. sizeThatFits and layoutSubviews both go by shownLabels and rowHeight, so
 * the reported height matches the rows that are placed.
 */
#include "ViewControllers/Shared/ShopCells/JurvanFormTimeBriefView.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Labels/ColoredPrefixLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

namespace {

constexpr qreal rowGap = 1;

} // namespace

JurvanFormTimeBriefView::JurvanFormTimeBriefView(const std::shared_ptr<JurvanShop> &form, QWidget *parent)
    : pf::View(parent), m_form(form)
{
    // The labels are made before the check for a shop because the sizing, layout and colour
    // methods use them unchecked; without a shop they stay empty and the band is only its insets
    // high.
    m_createLabel = addLabel();
    m_updateLabel = addLabel();
    m_clipLabel = addLabel();
    if (!m_form)
        return;
    m_createLabel->setText(formatStringWithDate(m_form->createTime, QStringLiteral("创建时间: ")));
    m_updateLabel->setText(formatStringWithDate(m_form->updateTime, QStringLiteral("修改时间: ")));
    setClipLine(m_form->clipName, tagNameOfForm(*m_form, JurvanAppStatus::sharedInstance().contribFormColumns()));
}

ColoredPrefixLabel *JurvanFormTimeBriefView::addLabel()
{
    auto *label = new ColoredPrefixLabel;
    label->setFont(pf::Font::system(13));
    label->setTextColor(skinColor(SkinPalette::c));
    addSubview(label);
    return label;
}

void JurvanFormTimeBriefView::setClipLine(const QString &clipName, const QString &tagName)
{
    // The column and tag stand out from the caption.
    const QString place = tagName.isEmpty() ? clipName + QLatin1Char(' ') : clipName + QLatin1Char('/') + tagName;
    m_clipLabel->setTextColor(skinColor(SkinPalette::d));
    // Column "A" with tag "B" reads "发布栏目: A/B"; the prefix keeps its own colour and the rest
    // takes the label's text colour set above.
    m_clipLabel->setPrefixedText(QStringLiteral("发布栏目: "), skinColor(SkinPalette::c), place);
}

QString JurvanFormTimeBriefView::formatStringWithDate(const QDateTime &date, const QString &prefix)
{
    if (prefix.isEmpty() && !date.isValid())
        return {};
    const QString shown = date.isValid() ? JVSDUtilities::stringFromDate(date, QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                         : QStringLiteral("无");
    return prefix + shown;
}

QString JurvanFormTimeBriefView::tagNameOfForm(const JurvanShop &form,
                                               const QList<std::shared_ptr<JurvanClip>> &shopColumns)
{
    // A list that is present settles the answer even when it is empty: the columns are searched
    // only for a shop without one.
    if (form.tags) {
        // Several tags name no single one.
        return form.tags->size() == 1 && form.tags->first() ? form.tags->first()->name : QString();
    }
    for (const auto &column : shopColumns) {
        // The first column with the shop's id decides. If none of its tags match, the search ends
        // there and later columns are not tried.
        if (!column || !JVSDUtilities::isString(column->clipId, form.clipId))
            continue;
        for (const auto &tag : column->tags.value_or(JurvanClip::TagList::value_type()))
            if (tag && JVSDUtilities::isString(tag->tagId, form.tagId))
                return tag->name;
        return {};
    }
    return {};
}

void JurvanFormTimeBriefView::setTextInset(const QMarginsF &inset)
{
    // The top and bottom insets also count in sizeThatFits, so the owner has to size the band
    // again after changing them.
    m_textInset = inset;
    setNeedsLayout();
}

void JurvanFormTimeBriefView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    for (ColoredPrefixLabel *label : {m_createLabel, m_updateLabel, m_clipLabel})
        label->setBackgroundColor(color);
}

QList<ColoredPrefixLabel *> JurvanFormTimeBriefView::shownLabels() const
{
    QList<ColoredPrefixLabel *> shown;
    for (ColoredPrefixLabel *label : {m_createLabel, m_updateLabel, m_clipLabel})
        if (!label->text().isEmpty())
            shown.append(label);
    return shown;
}

qreal JurvanFormTimeBriefView::rowHeight() const
{
    // One label's font stands for all rows, since addLabel gives the three the same one.
    return PointRounding::up(pf::Font::lineHeight(m_createLabel->font()));
}

QSizeF JurvanFormTimeBriefView::sizeThatFits(const QSizeF &size) const
{
    const qsizetype rows = shownLabels().size();
    // Gaps lie only between rows: three rows of 16 points take 3 × 16 + 2 × 1 = 50, and 64 with
    // the default insets. No rows must give 0, not minus one gap.
    const qreal text = rows > 0 ? rows * rowHeight() + (rows - 1) * rowGap : 0;
    return QSizeF(size.width(), text + m_textInset.top() + m_textInset.bottom());
}

void JurvanFormTimeBriefView::layoutSubviews()
{
    const QRectF area = bounds().marginsRemoved(m_textInset);
    const QList<ColoredPrefixLabel *> shown = shownLabels();
    qreal y = area.top();
    for (ColoredPrefixLabel *label : {m_createLabel, m_updateLabel, m_clipLabel}) {
        // An empty line gets no frame and does not advance y, so the rows after it close up.
        if (!shown.contains(label)) {
            label->setFrame(QRectF());
            continue;
        }
        label->setFrame(QRectF(area.left(), y, area.width(), rowHeight()));
        y += rowHeight() + rowGap;
    }
}
