#include "ViewControllers/Order/ShareActionView.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"

namespace {

[[maybe_unused]] const bool registered = [] {
    ViewControllerRegistry::registerClass(ShareActionView::ClassName, [](const ScreenRequest &request) {
        return request.initializer == ScreenRequest::Initializer::Plain ? std::make_unique<ShareActionView>() : nullptr;
    });
    return true;
}();

QColor skin(const char *key)
{
    return JurvanSDSkinManager::sharedInstance().getSkinColor(QString::fromLatin1(key));
}

} // namespace

ShareActionView::ShareActionView()
    : pf::View(pf::Screen::main().bounds()),
      m_panel(new pf::View(this)),
      m_titleLabel(new pf::Label(QRectF(0, 15, 320, 20), m_panel)),
      m_cancelButton(new pf::Button(QRectF(10, 55, 300, 40), m_panel))
{
    setBackgroundColor(QColor(0, 0, 0, 128));
    m_panel->setBackgroundColor(skin("l"));
    m_titleLabel->setTextAlignment(pf::TextAlignment::Center);
    m_titleLabel->setFont(pf::Font::system(15));
    m_titleLabel->setTextColor(skin("b"));
    m_cancelButton->setTitle(QStringLiteral("取消"));
    m_cancelButton->setTitleColor(skin("a"));
    m_cancelButton->titleLabel()->setFont(pf::Font::system(17));
    m_cancelButton->setBackgroundColor(Qt::white);
    m_cancelButton->setCornerRadius(4);
    m_cancelButton->setBorderWidth(0.5);
    m_cancelButton->setBorderColor(skin("k"));
    m_cancelButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { dismiss(); });
    auto *tap = new pf::TapGestureRecognizer(this);
    tap->addAction([this](pf::GestureRecognizer *recognizer) {
        if (!m_panel->frame().contains(recognizer->locationInView(this)))
            dismiss();
    });
    addGestureRecognizer(tap);
}

QString ShareActionView::title() const
{
    return m_titleLabel->text();
}

void ShareActionView::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void ShareActionView::showInView(pf::View *view)
{
    if (!view)
        return;
    setFrame(view->bounds());
    view->addSubview(this);
    const QRectF shown(0, bounds().height() - kPanelHeight, bounds().width(), kPanelHeight);
    m_panel->setFrame(shown.translated(0, kPanelHeight));
    pf::ViewAnimation::animate(kSlideSeconds, [this, shown] { m_panel->setFrame(shown); });
}

void ShareActionView::dismiss()
{
    const QRectF hidden = m_panel->frame().translated(0, kPanelHeight);
    pf::ViewAnimation::animate(kSlideSeconds, [this, hidden] { m_panel->setFrame(hidden); },
                               [this](bool) { deleteLater(); });
}
