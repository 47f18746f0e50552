#pragma once

#include "Platform/Foundation/Coding.h"
#include "UICommon/Segmented/JurvanSegmentedViewDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/Shop/ShopListBaseViewController.h"

#include <QString>

#include <memory>
#include <optional>

class JurvanClip;
class JurvanSegmentedView;

namespace pf {
class Notification;
} // namespace pf

// The shops of one column: tag segments under the bar when the column has tags, the column's
// search bar and its shops twenty a page (deleted shops never listed), and, for a column open to
// contributions, the button that leads a signed-in user with a bound phone to the shop editor.
// A shop created from here joins the top of the list when it is published at once. Made for its
// column, or plain with the column set later ("clip", or the tab's column). GUI thread.
class ShopListViewController : public ShopListBaseViewController, public JurvanSegmentedViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr clip READ clipRecord WRITE setClipRecord)

public:
    static inline const QString ClassName = QStringLiteral("ShopListViewController");
    static inline const QString FailedText = FetchTexts::Failed;
    static inline const QString InReviewText = QStringLiteral("店铺正在审核中...");
    static inline const QString EditorTitle = QStringLiteral("创建店铺");
    static inline const QString AlertCreateFormKey = QStringLiteral("AlertCreateForm");
    static constexpr int CreationFlow = 32;

    explicit ShopListViewController(QObject *parent = nullptr);

    std::shared_ptr<JurvanClip> clip() const { return m_clip; }
    // Titles the screen with the column's name.
    void setClip(const std::shared_ptr<JurvanClip> &clip);
    pf::CodingPtr clipRecord() const;
    void setClipRecord(const pf::CodingPtr &record);
    QString selectedTagId() const { return m_selectedTagId; }
    JurvanSegmentedView *segmentedView() const { return m_segmentedView; }

    void fetchData() override;
    void fetchMoreData() override;
    void navigationLeftButtonTapped() override;
    void contribButtonTapped() override;

    QString clipIdForSearchingWithSearchBar(ColumnSearchBar *bar) override;
    void segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *view, const pf::IndexPath &indexPath) override;

    // The one-time create-shop prompt's flag in the user defaults (no road shows the prompt).
    static bool shouldAlertCreateForm();
    static void setNotAlertCreateForm();

protected:
    void loadView() override;
    void viewDidLoad() override;
    bool offersCreateButton() const override;

private:
    void addSubcolumnView();
    void setSubcolumnViewHidden(bool hidden);
    void reloadTableView();
    void requestPage(const QString &offset, bool first);
    void firstPageArrived(const std::optional<ShopListRules::Page> &page);
    void nextPageArrived(int generation, const std::optional<ShopListRules::Page> &page);
    void configureEditor(pf::ViewController *editor);
    void didCreatedNewForm(const pf::Notification &notification);

    std::shared_ptr<JurvanClip> m_clip;
    QString m_selectedTagId;
    JurvanSegmentedView *m_segmentedView = nullptr;
};
