#include "UICommon/Status/JVSDTransmissionView.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ViewAnimation.h"

JVSDTransmissionView::JVSDTransmissionView(const QRectF &frame, QWidget *parent)
    : pf::View(QRectF(frame.x(), frame.y(), frame.width(), Height), parent)
{
    const qreal width = frame.width();
    for (int index = 0; index < 3; ++index) {
        auto *tile = new pf::ImageView(QRectF((index - 1) * width, 0, width, Height), this);
        tile->setContentMode(pf::ImageView::ContentMode::TopLeft);
        m_tiles[size_t(index)] = tile;
    }
    m_backgroundImageView = new pf::ImageView(bounds(), this);
    m_backgroundImageView->setContentMode(pf::ImageView::ContentMode::ScaleToFill);
    m_promptLabel = new pf::Label(bounds(), this);
    m_promptLabel->setBackgroundColor(Qt::transparent);
    m_promptLabel->setTextAlignment(pf::TextAlignment::Center);
    m_promptLabel->setTextColor(Qt::white);
    m_promptLabel->setFont(pf::Font::system(15));
}

void JVSDTransmissionView::didMoveToSuperview()
{
    if (!superview())
        m_stop = true;
}

void JVSDTransmissionView::setState(qint32 state)
{
    m_state = state;
    if (state == Uploading)
        uploading();
    else if (state == Failure)
        failure();
    else
        succeed();
}

void JVSDTransmissionView::uploading()
{
    m_stop = false;
    m_backgroundImageView->setHidden(true);
    const qreal width = bounds().width();
    std::array<QRectF, 3> targets;
    for (size_t index = 0; index < m_tiles.size(); ++index) {
        pf::ImageView *tile = m_tiles[index];
        const QRectF frame = tile->frame();
        // The tile that has left on the right jumps back to the left, unseen for this step.
        const bool jumps = frame.x() >= width;
        targets[index] = jumps ? QRectF(-width, frame.y(), frame.width(), frame.height()) : frame.translated(width, 0);
        tile->setImage(m_uploadingImage);
        tile->setHidden(jumps);
    }
    QPointer<JVSDTransmissionView> self(this);
    pf::ViewAnimation::animate(
        m_speed, 0, pf::ViewAnimation::CurveLinear,
        [this, targets] {
            for (size_t index = 0; index < m_tiles.size(); ++index)
                m_tiles[index]->setFrame(targets[index]);
        },
        [self](bool finished) {
            if (self && finished && !self->m_stop)
                self->uploading();
        });
}

void JVSDTransmissionView::finish(const pf::Image &image)
{
    for (pf::ImageView *tile : m_tiles)
        tile->setHidden(true);
    m_stop = true;
    m_backgroundImageView->setImage(image);
    m_backgroundImageView->setHidden(false);
}

void JVSDTransmissionView::succeed()
{
    finish(m_succeedImage);
}

void JVSDTransmissionView::failure()
{
    finish(m_failureImage);
}
