#include "ViewControllers/BaseViewController/JVTab.h"

#include "Platform/UI/Controls/ImageView.h"

JVTab::JVTab(QWidget *parent) : pf::Button(parent)
{
    imageView()->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    setBackgroundColor(Qt::transparent);
}
