/*
 * Converts between sample buffers and Ogg Vorbis bytes held in memory, through libvorbis when it
 * is compiled in. Encoding passes samples through analysis into packets, packets into Ogg pages,
 * and pages into the output vector; decoding runs the same chain backwards. In both directions
 * three header packets must come before audio. Without the library, encoding gives an empty vector
 * and decoding gives no buffer.
 */
#include "OggVorbis.h"

#include <algorithm>
#include <cstring>
#include <string>

#if PLINKORY_HAVE_VORBIS
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#endif

namespace synth {
namespace {

#if PLINKORY_HAVE_VORBIS
// "PLNK": every file has the same serial, since a random one would change the bytes on every run.
constexpr int STREAM_SERIAL = 0x504C4E4B;
constexpr int ENCODE_CHUNK = 1024;

// The page points into memory owned by the ogg stream, which later calls on that stream may reuse,
// so both parts are copied out at once.
void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}
#endif

}  // namespace

bool OggVorbis::Available() {
#if PLINKORY_HAVE_VORBIS
    return true;
#else
    return false;
#endif
}

std::vector<uint8_t> OggVorbis::Encode(const AudioBuffer& buffer, float quality, std::string_view title) {
    std::vector<uint8_t> out;
#if PLINKORY_HAVE_VORBIS
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, buffer.ChannelCount(), buffer.rate, quality) != 0) {
        // Only info has been set up at this point, so it is the only thing to release.
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    const std::string titleText(title);
    vorbis_comment_add_tag(&comment, "TITLE", titleText.c_str());
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, STREAM_SERIAL);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    // A decoder expects this order: identification, comment, then codebooks.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // The headers end on a page of their own, as the format asks.
    while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);

    const size_t frames = buffer.Frames();
    size_t position = 0;
    bool finished = false;
    while (!finished) {
        // For 2500 frames the counts are 1024, 1024, 452 and then 0; the zero round tells the
        // encoder that the input has ended.
        const size_t count = std::min<size_t>(ENCODE_CHUNK, frames - position);
        if (count == 0) {
            // Zero samples mark the end of the signal. The encoder then releases what it still
            // holds and flags its last packet, which sets the end mark tested below.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** input = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (int c = 0; c < buffer.ChannelCount(); ++c) {
                std::memcpy(input[c], buffer.channels[static_cast<size_t>(c)].data() + position, count * sizeof(float));
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            position += count;
        }
        // Blocks do not match the chunks handed in: the encoder buffers input and may yield none
        // or several in a round, so it is drained until it has no more.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                // Gives a page once enough data has gathered or the stream has ended; until then
                // packets wait inside the stream.
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    AppendPage(out, page);
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
        // If the zero round brought no end page, the remaining data is written and the loop is
        // left here, since another round would have nothing new to submit.
        if (count == 0 && !finished) {
            while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);
            finished = true;
        }
    }
    // The block and dsp states refer to info, so info is released last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
#else
    (void)buffer;
    (void)quality;
    (void)title;
#endif
    return out;
}

std::optional<AudioBuffer> OggVorbis::Decode(const std::vector<uint8_t>& bytes) {
#if PLINKORY_HAVE_VORBIS
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The entire input goes into the sync buffer at once, so the page loop below never has to
    // refill it.
    char* space = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    std::memcpy(space, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));

    vorbis_info info;
    vorbis_comment comment;
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool streamOpen = false;
    int headers = 0;
    bool failed = false;
    AudioBuffer decoded;
    ogg_page page;
    // Any result but 1 ends decoding: 0 means no complete page is left, and -1 that bytes had to
    // be skipped to find one.
    while (!failed && ogg_sync_pageout(&sync, &page) == 1) {
        if (!streamOpen) {
            // The stream takes the serial of the first page; pages with another serial are then
            // refused by ogg_stream_pagein.
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            streamOpen = true;
        }
        ogg_stream_pagein(&stream, &page);
        ogg_packet packet;
        while (ogg_stream_packetout(&stream, &packet) == 1) {
            if (headers < 3) {
                if (vorbis_synthesis_headerin(&info, &comment, &packet) != 0) {
                    failed = true;
                    break;
                }
                // The rate and channel count are known only after the headers, so the decoder
                // state and the output buffer cannot be created earlier.
                if (++headers == 3) {
                    vorbis_synthesis_init(&dsp, &info);
                    vorbis_block_init(&dsp, &block);
                    decoded = AudioBuffer(static_cast<int>(info.rate), info.channels, 0);
                }
                continue;
            }
            // A packet that cannot be decoded is left out and decoding goes on with the next one.
            if (vorbis_synthesis(&block, &packet) == 0) vorbis_synthesis_blockin(&dsp, &block);
            float** pcm = nullptr;
            int count = 0;
            while ((count = vorbis_synthesis_pcmout(&dsp, &pcm)) > 0) {
                for (int c = 0; c < info.channels; ++c) {
                    auto& channel = decoded.channels[static_cast<size_t>(c)];
                    channel.insert(channel.end(), pcm[c], pcm[c] + count);
                }
                // Tells the decoder that these samples were consumed; without it the inner loop
                // would be given the same ones again.
                vorbis_synthesis_read(&dsp, count);
            }
        }
    }
    // The block and dsp states exist only once the third header was read, so clearing them earlier
    // would touch uninitialised memory.
    if (headers == 3) {
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
    }
    if (streamOpen) ogg_stream_clear(&stream);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    ogg_sync_clear(&sync);
    // Input that stops after the headers still returns the samples decoded up to there.
    if (failed || headers < 3) return std::nullopt;
    return decoded;
#else
    (void)bytes;
    return std::nullopt;
#endif
}

}  // namespace synth
