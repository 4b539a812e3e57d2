#include "app/output_paths.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/output_temp.h"
#include "engine/store/store_aside.h"
#include "engine/store/store_path.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Links are followed even where they dangle: a file made through one lands at its target.
fs::path resolved(const fs::path& p) {
  std::error_code ec;
  fs::path abs = fs::absolute(engine::resolve_links(p), ec);
  if (ec) return p.lexically_normal();
  fs::path r = fs::weakly_canonical(abs, ec);
  return ec ? abs.lexically_normal() : r;
}

bool same_file(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (resolved(a) == resolved(b)) return true;
  return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

// Whether `p` is the store or one of its files beside it.
bool of_the_store(const fs::path& p, const fs::path& store_file) {
  const fs::path r = resolved(p), store = resolved(store_file);
  if (r.parent_path() == store.parent_path() &&
      r.filename().string().rfind(store.filename().string(), 0) == 0)
    return true;
  for (const char* suffix : {"", "-wal", "-shm", "-journal", ".lock"})
    if (same_file(p, engine::sibling_file(store_file, suffix))) return true;
  return false;
}

std::string errno_text() {
  return std::strerror(errno);
}

// A device or pipe is written in place; a write of nothing shows whether it takes writes
// (/dev/full refuses even that).
std::string probe_device(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno_text();
  std::string problem;
  if (::write(fd, "", 0) < 0) problem = errno_text();
  ::close(fd);
  return problem;
}

// The folder of `path`, its name's length: what the temporary file cannot show.
std::string check_place(const fs::path& path, const fs::path& folder) {
  std::error_code ec;
  if (path.empty()) return "the path is empty";
  if (!fs::is_directory(folder, ec)) return "there is no folder " + folder.string();
  const long name_max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (name_max > 0 && path.filename().string().size() > static_cast<std::size_t>(name_max))
    return std::strerror(ENAMETOOLONG);
  if (path.string().size() >= PATH_MAX) return std::strerror(ENAMETOOLONG);
  return {};
}

bool is_device(const fs::path& path) {
  std::error_code ec;
  const fs::file_status s = fs::status(path, ec);
  return !ec && fs::exists(s) && !fs::is_regular_file(s) && !fs::is_directory(s);
}

}  // namespace

std::string outputs_apart(const std::vector<NamedOutput>& outputs, const fs::path& store_file) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const NamedOutput& o = outputs[i];
    if (!store_file.empty() && of_the_store(o.path, store_file))
      return o.flag + " " + o.path.string() + " is a file of the progress store " +
             store_file.string() + "; name another file";
    for (std::size_t j = 0; j < i; ++j) {
      if (is_device(o.path) || !same_file(o.path, outputs[j].path)) continue;
      return outputs[j].flag + " and " + o.flag + " name the same file " + o.path.string();
    }
  }
  return {};
}

fs::path output_target(const fs::path& path) {
  return engine::resolve_links(path);
}

std::string probe_output(const fs::path& given) {
  const fs::path path = output_target(given);
  std::error_code ec;
  if (fs::is_directory(path, ec)) return "it is a folder";
  if (is_device(path)) return probe_device(path);
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  if (std::string problem = check_place(path, folder); !problem.empty()) return problem;
  sweep_stale_temps(folder, path.filename());
  std::string problem;
  { const OutputTemp temp(folder, path.filename(), problem); }
  if (problem.empty() && fs::exists(path, ec) && ::access(path.c_str(), W_OK) != 0)
    problem = errno_text();
  return problem;
}

std::unique_ptr<OutputFile> OutputFile::prepare(const fs::path& path, std::string& error) {
  std::error_code ec;
  // A link is followed, dangling or not, so the file it names is replaced rather than the link.
  const fs::path target = output_target(path);
  if (fs::is_directory(target, ec)) {
    error = "it is a folder";
    return nullptr;
  }
  if (is_device(target)) {
    error = probe_device(target);
    if (!error.empty()) return nullptr;
    return std::unique_ptr<OutputFile>(new OutputFile(target, nullptr));
  }
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  error = check_place(target, folder);
  if (!error.empty()) return nullptr;
  // What a killed run left beside this output goes before this run adds its own.
  sweep_stale_temps(folder, target.filename());
  auto temp = std::make_unique<OutputTemp>(folder, target.filename(), error);
  if (!temp->ok()) return nullptr;
  return std::unique_ptr<OutputFile>(new OutputFile(target, std::move(temp)));
}

OutputFile::~OutputFile() = default;

std::string OutputFile::commit() {
  if (!temp_) return {};
  if (std::string problem = temp_->commit(target_); !problem.empty()) return problem;
  temp_.reset();
  engine::sync_directory(target_.parent_path().empty() ? fs::path(".") : target_.parent_path());
  return {};
}

}  // namespace app
