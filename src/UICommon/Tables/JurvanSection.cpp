#include "UICommon/Tables/JurvanSection.h"

#include "Platform/UI/View.h"

JurvanSection::~JurvanSection()
{
    release(m_headerView);
    release(m_footerView);
}

void JurvanSection::setHeaderView(pf::View *view)
{
    if (view != m_headerView)
        release(m_headerView);
    m_headerView = view;
}

void JurvanSection::setFooterView(pf::View *view)
{
    if (view != m_footerView)
        release(m_footerView);
    m_footerView = view;
}

// A view no table has taken is still the section's.
void JurvanSection::release(QPointer<pf::View> &view)
{
    if (view && !view->parent())
        delete view.data();
    view = nullptr;
}
