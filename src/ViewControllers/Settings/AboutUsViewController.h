#pragma once

#include "ViewControllers/Settings/SettingsSuperViewController.h"

namespace pf {
class ImageView;
class Label;
} // namespace pf

// "关于<app>": the application's icon, its version line and the about text of its
// configuration, laid out once from the top; the base's table stays hidden. GUI thread.
class AboutUsViewController : public SettingsSuperViewController
{
    Q_OBJECT

public:
    static inline const QColor kTextGrey = QColor(76, 76, 76);

    AboutUsViewController() = default;

    // "v <version (build)> - <portal id, else app id>".
    static QString versionLine();

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *versionLabel() const { return m_versionLabel; }
    pf::Label *abstractLabel() const { return m_abstractLabel; }

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void initSubviews();
    pf::Label *makeLabel(const QString &text);

    pf::ImageView *m_imageView = nullptr;
    pf::Label *m_versionLabel = nullptr;
    pf::Label *m_abstractLabel = nullptr;
};
