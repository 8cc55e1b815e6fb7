/*
 * Builds the default spdlog logger in two stages and adds once-only messages and test capture on
 * top. initEarly logs to stderr and a ring buffer; init replaces that logger and replays the
 * buffer into the file. The early, capture and once-key state lives in function-local statics
 * shared by the functions here.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <set>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace eng::log {
namespace {

class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
  std::vector<std::string> lines;

protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The payload is only a view into the message being logged, so the text is copied.
    if (msg.level >= spdlog::level::warn) lines.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}
};

std::shared_ptr<CaptureSink>& captureSink() {
  static std::shared_ptr<CaptureSink> sink;
  return sink;
}

std::set<std::string>& onceKeys() {
  static std::set<std::string> keys;
  return keys;
}

constexpr const char* kPattern = "[%H:%M:%S.%e] [%l] %v";
constexpr size_t kEarlyMessages = 256;

std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt>& earlySink() {
  static std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink;
  return sink;
}

void installLogger(std::vector<spdlog::sink_ptr> sinks) {
  // Replacing the logger would otherwise cut off a LogCapture that is still alive.
  if (captureSink()) sinks.push_back(captureSink());
  auto logger = std::make_shared<spdlog::logger>("glintrun", sinks.begin(), sinks.end());
  logger->set_pattern(kPattern);
  logger->flush_on(spdlog::level::warn);
  spdlog::set_default_logger(logger);
}

}  // namespace

void initEarly() {
  earlySink() = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kEarlyMessages);
  installLogger({std::make_shared<spdlog::sinks::stderr_color_sink_mt>(), earlySink()});
}

void init(const std::filesystem::path& file) {
  std::vector<spdlog::sink_ptr> sinks;
  sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  if (!file.empty()) {
    try {
      std::filesystem::create_directories(file.parent_path());
      // The final argument rotates on open, so each start begins a new file instead of appending
      // to the last run's.
      auto fileSink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kLogFileBytes,
                                                                              kLogGenerations, true);
      // The replay below happens before installLogger sets the pattern, so the file sink needs it
      // now. Writing to the sink directly also keeps early messages from appearing on stderr
      // twice.
      fileSink->set_pattern(kPattern);
      if (earlySink())
        for (const auto& msg : earlySink()->last_raw()) fileSink->log(msg);
      sinks.push_back(fileSink);
    } catch (const std::exception& e) {
      // A file that cannot be opened is not fatal: logging carries on with the stderr sink alone.
      fmt::print(stderr, "cannot open log file {}: {}\n", file.string(), e.what());
    }
  }
  earlySink().reset();
  installLogger(std::move(sinks));
}

void errorOnce(const std::string& key, const std::string& message) {
  // Errors and warnings share one set; the prefix lets the same key be reported once as each.
  if (onceKeys().insert("e:" + key).second) spdlog::error("{}", message);
}

void warnOnce(const std::string& key, const std::string& message) {
  if (onceKeys().insert("w:" + key).second) spdlog::warn("{}", message);
}

LogCapture::LogCapture() {
  captureSink() = std::make_shared<CaptureSink>();
  spdlog::default_logger()->sinks().push_back(captureSink());
}

LogCapture::~LogCapture() {
  // Looks up the current default logger, which may not be the one the constructor saw if init ran
  // in between.
  auto& sinks = spdlog::default_logger()->sinks();
  std::erase(sinks, std::static_pointer_cast<spdlog::sinks::sink>(captureSink()));
  captureSink().reset();
}

const std::vector<std::string>& LogCapture::lines() const { return captureSink()->lines; }

bool LogCapture::contains(const std::string& fragment) const {
  for (const auto& l : lines())
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

void LogCapture::clear() { captureSink()->lines.clear(); }

}  // namespace eng::log
