#include "FlacFile.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr size_t BlockSize = 4096;

void PutBigEndian(std::string& bytes, uint64_t value, int size) {
    for (int i = size - 1; i >= 0; --i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

// The checksums of a frame, highest bit first with no inversion: CRC-8 (polynomial 0x07) over
// its header and CRC-16 (0x8005) over the whole frame.
template <typename Crc> Crc Checksum(const std::string& bytes, Crc polynomial) {
    constexpr int Bits = 8 * sizeof(Crc);
    Crc crc = 0;
    for (const char byte : bytes) {
        crc ^= static_cast<Crc>(static_cast<unsigned char>(byte) << (Bits - 8));
        for (int bit = 0; bit < 8; ++bit) {
            const bool high = (crc >> (Bits - 1)) != 0;
            crc = static_cast<Crc>(crc << 1);
            if (high) {
                crc ^= polynomial;
            }
        }
    }
    return crc;
}

std::string StreamInfo(size_t frames, uint32_t rate) {
    if (rate >= 1u << 20) {
        throw std::invalid_argument("FLAC rates are below 2^20 Hz");
    }
    std::string info = "fLaC";
    PutBigEndian(info, 0x80000022u, 4); // the last metadata block, of type 0, 34 bytes long
    PutBigEndian(info, BlockSize, 2);   // the fewest samples in a frame
    PutBigEndian(info, BlockSize, 2);   // and the most
    PutBigEndian(info, 0, 6);           // the smallest and largest frame, unknown
    // The rate in 20 bits, one channel and 16 bits a sample less one each, the count of samples
    // in 36 bits.
    PutBigEndian(info, uint64_t{rate} << 44 | uint64_t{15} << 36 | frames, 8);
    return info + std::string(16, '\0'); // no MD5 of the samples
}

// A frame of a fixed-size stream, numbered `number` and holding the samples unencoded.
std::string Frame(size_t number, const int16_t* samples, size_t count) {
    if (number >= 0x800) {
        throw std::invalid_argument("FLAC frame numbers here fit two UTF-8 bytes");
    }
    std::string frame("\xFF\xF8", 2);
    frame.push_back('\x70'); // the size after the header in 16 bits, the rate the stream's
    frame.push_back('\x08'); // mono, 16 bits a sample
    if (number < 0x80) {
        frame.push_back(static_cast<char>(number));
    } else {
        frame.push_back(static_cast<char>(0xC0 | number >> 6));
        frame.push_back(static_cast<char>(0x80 | (number & 0x3F)));
    }
    PutBigEndian(frame, count - 1, 2);
    frame.push_back(static_cast<char>(Checksum<uint8_t>(frame, 0x07)));
    frame.push_back('\x02'); // a subframe of samples as they are
    for (size_t i = 0; i < count; ++i) {
        PutBigEndian(frame, static_cast<uint16_t>(samples[i]), 2);
    }
    PutBigEndian(frame, Checksum<uint16_t>(frame, 0x8005), 2);
    return frame;
}

} // namespace

std::string FlacBytes(const std::vector<int16_t>& samples, uint32_t rate) {
    std::string bytes = StreamInfo(samples.size(), rate);
    for (size_t start = 0; start < samples.size(); start += BlockSize) {
        bytes += Frame(start / BlockSize, samples.data() + start,
                       std::min(BlockSize, samples.size() - start));
    }
    return bytes;
}
