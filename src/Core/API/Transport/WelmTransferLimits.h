#pragma once

#include <QtGlobal>

#include <chrono>

// How far one transfer may go before it is ended: the most bytes its body may have (on the wire
// and, for an API reply, once inflated), an overall deadline counted from sending the request,
// and a minimum rate that every window of the transfer must keep. Zero turns a limit off. The
// defaults are those of docs/API_CLIENT.md; tests set small ones.
struct WelmTransferLimits
{
    struct MinimumRate
    {
        qint64 bytesPerSecond = 0;
        std::chrono::milliseconds window{0};
    };

    // An API reply is a page of JSON; a few megabytes is far beyond any the platform sends.
    static constexpr qint64 ApiReplyMaxBytes = 4 * 1024 * 1024;
    static constexpr std::chrono::milliseconds ApiCallDeadline{60000};
    // Downloads are voice clips; the cap matches the image loader's.
    static constexpr qint64 DownloadMaxBytes = 32 * 1024 * 1024;
    static constexpr MinimumRate DownloadMinimumRate{1024, std::chrono::milliseconds(30000)};

    qint64 maxBytes = 0;
    std::chrono::milliseconds deadline{0};
    MinimumRate minimumRate;

    // The reply cap and the overall deadline.
    static constexpr WelmTransferLimits apiCall() { return {ApiReplyMaxBytes, ApiCallDeadline, {}}; }
    // The file cap and the minimum rate: a large file on a slow but steady link may take its time.
    static constexpr WelmTransferLimits download()
    {
        return {DownloadMaxBytes, std::chrono::milliseconds(0), DownloadMinimumRate};
    }
};
