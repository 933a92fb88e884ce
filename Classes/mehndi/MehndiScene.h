#pragma once

#include "Classes/common/WaterDrops.h"
#include "Classes/mehndi/DesignPanel.h"
#include "Classes/mehndi/Limb.h"
#include "Classes/shell/LevelLayer.h"

/// The mehndi on one limb: choose a design from the book, trace it with the cone, dry it with the fan, wash
/// the paste off and towel the skin. The set and the choice are in MehndiScene.cpp, the tools in
/// MehndiTools.cpp.
class MehndiScene : public LevelLayer {
public:
    explicit MehndiScene(const Limb& table) : limb(table) {}

    /// Switches to the other limb.
    virtual void replace() = 0;
    /// The stars have reached the cone, which may now be taken.
    void SetObject();
    /// Covers the design that the held tool reveals with the limb as it looks now.
    void Photo_Init();
    /// Called as each of the four steps is completed.
    void level_complite();

protected:
    void buildSet() override;
    /// Adds what lies between the background and the design.
    virtual void addBody() = 0;
    /// Is given the thumbnail that leads to the other limb.
    virtual void onAllStepsDone(engine::Sprite* thumb) = 0;
    engine::Sprite* addSkin();

private:
    enum class Step { AllDone, BookClosed, BookOpen, DesignChosen, ConeDone, FanDone, ShowerDone };
    enum class Tool { None, Cone, Shower, Towel, Fan };
    /// A checkpoint is tagged by the last tool to pass; a tool's record (see `beginWorkOnce`) by its pickup.
    enum Tag { kConed = 1, kFanned = 2, kPickedUp = 1, kFresh = 10 };

    bool onTouchBegan(engine::Touch* touch, engine::Event*) override;
    void onTouchMoved(engine::Touch* touch, engine::Event*) override;
    void onTouchEnded(engine::Touch* touch, engine::Event*) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event*) override;

    void addDesigns();
    void addToolRow();
    void addTools();
    void addFan();
    void showSavedResult();
    [[nodiscard]] engine::Vec2 inToolRow(engine::Vec2 point) const {
        return {point.x, point.y - toolRowOffset};
    }

    void pressSwitch();
    void openBook();
    void chooseDesign(int design);
    void wipeSkin();
    void setGreenPictures(int design);
    void revealAll(engine::Sprite* design);
    template <typename... Values>
    void logResult(fmt::format_string<Values...> format, Values&&... values) const {
        if (limb.logsResults) engine::logInfo(format, std::forward<Values>(values)...);
    }

    [[nodiscard]] Tool toolUnderFinger() const;
    /// True only at a tool's first pickup, which restarts the count. The tag of `record` remembers it.
    bool beginWorkOnce(engine::Node* record);
    [[nodiscard]] static bool hasBegunWork(const engine::Node* record) { return record->tag() == kPickedUp; }
    void pickUp(Tool tool);
    void use(const Stroke& stroke);
    void putDown();
    [[nodiscard]] bool hasEnoughCheckpoints() const;
    void completeStep(Step next, bool& done);
    void dimIfFinished(engine::Sprite* thumb) const;

    void pickUpCone();
    /// Covers the chosen design for the cone and restarts its count, once for each design.
    void beginConing();
    void moveCone(const Stroke& stroke);
    void completeCone();
    void putDownCone();
    void pickUpFan();
    void moveFan();
    void putDownFan();
    void pickUpShower();
    void placeShower(engine::Vec2 point);
    void moveShower(const Stroke& stroke);
    void completeShower();
    void putDownShower();
    void pickUpTowel();
    void moveTowel();
    void putDownTowel();

    const Limb& limb;
    const float toolRowOffset = static_cast<float>(iphone5_Pos);

    Step step = Step::BookClosed;
    Tool activeTool = Tool::None;
    int checkpointCount = 0;
    int wipedDrops = 0;
    int chosenDesign = 0;
    int greenResult = 0;  ///< The design whose paste is complete, until it is washed off.
    int redResult = 0;    ///< The design that has stained the skin.
    bool coneDone = false;
    bool showerDone = false;
    bool towelDone = false;
    bool fanDone = false;
    bool switching = false;
    LoopingSound toolSound;

    engine::Sprite* background = nullptr;
    engine::Sprite* greenDesign = nullptr;
    engine::Sprite* redDesign = nullptr;
    engine::Sprite* skinCopy = nullptr;  ///< Like `greenCopy`, only ever drawn into `paintTexture`.
    engine::Sprite* greenCopy = nullptr;
    engine::RenderTexture* paintTexture = nullptr;
    engine::Sprite* eraser = nullptr;
    DesignPanel* designPanel = nullptr;
    Checkpoints checkpoints;
    WaterDrops drops;

    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* switchThumb = nullptr;  ///< Shows the other limb, and leads to it.
    engine::Sprite* bookThumb = nullptr;
    engine::Sprite* coneThumb = nullptr;
    engine::Sprite* fanThumb = nullptr;
    engine::Sprite* showerThumb = nullptr;
    engine::Sprite* towelThumb = nullptr;

    engine::Sprite* cone = nullptr;
    engine::Sprite* fan = nullptr;
    engine::Sprite* fanRotor = nullptr;
    engine::Sprite* fanTop = nullptr;
    engine::Sprite* shower = nullptr;
    engine::Sprite* towel = nullptr;
    engine::ParticleSystem* fanParticle = nullptr;
    engine::ParticleSystem* showerParticle = nullptr;
};
