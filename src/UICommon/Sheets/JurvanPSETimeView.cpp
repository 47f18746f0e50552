#include "UICommon/Sheets/JurvanPSETimeView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

#include <QRegularExpression>

namespace {

constexpr qreal kSpliterInset = 7.5;

} // namespace

JurvanPSETimeView::JurvanPSETimeView(QWidget *parent)
    : JurvanPickerSelectionEmbeddedView(parent), m_dateButton(makeButton()), m_timeButton(makeButton()),
      m_spliter(new pf::View(this))
{
    m_spliter->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
}

pf::Button *JurvanPSETimeView::makeButton()
{
    auto *button = new pf::Button(this);
    button->titleLabel()->setLineBreakMode(pf::LineBreakMode::TruncateMiddle);
    button->titleLabel()->setFont(pf::Font::system(17));
    button->setTitleColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::d));
    return button;
}

QString JurvanPSETimeView::dateString() const
{
    const QString day = m_dateButton->title(pf::Button::Normal);
    const QString time = m_timeButton->title(pf::Button::Normal);
    if (day.isEmpty() || time.isEmpty())
        return {};
    return QStringLiteral("%1 %2").arg(day, time);
}

void JurvanPSETimeView::setDateString(const QString &dateString)
{
    static const QRegularExpression stamp(QStringLiteral("\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString chosen = !dateString.isEmpty() && stamp.match(dateString).hasMatch()
        ? dateString
        : JVSDUtilities::stringFromDate(pf::Clock::now(), StampFormat);
    const QStringList parts = chosen.split(QLatin1Char(' '));
    if (parts.size() != 2)
        return;
    m_dateButton->setTitle(parts.at(0));
    m_timeButton->setTitle(parts.at(1));
}

QDateTime JurvanPSETimeView::date() const
{
    const QString stamp = dateString();
    return stamp.isNull() ? pf::Clock::now() : JVSDUtilities::dateFromString(stamp, StampFormat);
}

void JurvanPSETimeView::setDate(const QDateTime &date)
{
    if (date != this->date())
        setDateString(JVSDUtilities::stringFromDate(date, StampFormat));
}

void JurvanPSETimeView::layoutSubviews()
{
    JurvanPickerSelectionEmbeddedView::layoutSubviews();
    const QRectF area = bounds();
    const QRectF time(area.width() - kTimeButtonWidth, 0, kTimeButtonWidth, area.height());
    const QRectF spliter(time.left() - 0.5, kSpliterInset, 0.5, area.height() - 2 * kSpliterInset);
    place(m_timeButton, time);
    place(m_spliter, spliter);
    place(m_dateButton, QRectF(spliter.left() - kDateButtonWidth, 0, kDateButtonWidth, area.height()));
}
