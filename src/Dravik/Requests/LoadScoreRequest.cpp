#include "Dravik/Requests/LoadScoreRequest.h"

#include "Dravik/Managers/Dravik.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"

namespace Zorv::Dravik {
namespace {

template <class List>
void DropEmpty(std::optional<List>& list) {
    if (list && list->empty()) list.reset();
}

void DropEmpty(std::optional<std::string>& text) {
    if (text && text->empty()) text.reset();
}

}  // namespace

LoadScoreRequest::LoadScoreRequest() : GameId(Dravik::GameId()) {}

void LoadScoreRequest::CleanUp() {
    DropEmpty(GameId);
    DropEmpty(UserId);
    DropEmpty(SocialIds);
    DropEmpty(CrossPromoIds);
    DropEmpty(FriendUserIds);
}

bool LoadScoreRequest::IsEmpty() const {
    auto none = [](const auto& list) { return !list || list->empty(); };
    return !UserId && none(SocialIds) && none(CrossPromoIds) && none(FriendUserIds);
}

std::string LoadScoreRequest::ToJson() const {
    return ZorvJsonConvert::SerializeObjectIgnoreNull(*this, Formatting::None, "");
}

}  // namespace Zorv::Dravik
