/*
 * Lays out one container view that holds the carousel and the prompt label and serves as the
 * table's header. The constructor makes the views once; reload() then attaches or detaches the
 * carousel and the label, computes their frames from the table's current width and gives the
 * container back to the table. Weak pointers hold the table and the views, since a view inside the
 * table is destroyed along with it. The destructor deletes only the views that have no parent by
 * then.
 */
#include "ViewControllers/Commerce/CommercialColumnHeader.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Labels/JurvanActionLabel.h"
#include "UICommon/Scrolling/JurvanFocusImageView.h"
#include "UIUtils/Text/AttributedText.h"

namespace {

QVariantMap promptAttributes(const QString &colorKey)
{
    return {{AttributedText::FontAttribute, QVariant::fromValue(pf::Font::system(14))},
            {AttributedText::ForegroundColorAttribute, QVariant::fromValue(skinColor(colorKey))}};
}

// Deletes a view that is off the table when the header goes; one on it goes with the table.
void deleteIfLoose(pf::View *view)
{
    if (view && !view->parent())
        delete view;
}

} // namespace

CommercialColumnHeader::CommercialColumnHeader(pf::TableView *tableView,
                                               JurvanFocusImageViewDelegate *carouselDelegate,
                                               std::function<void()> reloadAction, QObject *parent)
    : QObject(parent), m_tableView(tableView)
{
    const qreal width = tableView->bounds().width();
    // The height follows from the width: a table 320 points wide gets a carousel 320 / 3.2 = 100
    // points high.
    m_focusImageView = new JurvanFocusImageView(QRectF(0, 0, width, width / kCarouselAspect));
    m_focusImageView->setDelegate(carouselDelegate);
    m_focusImageView->setAutoresizingMask(pf::View::AutoresizingNone);
    m_promptLabel = new JurvanActionLabel(QRectF(0, 0, width, kPromptHeight));
    m_promptLabel->setHidden(true);
    m_promptLabel->setBackgroundColor(Qt::transparent);
    m_promptLabel->setTextAlignment(pf::TextAlignment::Center);
    m_promptLabel->setTextColor(skinColor(SkinPalette::b));
    m_promptLabel->setFont(pf::Font::system(14));
    m_promptLabel->setActionBlock([reloadAction = std::move(reloadAction)](JurvanActionLabel *) { reloadAction(); });
    m_headerView = new pf::View(QRectF(0, 0, width, kStripHeight));
}

CommercialColumnHeader::~CommercialColumnHeader()
{
    // The pointer is null when the table has already taken the carousel down with it. Otherwise
    // the delegate is cleared first, so stopping or deleting the carousel cannot call back into a
    // controller that may be going away.
    if (m_focusImageView) {
        m_focusImageView->setDelegate(nullptr);
        m_focusImageView->stopAnimating();
    }
    deleteIfLoose(m_focusImageView);
    deleteIfLoose(m_promptLabel);
    if (m_headerView && m_tableView && m_tableView->tableHeaderView() == m_headerView)
        return;
    // Reached when the container is not the table's current header. A carousel or label still
    // inside it has a parent, so the calls above skipped it and it goes with the container.
    deleteIfLoose(m_headerView);
}

void CommercialColumnHeader::reload(const CommercialColumnRules::HeadlineList &headlines,
                                    CommercialColumnRules::Prompt prompt)
{
    if (!m_tableView)
        return;
    m_focusImageView->setHeadlines(headlines);
    if (headlines.size() >= 2)
        m_focusImageView->startAnimating();
    else
        m_focusImageView->stopAnimating();

    // The container comes off the table while its size changes and is set again at the end, so the
    // table is handed a header that already has its final height.
    m_tableView->setTableHeaderView(nullptr);
    const qreal width = m_tableView->bounds().width();
    qreal height = kStripHeight;
    if (!headlines.isEmpty()) {
        m_focusImageView->setFrame(QRectF(0, kStripHeight, width, width / kCarouselAspect));
        m_headerView->addSubview(m_focusImageView);
        height += m_focusImageView->frame().height();
    } else {
        m_focusImageView->removeFromSuperview();
    }
    showPrompt(prompt);
    if (prompt != CommercialColumnRules::Prompt::None) {
        // Height grows from the top down. At 320 points wide with headlines it is 1 + 100 = 101;
        // the prompt adds 16 + 40, giving 157, and the label starts at 157 - 40 = 117.
        height += kPromptGap + kPromptHeight;
        m_promptLabel->setFrame(QRectF(0, height - kPromptHeight, width, kPromptHeight));
        m_headerView->addSubview(m_promptLabel);
    } else {
        m_promptLabel->removeFromSuperview();
    }
    m_headerView->setFrame(QRectF(0, 0, width, height));
    m_tableView->setTableHeaderView(m_headerView);
}

// Only the label disappears; the header keeps its height until the next reload().
void CommercialColumnHeader::hidePrompt()
{
    m_promptLabel->setHidden(true);
}

void CommercialColumnHeader::showPrompt(CommercialColumnRules::Prompt prompt)
{
    using Rules = CommercialColumnRules;
    m_promptLabel->setHidden(prompt == Rules::Prompt::None);
    // The one label serves every prompt, so the identifier set for Offline is cleared again for
    // the others.
    m_promptLabel->setActionIdentifier(prompt == Rules::Prompt::Offline ? QString::fromUtf8(Rules::ReloadText)
                                                                        : QString());
    switch (prompt) {
    case Rules::Prompt::None:
        return;
    case Rules::Prompt::LocatingFailed:
        m_promptLabel->setText(AttributedText(QString::fromUtf8(Rules::LocatingFailedText), promptAttributes(SkinPalette::b)));
        return;
    case Rules::Prompt::Empty:
        m_promptLabel->setText(AttributedText(QString::fromUtf8(Rules::EmptyText), promptAttributes(SkinPalette::b)));
        return;
    case Rules::Prompt::Offline: {
        AttributedText text(QString::fromUtf8(Rules::OfflineText), promptAttributes(SkinPalette::b));
        // The second colour sets the reload words apart from the message. They are the same string
        // as the action identifier set above.
        text.append(QString::fromUtf8(Rules::ReloadText), promptAttributes(SkinPalette::d));
        m_promptLabel->setText(text);
        return;
    }
    }
}
