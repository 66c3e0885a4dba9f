#pragma once

#include <functional>
#include <string>

/// The system's alert dialog. Showing one returns at once; an empty button text leaves that button out.
class QORNativeAlert {
public:
    /// The Java side shows the second button as the positive one.
    enum class ButtonType { Negative = -1, Other = 0, Positive = 1 };
    using Callback = std::function<void(int tag, ButtonType button)>;

    static void show(const std::string& title, const std::string& message, const std::string& button);

    /// The callback runs once, on the main thread, after the alert has been dismissed.
    static void showWithCallback(const std::string& title, const std::string& message, const std::string& button1,
                                 const std::string& button2, const std::string& button3, int tag, Callback callback);

    /// The Java side's report, from any thread: button -1 is the positive one, -2 the negative one.
    static void alertDidDismiss(const std::string& alertId, int button);
    /// The alerts of an earlier start went with its activity; their ids may come again.
    static void forgetPending();
};
