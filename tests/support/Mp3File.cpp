#include "Mp3File.h"

#include <fstream>
#include <string>

namespace {

constexpr size_t FrameBytes = 144 * 320000 / Mp3Rate; // 960, with no padding byte

// Writes numbers highest bit first, as MPEG audio packs its fields.
class Bits {
public:
    void Put(uint32_t value, int count) {
        for (int bit = count - 1; bit >= 0; --bit) {
            if (used_ % 8 == 0) {
                bytes_.push_back('\0');
            }
            if ((value >> bit & 1u) != 0) {
                bytes_.back() = static_cast<char>(bytes_.back() | 0x80 >> used_ % 8);
            }
            ++used_;
        }
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
    size_t used_ = 0;
};

// A granule's spectrum coded as quadruples of values 0 or 1 with the fixed 4-bit code of count1
// table B (each code the quadruple's bits inverted), a sign bit after each 1: lines 0 to 7 zero,
// line 8 a 1, the rest zero. Its part2_3_length, with no scale factors, is these 13 bits.
constexpr int ToneBits = 13;

void PutTone(Bits& main) {
    main.Put(0xF, 4); // lines 0 to 3: 0 0 0 0
    main.Put(0xF, 4); // lines 4 to 7
    main.Put(0x7, 4); // lines 8 to 11: 1 0 0 0
    main.Put(0, 1);   // line 8 positive
}

// The side information of one granule of one channel: a loud one holds the tone at a gain that
// makes it about a quarter of full scale; a silent one holds nothing.
void PutGranule(Bits& side, bool loud) {
    side.Put(loud ? ToneBits : 0, 12); // part2_3_length
    side.Put(0, 9);                    // big_values: none, all lines in the count1 region
    side.Put(loud ? 200 : 0, 8);       // global_gain
    side.Put(0, 4);                    // scalefac_compress: no scale factors
    side.Put(0, 1);                    // window_switching_flag: long blocks
    side.Put(0, 15);                   // table_select of the three big-value regions
    side.Put(0, 4);                    // region0_count
    side.Put(0, 3);                    // region1_count
    side.Put(0, 1);                    // preflag
    side.Put(0, 1);                    // scalefac_scale
    side.Put(loud ? 1 : 0, 1);         // count1table_select: table B
}

std::string Frame(bool loud) {
    Bits frame;
    frame.Put(0xFFFB, 16); // sync, MPEG-1, layer III, no checksum
    frame.Put(0xE, 4);     // 320 kbit/s
    frame.Put(1, 2);       // 48 kHz
    frame.Put(0, 2);       // no padding, no private bit
    frame.Put(0, 8);       // stereo, no mode extension, no copyright, a copy, no emphasis
    frame.Put(0, 9);       // main_data_begin: the main data is this frame's own
    frame.Put(0, 3);       // private bits
    frame.Put(0, 8);       // scfsi of both channels
    for (int granule = 0; granule < 2; ++granule) {
        for (int channel = 0; channel < 2; ++channel) {
            PutGranule(frame, loud);
        }
    }
    if (loud) {
        for (int part = 0; part < 4; ++part) {
            PutTone(frame);
        }
    }
    std::string bytes = frame.Bytes();
    bytes.resize(FrameBytes, '\0');
    return bytes;
}

} // namespace

void AppendMp3Frames(const std::filesystem::path& file, uint64_t frames,
                     const std::function<bool(uint64_t frame)>& loud) {
    const std::string loudFrame = Frame(true);
    const std::string silentFrame = Frame(false);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    for (uint64_t i = 0; i < frames; ++i) {
        out << (loud(i) ? loudFrame : silentFrame);
    }
}
