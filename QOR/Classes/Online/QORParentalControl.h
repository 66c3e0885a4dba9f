#pragma once

#include "Core/QORReader.h"
#include "scene/Node.h"

#include <functional>

namespace engine {
class Button;
class Text;
} // namespace engine

/// A gate before what is meant for adults: a multiplication to answer among several buttons. The right one tells
/// the holder; any other button, the close control or a touch outside the panel closes the gate.
class QORParentalControl : public engine::Node {
public:
    bool init() override;
    void onEnter() override;

    /// Draws two factors from 5 to 9 and relabels the buttons: one shows the answer, the others differ from it and
    /// from one another.
    void resetQuestion();
    /// A wrong number for the button at `index`, unlike the answer and the buttons before it.
    int checkRepeatedNumbers(int index);
    void setListener(engine::Button* button);

    int answer() const { return result; }

    /// Runs when the right answer is touched, before the gate closes.
    std::function<void()> onSuccess;

protected:
    virtual bool onTouchBegan(engine::Touch& touch);

private:
    void close();
    std::vector<engine::Button*> buttons() const;

    engine::Text* question = nullptr;
    engine::Text* parentsText = nullptr;
    engine::Node* panel = nullptr;
    engine::Node* options = nullptr;
    int firstFactor = 0;
    int secondFactor = 0;
    int result = 0;
    bool isWired = false;
};

using QORParentalControlReader = QORReader<QORParentalControl>;
