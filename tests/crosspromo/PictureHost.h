#pragma once
// A picture host on 127.0.0.1 for the cross-promotion tests: PNGs under "/crosspromo/", each request counted.
// Pictures are plain colour fields, or one of the game's own sprites drawn to a PNG, so that a screenshot of the
// panel shows something that looks like a game.
#include <SDL_image.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

#include "Scripts/Art/ContactSheet.h"
#include "foundation-net/PngBytes.h"
#include "support/LoopbackServer.h"

namespace crosspromo_test {

class PictureHost {
public:
    PictureHost() {
        server_.Server().Get(R"(/crosspromo/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            const std::string path = req.matches[1];
            ++served_[path];
            auto it = pngs_.find(path);
            if (it == pngs_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "image/png");
        });
        started_ = server_.Start();
    }

    bool Started() const { return started_; }
    /// The folder the configurations name ("http://127.0.0.1:<port>/crosspromo/").
    std::string Folder() const { return server_.Url("/crosspromo/"); }
    /// Serves a 64 x 64 colour field at "/crosspromo/<path>".
    void Serve(const std::string& path) { Put(path, net_test::PngBytes(64, 64)); }
    /// Serves the game sprite `svg` (a path under the assets folder) drawn at w x h.
    void ServeSprite(const std::string& path, const std::string& svg, int w, int h) {
        SDL_Surface* surface = ContactSheet::Rasterise(std::string(PLINKORY_ASSETS_DIR) + "/" + svg, w, h);
        if (surface == nullptr) return;
        static std::atomic<unsigned> calls{0};
        const auto file = std::filesystem::temp_directory_path() /
                          ("plinkory-promo-" + std::to_string(getpid()) + "-" + std::to_string(calls++) + ".png");
        IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
        std::ifstream in(file, std::ios::binary);
        Put(path, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        std::filesystem::remove(file);
    }
    /// Requests of "/crosspromo/<path>" so far.
    int Served(const std::string& path) {
        std::lock_guard lock(mutex_);
        auto it = served_.find(path);
        return it == served_.end() ? 0 : it->second;
    }

private:
    void Put(const std::string& path, std::string png) {
        std::lock_guard lock(mutex_);
        pngs_[path] = std::move(png);
    }

    testsupport::LoopbackServer server_;
    bool started_ = false;
    std::mutex mutex_;
    std::map<std::string, std::string> pngs_;
    std::map<std::string, int> served_;
};

}  // namespace crosspromo_test
