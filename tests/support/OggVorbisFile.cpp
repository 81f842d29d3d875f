#include "OggVorbisFile.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vorbis/vorbisenc.h>

namespace {

// The checksum of an Ogg page: CRC-32 with the polynomial 0x04C11DB7, highest bit first, no
// final inversion, over the page with its checksum field set to zero.
uint32_t PageChecksum(const std::string& page) {
    uint32_t crc = 0;
    for (const char byte : page) {
        crc ^= static_cast<uint32_t>(static_cast<unsigned char>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
    }
    return crc;
}

// Rewrites the rate in the identification header, which is alone on the stream's first page.
void DeclareRate(std::string& stream, uint32_t rate) {
    constexpr size_t SegmentCountAt = 26;
    constexpr size_t ChecksumAt = 22;
    constexpr size_t RateInHeader = 12; // after the packet type, "vorbis", version, channels
    const auto segments = static_cast<unsigned char>(stream.at(SegmentCountAt));
    size_t pageSize = 27 + segments;
    for (size_t i = 0; i < segments; ++i) {
        pageSize += static_cast<unsigned char>(stream.at(27 + i));
    }
    const size_t rateAt = 27 + segments + RateInHeader;
    for (size_t i = 0; i < 4; ++i) {
        stream.at(rateAt + i) = static_cast<char>((rate >> (8 * i)) & 0xFFu);
        stream.at(ChecksumAt + i) = 0;
    }
    const uint32_t checksum = PageChecksum(stream.substr(0, pageSize));
    for (size_t i = 0; i < 4; ++i) {
        stream[ChecksumAt + i] = static_cast<char>((checksum >> (8 * i)) & 0xFFu);
    }
}

void PutLittleEndian32(std::string& bytes, size_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

// A Vorbis comment header of no vendor and one comment of `bytes` bytes, packed here: libvorbis
// packs it a byte at a time into a buffer that grows 256 bytes at a time, which AddressSanitizer
// copies whole on every growth.
std::string CommentHeader(size_t bytes) {
    std::string packet = "\x03vorbis";
    PutLittleEndian32(packet, 0); // the vendor's name
    PutLittleEndian32(packet, 1); // one comment
    PutLittleEndian32(packet, bytes);
    packet += "COMMENT=";
    packet.append(bytes - 8, 'x');
    packet.push_back('\x01'); // the framing bit
    return packet;
}

// Encodes what the encoder holds so far into pages, and appends each page that is full.
template <typename Append>
void WritePackets(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream,
                  ogg_page& page, const Append& append) {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0) {
                append();
            }
        }
    }
}

} // namespace

std::string OggVorbisBytes(const std::vector<int16_t>& samples, uint32_t rate,
                           uint32_t declaredRate, int channels, size_t commentBytes) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, static_cast<long>(rate), 0.1f) != 0) {
        vorbis_info_clear(&info);
        throw std::invalid_argument("the Vorbis encoder does not take this rate");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string bytes;
    ogg_page page;
    const auto append = [&] {
        bytes.append(reinterpret_cast<const char*>(page.header),
                     static_cast<size_t>(page.header_len));
        bytes.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    };
    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
    std::string longComments;
    if (commentBytes > 0) {
        longComments = CommentHeader(commentBytes);
        comments.packet = reinterpret_cast<unsigned char*>(longComments.data());
        comments.bytes = static_cast<long>(longComments.size());
    }
    ogg_stream_packetin(&stream, &identification);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    while (ogg_stream_flush(&stream, &page) != 0) {
        append();
    }

    // Fed in blocks, as the encoder is meant to be: it buffers what it is given whole.
    constexpr size_t Block = 4096;
    for (size_t at = 0; at < samples.size(); at += Block) {
        const size_t count = std::min(Block, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (int channel = 0; channel < channels; ++channel) {
            for (size_t i = 0; i < count; ++i) {
                buffer[channel][i] = static_cast<float>(samples[at + i]) / 32768.0f;
            }
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        WritePackets(dsp, block, stream, page, append);
    }
    vorbis_analysis_wrote(&dsp, 0); // the end of the sound
    WritePackets(dsp, block, stream, page, append);
    while (ogg_stream_flush(&stream, &page) != 0) {
        append();
    }

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (declaredRate != rate) {
        DeclareRate(bytes, declaredRate);
    }
    return bytes;
}
