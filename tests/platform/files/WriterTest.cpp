/*
 * Asks for 300 writes and one that must fail, and has each completion note its number and thread.
 */
#include "files/Writer.h"

#include "files/FileSystem.h"
#include "support/FinishBackgroundWork.h"
#include "support/HostFolders.h"

#include <mutex>
#include <numeric>

using namespace engine;
using namespace testing;

using Writer = HostFolders;

// However many are asked for at once: one thread writes them, one after another.
TEST_F(Writer, WritesAreDoneInTurnInTheOrderAsked) {
    constexpr int count = 300;
    std::mutex mutex;
    std::vector<int> done;
    std::set<std::thread::id> threads;
    for (int i = 0; i < count; ++i)
        files::writeInTurn(data / fmt::format("{}.jpg", i), std::string(1000 + i, 'x'), [&, i](bool written) {
            const std::lock_guard lock(mutex);
            EXPECT_TRUE(written);
            // Each size is its own, such as 1007 for 7.jpg, and the file is already whole when its
            // completion runs.
            EXPECT_EQ(files::read(data / fmt::format("{}.jpg", i))->size(), 1000 + i);
            done.push_back(i);
            threads.insert(std::this_thread::get_id());
        });
    // The missing folder is not made; the failure still takes its turn, as number 300.
    files::writeInTurn(data / "absent/a.jpg", "x", [&](bool written) {
        const std::lock_guard lock(mutex);
        EXPECT_FALSE(written);
        done.push_back(count);
    });
    // The completions refer to the locals above, so they must all have run before the test ends.
    finishBackgroundWork();

    std::vector<int> expected(count + 1);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(done, expected);
    EXPECT_THAT(threads, ElementsAre(Ne(std::this_thread::get_id())));
}
