#pragma once
// Logging for the engine and the game: stderr plus a log file, on spdlog.
// Tests read back what was logged through LogCapture.
#include <filesystem>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

namespace eng::log {

// Before the log file is known: messages go to stderr (never stdout, which
// carries the script driver's results) and are kept for the file.
void initEarly();
// Sends everything to stderr and, when `file` is not empty, to that file too.
// The previous runs' files are kept as log.1.txt, log.2.txt, ... (a few
// generations of bounded size); what was logged since initEarly is written first.
void init(const std::filesystem::path& file = {});
inline constexpr std::size_t kLogFileBytes = 2 * 1024 * 1024;
inline constexpr std::size_t kLogGenerations = 3;

template <class... A> void debug(fmt::format_string<A...> f, A&&... a) { spdlog::debug(f, std::forward<A>(a)...); }
template <class... A> void info(fmt::format_string<A...> f, A&&... a) { spdlog::info(f, std::forward<A>(a)...); }
template <class... A> void warn(fmt::format_string<A...> f, A&&... a) { spdlog::warn(f, std::forward<A>(a)...); }
template <class... A> void error(fmt::format_string<A...> f, A&&... a) { spdlog::error(f, std::forward<A>(a)...); }

// Logs `message` as an error the first time `key` is seen, then stays quiet.
void errorOnce(const std::string& key, const std::string& message);
void warnOnce(const std::string& key, const std::string& message);

// Collects warnings and errors while alive (tests assert on them).
class LogCapture {
public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& lines() const;
  bool contains(const std::string& fragment) const;
  void clear();
};

}  // namespace eng::log
