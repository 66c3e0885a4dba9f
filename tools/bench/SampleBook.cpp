#include "bench/SampleBook.h"

#include "Core/QORManager.h"
#include "base/Object.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <utility>

namespace bench {

Place lastPage() {
    const QORBookModel& model = *QORManager::sharedQORManager()->bookModel;
    const int lastChapter = model.getNumberOfChapters();
    return {lastChapter, model.countPagesInChapter(lastChapter - 1)};
}

bool isEndOfBook(Place at) {
    return at == lastPage();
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

std::optional<std::string> SampleBook::jumpTo(Place at) {
    if (position() == at)
        return std::nullopt;
    const int entries = trace.count("page");
    QORManager::sharedQORManager()->turnToPage(at.page, at.chapter, TurnDirection::Forward);
    if (!waitUntil([&] { return trace.count("page") > entries; }) || !awaitRest() || position() != at)
        return fmt::format("no jump to page {}/{}", at.chapter, at.page);
    return std::nullopt;
}

Outcome inOwnProcess(const std::function<Outcome()>& work) {
    std::cout.flush();
    std::fflush(stdout);
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        return {.failure = "no pipe"};
    const pid_t child = fork();
    if (child < 0)
        return {.failure = "no fork"};
    if (child == 0) {
        close(pipeEnds[0]);
        const Outcome outcome = work();
        std::string message;
        for (const auto& [name, value] : outcome.counters)
            message += fmt::format("{} {}\n", name, value);
        if (outcome.failure)
            message += fmt::format("failure {}\n", *outcome.failure);
        for (std::size_t sent = 0; sent < message.size();) {
            const ssize_t written = write(pipeEnds[1], message.data() + sent, message.size() - sent);
            if (written <= 0)
                break;
            sent += static_cast<std::size_t>(written);
        }
        std::fflush(stdout);
        // The parent's state was copied, not made here: leave it to the parent to tear down.
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string message;
    std::array<char, 4096> chunk{};
    for (ssize_t got = 0; (got = read(pipeEnds[0], chunk.data(), chunk.size())) > 0;)
        message.append(chunk.data(), static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);

    Outcome outcome;
    std::istringstream lines(message);
    for (std::string name; lines >> name;) {
        std::string rest;
        std::getline(lines, rest);
        if (name == "failure")
            outcome.failure = rest.substr(1);
        else
            outcome.counters[name] = std::stod(rest);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        outcome.failure =
            WIFSIGNALED(status) ? fmt::format("the read died of signal {}", WTERMSIG(status)) : "the read failed";
    return outcome;
}

} // namespace bench
