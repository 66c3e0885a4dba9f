/*
 * Shows a multiplication with one right answer among its buttons and closes itself once a button,
 * the close control or the outside is touched. Each entry finds the nodes again and draws a new
 * question, while the touch listeners are attached only on the first. Both the labels and the
 * touch check go by the result that resetQuestion sets, so it has to be set before either.
 */
#include "Online/QORParentalControl.h"

#include "Core/QORManager.h"
#include "Core/QORTouch.h"
#include "Model/QORLabels.h"
#include "base/Random.h"
#include "scene/Screen.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace engine;

namespace {

/// A whole number from `from` to `to`; a fraction that reached 1 would give one more.
int randomWhole(int from, int to) {
    // For 5 to 9, a fraction of 0.5 gives 5 + int(2.5) = 7, and a fraction of 1 gives 10, which
    // the clamp brings back to 9.
    return std::clamp(from + static_cast<int>(randomFraction() * static_cast<float>(to - from + 1)), from, to);
}

} // namespace

bool QORParentalControl::init() {
    listen({.began = [this](Touch& touch) { return onTouchBegan(touch); }});
    return true;
}

void QORParentalControl::onEnter() {
    Node::onEnter();
    panel = find("pageHolder");
    question = find<Text>("pageHolder/question");
    parentsText = find<Text>("pageHolder/askYourParents");
    options = find("pageHolder/options");
    Node* closer = find("pageHolder/close");

    if (parentsText)
        parentsText->setText(
            QORLabels().text("askYourParents", QORManager::sharedQORManager()->bookModel->getLanguage()));
    if (panel) {
        const Size visible = visibleSize();
        panel->setPosition({visible.width / 2, visible.height / 2});
        if (!QORManager::sharedQORManager()->isIpad())
            panel->setScale(0.56f);
    }
    resetQuestion();
    // Another entry only asks anew: the forwarders are there already.
    if (std::exchange(isWired, true))
        return;
    for (Button* button : buttons())
        setListener(button);
    if (closer)
        QORGestures::createTouch(closer)->setOnTouchBeganEventListener([this](Touch& touch) {
            touch.stopPropagation();
            // Closing may drop the last hold on the gate, and with it this forwarder.
            const Ref<QORParentalControl> keep(this);
            close();
        });
}

// Takes only direct children of options, in their order; the indices in resetQuestion and
// checkRepeatedNumbers both count along this list.
std::vector<Button*> QORParentalControl::buttons() const {
    std::vector<Button*> found;
    if (options)
        for (const Ref<Node>& child : options->children())
            if (auto* button = dynamic_cast<Button*>(child.get()))
                found.push_back(button);
    return found;
}

void QORParentalControl::resetQuestion() {
    firstFactor = randomWhole(5, 9);
    secondFactor = randomWhole(5, 9);
    result = firstFactor * secondFactor;
    if (question)
        question->setText(fmt::format("{} x {} = ?", firstFactor, secondFactor));

    const std::vector<Button*> answers = buttons();
    // Without buttons the range below would be 0 to -1, which std::clamp does not allow.
    if (answers.empty())
        return;
    const int answerIndex = randomWhole(0, static_cast<int>(answers.size()) - 1);
    // Labels go on in order, as each wrong number is compared with the titles before it; those
    // after it still show what they had before this question.
    for (int i = 0; i < static_cast<int>(answers.size()); ++i)
        answers[i]->setTitle(std::to_string(i == answerIndex ? result : checkRepeatedNumbers(i)));
}

int QORParentalControl::checkRepeatedNumbers(int index) {
    const std::vector<Button*> answers = buttons();
    const auto isTaken = [&](int number) {
        const std::string text = std::to_string(number);
        if (number == result)
            return true;
        for (int i = 0; i < index && i < static_cast<int>(answers.size()); ++i)
            if (answers[i]->title() == text)
                return true;
        return false;
    };
    // At most index + 1 of the 100 numbers are taken, so the loop can find a free one while index
    // is below 99.
    int number = 0;
    do
        number = randomWhole(0, 99);
    while (isTaken(number));
    return number;
}

void QORParentalControl::setListener(Button* button) {
    QORGestures::createTouch(button)->setOnTouchBeganEventListener([this, button](Touch& touch) {
        touch.stopPropagation();
        // The holder may drop the gate; it lives until this touch is done with.
        const Ref<QORParentalControl> keep(this);
        if (button->title() == std::to_string(result) && onSuccess)
            onSuccess();
        close();
    });
}

bool QORParentalControl::onTouchBegan(Touch& touch) {
    const Ref<QORParentalControl> keep(this);
    // As it stands in the gate, which scenes keep at the origin, unscaled.
    if (!panel || !panel->boundingBox().contains(touch.location()))
        close();
    // Touches are stopped and claimed within the panel as well as outside it, so that the page
    // behind the gate does not react.
    touch.stopPropagation();
    return true;
}

void QORParentalControl::close() {
    removeFromParent();
}
