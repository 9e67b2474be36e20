#pragma once
// An ImageBlinker whose frames, when the scene gives none, are every sprite of the resource folder `folderPath`
// (in file-name order), loaded on its first frame, or on a later enabling while the frames are still empty.
#include <string>

#include "ZorvLib/Lib/UI/Image/ImageBlinker.h"

class ResourceImageBlinker : public ImageBlinker {
public:
    /// Resource folder of the frames ("Map/Icons/SpinWheel").
    std::string folderPath;
    bool isStarted = false;
    /// The scene gives no frame of its own: the image shows the folder's first frame as soon as it is enabled.
    bool startOnFirstFrame = false;

    /// Takes frames from `folder` from now on; a different folder forgets the frames loaded from the old one.
    void SetFolder(const std::string& folder);

    /// The sprite names of `folder` (a trailing "/" allowed) in file-name order; empty for a missing or unsafe
    /// folder.
    static std::vector<std::string> SpriteNamesIn(const std::string& folder);

protected:
    void OnEnable() override;
    void Start() override;

private:
    void LoadFrames();
};
