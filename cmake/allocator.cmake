# The programs' allocator. A chunk fill makes thousands of small objects in one frame, and a
# steady frame makes and frees a zombie's worth of them; jemalloc does both for a few per cent
# less than glibc's malloc. The sanitizers bring their own allocator, so they build without it.
add_library(zr_allocator INTERFACE)
if(ZR_JEMALLOC AND NOT ZR_SANITIZE)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(JEMALLOC REQUIRED IMPORTED_TARGET jemalloc)
  # Nothing names jemalloc's symbols directly: it must stay linked to stand in for malloc.
  target_link_libraries(zr_allocator INTERFACE -Wl,--push-state,--no-as-needed
                                               PkgConfig::JEMALLOC -Wl,--pop-state)
endif()
