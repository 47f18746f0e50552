/*
 * Shows a three-row sheet for picking the article font size and reports the pick. toggle() builds
 * the sheet on first use, selects the row of the stored size and shows it; the sheet then calls
 * back, as its delegate, for the arrow's anchor and for the chosen row. That row becomes a size,
 * which is stored and handed to the callback given at construction.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleFontMenu.h"

#include "Core/Config/PerAppSettings.h"
#include "UICommon/Sheets/JVSDDropDownSheet.h"

namespace {

// Titles and sizes are matched by position, so a change of order or length in one list needs the
// same in the other.
const QStringList titles{QStringLiteral("大"), QStringLiteral("中"), QStringLiteral("小")};
const QList<qint64> sizesByRow{PerAppSettings::LargeArticleFontSize, PerAppSettings::DefaultArticleFontSize,
                               PerAppSettings::SmallArticleFontSize};

} // namespace

ArticleFontMenu::ArticleFontMenu(Chosen chosen, QObject *parent) : QObject(parent), m_chosen(std::move(chosen)) {}

ArticleFontMenu::~ArticleFontMenu()
{
    // A shown sheet belongs to its host; a hidden one is ours.
    if (m_sheet && !m_sheet->superview())
        delete m_sheet;
}

void ArticleFontMenu::toggle(pf::View *host, pf::View *aboveView, pf::View *anchor)
{
    if (isVisible()) {
        m_sheet->dismiss();
        return;
    }
    if (!m_sheet)
        makeSheet();
    m_anchor = anchor;
    m_sheet->selectTitleAtIndexPath(pf::IndexPath(0, rowForFontSize(PerAppSettings::articleFontSize())), false);
    m_sheet->showInView(host, aboveView);
}

bool ArticleFontMenu::isVisible() const
{
    return m_sheet && m_sheet->isVisible();
}

void ArticleFontMenu::makeSheet()
{
    // Three rows of 45 make the sheet 135 high, so it needs no scrolling.
    m_sheet = new JVSDDropDownSheet(QSizeF(kWidth, titles.size() * kItemHeight), titles);
    m_sheet->setBackgroundColor(Qt::white);
    m_sheet->setItemHeight(kItemHeight);
    m_sheet->setDelegate(this);
    m_sheet->setAdjustArrowToAnchorPoint(true);
    m_sheet->setScrollEnabled(false);
}

int ArticleFontMenu::rowForFontSize(qint64 fontSize)
{
    const qsizetype row = sizesByRow.indexOf(fontSize);
    return row < 0 ? 0 : int(row);
}

std::optional<qint64> ArticleFontMenu::fontSizeForRow(int row)
{
    if (row < 0 || row >= sizesByRow.size())
        return std::nullopt;
    return sizesByRow[row];
}

void ArticleFontMenu::dropDownSheetDidSelectTitle(JVSDDropDownSheet *, const QString &, const pf::IndexPath &indexPath)
{
    const auto size = fontSizeForRow(indexPath.row());
    if (!size)
        return;
    // Stored before the callback runs, so a page that reads the setting there already gets the new
    // size.
    PerAppSettings::setArticleFontSize(*size);
    if (m_chosen)
        m_chosen(*size);
}

pf::View *ArticleFontMenu::anchorPointViewInDropDownSheet(JVSDDropDownSheet *)
{
    return m_anchor;
}
