// Drafts of interviews in progress: the answers given so far, hidden beside
// the register as ".draft.XXXXXX.ans" and replaced whole after every answer,
// so that a program that ends without warning (a hangup, a signal, a power
// cut) loses at most the answer being typed. Each draft has a lock file of
// its own, ".draft.XXXXXX", which its program holds for as long as it runs:
// a draft whose lock is free was left behind, and only such a draft is ever
// offered, taken over or removed, so two programs never share one.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_write.h"
#include "storage/package_location.h"

class Draft {
 public:
  // A new draft of this program (its lock file made and held, no answers
  // written yet); nullopt when the folder takes no file.
  static std::optional<Draft> start(const PackageLocation& package);
  Draft(Draft&& other) noexcept;
  Draft& operator=(Draft&& other) noexcept;
  Draft(const Draft&) = delete;
  ~Draft();  // the lock goes, the files stay: a program that ends mid-interview leaves its draft

  // Replaces the draft's answers with bytes (flushed, as every save is).
  WriteOutcome write(std::string_view bytes) const;
  // The draft is done with (its document saved or left, or the interview
  // cancelled). Answers that cannot be removed keep their lock file, so
  // that a later look finds the draft whole.
  void remove();

  // The drafts left behind, newest first, each held until taken over or
  // dropped; lock files left without answers are cleared away on the way.
  static std::vector<Draft> left(const PackageLocation& package);
  const std::string& bytes() const { return bytes_; }
  std::time_t written() const { return written_; }

 private:
  Draft(int lock_fd, std::string lock_path) : fd_(lock_fd), lock_path_(std::move(lock_path)) {}
  std::string answers_path() const { return lock_path_ + ".ans"; }
  int fd_ = -1;
  std::string lock_path_;
  std::string bytes_;        // a left draft's answers as read
  std::time_t written_ = 0;  // a left draft's time of writing
};
