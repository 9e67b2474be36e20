#pragma once
// Answers the photo-sharing flow's questions about the external-storage permission, from the platform. Where the
// permission cannot be asked for (the Android build never declares it, and desktops have none), the queries
// answer false and a request for the photo flow lets the flow go on at once, without the photo.
#include <functional>

#include "ZorvLib/Core/ZorvSingleton.h"

class ZorvPermissionRequester : public Zorv::ZorvSingleton<ZorvPermissionRequester> {
public:
    /// Whether the external-storage permission is held.
    bool HasExtPermission() const;
    /// Whether the player can be asked now (the same in photo-share mode and outside it).
    bool CanPromptForExtPermission(bool photoShareMode) const;
    /// Asks for the permission for the game's own files, when the platform can ask; nothing otherwise.
    void RequestExtPermForPerf();
    /// Keeps `onCallback` (replacing the one kept before, or clearing it when empty) and runs it once the
    /// platform answered, which is at once where no prompt can be shown.
    void RequestExtPermForPhoto(std::function<void()> onCallback);
    /// Runs the kept photo callback, when there is one.
    void CallbackForPhoto();

private:
    std::function<void()> photoShareCallback;
};
