#include "render/DriverThreads.h"

#include <sched.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr const char* driverThreadsSetting = "LP_NUM_THREADS";

std::optional<std::string> driverThreads() {
    const char* set = std::getenv(driverThreadsSetting);
    return set ? std::optional<std::string>(set) : std::nullopt;
}

/// Holds the calling thread to its first `count` processors and clears the setting, and puts both back after.
class HeldToProcessors {
public:
    explicit HeldToProcessors(int count) {
        sched_getaffinity(0, sizeof before, &before);
        setting = driverThreads();
        cpu_set_t held;
        CPU_ZERO(&held);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
            if (CPU_ISSET(cpu, &before)) {
                CPU_SET(cpu, &held);
                ++taken;
            }
        sched_setaffinity(0, sizeof held, &held);
        unsetenv(driverThreadsSetting);
    }
    /// Whether the thread runs on the processors asked for: a sandbox may refuse the change.
    static bool heldTo(int count) {
        cpu_set_t now;
        return sched_getaffinity(0, sizeof now, &now) == 0 && CPU_COUNT(&now) == count;
    }
    ~HeldToProcessors() {
        sched_setaffinity(0, sizeof before, &before);
        if (setting)
            setenv(driverThreadsSetting, setting->c_str(), 1);
        else
            unsetenv(driverThreadsSetting);
    }
    HeldToProcessors(const HeldToProcessors&) = delete;
    HeldToProcessors& operator=(const HeldToProcessors&) = delete;

private:
    cpu_set_t before{};
    std::optional<std::string> setting;
};

} // namespace

// Counted from the machine, a process held to two processors would hand the driver all but one of the machine's.
TEST(DriverThreads, LeaveOneOfTheProcessorsThisProcessMayRunOnAndNeverOverrideASetting) {
    cpu_set_t mine;
    ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
    if (CPU_COUNT(&mine) < 2)
        GTEST_SKIP() << "this process runs on one processor only";

    {
        const HeldToProcessors held(2);
        if (!HeldToProcessors::heldTo(2))
            GTEST_SKIP() << "the thread cannot be held to some of its processors here";
        engine::leaveTheMainThreadAProcessor();
        EXPECT_EQ(driverThreads(), "1");
    }
    {
        const HeldToProcessors held(1);
        ASSERT_TRUE(HeldToProcessors::heldTo(1));
        engine::leaveTheMainThreadAProcessor();
        EXPECT_EQ(driverThreads(), std::nullopt) << "on one processor the driver's own count stands";
    }
    {
        const HeldToProcessors held(2);
        ASSERT_TRUE(HeldToProcessors::heldTo(2));
        setenv(driverThreadsSetting, "5", 1);
        engine::leaveTheMainThreadAProcessor();
        EXPECT_EQ(driverThreads(), "5");
    }
}
