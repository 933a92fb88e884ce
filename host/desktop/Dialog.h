#pragma once

#include "engine/platform/View.h"
#include "engine/scene/Layer.h"

namespace host {

/// A question over the dimmed game, with a button that accepts and one that plays on. The back key plays on.
class Dialog final : public engine::Layer {
public:
    /// Without an accept picture it only tells, and plays on.
    struct Question {
        std::string title;
        std::string message;
        std::string acceptPicture;
        std::function<void()> onAccept = [] {};
    };

    Dialog(Question question, const engine::Viewport& viewport);

    void accept();
    [[nodiscard]] bool isAnswered() const { return answered_; }

private:
    /// Returns the height of the panel's picture, which the texts choose.
    [[nodiscard]] float addPanelAndTexts(engine::Node& panel) const;
    /// Their middles at height `y` from the window centre.
    void addButtons(engine::Node& panel, float y);

    Question question_;
    bool answered_ = false;
};

}  // namespace host
