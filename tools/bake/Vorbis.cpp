/*
 * Feeds mono samples to libvorbis in pieces and gathers the resulting Ogg pages in a string. An
 * Encoder writes its headers on construction, then takes the samples, and is finished once at the
 * end. Audio packets wait inside the Ogg stream until Finish flushes them into pages.
 */
#include "tools/bake/Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

constexpr float QUALITY = 0.7f;
// Fixed, because the serial is stored in every page and a random one would change the bytes.
constexpr int STREAM_SERIAL = 1;
constexpr std::size_t SAMPLES_PER_WRITE = 1024;

class Encoder {
public:
    explicit Encoder(int sampleRate) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, 1, sampleRate, QUALITY) != 0) {
            // A constructor that throws runs no destructor, so _info has to be cleared here.
            vorbis_info_clear(&_info);
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, STREAM_SERIAL);
        _WriteHeaders();
    }

    ~Encoder() {
        // The reverse of the order of set-up: _block refers to _state, and _state to _info. Those
        // pointers are also why an Encoder must not be copied.
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void Write(std::span<const float> samples) {
        const int count = static_cast<int>(samples.size());
        std::ranges::copy(samples, vorbis_analysis_buffer(&_state, count)[0]);
        vorbis_analysis_wrote(&_state, count);
        _EncodeBlocks();
    }

    std::string Finish() {
        // Writing zero samples marks the end of the stream, which makes the encoder give up its
        // last blocks.
        vorbis_analysis_wrote(&_state, 0);
        _EncodeBlocks();
        _FlushPages();
        return _file;
    }

private:
    void _WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&_stream, &header);
        vorbis_comment_clear(&comment);
        _FlushPages(); // The audio has to begin on a page of its own.
    }

    void _EncodeBlocks() {
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&_block, &packet);
            // The packet points into memory of _block, so the stream has to copy it before the
            // next blockout reuses that.
            ogg_stream_packetin(&_stream, &packet);
        }
    }

    void _FlushPages() {
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
            _file.append(page.header, page.header + page.header_len);
            _file.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_dsp_state _state;
    vorbis_block _block;
    ogg_stream_state _stream;
    std::string _file;
};

} // namespace

std::string EncodeVorbis(std::span<const float> samples, int sampleRate) {
    Encoder encoder(sampleRate);
    // 2500 samples go in as 1024, 1024 and 452. Empty input skips the loop, so Write never signals
    // the end early.
    for (std::size_t i = 0; i < samples.size(); i += SAMPLES_PER_WRITE)
        encoder.Write(samples.subspan(i, std::min(SAMPLES_PER_WRITE, samples.size() - i)));
    return encoder.Finish();
}

} // namespace bake
