#pragma once
// PNG pictures made on the fly for the image tests.
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ZorvLib/Core/Texture2D.h"

namespace net_test {

/// A width x height PNG filled with one colour. Safe to call from a server's threads while other test processes
/// do the same: every call goes through a file of its own.
inline std::string PngBytes(int width, int height, SDL_Color color = {0x33, 0x66, 0x99, 0xff}) {
    static std::atomic<unsigned> calls{0};
    Zorv::Texture2D picture(width, height, Zorv::Texture2D::Format::RGBA32);
    SDL_FillRect(picture.Surface(), nullptr, SDL_MapRGBA(picture.Surface()->format, color.r, color.g, color.b, color.a));
    auto path = std::filesystem::temp_directory_path() /
                ("plinkory-png-" + std::to_string(getpid()) + "-" + std::to_string(calls.fetch_add(1)) + "-" +
                 std::to_string(width) + "x" + std::to_string(height) + ".png");
    if (!picture.SavePng(path)) return {};
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

/// The first bytes of a PNG whose header claims `width` x `height`, followed by filler: refused before decoding.
inline std::string PngHeaderOnly(uint32_t width, uint32_t height, size_t filler = 64) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    auto put32 = [&](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xff));
    };
    put32(13);
    bytes += "IHDR";
    put32(width);
    put32(height);
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    bytes += std::string(filler, '\0');
    return bytes;
}

}  // namespace net_test
