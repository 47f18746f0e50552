#pragma once

#include "Platform/UI/View.h"
#include "UICommon/Tables/JurvanRow.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>


// One section of a declarative table: its title, header and footer, and its rows in display
// order. A header or footer view belongs to the section until a table shows it (the table then
// owns it).
class JurvanSection
{
public:
    JurvanSection() = default;
    ~JurvanSection();
    JurvanSection(const JurvanSection &) = delete;
    JurvanSection &operator=(const JurvanSection &) = delete;

    QString text;
    double headerHeight = 0;
    double footerHeight = 0;
    QList<std::shared_ptr<JurvanRow>> rows;

    pf::View *headerView() const { return m_headerView; }
    void setHeaderView(pf::View *view);
    pf::View *footerView() const { return m_footerView; }
    void setFooterView(pf::View *view);

private:
    static void release(QPointer<pf::View> &view);

    QPointer<pf::View> m_headerView;
    QPointer<pf::View> m_footerView;
};
