#pragma once

#include "base/Time.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::http {

enum class Method { Get, Post };

/// Each lane has slots of its own, and one host takes at most all but two of a lane's slots: a host that stops
/// answering then holds neither the other lane nor the other hosts.
enum class Lane {
    /// Pictures and other large downloads: six under way at once.
    Bulk,
    /// Small requests whose answer someone waits for, such as feeds and uploads: four under way at once, and never
    /// behind the bulk ones.
    Prompt,
};

inline constexpr Seconds defaultStallLimit = 15s;

struct Request {
    Method method = Method::Get;
    /// http or https; any other address fails, also as the target of a redirect. A GET follows redirects, a POST none:
    /// its answer is then the redirect, which is no success.
    std::string url;
    /// Whole lines: "Content-Type: application/json".
    std::vector<std::string> headers;
    std::string body;
    /// The caller's own label, handed back with the response.
    std::string tag;

    Lane lane = Lane::Bulk;
    /// A transfer that hears nothing for this long fails, connecting included; one that keeps receiving goes on, up
    /// to `timeLimit` in all.
    Seconds stallLimit = defaultStallLimit;
    Seconds timeLimit = 10min;
    /// Of the response's body, in bytes.
    std::size_t sizeLimit = 32 << 20;
};

struct Response {
    /// 0 when no whole answer arrived; `error` then tells why.
    int status = 0;
    std::string body;
    std::string tag;
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

using Completion = std::function<void(const Response&)>;

/// Returns at once. The completion runs once, on the main thread in a later frame, whatever the outcome, also for an
/// address refused before anything is sent. A few requests of each lane run side by side and the rest wait their turn,
/// each host's in the order sent; those under way or waiting when the process exits are dropped.
void send(Request request, Completion completion);

} // namespace engine::http
