#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace aimchart::batch {

// Runs a stream of chunks of work over `jobs` threads and hands the results
// on in the order the chunks were made, so the output is the same bytes for
// any number of jobs.
//
//   fill(Chunk&) -> bool    makes the next chunk in place (false: none left);
//                           called on the calling thread
//   work(Chunk&, unsigned)  does a chunk's work; the second argument is the
//                           worker's number, 0 to jobs - 1, for state of its own
//   deliver(Chunk&)         takes a finished chunk, in order, on the calling
//                           thread
//
// At most 2 x jobs chunks exist at a time and each is reused, so memory stays
// bounded whatever the length of the stream. An exception from any of the
// three stops the run: the workers finish the chunk they hold, and it is
// thrown again here. One job runs everything on the calling thread.
template <typename Chunk, typename Fill, typename Work, typename Deliver>
void runInOrder(unsigned jobs, Fill&& fill, Work&& work, Deliver&& deliver) {
  if (jobs <= 1) {
    Chunk chunk;
    while (fill(chunk)) {
      work(chunk, 0u);
      deliver(chunk);
    }
    return;
  }

  const std::size_t slots = 2 * static_cast<std::size_t>(jobs);
  std::vector<Chunk> chunks(slots);
  std::vector<char> done(slots, 0);  // per slot: its chunk's work is finished
  std::mutex mutex;
  std::condition_variable workReady;
  std::condition_variable chunkDone;
  std::size_t made = 0;   // chunks filled
  std::size_t taken = 0;  // chunks handed to a worker
  bool closing = false;
  std::exception_ptr workFailure;

  const auto worker = [&](unsigned index) {
    std::unique_lock lock(mutex);
    for (;;) {
      workReady.wait(lock, [&] { return closing || taken < made; });
      if (taken >= made) return;
      const std::size_t slot = taken++ % slots;
      lock.unlock();
      try {
        work(chunks[slot], index);
      } catch (...) {
        lock.lock();
        if (!workFailure) workFailure = std::current_exception();
        done[slot] = 1;
        chunkDone.notify_all();
        continue;
      }
      lock.lock();
      done[slot] = 1;
      chunkDone.notify_all();
    }
  };
  std::vector<std::thread> workers;
  workers.reserve(jobs);
  for (unsigned i = 0; i < jobs; ++i) workers.emplace_back(worker, i);

  std::exception_ptr failure;
  try {
    std::size_t delivered = 0;
    bool more = true;
    for (;;) {
      // Whatever is finished in order goes on at once.
      for (;;) {
        {
          const std::lock_guard lock(mutex);
          if (workFailure) std::rethrow_exception(workFailure);
          if (delivered == made || !done[delivered % slots]) break;
        }
        deliver(chunks[delivered % slots]);
        const std::lock_guard lock(mutex);
        done[delivered % slots] = 0;
        ++delivered;
      }
      if (more && made - delivered < slots) {
        // The slot is free: no worker looks at it until it is counted.
        more = fill(chunks[made % slots]);
        if (more) {
          const std::lock_guard lock(mutex);
          ++made;
          workReady.notify_one();
        }
        continue;
      }
      if (delivered == made) break;
      std::unique_lock lock(mutex);
      chunkDone.wait(lock, [&] { return done[delivered % slots] != 0; });
    }
  } catch (...) {
    failure = std::current_exception();
  }
  {
    const std::lock_guard lock(mutex);
    closing = true;
    // Chunks not yet taken are not worked on.
    made = taken;
  }
  workReady.notify_all();
  for (std::thread& thread : workers) thread.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace aimchart::batch
