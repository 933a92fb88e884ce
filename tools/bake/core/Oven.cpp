/*
 * Brings the output folder in line with a catalog of jobs, remaking those whose files are missing
 * or carry another key. Each chosen job becomes a Task, which is planned, compared with the
 * Ledger, made if it is out of date, and summed up in the Report. A fault is stored in its own
 * task, so the others carry on. Planning and making are shared among threads, but the ledger has
 * no lock and is touched by the calling thread alone.
 */
#include "tools/bake/core/Oven.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Text.h"
#include "tools/bake/core/Work.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// The key that each file in the output folder was baked with, by the name in its one spelling.
class Ledger {
public:
    /// A name that leads out of the folder is no file the baker made, so it is dropped, never removed.
    explicit Ledger(fs::path folder) : folder_(std::move(folder)) {
        std::ifstream file(folder_ / kFileName);
        std::string name;
        // Reading stops at the first row that does not parse. A missing ledger gives no keys at
        // all, so every chosen job then counts as out of date.
        for (std::uint64_t key = 0; file >> key >> std::quoted(name);) {
            if (staysInside(name)) keys_[plainName(name)] = key;
        }
    }

    // One output that is missing or has another key is enough to make the whole job again, since
    // its files are made together.
    [[nodiscard]] bool holds(const Job& job, std::uint64_t key) const {
        return std::ranges::all_of(job.outputs, [&](const std::string& name) {
            const auto found = keys_.find(plainName(name));
            return found != keys_.end() && found->second == key && liesWithin(folder_, name) &&
                   fs::exists(folder_ / name);
        });
    }

    void note(const Job& job, std::uint64_t key) {
        for (const auto& name : job.outputs) keys_[plainName(name)] = key;
    }

    /// Makes the folders that `name` goes in. A file that the baker made where one of them goes is removed:
    /// its row is gone, or it could not be baked.
    void makeWayTo(const std::string& name) {
        for (const auto& folder : foldersOnTheWay({}, name)) {
            // Only a path with a row of its own is removed. If "a" was baked as a file and
            // "a/b.png" is now wanted, the row "a" is erased and the file makes room for the
            // folder.
            if (keys_.erase(folder.string()) != 0) removeWithin(folder_, folder);
        }
        makeFoldersWithin(folder_, name);
    }

    void removeAllBut(const std::vector<std::string>& names) {
        std::set<std::string> kept;
        for (const auto& name : names) kept.insert(plainName(name));
        for (const auto& [name, key] : keys_) {
            if (!kept.contains(name)) removeWithin(folder_, name);
        }
        // The rows go after the files, because the loop above still reads the names from them.
        std::erase_if(keys_, [&](const auto& entry) { return !kept.contains(entry.first); });
    }

    void save() const {
        std::ostringstream text;
        for (const auto& [name, key] : keys_) text << key << ' ' << std::quoted(name) << '\n';
        writeFile(folder_ / kFileName, text.str());
    }

private:
    static constexpr auto kFileName = ".baked";

    fs::path folder_;
    std::map<std::string, std::uint64_t> keys_;
};

struct Task {
    const Job* job = nullptr;
    Recipe recipe;
    // Set as the last step of a successful make, so it stays empty for a task that was up to date
    // or failed.
    std::optional<double> seconds;
    std::string error;

    [[nodiscard]] std::string place() const { return job->place; }
};

/// Far beyond any build of the baker, sanitized or not.
constexpr engine::FileLimit kBakerLimit{1024 * engine::kMebibyte, "baker"};

/// Part of every key: a changed baker may make different files from the same sources.
std::uint64_t bakerVersion() {
    // A local static is initialised once even when several planning threads arrive together, so
    // they share one reading of the executable.
    static const auto version = hashOf(bake::readFile("/proc/self/exe", kBakerLimit));
    return version;
}

// Nothing derived from std::exception leaves this function, as it would end the program if it
// escaped a worker thread. The work count is kept per thread and a worker takes one task after
// another, so it has to start afresh here.
void attempt(Task& task, const std::function<void(Task&)>& step) {
    startCounting();
    try {
        locating(task, [&] { step(task); });
    } catch (const Error& error) {
        task.error = error.what();
    } catch (const std::exception& error) {
        task.error = Error(task.place(), error.what()).what();
    }
}

// Returns when all tasks are done, because the jthreads join as `workers` is destroyed. `next` is
// declared first so that it outlives them. Each index is handed out once, in order, so a task is
// touched by a single thread.
void inParallel(const std::vector<Task*>& tasks, const std::function<void(Task&)>& step) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (auto index = next++; index < tasks.size(); index = next++) attempt(*tasks[index], step);
        });
    }
}

bool makes(const Job& job, const std::string& glob) {
    return std::ranges::any_of(job.outputs, [&](const auto& name) { return matchesGlob(name, glob); });
}

std::vector<Task> chooseTasks(const Catalog& catalog, const std::vector<std::string>& globs) {
    std::vector<Task> tasks;
    std::map<std::string, const Job*> makers;
    for (const auto& job : catalog.jobs) {
        if (!globs.empty() && std::ranges::none_of(globs, [&](auto& glob) { return makes(job, glob); }))
            continue;
        // The task points into the catalog, which must therefore outlive it.
        auto& task = tasks.emplace_back(Task{.job = &job});
        for (const auto& name : job.outputs) {
            const auto [first, added] = makers.emplace(plainName(name), &job);
            // A task keeps its first error, but its remaining names are still entered in `makers`,
            // so that later jobs are checked against them too. When two jobs claim "a.png", the
            // first goes ahead and the second gets the error.
            if (!task.error.empty()) continue;
            if (!staysInside(name)) {
                task.error = fmt::format("{}: \"{}\" would be outside the output folder", job.place, name);
            } else if (!added) {
                task.error =
                    fmt::format("{}: duplicate output, first at {}", job.place, first->second->place);
            }
        }
    }
    return tasks;
}

// The pointers lead into `tasks`, so the vector must not grow or be moved while they are in use.
template <class Predicate>
std::vector<Task*> faultlessTasks(std::vector<Task>& tasks, Predicate wanted) {
    std::vector<Task*> chosen;
    for (auto& task : tasks) {
        if (task.error.empty() && wanted(task)) chosen.push_back(&task);
    }
    return chosen;
}

void plan(Task& task) {
    task.recipe = task.job->plan();
    task.recipe.key ^= bakerVersion();
}

void make(Task& task, const fs::path& output) {
    const auto start = std::chrono::steady_clock::now();
    const auto contents = task.recipe.make();
    for (std::size_t i = 0; i < task.job->outputs.size(); ++i) {
        // `at` throws if the recipe gives fewer contents than the job has outputs, which turns the
        // mismatch into an error of this task.
        writeFile(output / task.job->outputs[i], contents.at(i));
    }
    task.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void makeOutdated(std::vector<Task>& tasks, Ledger& ledger, const fs::path& output) {
    auto due =
        faultlessTasks(tasks, [&](const Task& task) { return !ledger.holds(*task.job, task.recipe.key); });
    // Workers take tasks from the front, so the costliest start first and are less likely to be
    // left running alone at the end. Equal costs keep the order of the sources.
    std::ranges::stable_sort(due, std::greater{}, [](const Task* task) { return task->recipe.cost; });
    // Should the run be cut short, no file may be left under the key of its former contents.
    for (const auto* task : due) ledger.note(*task->job, 0);
    // A job last baked with key 57 now stands as 0 on disk. If the run stops here, the next one
    // finds 0 instead of 57 and makes the job again.
    ledger.save();
    // Before the work is shared out, so that no two threads replace one link.
    for (auto* task : due) {
        attempt(*task, [&](Task&) {
            for (const auto& name : task->job->outputs) ledger.makeWayTo(name);
        });
    }
    std::erase_if(due, [](const Task* task) { return !task->error.empty(); });
    inParallel(due, [&](Task& task) { make(task, output); });
    for (const auto* task : due) {
        if (task->error.empty()) ledger.note(*task->job, task->recipe.key);
    }
}

// Jobs that failed with the same message are reported once, under the first of them. A job that
// was baked or failed needs at least one output, as it is named by its first.
Report reportOn(const std::vector<Task>& tasks) {
    Report report;
    std::set<std::string> told;
    for (const auto& task : tasks) {
        const auto& names = task.job->outputs;
        if (task.seconds) report.baked.push_back({names.front(), *task.seconds});
        if (task.error.empty()) {
            report.ready.insert(report.ready.end(), names.begin(), names.end());
        } else if (told.insert(task.error).second) {
            report.errors.push_back(fmt::format("{} (baking {})", task.error, names.front()));
        }
    }
    std::ranges::sort(report.baked, std::greater{}, &Report::Timing::seconds);
    return report;
}

}  // namespace

Report runJobs(const Catalog& catalog, const fs::path& output, const std::vector<std::string>& globs) {
    // Sources that describe no file at all are the wrong folder, not a wish to empty the output.
    if (catalog.jobs.empty()) return {.errors = catalog.problems};
    removeLeftoverWrites(output);
    Ledger ledger(output);
    auto tasks = chooseTasks(catalog, globs);
    inParallel(faultlessTasks(tasks, [](const Task&) { return true; }), plan);
    makeOutdated(tasks, ledger, output);

    auto report = reportOn(tasks);
    // Broken sources count as errors in a full bake, which also keeps old files from being removed
    // below. With globs they only warn.
    std::ranges::copy(catalog.problems, std::back_inserter(globs.empty() ? report.errors : report.warnings));
    for (const auto& glob : globs) {
        if (std::ranges::any_of(tasks, [&](const Task& task) { return makes(*task.job, glob); })) continue;
        report.errors.push_back(fmt::format("no file matches \"{}\"", glob));
    }
    // Only now does `ready` name every output of every job. After a partial or failed run it would
    // be shorter, and good files would be deleted for not being in it.
    if (globs.empty() && report.errors.empty()) ledger.removeAllBut(report.ready);
    ledger.save();
    return report;
}

}  // namespace bake
