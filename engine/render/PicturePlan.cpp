/*
 * Learns which pictures each scene needs and which scene follows which, then rasterises the likely
 * next ones ahead of time. Noted and Poll feed the plan on the main thread; a scene change saves
 * it and makes Prepare replace the job queue. One worker turns jobs into surfaces, and HandOver
 * passes those to the texture cache on later frames. The mutex covers only the jobs, the finished
 * surfaces and the busy and stop flags. The plan itself is unlocked, so the worker must not touch
 * it.
 */
#include "engine/render/PicturePlan.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Ascii.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"

namespace engine {
namespace {

// Read compares a file's first line with this exactly, so a change to it makes existing plans
// count as foreign.
constexpr const char* HEADER = "plinkory-pictures 1";
constexpr int MAX_SCENE = 63;
constexpr int MAX_SIDE = 4096;
constexpr size_t MAX_PATH_CHARS = 512;
constexpr uintmax_t MAX_FILE_BYTES = 512u * 1024u;
// Pictures handed to the cache in one frame: each costs a copy of its pixels on the main thread.
constexpr size_t HAND_OVER_PER_FRAME = 4;

// A picture path from the plan file stays inside the assets folder: relative, no "..", an SVG.
bool SafeRelative(const std::string& path) {
    if (path.empty() || path.size() > MAX_PATH_CHARS || path.front() == '/' || path.find('\\') != std::string::npos ||
        !Ascii::EndsWithIgnoreCase(path, ".svg")) {
        return false;
    }
    // Control characters are refused because the plan holds one picture per line: a newline in a
    // path would split its entry.
    for (unsigned char c : path) {
        if (c < 0x20 || c == 0x7F) return false;
    }
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // An empty part comes from a doubled slash, as in "a//b.svg".
        if (part.empty() || part == "." || part == "..") return false;
    }
    return true;
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Unknown heights count as square.
template <class P>
size_t EstimateBytes(const P& p) {
    // A 300 wide picture of height 0 counts as 300 * 300 * 4 = 360000 bytes.
    return static_cast<size_t>(p.width) * static_cast<size_t>(p.height > 0 ? p.height : p.width) * 4;
}

}  // namespace

PicturePlan::PicturePlan(TextureCache& textures, std::filesystem::path assetsDir, std::filesystem::path dataDir)
    : textures_(textures), assetsDir_(std::move(assetsDir)) {
    // With no data folder file_ stays empty, which turns both the loading and the saving of the
    // player's plan off.
    if (!dataDir.empty()) file_ = dataDir / FILE_NAME;
    Load();
}

// The flag is set under the lock so that the worker cannot miss it between testing its condition
// and going to sleep. A picture already being rasterised is finished before the join returns.
// After that no other thread uses done_, so surfaces never handed over are freed without the lock.
// The plan is not saved here; that is the caller's part.
PicturePlan::~PicturePlan() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    for (Done& d : done_) SDL_FreeSurface(d.surface);
}

// The worker calls this without the lock, which works because assetsDir_ does not change after
// construction.
std::string PicturePlan::Absolute(const std::string& relative) const { return (assetsDir_ / relative).string(); }

void PicturePlan::Noted(int scene, const std::string& path, int width, int height) {
    if (!InRange(scene, 0, MAX_SCENE) || !InRange(width, 0, MAX_SIDE) || !InRange(height, 0, MAX_SIDE)) return;
    // Only the game's own pictures: anything outside the assets folder cannot be named in the plan.
    std::string root = assetsDir_.string();
    // The closing slash keeps a sibling folder from matching: with the root "/g/assets", the path
    // "/g/assets2/a.svg" is refused.
    if (root.empty() || root.back() != '/') root += '/';
    if (path.compare(0, root.size(), root) != 0) return;
    Picture picture{path.substr(root.size()), width, height};
    if (!SafeRelative(picture.path)) return;
    // The stamp is a counter, not a time: each noted picture gets a higher one than all before it,
    // so a larger stamp means needed more recently.
    Remember(scene, std::move(picture), ++clock_);
    dirty_ = true;
}

void PicturePlan::Remember(int scene, Picture picture, uint64_t stamp) {
    // Stamps read from a file raise the clock too, so pictures noted in this run rank above the
    // remembered ones.
    clock_ = std::max(clock_, stamp);
    auto& pictures = entries_[scene];
    if (auto it = pictures.find(picture); it != pictures.end()) {
        // A known picture only has its stamp raised, never lowered, and needs no room.
        it->second = std::max(it->second, stamp);
        return;
    }
    if (EntryCount() >= MAX_ENTRIES) {
        // The picture needed longest ago makes room.
        std::map<Picture, uint64_t>* oldestScene = nullptr;
        std::map<Picture, uint64_t>::iterator oldest;
        for (auto& [s, list] : entries_) {
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (oldestScene == nullptr || it->second < oldest->second) {
                    oldestScene = &list;
                    oldest = it;
                }
            }
        }
        // When everything remembered is newer than the incoming picture, the incoming one is
        // dropped instead. With an oldest stamp of 40, stamp 30 is turned away, while 40 or 41
        // replaces the oldest.
        if (oldestScene == nullptr || oldest->second > stamp) return;
        oldestScene->erase(oldest);
    }
    pictures.emplace(std::move(picture), stamp);
}

// Counts over all scenes, so a picture that two scenes use counts twice towards the limit.
size_t PicturePlan::EntryCount() const {
    size_t total = 0;
    for (const auto& [scene, pictures] : entries_) total += pictures.size();
    return total;
}

void PicturePlan::Poll(int activeScene) {
    if (activeScene != lastScene_) {
        // lastScene_ starts at -1, so the first scene of a run records no step.
        if (lastScene_ >= 0 && InRange(activeScene, 0, MAX_SCENE) && activeScene != lastScene_) {
            if (next_[lastScene_].insert(activeScene).second) dirty_ = true;
        }
        lastScene_ = activeScene;
        // Saving comes after the new step is recorded, so the file already holds it.
        Save();
        if (activeScene >= 0) Prepare(activeScene);
    }
    HandOver(HAND_OVER_PER_FRAME);
}

void PicturePlan::Prepare(int scene) {
    // The pointers refer to keys inside entries_ and shipped_, so neither may change until the
    // wanted pictures are copied out below.
    std::vector<std::pair<uint64_t, const Picture*>> candidates;
    std::set<Picture> seen;
    auto consider = [&](const Picture& p, uint64_t stamp) {
        // A picture shared by several following scenes is taken once, under the stamp it is first
        // met with. One the cache already holds at this size is left out.
        if (seen.insert(p).second && !textures_.Contains(Absolute(p.path), p.width, p.height)) {
            candidates.emplace_back(stamp, &p);
        }
    };
    std::set<int> following;
    if (auto it = next_.find(scene); it != next_.end()) following = it->second;
    const bool shipped = ShippedFits();
    if (shipped) {
        // The shipped steps add to the player's own; they do not replace them.
        if (auto it = shipped_.next.find(scene); it != shipped_.next.end()) {
            following.insert(it->second.begin(), it->second.end());
        }
    }
    for (int next : following) {
        if (next == scene) continue;
        bool known = false;
        // A scene with an empty list counts as unknown, so the shipped plan still serves it in
        // full.
        if (auto own = entries_.find(next); own != entries_.end() && !own->second.empty()) {
            known = true;
            for (const auto& [p, stamp] : own->second) consider(p, stamp);
        }
        if (!shipped) continue;
        // After the player's own: all that the scene showed when the game was made while the player has never
        // seen it, and later its small pictures still (parts of figures a level picks at random).
        if (auto ship = shipped_.pictures.find(next); ship != shipped_.pictures.end()) {
            for (const Picture& p : ship->second) {
                // Stamp 0 sorts shipped pictures behind those the player's runs have stamped.
                if (!known || EstimateBytes(p) <= SMALL_PICTURE_BYTES) consider(p, 0);
            }
        }
    }
    // Newest first, so the budget goes to what was needed last. Equal stamps keep the order in
    // which they were collected.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::deque<Picture> wanted;
    size_t bytes = 0;
    for (const auto& [stamp, p] : candidates) {
        const size_t estimate = EstimateBytes(*p);
        // Skipping instead of stopping lets smaller pictures use what is left. Two of 1920x1080
        // take 16588800 of the 16777216 bytes; a third is passed over, yet a 128x128 one of 65536
        // bytes still fits.
        if (bytes + estimate > PREPARE_BUDGET_BYTES) continue;
        bytes += estimate;
        wanted.push_back(*p);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_ = std::move(wanted);  // what an earlier scene wanted and is not started yet is no longer needed
        if (jobs_.empty()) return;
        // The thread starts with the first real job and then serves every later scene change. It
        // cannot take a job before this block releases the lock.
        if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    }
    wake_.notify_one();
}

void PicturePlan::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        // The condition is tested again after each wake, so a notification sent while the worker
        // was busy is not lost.
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Picture picture = std::move(jobs_.front());
        jobs_.pop_front();
        // The job has left the queue but is not done; without this flag Finish could see an empty
        // queue and return too early.
        busy_ = true;
        // Rasterising runs unlocked, otherwise the main thread would wait for a whole picture in
        // Prepare or HandOver.
        lock.unlock();
        std::string why;
        const std::string file = Absolute(picture.path);
        SDL_Surface* surface = TextureCache::Rasterise(file, picture.width, picture.height, why);
        // The scene's sprite asks for the design size too: read here, while the file is warm, not on its frame.
        int designWidth = 0, designHeight = 0;
        if (surface != nullptr && !TextureCache::SvgDesignSize(file, designWidth, designHeight)) {
            // 0x0 stands for a design size that could not be read; the raster itself is still
            // handed over.
            designWidth = designHeight = 0;
        }
        lock.lock();
        busy_ = false;
        // A picture that cannot be made is left to the scene, which logs why when it asks for it.
        if (surface != nullptr) {
            done_.push_back({std::move(picture), surface, designWidth, designHeight});
            handOverDue_.store(true, std::memory_order_release);
        }
        // Also signalled when the last picture failed, or Finish would wait for ever.
        if (jobs_.empty()) idle_.notify_all();
    }
}

void PicturePlan::HandOver(size_t limit) {
    // Every frame asks; the worker's lock is taken only when it has made something since.
    if (!handOverDue_.load(std::memory_order_acquire)) return;
    std::vector<Done> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const size_t n = std::min(limit, done_.size());
        // Takes from the front, so pictures arrive in the order they were made. Moving a Done
        // copies its raw surface pointer, so the erase that follows is what leaves one owner.
        ready.assign(std::make_move_iterator(done_.begin()), std::make_move_iterator(done_.begin() + n));
        done_.erase(done_.begin(), done_.begin() + n);
        // The worker sets the flag under the same mutex, so this store cannot wipe out a newer
        // true. What exceeds the limit keeps it set for the next frame: with 10 ready and a limit
        // of 4, the frames take 4, 4 and 2.
        handOverDue_.store(!done_.empty(), std::memory_order_relaxed);
    }
    for (Done& d : ready) {
        if (textures_.Adopt(Absolute(d.picture.path), d.picture.width, d.picture.height, d.surface, d.designWidth,
                            d.designHeight)) {
            ++prepared_;
        }
        // The surface is freed here whether or not the cache took the picture; only accepted ones
        // are counted.
        SDL_FreeSurface(d.surface);
    }
}

void PicturePlan::Finish() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return stop_ || (jobs_.empty() && !busy_); });
    }
    // The wait ends with the lock released, since HandOver takes the same mutex itself.
    HandOver(SIZE_MAX);
}

void PicturePlan::Load() {
    if (!assetsDir_.empty()) {
        const std::filesystem::path file = assetsDir_ / SHIPPED_FILE;
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) {
            Log::Info("No shipped picture plan at '" + file.string() + "'; a fresh install's scenes make their pictures when they show");
        } else if (!Read(file, &shipped_)) {
            // Reading may fail or stop short, so the shipped plan is reset to a plain empty one,
            // which ShippedFits then refuses.
            shipped_ = {};
        } else if (shipped_.width <= 0 || shipped_.height <= 0) {
            Log::Warning("Shipped picture plan '" + file.string() + "' names no screen size; not used");
            shipped_ = {};
        }
    }
    if (!file_.empty()) Read(file_, nullptr);
}

bool PicturePlan::Read(const std::filesystem::path& file, Shipped* shipped) {
    std::error_code ec;
    // A missing file is normal on a first run and is not logged here.
    if (!std::filesystem::exists(file, ec)) return false;
    const uintmax_t bytes = std::filesystem::file_size(file, ec);
    if (ec || bytes > MAX_FILE_BYTES) {
        Log::Warning("Picture plan '" + file.string() + "' is unreadable or too large; starting without one");
        return false;
    }
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || line != HEADER) {
        Log::Warning("Picture plan '" + file.string() + "' is not a picture plan; starting without one");
        return false;
    }
    size_t bad = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "p") {
            int scene = -1, w = -1, h = -1;
            long long stamp = -1;
            std::string path;
            // Exactly one space is consumed before the path and the rest of the line is taken
            // whole, so paths may contain spaces. In "p 3 640 0 17 Art/big tree.svg" the scene is
            // 3, the size 640x0 and the stamp 17.
            if (fields >> scene >> w >> h >> stamp && fields.get() == ' ' && std::getline(fields, path) &&
                InRange(scene, 0, MAX_SCENE) && InRange(w, 0, MAX_SIDE) && InRange(h, 0, MAX_SIDE) && stamp >= 0 &&
                SafeRelative(path)) {
                if (shipped != nullptr) {
                    if (shipped->pictures.size() < MAX_ENTRIES) shipped->pictures[scene].insert({path, w, h});
                } else {
                    // Goes through Remember, so the entry limit and the clock hold for loaded
                    // entries as well.
                    Remember(scene, {path, w, h}, static_cast<uint64_t>(stamp));
                }
                continue;
            }
        } else if (kind == "n") {
            int from = -1, to = -1;
            std::string rest;
            // Reading a further word must fail, so a line with trailing text is rejected.
            if (fields >> from >> to && !(fields >> rest) && InRange(from, 0, MAX_SCENE) && InRange(to, 0, MAX_SCENE)) {
                (shipped != nullptr ? shipped->next : next_)[from].insert(to);
                continue;
            }
        } else if (kind == "s" && shipped != nullptr) {
            int w = 0, h = 0;
            std::string rest;
            if (fields >> w >> h && !(fields >> rest) && InRange(w, 1, MAX_SIDE) && InRange(h, 1, MAX_SIDE)) {
                shipped->width = w;
                shipped->height = h;
                continue;
            }
        }
        // Valid lines have already continued the loop; whatever gets here is counted and skipped,
        // including an "s" line in the player's own plan.
        ++bad;
    }
    if (bad > 0) {
        Log::Warning("Picture plan '" + file.string() + "': " + std::to_string(bad) + " bad lines skipped");
    }
    return true;
}

bool PicturePlan::ShippedFits() {
    if (shipped_.pictures.empty()) return false;
    int w = 0, h = 0;
    // The size is asked for on every call because the output can change while the game runs.
    if (textures_.Renderer() == nullptr || SDL_GetRendererOutputSize(textures_.Renderer(), &w, &h) != 0) return false;
    const bool fits = w == shipped_.width && h == shipped_.height;
    // Logs on the first check and when the answer changes, not on every scene change.
    if (!shippedChecked_ || fits != shippedFits_) {
        shippedChecked_ = true;
        shippedFits_ = fits;
        if (!fits) {
            Log::Info("The shipped picture plan is for a " + std::to_string(shipped_.width) + "x" +
                      std::to_string(shipped_.height) + " screen, this one is " + std::to_string(w) + "x" +
                      std::to_string(h) + "; scenes new to the player make their pictures when they show");
        }
    }
    return fits;
}

bool PicturePlan::WriteShipped(const std::filesystem::path& file, int scene, const std::set<int>& before, int width,
                               int height) const {
    std::ostringstream out;
    out << HEADER << '\n' << "s " << width << ' ' << height << '\n';
    if (auto it = entries_.find(scene); it != entries_.end()) {
        for (const auto& [p, stamp] : it->second) {
            // The stamp is written as 0 because Read ignores it for a shipped plan beyond checking
            // that it is not negative.
            out << "p " << scene << ' ' << p.width << ' ' << p.height << " 0 " << p.path << '\n';
        }
    }
    for (int from : before) out << "n " << from << ' ' << scene << '\n';
    std::ofstream f(file, std::ios::trunc);
    f << out.str();
    if (!f.flush()) {
        Log::Warning("Picture plan: cannot write '" + file.string() + "'");
        return false;
    }
    return true;
}

void PicturePlan::Save() {
    if (!dirty_ || file_.empty()) return;
    std::ostringstream out;
    out << HEADER << '\n';
    for (const auto& [scene, pictures] : entries_) {
        for (const auto& [p, stamp] : pictures) {
            out << "p " << scene << ' ' << p.width << ' ' << p.height << ' ' << stamp << ' ' << p.path << '\n';
        }
    }
    for (const auto& [from, tos] : next_) {
        for (int to : tos) out << "n " << from << ' ' << to << '\n';
    }
    // Written aside and renamed over the old one: a crash mid-write leaves the last whole plan.
    const std::filesystem::path temp = file_.string() + ".tmp";
    {
        std::ofstream f(temp, std::ios::trunc);
        f << out.str();
        if (!f.flush()) {
            Log::Warning("Picture plan: cannot write '" + temp.string() + "'");
            // Returning early leaves dirty_ set, so the next Save tries again.
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file_, ec);
    if (ec) {
        Log::Warning("Picture plan: cannot replace '" + file_.string() + "': " + ec.message());
        return;
    }
    dirty_ = false;
}

}  // namespace engine
