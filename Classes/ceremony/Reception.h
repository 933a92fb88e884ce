/*
 * Declares the meal, the two guests' rounds and the state they share, on top of the hall that
 * `ReceptionSet` builds. The functions that take a `Guest` hold the logic for both guests. A
 * timer's function takes no arguments, so small wrappers such as `GirlCome` and `ResetHint` only
 * pass on the right guest.
 */
#pragma once

#include <optional>

#include "Classes/ceremony/ReceptionSet.h"
#include "Classes/ceremony/Walker.h"

/// Level 13. The couple must eat five bites, each while neither of two passing guests is looking.
class Reception final : public LevelOf<Reception, ReceptionSet> {
private:
    enum class FailChoice { None, Level, Reset };
    // Indexes `photographerAnimations`, so the two must keep the same order.
    enum PhotographerAnimation { kFrontIdle, kSideIdle, kCapture };
    using Cue = void (Reception::*)();

    /// A walker, and the timers that take it through its round. A timer is known by its function, so each
    /// guest needs its own five.
    struct Guest {
        // The optional is still empty when the guest is built, and `buildSet` fills it later.
        // Using the walker before that makes `value()` throw.
        std::optional<Walker>& walker;
        // A reference, so that a function given a const `Guest` can still switch the level's own
        // flag.
        bool& checkOn;
        Cue come;
        Cue lookBack;
        Cue switchWatch;
        Cue check;
        Cue resume;
    };

    // Entries 0 and 1 of `coupleAnimations` are idle poses, so the bites are entries 2 to 6.
    static constexpr int kFirstBite = 2;
    // One past the last bite: seven entries make this 7, reached after five bites. `mayBite`
    // demands a smaller `eatIndex`, which keeps the lookup in `startBite` within the array.
    static constexpr int kAllEaten = std::ssize(coupleAnimations);
    static constexpr std::array photographerAnimations{"Idle", "Side_Idle", "Photo_Capture"};

    void buildSet() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override;
    void onTouchEnded(engine::Touch*, engine::Event*) override;

    // The meal.
    [[nodiscard]] bool mayBite() const;
    void startBite();
    void stopEating();
    void EateCount();
    void loseLife();
    void LevelComplet();
    void LevelFail();
    void choose(FailChoice choice, engine::Sprite* button);
    void MoveToNext();

    // A guest's round.
    void startGuests();
    void come(const Guest& guest);
    void lookBack(const Guest& guest);
    void switchWatch(const Guest& guest);
    void catchBite(const Guest& guest);
    void resume(const Guest& guest);
    void flashCamera();
    void ResetCamara();

    void CharacterCome() { come(boy); }
    void setHint() { lookBack(boy); }
    void SetCheck() { switchWatch(boy); }
    void Check();
    void ResetHint() { resume(boy); }

    void GirlCome() { come(girl); }
    void GirlHint() { lookBack(girl); }
    void SetGirl() { switchWatch(girl); }
    void GirlCheck();
    void GirlReset() { resume(girl); }

    int eatIndex = kFirstBite;  ///< The next bite, in `coupleAnimations`.
    int lives = kLives;
    bool eating = false;
    bool boyCheckOn = false;
    bool girlCheckOn = false;
    // True from the start of a capture until `ResetCamara` runs.
    bool cameraBusy = false;
    FailChoice failChoice = FailChoice::None;
    // Kept so that the crunch can be stopped when the bite ends or the girl catches it.
    engine::SoundId crunchSoundId = 0;

    std::optional<Walker> boyWalker;
    std::optional<Walker> girlWalker;
    const Guest boy{.walker = boyWalker,
                    .checkOn = boyCheckOn,
                    .come = &Reception::CharacterCome,
                    .lookBack = &Reception::setHint,
                    .switchWatch = &Reception::SetCheck,
                    .check = &Reception::Check,
                    .resume = &Reception::ResetHint};
    const Guest girl{.walker = girlWalker,
                     .checkOn = girlCheckOn,
                     .come = &Reception::GirlCome,
                     .lookBack = &Reception::GirlHint,
                     .switchWatch = &Reception::SetGirl,
                     .check = &Reception::GirlCheck,
                     .resume = &Reception::GirlReset};
};
