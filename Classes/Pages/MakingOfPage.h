#pragma once

#include "Pages/ScratchPage.h"
#include "Views/ElementView.h"

/// A making-of page: each touch on the frame "recuadro" shows the next state of how a page was made (a picture, a
/// view with its bones drawn, its act), and the touch after the last state clears the frame for another round. States
/// follow at most one every 1.6 s. The views sit in "mascara", which shows only once the page is in place.
class MakingOfPage : public ScratchPage {
public:
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;
    void turnForwardPage() override;

    /// The frame's callback. Every event of its touch counts, the finger's moves and lift too.
    void nextFrame();

protected:
    using Act = std::function<void()>;

    struct Frame {
        Rubbing rubbing;
        /// Whether the page holds "mascara"; it is hidden by the forward turn.
        bool masked = true;
        /// Whether the start of the leaving transition hides it too.
        bool unmaskedOnLeaving = true;
    };

    explicit MakingOfPage(Frame frame) : ScratchPage(frame.rubbing), frame(frame) {}

    /// By path from "recuadro"; empty for "recuadro" itself.
    template <class T = engine::Node>
    T* inFrame(std::string_view path) {
        const std::string frame = "container/recuadro";
        return require<T>(path.empty() ? frame : frame + "/" + std::string(path));
    }

    // The acts that the states are made of.
    /// Stops what the node runs and fades it in from where it is.
    static Act in(engine::Node* node, engine::Seconds over);
    /// Fades out beside what the node still runs (a view's own fades), or after stopping it.
    enum class Running { Stopped, Kept };
    static Act out(engine::Node* node, engine::Seconds over, Running running = Running::Stopped);
    static Act bones(ElementView* view, bool shown);

    /// One list of acts a state, the resting state 0 first. The page fills it on entering, once it has its nodes.
    std::vector<std::vector<Act>> states;

private:
    void showMask(bool shown);

    const Frame frame;
    bool ready = true;
    int state = 0;
};
