/*
 * Runs jobs in parallel and skips those whose inputs and outputs are unchanged since the last run.
 * The stamps file records each job's input hash and the files it made. Workers draw job indexes
 * from an atomic counter and write only to the slots of the indexes they drew, so the results need
 * no lock. Once all have finished, files that no job claims any more are removed and the new
 * stamps are written.
 */
#include "Jobs.h"

#include "source/Words.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

namespace sample {
namespace {

constexpr const char* stampsFile = ".stamps.json";

// A matching hash is not enough: if a file the job made has been deleted, the job runs again.
bool isCurrent(const Json& stamp, const std::string& hash, const std::filesystem::path& root) {
    return stamp["hash"].string() == hash &&
           std::ranges::all_of(stamp["files"], [&](const Json& file) { return exists(root / file.string()); });
}

std::set<std::string> filesOf(const Json& stamps) {
    std::set<std::string> files;
    for (const Json& stamp : stamps)
        for (const Json& file : stamp["files"])
            files.insert(file.string());
    return files;
}

} // namespace

std::vector<std::string> runJobs(const std::vector<Job>& jobs, const std::filesystem::path& root) {
    const Json before = exists(root / stampsFile) ? readJson(root / stampsFile) : Json();
    std::vector<Json> stamps(jobs.size());
    std::vector<std::string> mistakes(jobs.size());

    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            const std::string hash = contentHash(jobs[i].inputs);
            if (isCurrent(before[jobs[i].name], hash, root)) {
                stamps[i] = before[jobs[i].name];
                continue;
            }
            Output output(root);
            std::set<std::string> files;
            try {
                jobs[i].run(output);
                stamps[i].set("hash", hash);
            } catch (const std::exception& error) {
                mistakes[i] = jobs[i].name + ": " + error.what();
                // The reader keeps the page as it was until the job succeeds; without a hash, the next run retries.
                files = filesOf(Json::array({before[jobs[i].name]}));
            }
            // After a failure this adds what the output lists to the files of the last stamp, so
            // both stay on record and are not removed below.
            files.insert(output.paths().begin(), output.paths().end());
            stamps[i].set("files", Json::array());
            for (const std::string& path : files)
                stamps[i].member("files").push(path);
        }
    };
    {
        // hardware_concurrency may be 0 when unknown, hence at least one worker. The threads join
        // at the end of this block, so the code below sees finished results.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers)
            worker = std::jthread(work);
    }

    Json after = Json::object();
    for (size_t i = 0; i < jobs.size(); ++i)
        after.set(jobs[i].name, std::move(stamps[i]));
    const auto current = filesOf(after);
    // Compares the files of all jobs together, so one that passes from one job to another stays.
    // If the old stamps list a and b and the new ones a and c, only b is removed.
    for (const std::string& file : filesOf(before))
        if (!current.contains(file))
            std::filesystem::remove(root / file);
    Output(root).write(stampsFile, after.dump());

    // A skeleton has one source: two would overwrite each other, and the last writer would win unseen.
    std::map<std::string, std::string> skeletonSources;
    // Goes by the stamps, so jobs skipped in this run are checked too. The first job to name a
    // file keeps it, and each later one gets the mistake.
    for (size_t i = 0; i < jobs.size(); ++i)
        for (const Json& file : after[jobs[i].name]["files"])
            if (file.string().starts_with("Spines/") && file.string().ends_with(".json"))
                if (auto [known, added] = skeletonSources.emplace(file.string(), jobs[i].name); !added)
                    mistakes.push_back(jobs[i].name + ": " + file.string() + " is also made by " + known->second);

    // Jobs without a mistake left their slot empty.
    std::erase(mistakes, "");
    return mistakes;
}

} // namespace sample
