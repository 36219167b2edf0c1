// Runs independent pieces of work on several threads and hands their results
// back on the calling thread in the order of a sequential run.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quorin::cli {

/// Items that must not run at the same time (they share a file) form one
/// group; a group runs on one thread, its items in index order. Every index
/// of [0, itemCount) is in exactly one group; groups are taken in order.
using WorkGroups = std::vector<std::vector<std::size_t>>;

template <class Result>
struct OrderedRun {
  std::function<Result(std::size_t)> work;              ///< on a worker thread
  std::function<void(std::size_t, Result&)> deliver;   ///< on the caller, indices 0, 1, 2, ...
  std::function<void()> idle;                           ///< on the caller while it waits
  std::chrono::milliseconds idleInterval{100};
};

/// Runs `run.work` for every item on up to `threads` threads (the calling
/// thread only delivers). With one thread the items run strictly one after
/// another, each delivered before the next starts.
template <class Result>
void runInOrder(const WorkGroups& groups, std::size_t itemCount, int threads,
                const OrderedRun<Result>& run) {
  if (threads <= 1 || groups.size() <= 1) {
    for (std::size_t i = 0; i < itemCount; ++i) {
      Result result = run.work(i);
      run.deliver(i, result);
    }
    return;
  }

  std::vector<std::optional<Result>> results(itemCount);
  std::mutex mutex;
  std::condition_variable ready;
  std::atomic<std::size_t> nextGroup{0};

  auto worker = [&] {
    for (std::size_t g; (g = nextGroup.fetch_add(1)) < groups.size();) {
      for (std::size_t i : groups[g]) {
        Result result = run.work(i);
        {
          std::lock_guard lock(mutex);
          results[i] = std::move(result);
        }
        ready.notify_one();
      }
    }
  };

  // Far more threads than cores gains nothing and could exhaust the process.
  constexpr std::size_t kMostThreads = 256;
  const auto count = std::min({static_cast<std::size_t>(threads), groups.size(), kMostThreads});
  std::vector<std::jthread> workers;
  workers.reserve(count);
  for (std::size_t t = 0; t < count; ++t) workers.emplace_back(worker);

  for (std::size_t i = 0; i < itemCount; ++i) {
    std::optional<Result> result;
    {
      std::unique_lock lock(mutex);
      while (!results[i]) {
        if (!ready.wait_for(lock, run.idleInterval, [&] { return results[i].has_value(); }) &&
            run.idle) {
          lock.unlock();
          run.idle();
          lock.lock();
        }
      }
      result = std::move(results[i]);
      results[i].reset();
    }
    run.deliver(i, *result);
  }
}

}  // namespace quorin::cli
