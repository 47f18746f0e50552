#pragma once

#include "UICommon/Sheets/JVSDDropDownSheet.h"
#include "UICommon/Sheets/JVSDDropDownSheetDelegate.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>


// The article pages' font-size menu: "大", "中", "小" dropping out of the top bar with its arrow on
// the font button, the stored size checked. Choosing a row stores its size (20, 16, 14) for the
// application and tells the page. The menu is made on first use and kept. GUI thread.
class ArticleFontMenu : public QObject, public JVSDDropDownSheetDelegate
{
    Q_OBJECT

public:
    using Chosen = std::function<void(qint64 fontSize)>;

    static constexpr qreal kWidth = 300;
    static constexpr uint kItemHeight = 45;

    explicit ArticleFontMenu(Chosen chosen, QObject *parent = nullptr);
    ~ArticleFontMenu() override;

    // Closes the menu when it is open; otherwise shows it in the host above the bar, pointing at
    // the anchor.
    void toggle(pf::View *host, pf::View *aboveView, pf::View *anchor);
    JVSDDropDownSheet *sheet() const { return m_sheet; }
    bool isVisible() const;

    // 14 is row 2, 16 row 1, any other size row 0.
    static int rowForFontSize(qint64 fontSize);
    // Nothing for a row outside the menu.
    static std::optional<qint64> fontSizeForRow(int row);

    void dropDownSheetDidSelectTitle(JVSDDropDownSheet *sheet, const QString &title,
                                     const pf::IndexPath &indexPath) override;
    pf::View *anchorPointViewInDropDownSheet(JVSDDropDownSheet *sheet) override;

private:
    void makeSheet();

    Chosen m_chosen;
    QPointer<JVSDDropDownSheet> m_sheet;
    QPointer<pf::View> m_anchor;
};
