#pragma once

#include "Platform/UI/Images/Image.h"
#include "Platform/UI/View.h"

#include <array>

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A 34-point strip that shows an upload's state: while uploading, the uploading picture slides
// rightward endlessly in three copies like a conveyor; on success or failure the sliding stops
// and the state's picture fills the strip. A centred white prompt can sit over it. GUI thread.
class JVSDTransmissionView : public pf::View
{
    Q_OBJECT

public:
    enum State : qint32 { Failure = 1, Uploading = 2 }; // any other value is success
    static constexpr qreal Height = 34;
    static constexpr double DefaultSpeed = 2;

    // Keeps the origin and width; the height is always 34.
    explicit JVSDTransmissionView(const QRectF &frame, QWidget *parent = nullptr);

    qint32 state() const { return m_state; }
    void setState(qint32 state);
    double speed() const { return m_speed; }
    void setSpeed(double seconds) { m_speed = seconds; }
    pf::Label *promptLabel() const { return m_promptLabel; }
    pf::Image succeedImage() const { return m_succeedImage; }
    void setSucceedImage(const pf::Image &image) { m_succeedImage = image; }
    pf::Image failureImage() const { return m_failureImage; }
    void setFailureImage(const pf::Image &image) { m_failureImage = image; }
    pf::Image uploadingImage() const { return m_uploadingImage; }
    void setUploadingImage(const pf::Image &image) { m_uploadingImage = image; }
    pf::ImageView *tile(int index) const { return m_tiles.at(size_t(index)); }
    pf::ImageView *backgroundImageView() const { return m_backgroundImageView; }
    bool isStopped() const { return m_stop; }

    // One step of the conveyor; the next follows when it ends, until stopped.
    void uploading();
    void succeed();
    void failure();

protected:
    void didMoveToSuperview() override;

private:
    void finish(const pf::Image &image);

    std::array<pf::ImageView *, 3> m_tiles{};
    pf::ImageView *m_backgroundImageView;
    pf::Label *m_promptLabel;
    bool m_stop = false;
    qint32 m_state = 0;
    double m_speed = DefaultSpeed;
    pf::Image m_succeedImage;
    pf::Image m_failureImage;
    pf::Image m_uploadingImage;
};
