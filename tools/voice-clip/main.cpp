// Encodes an 8 kHz mono 16-bit WAV file into a voice clip (iLBC in CAF), as the app records
// them: for sample data and by hand.
#include "Platform/Audio/Device/WavFile.h"
#include "Platform/Audio/VoiceClipWriter.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3 || arguments.size() > 4 || (arguments.size() == 4 && arguments[3] != "20" && arguments[3] != "30")) {
        std::fprintf(stderr, "usage: voice-clip <in.wav> <out.caf> [20|30]\n");
        return 2;
    }
    const auto samples = pf::WavFile::readMono16(arguments[1], pf::VoiceClipWriter::SampleRate);
    if (!samples) {
        std::fprintf(stderr, "voice-clip: %s is not an 8 kHz mono 16-bit WAV file\n", qPrintable(arguments[1]));
        return 1;
    }
    pf::VoiceClipWriter writer(arguments.size() == 4 && arguments[3] == "20" ? pf::IlbcMode::Ms20 : pf::IlbcMode::Ms30);
    if (!writer.open(arguments[2]) || !writer.append(*samples) || !writer.finish()) {
        std::fprintf(stderr, "voice-clip: could not write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    std::printf("voice-clip: %.2f s into %s\n", writer.duration(), qPrintable(arguments[2]));
    return 0;
}
