#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// The main menu's own buttons: store links, quit, the two mode buttons; starts the adverts.
class MainMenuScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<MainMenuScript>& c);

    void start() override;

    void LikeBtnClicked();
    void MoreBtnClicked();
    void PromoBtnClicked();
    void YesBtnClicked();
    void HeightModeBtnClicked();
    void RiverModeBtnClicked();
};

}  // namespace game
