#pragma once
// engine::PicturePlan: which pictures each scene rasterised, and which scene came after which, remembered
// across runs in the data folder ("pictures.txt"). When a scene shows, the pictures of the scenes that followed
// it before and are not cached yet are rasterised on a worker thread and handed to the texture cache on the main
// thread, so that the next scene finds them ready instead of rasterising them on its first frame (an SVG
// background alone costs tens of milliseconds). The most recently needed pictures go first, within a memory
// budget per scene change, so that a player who has seen many regions does not carry all their backgrounds.
// Nothing is drawn differently: a prepared picture is the same file at the same size the scene would have asked
// for. A damaged or foreign plan file is logged and ignored.
// A fresh install has no plan of its own: the game ships one with its assets ("Settings/pictures.txt", written by
// tools/plinkory-picture-plan for the default window), which serves a scene until the player's own plan knows it,
// and only on a screen of the size it was made for (another size would need other rasters).
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

struct SDL_Surface;

namespace engine {

class TextureCache;

class PicturePlan {
public:
    static constexpr const char* FILE_NAME = "pictures.txt";
    /// The plan shipped with the assets, relative to the assets folder.
    static constexpr const char* SHIPPED_FILE = "Settings/pictures.txt";
    /// Pictures remembered at most; past it the longest unneeded one is forgotten.
    static constexpr size_t MAX_ENTRIES = 4096;
    /// Pixel memory prepared for one scene change at most (an estimate: unknown heights count as square).
    static constexpr size_t PREPARE_BUDGET_BYTES = 16u * 1024u * 1024u;
    /// Shipped pictures up to this size are prepared even for a scene the player's own plan knows.
    static constexpr size_t SMALL_PICTURE_BYTES = 128u * 128u * 4u;

    /// Pictures are paths under `assetsDir`; the plan is read from and written to `dataDir` (empty: kept in
    /// memory only).
    PicturePlan(TextureCache& textures, std::filesystem::path assetsDir, std::filesystem::path dataDir);
    ~PicturePlan();
    PicturePlan(const PicturePlan&) = delete;
    PicturePlan& operator=(const PicturePlan&) = delete;

    /// Notes a picture the cache rasterised while `scene` showed (its listener calls this).
    void Noted(int scene, const std::string& path, int width, int height);
    /// The main thread's part, once a frame: on a change of scene remembers the step from the last one and sets
    /// the worker on the next scenes' pictures; hands over up to a few finished pictures.
    void Poll(int activeScene);
    /// Writes the plan when it changed (scene changes and quit call it).
    void Save();
    /// Blocks until the worker has nothing left to do and everything it made is handed over (tests).
    void Finish();

    /// Writes what `scene` rasterised as a plan to ship: its pictures, and `before` as the scenes that lead to it,
    /// for a screen of `width` x `height`. False (logged) when it cannot be written.
    bool WriteShipped(const std::filesystem::path& file, int scene, const std::set<int>& before, int width,
                      int height) const;

    /// Pictures rasterised ahead and taken by the cache so far.
    size_t PreparedCount() const { return prepared_; }
    size_t EntryCount() const;

private:
    struct Picture {
        std::string path;  // relative to the assets folder, '/'-separated
        int width = 0;
        int height = 0;
        auto Tie() const { return std::tie(path, width, height); }
        bool operator<(const Picture& o) const { return Tie() < o.Tie(); }
    };
    struct Done {
        Picture picture;
        SDL_Surface* surface = nullptr;
        int designWidth = 0;
        int designHeight = 0;
    };

    struct Shipped {
        std::map<int, std::set<Picture>> pictures;  // by scene
        std::map<int, std::set<int>> next;
        int width = 0;
        int height = 0;
    };

    void Load();
    // Reads a plan file into the player's plan, or into `shipped` when given; false when it is not a plan at all.
    bool Read(const std::filesystem::path& file, Shipped* shipped);
    bool ShippedFits();
    void Prepare(int scene);
    void Work();
    void HandOver(size_t limit);
    std::string Absolute(const std::string& relative) const;

    TextureCache& textures_;
    std::filesystem::path assetsDir_;
    std::filesystem::path file_;
    void Remember(int scene, Picture picture, uint64_t stamp);

    std::map<int, std::map<Picture, uint64_t>> entries_;  // by scene, with when each was last needed
    uint64_t clock_ = 0;
    std::map<int, std::set<int>> next_;         // scene -> scenes that came after it
    Shipped shipped_;
    bool shippedChecked_ = false;
    bool shippedFits_ = false;
    int lastScene_ = -1;
    bool dirty_ = false;
    size_t prepared_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Picture> jobs_;
    std::vector<Done> done_;
    std::atomic<bool> handOverDue_{false};  // done_ holds something; set by the worker, under mutex_
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace engine
