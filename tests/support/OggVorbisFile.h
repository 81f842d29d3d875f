#pragma once

// Ogg Vorbis files for the tests, encoded here with libvorbis.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A whole Ogg Vorbis stream of these samples on each of `channels` channels, encoded at `rate`
// frames a second (one the encoder knows, such as 8000), whose header declares `declaredRate`
// instead: a file that lies about its rate, each page's checksum still right. Its comments hold
// one of `commentBytes` bytes, 8 or more, when that is more than none.
std::string OggVorbisBytes(const std::vector<int16_t>& samples, uint32_t rate,
                           uint32_t declaredRate, int channels = 1, size_t commentBytes = 0);
