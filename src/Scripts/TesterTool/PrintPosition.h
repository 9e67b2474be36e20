#pragma once
// Reports once, when it starts, where its object stands and how large the screen is, as an error line (so that it
// shows in any log level): "NAME :  Screen[HEIGHTxWIDTH]: (x, y, z)".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PrintPosition : public engine::Component {
public:
    /// The report's text; the height comes before the width.
    static std::string Line(const std::string& objectName, int screenWidth, int screenHeight, engine::Vec3 position);

protected:
    void Start() override;
};
