/*
 * Encodes a stereo sound and streams it to a file. Samples pass in chunks through the codec's
 * analysis, which yields packets; the Ogg stream gathers these into pages, which are written as
 * they are handed out. The headers go out in the constructor, ahead of the audio, and an empty
 * submission finishes the stream.
 */
#include "ogg_writer.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace stapelwerk::sounds {
namespace {

constexpr float quality = 0.5F;
constexpr int serialNumber = 1; // Usually random; fixed so that a rerun changes no file.
constexpr std::size_t chunkSamples = 4096;

/// Owns one of the codec's C structures. Clearing one that is still zeroed is harmless.
template <typename State, auto clear>
struct Owned : State {
    Owned() : State{} {}
    // A copy would share the codec's memory and clear it twice.
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { clear(this); }
};

void check(int status) {
    if (status != 0) {
        throw std::runtime_error("the Vorbis encoder failed with " + std::to_string(status));
    }
}

class Encoder {
public:
    explicit Encoder(std::ostream& output) : out(output) {
        // The dsp state is built on info and the block on the dsp state, so this order is fixed.
        // If a check throws, the members' destructors still clear what was set up.
        vorbis_info_init(&info);
        check(vorbis_encode_init_vbr(&info, std::tuple_size_v<Stereo>, sampleRate, quality));
        check(vorbis_analysis_init(&dsp, &info));
        check(vorbis_block_init(&dsp, &block));
        check(ogg_stream_init(&stream, serialNumber));
        writeHeaders();
    }

    void encode(const Stereo& sound) {
        // Both channels must be equally long, as only the first is measured. A length of 10000
        // goes in as 4096, 4096 and 1808.
        const std::size_t length = sound[0].size();
        for (std::size_t start = 0; start < length; start += chunkSamples) {
            const std::size_t count = std::min(chunkSamples, length - start);
            float** buffers = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (std::size_t channel = 0; channel < sound.size(); ++channel) {
                for (std::size_t i = 0; i < count; ++i) {
                    buffers[channel][i] = static_cast<float>(sound[channel][start + i]);
                }
            }
            submit(static_cast<int>(count));
        }
        submit(0); // Marks the end of the stream.
    }

private:
    void writeHeaders() {
        Owned<vorbis_comment, vorbis_comment_clear> comment;
        vorbis_comment_init(&comment);
        std::array<ogg_packet, 3> headers{};
        auto& [identification, comments, codebooks] = headers;
        check(vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks));
        for (ogg_packet& header : headers) {
            check(ogg_stream_packetin(&stream, &header));
        }
        // The audio has to begin on a page of its own.
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            writePage(page);
        }
    }

    void submit(int samples) {
        check(vorbis_analysis_wrote(&dsp, samples));
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            ogg_packet packet;
            check(vorbis_analysis(&block, &packet));
            check(ogg_stream_packetin(&stream, &packet));
        }
        // A page comes out once enough has gathered; the rest waits for later packets, until the
        // end of the stream forces out the last page.
        for (ogg_page page; ogg_stream_pageout(&stream, &page) != 0;) {
            writePage(page);
        }
    }

    void writePage(const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    std::ostream& out;
    // Members are destroyed in reverse, so block and dsp are cleared before the info they rest on.
    Owned<vorbis_info, vorbis_info_clear> info;
    Owned<vorbis_dsp_state, vorbis_dsp_clear> dsp;
    Owned<vorbis_block, vorbis_block_clear> block;
    Owned<ogg_stream_state, ogg_stream_clear> stream;
};

} // namespace

void writeOgg(const std::filesystem::path& path, const Stereo& sound) {
    std::ofstream file(path, std::ios::binary);
    Encoder(file).encode(sound);
    // Closing flushes what is buffered. Stream errors stick, so the one test afterwards catches a
    // failed open, write or flush.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace stapelwerk::sounds
