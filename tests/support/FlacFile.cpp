#include "FlacFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace {

constexpr size_t BlockSize = 4096;

void PutBigEndian(std::string& bytes, uint64_t value, int size) {
    for (int i = size - 1; i >= 0; --i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

// The checksums of a frame, highest bit first with no inversion: CRC-8 (polynomial 0x07) over
// its header and CRC-16 (0x8005) over the whole frame; by a table, as a minute of 24-bit stereo
// at 192 kHz is 69 MB.
template <typename Crc, Crc Polynomial> Crc Checksum(const std::string& bytes) {
    constexpr int Bits = 8 * sizeof(Crc);
    static const std::array<Crc, 256> table = [] {
        std::array<Crc, 256> entries{};
        for (size_t byte = 0; byte < entries.size(); ++byte) {
            auto crc = static_cast<Crc>(byte << (Bits - 8));
            for (int bit = 0; bit < 8; ++bit) {
                const bool high = (crc >> (Bits - 1)) != 0;
                crc = static_cast<Crc>(crc << 1);
                if (high) {
                    crc ^= Polynomial;
                }
            }
            entries[byte] = crc;
        }
        return entries;
    }();
    Crc crc = 0;
    for (const char byte : bytes) {
        const auto index =
            static_cast<unsigned char>((crc >> (Bits - 8)) ^ static_cast<unsigned char>(byte));
        crc = static_cast<Crc>(static_cast<Crc>(crc << 8) ^ table[index]);
    }
    return crc;
}

std::string StreamInfo(const FlacShape& shape, uint64_t frames, bool last) {
    if (shape.rate >= 1u << 20) {
        throw std::invalid_argument("FLAC rates are below 2^20 Hz");
    }
    std::string info = "fLaC";
    // The stream info: a metadata block of type 0, 34 bytes long.
    PutBigEndian(info, (last ? 0x80000000u : 0) | 34u, 4);
    PutBigEndian(info, BlockSize, 2); // the fewest samples in a frame
    PutBigEndian(info, BlockSize, 2); // and the most
    PutBigEndian(info, 0, 6);         // the smallest and largest frame, unknown
    // The rate in 20 bits, the channels and the bits a sample less one each in 3 and 5 bits, the
    // count of samples in 36 bits.
    PutBigEndian(info,
                 uint64_t{shape.rate} << 44 | uint64_t(shape.channels - 1) << 41 |
                     uint64_t(shape.bits - 1) << 36 | frames,
                 8);
    return info + std::string(16, '\0'); // no MD5 of the samples
}

// A frame number as FLAC writes it, in the way UTF-8 writes a character.
void PutFrameNumber(std::string& frame, uint64_t number) {
    if (number < 0x80) {
        frame.push_back(static_cast<char>(number));
    } else if (number < 0x800) {
        frame.push_back(static_cast<char>(0xC0 | number >> 6));
        frame.push_back(static_cast<char>(0x80 | (number & 0x3F)));
    } else if (number < 0x10000) {
        frame.push_back(static_cast<char>(0xE0 | number >> 12));
        frame.push_back(static_cast<char>(0x80 | (number >> 6 & 0x3F)));
        frame.push_back(static_cast<char>(0x80 | (number & 0x3F)));
    } else {
        throw std::invalid_argument("FLAC frame numbers here fit three UTF-8 bytes");
    }
}

// A frame of a fixed-size stream, numbered `number`, holding `count` frames of samples from
// `first` on, unencoded, the same on every channel.
std::string Frame(const FlacShape& shape, uint64_t number, uint64_t first, size_t count,
                  const std::function<int32_t(uint64_t)>& sample) {
    if (shape.bits != 16 && shape.bits != 24) {
        throw std::invalid_argument("FLAC samples here are of 16 or 24 bits");
    }
    std::string frame("\xFF\xF8", 2);
    frame.push_back('\x70'); // the size after the header in 16 bits, the rate the stream's
    // Each channel on its own, and the sample size's code: 4 for 16 bits, 6 for 24.
    frame.push_back(static_cast<char>((shape.channels - 1) << 4 | (shape.bits == 16 ? 4 : 6) << 1));
    PutFrameNumber(frame, number);
    PutBigEndian(frame, count - 1, 2);
    frame.push_back(static_cast<char>(Checksum<uint8_t, 0x07>(frame)));
    std::vector<int32_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        samples[i] = sample(first + i);
    }
    for (int channel = 0; channel < shape.channels; ++channel) {
        frame.push_back('\x02'); // a subframe of samples as they are
        for (const int32_t value : samples) {
            PutBigEndian(frame, static_cast<uint32_t>(value), shape.bits / 8);
        }
    }
    PutBigEndian(frame, Checksum<uint16_t, 0x8005>(frame), 2);
    return frame;
}

void WriteFlacInto(std::ostream& out, const FlacShape& shape, uint64_t frames,
                   const std::function<int32_t(uint64_t)>& sample, const std::string& metadata) {
    out << StreamInfo(shape, frames, metadata.empty()) << metadata;
    for (uint64_t first = 0; first < frames; first += BlockSize) {
        out << Frame(shape, first / BlockSize, first,
                     static_cast<size_t>(std::min<uint64_t>(BlockSize, frames - first)), sample);
    }
}

} // namespace

std::string FlacBytes(const std::vector<int16_t>& samples, uint32_t rate) {
    std::ostringstream out;
    WriteFlacInto(
        out, {rate, 1, 16}, samples.size(), [&](uint64_t frame) { return samples[frame]; }, "");
    return out.str();
}

void WriteFlac(const std::filesystem::path& file, const FlacShape& shape, uint64_t frames,
               const std::function<int32_t(uint64_t frame)>& sample, const std::string& metadata) {
    std::ofstream out(file, std::ios::binary);
    WriteFlacInto(out, shape, frames, sample, metadata);
}
