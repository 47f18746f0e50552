#pragma once

#include "Platform/UI/Images/ImageLoader.h"

#include <QUrl>

#include <functional>

namespace pf {

// One remote image of a view (an image view's image, a button's image for a state): shows the
// placeholder, or the image at once when memory has it, then the loaded image. A new request
// replaces the running one, and the load is cancelled when the slot goes with its view, so a
// reused cell never shows an earlier row's image and nothing runs after the view is gone.
class RemoteImageSlot
{
public:
    struct Request
    {
        // Defaults on every member let a request name only its address.
        QUrl url{};
        Image placeholder{};
        QSizeF displaySize{}; // points; empty: the view's size when the request is made
        ImageLoader::Options options{};
        ImageLoader::Completion completion{}; // after the loaded image was shown; a turn later from memory
        bool fit = false; // decoded to fit inside the display size (ImageDecoder::Target::fit)
    };
    using Show = std::function<void(const Image &image)>;

    RemoteImageSlot() = default;
    ~RemoteImageSlot() { cancel(); }
    RemoteImageSlot(const RemoteImageSlot &) = delete;
    RemoteImageSlot &operator=(const RemoteImageSlot &) = delete;

    void load(const Request &request, const QSizeF &viewSize, Show show);
    void cancel();
    bool isLoading() const { return m_operation.isValid() && !m_operation.isFinished(); }
    const QUrl &url() const { return m_url; }

private:
    ImageLoadOperation m_operation;
    ImageLoadOperation m_memoryAnswer; // the completion of a picture shown from memory
    QUrl m_url;
};

} // namespace pf
