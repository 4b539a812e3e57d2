/*
 * Makes the copy in the constructor and deletes its folder in the destructor, with failures
 * showing only as an empty path.
 */
#include "engine/store/private_copy.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "engine/store/store_aside.h"

namespace engine {

PrivateCopy::PrivateCopy(const std::filesystem::path& store) {
  std::error_code ec;
  std::string pattern =
      (std::filesystem::temp_directory_path(ec) / "zombierun-store-XXXXXX").string();
  // mkdtemp fills in the X's in place, so `pattern` then names the real folder.
  if (ec || mkdtemp(pattern.data()) == nullptr) return;
  // Set before copying, so the destructor also removes a half-made copy.
  folder_ = pattern;
  const std::filesystem::path copy = folder_ / store.filename();
  if (std::filesystem::copy_file(store, copy, ec) &&
      std::filesystem::copy_file(sibling_file(store, "-wal"), sibling_file(copy, "-wal"), ec)) {
    path_ = copy;
  }
}

PrivateCopy::~PrivateCopy() {
  std::error_code ec;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

}  // namespace engine
