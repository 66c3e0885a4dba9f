#include "bench/SampleBook.h"

#include "Core/QORManager.h"
#include "base/Object.h"

#include <fmt/core.h>

#include <utility>

namespace bench {

bool isEndOfBook(Place at) {
    const QORBookModel& model = *QORManager::sharedQORManager()->bookModel;
    const int lastChapter = model.getNumberOfChapters();
    return at == Place{lastChapter, model.countPagesInChapter(lastChapter - 1)};
}

std::string nameOf(Place at) {
    const engine::Node* page = drive::Driver::page();
    return fmt::format("{} {}/{}", page ? engine::className(typeid(*page)) : "?", at.chapter, at.page);
}

std::optional<std::string> SampleBook::open(standin::DeviceClass device, const std::function<void()>& onceSwitchedOn,
                                            Place at) {
    static bool used = false;
    if (std::exchange(used, true))
        return "one read-through a process: choose one with --benchmark_filter";
    if (!switchOn({.device = device}))
        return "no OpenGL ES 2";
    onceSwitchedOn();
    if (auto failure = launch({{"currentChapter", std::to_string(at.chapter)},
                               {"currentPage", std::to_string(at.page)},
                               {"swipe", "true"},
                               {"music", "true"}}))
        return failure;
    if (!waitUntil([] { return page() != nullptr; }) || !awaitRest())
        return "no page came to rest";
    return std::nullopt;
}

} // namespace bench
