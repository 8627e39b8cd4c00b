#pragma once
#include <cstdint>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/UIText.h"

namespace game {

// The timed cash chest: seven slots unlock one per wait on the local clock, each pays what
// its collect button is bound to, and the seventh collect starts the cycle again.
class chestCashScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<chestCashScript>& c);

    static constexpr int slotCount = 7;

    platform::Ref<platform::UIText> UserCash;
    platform::Ref<platform::AudioSource> bg;
    platform::ObjectRef Collected;
    platform::ObjectRef unlockedAllCars;
    float msToWait = 3600000.0f;  // minutes, despite the name
    platform::Ref<platform::UIText> chestTimer;
    std::uint64_t lastChestOpen = 0;  // local-clock ticks; kept in "LastChestOpen"
    platform::ObjectRef ChestDialouge;
    std::vector<platform::ObjectRef> collectButton;  // each named after its slot, "1" to "7"
    std::vector<platform::ObjectRef> lockRewrd;
    std::vector<platform::ObjectRef> collected;
    std::vector<platform::Ref<platform::Animator>> cashAnimatr;
    int collect = 0;
    int collectClick = 0;
    int a = 0;

    void awake() override;
    void onEnable() override;
    void update() override;

    bool isChestReady();
    void ChestClicked();
    void lastCollectClick(platform::SceneObject* collectTap);
    void AddCash(int cashWin);
    void animatorOff(platform::Animator* cashBlink);
    void adCar();

private:
    std::uint64_t now();
    float secondsLeft();
    void storeLastChestOpen();
    void restoreLastChestOpen();
    void restoreSlot(int slot);
    void startBlinking(int index);
    void openDialog();
    void restartCycle();
};

}  // namespace game
