#pragma once

#include "writers/Output.h"

namespace sample {

struct Job {
    std::string name;
    /// Everything that the job's files depend on.
    std::string inputs;
    std::function<void(Output&)> run;
};

/// Brings the tree up to date: runs, in parallel, the jobs whose inputs have changed or whose files are gone, and
/// removes the files that no job makes any more. The record of this lies within the tree, so a copy stays valid.
/// Returns a message for each job that failed.
std::vector<std::string> runJobs(const std::vector<Job>& jobs, const std::filesystem::path& root);

} // namespace sample
