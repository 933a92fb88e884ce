#pragma once

#include "Classes/spa/SpaSet.h"
#include "Classes/spa/SpaTools.h"

/// The work of the tweezers, the pimple tool, the eye pads, the cucumber slices and the steamer. Each step
/// acts where the tool in hand now is.
class SpaSkinCare {
public:
    SpaSkinCare(SpaSet& spaSet, SpaTools& spaTools, SpaPanel& spaPanel)
        : set(spaSet), tools(spaTools), panel(spaPanel) {}

    void pluckHairs();
    void popPimples();
    void offerLeftPad();
    void offerRightPad();
    /// `index` is 0 or 1.
    void offerCucumber(int index);
    void steam();

    [[nodiscard]] bool isAnEyeCovered() const {
        return cucumber1Eye != Eye::None || cucumber2Eye != Eye::None;
    }
    /// Takes the pads and the slices back to the panel. What they and the other tools have cured stays cured.
    void reset();

private:
    /// Left and right as on the screen.
    enum class Eye { None, Left, Right };

    [[nodiscard]] Eye& eyeUnder(int cucumber) { return cucumber == 0 ? cucumber1Eye : cucumber2Eye; }
    [[nodiscard]] bool touches(const engine::Rect& box) const;
    /// Marks a hair or pimple at the tool's tip as gone; false when it is elsewhere or gone already.
    [[nodiscard]] bool catches(engine::Node* blemish) const;
    void offerPad(engine::Sprite* dirt, engine::Sprite* thumb, engine::Vec2 rest);
    void settleCucumber(int index, Eye eye, engine::Vec2 rest);
    void slideOffCucumber(int index);
    void moistenFace();

    SpaSet& set;
    SpaTools& tools;
    SpaPanel& panel;
    int hairsPlucked = 0;
    int pimplesPopped = 0;
    Eye cucumber1Eye = Eye::None;
    Eye cucumber2Eye = Eye::None;
};
